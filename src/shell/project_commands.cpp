// The main window's project commands: New Project, Open Project, Save Project,
// Save Project As and Batch Override, with the work-file dialog they share.
//
// A project is saved only when its work file was written: ProjectUnsaved is
// cleared, and a new file name taken, only then. Opening a file replaces the
// project only when the whole file could be read; otherwise the previous
// project, its file name, the caption and the family and unit locks stay as
// they were.
//
// Each folder runs its own copy of the program with its own database, so two
// copies may hold one work file open. Each remembers the bytes it last read
// or wrote there; saving over a file whose bytes have changed since asks
// first, so one copy never silently writes its designs over the other's.
#include "shell/main_window.h"

#include "common/error.h"
#include "platform/app_env.h"
#include "platform/command.h"
#include "platform/message.h"
#include "shell/job_rules.h"
#include "shell/job_window.h"
#include "shell/shell_context.h"
#include "shell/text_convert.h"

#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

namespace vanto::shell {
namespace {

using platform::Answer;
using platform::Buttons;
using platform::FileDialogRequest;
using platform::Icon;
using platform::runCommand;
using platform::showMessage;

const char* const kSavingSource = "Error Saving Data";

// Wait cursor and a disabled job window for the length of a save.
class SaveInProgress {
public:
    SaveInProgress(MDIFrmAppVanto* main, FrmJob* job, bool& saving) : main_(main), job_(job), saving_(saving) {
        saving_ = true;
        main_->setCursor(Qt::WaitCursor);
        if (job_) job_->setEnabled(false);
    }
    ~SaveInProgress() { end(); }
    void end() {
        if (ended_) return;
        ended_ = true;
        saving_ = false;
        // A refresh that is still due keeps the wait cursor until its tick.
        if (main_->RefreshTimer()->isActive()) main_->setCursor(Qt::WaitCursor);
        else main_->unsetCursor();
        if (job_) job_->setEnabled(true);
    }

private:
    MDIFrmAppVanto* main_;
    QPointer<FrmJob> job_;
    bool& saving_;
    bool ended_ = false;
};

// Writes the work file; the stamp of the bytes written. The writer reads each
// design through DesignValues; the design an open design window holds there
// stays its own, so what the window shows again (a quantity list switched
// back) is its own design's.
WorkFileStamp writeWorkFile(ShellContext& ctx, const QString& path, Family family) {
    ProjectState& state = ctx.state();
    const DesignValues open = state.designValues;
    WorkFileStamp written;
    try {
        written = ctx.workFile().WriteDatatoTextFromDB(path, family);
    } catch (...) {
        state.designValues = open;
        throw;
    }
    state.designValues = open;
    return written;
}

QString changedOnDiskQuestion(const QString& path) {
    return QStringLiteral("The work file '%1' has changed on disk since this project was opened or last saved "
                          "(another copy of the program may have saved it). Replace it with this project? Click OK "
                          "to replace it, or Cancel to leave it as it is and save this project under another name "
                          "with Save Project as.")
        .arg(QDir::toNativeSeparators(path));
}

} // namespace

QString MDIFrmAppVanto::projectsFolder() { return QDir(platform::programFolder()).filePath(QStringLiteral("FC Projects")); }

FileDialogRequest MDIFrmAppVanto::workFileDialog(FileDialogRequest::Mode mode) const {
    FileDialogRequest r;
    r.mode = mode;
    r.title = QStringLiteral("Data File");
    r.folder = projectsFolder();
    r.filter = QStringLiteral("Vanto Work File (*.vwf)");
    if (mode == FileDialogRequest::Mode::Save) r.defaultSuffix = QStringLiteral("vwf");
    return r;
}

std::optional<QString> MDIFrmAppVanto::askWorkFile(FileDialogRequest::Mode mode) {
    QDir().mkpath(projectsFolder());  // a folder that cannot be made leaves the dialog elsewhere
    return platform::FileDialog::ask(this, workFileDialog(mode));
}

bool MDIFrmAppVanto::mayReplaceWorkFile(const QString& path, const QString& command) {
    if (!fileStamp_ || workFileOnDisk(path, *fileStamp_) != WorkFileOnDisk::Changed) return true;
    if (showMessage(this, command, changedOnDiskQuestion(path), Icon::Exclamation, Buttons::OkCancel) == Answer::Ok)
        return true;
    // The user meant to save and kept the other copy's file: no work file
    // holds this project now, so closing it or opening another asks first.
    ctx_.state().ProjectUnsaved = true;
    return false;
}

void MDIFrmAppVanto::rememberWorkFile(const QString& path, const WorkFileStamp& stamp) {
    filename_ = path;
    fileStamp_ = stamp;
}

// ---- New Project ------------------------------------------------------------

void MDIFrmAppVanto::mnuNewProject_Click() {
    if (saving_) return;
    runCommand(this, QStringLiteral("mnuNewProject"), [this] {
        if (FrmJob* job = ctx_.jobWindow()) {
            if (job->isGridHasData() &&
                showMessage(this, QStringLiteral("Alert"), QString::fromLatin1(kUnsavedProjectQuestion), Icon::None,
                            Buttons::OkCancel) != Answer::Ok)
                return;
            DesignWindows& windows = ctx_.designWindows();
            windows.closeAll();
            windows.discard(Family::FanCoil);
            windows.discard(Family::Terminal);
            job->Form_Reset();
        } else {
            createJobWindow();
            ctx_.store().DeleteAllfromDB();
            startDeferredRefresh();
        }
    });
}

// ---- Open Project -----------------------------------------------------------

void MDIFrmAppVanto::mnuOpenProject_Click() {
    if (saving_) return;
    runCommand(this, QStringLiteral("Error Reading Data"), [this] {
        FrmJob* job = ctx_.jobWindow();
        ProjectState& state = ctx_.state();
        // Designs saved since the work file was last written would be lost.
        if (job && job->isGridHasData() && state.ProjectUnsaved &&
            showMessage(this, QStringLiteral("Alert"), QString::fromLatin1(kUnsavedProjectQuestion), Icon::None,
                        Buttons::OkCancel) != Answer::Ok)
            return;
        const std::optional<QString> chosen = askWorkFile(FileDialogRequest::Mode::Open);
        if (!chosen) return;
        const QString path = *chosen;

        if (!job) job = createJobWindow();
        const ProjectState before = state;
        state.resetStandardValues();
        job->bProjLoading = true;
        JobLine jobLine;
        try {
            jobLine = ctx_.workFile().ReadData(path);
        } catch (...) {
            // The previous project stays as it was, its family and unit
            // locks included: unlocked, one click on another family would
            // discard it.
            state = before;
            job->bProjLoading = false;
            throw;
        }

        if (const std::optional<WorkFileStamp> read = ctx_.workFile().lastReadStamp()) rememberWorkFile(path, *read);
        else setFilename(path);
        job->setProjectCaption(path);
        ctx_.commands().setEnabled(Command::SaveProjectAs, true);
        job->fillJobFields(jobLine);
        job->lockFamilyAndUnits(true);
        ctx_.commands().setEnabled(Command::NewDesign, true);
        job->bProjLoading = false;
        // The project now is what its file holds.
        state.ProjectUnsaved = false;
        // The list shows the opened project at once, from its first design
        // (the rows of the one before are gone from the tables, and their
        // keys may name the new project's designs), and every command
        // follows it now, not on the refresh's tick.
        Refresh_DataGrid(FrmJob::ListPlace::First);
        startDeferredRefresh();
    });
}

// ---- Save Project and Save Project As ---------------------------------------

// Both saves first store the job window's fields as the one job record, so
// the file's first line is the job as it stands.
void MDIFrmAppVanto::storeJobRecord(FrmJob* job) {
    ProjectState& state = ctx_.state();
    state.jobValues.assign(kJobColumns, std::string());
    if (!job || !job->isGridHasData()) throw Error(kAppError, kSavingSource, "No data to save");
    job->InitializeJobInfo();
    ctx_.store().SaveJobRecord(state.jobValues);
    ctx_.store().DelayLoop();
}

MDIFrmAppVanto::SaveOutcome MDIFrmAppVanto::SaveJob() {
    FrmJob* job = ctx_.jobWindow();
    if (saving_) return SaveOutcome::Cancelled;
    ProjectState& state = ctx_.state();
    SaveInProgress busy(this, job, saving_);
    try {
        storeJobRecord(job);

        QString path = filename_;
        const bool named = path.isEmpty();
        if (named) {
            const std::optional<QString> chosen = askWorkFile(FileDialogRequest::Mode::Save);
            if (!chosen) return SaveOutcome::Cancelled;
            path = *chosen;
        } else if (!mayReplaceWorkFile(path, QStringLiteral("Save Project"))) {
            return SaveOutcome::Kept;
        }
        rememberWorkFile(path, writeWorkFile(ctx_, path, job->GetFamilyType()));
        state.ProjectUnsaved = false;
        if (named) {
            job->setProjectCaption(path);
            ctx_.commands().setEnabled(Command::SaveProjectAs, true);
            ctx_.commands().setEnabled(Command::ViewSummaryReport, true);
        }
    } catch (...) {
        throw Error(kRoutineError, kSavingSource, ss(platform::currentFailureText()));
    }
    busy.end();
    showMessage(this, QStringLiteral("Status"), QStringLiteral("Project has been saved"));
    return SaveOutcome::Saved;
}

void MDIFrmAppVanto::MnuProjectSAve_Click() {
    runCommand(this, QString::fromLatin1(kSavingSource), [this] { SaveJob(); });
}

void MDIFrmAppVanto::SaveJobAs() {
    FrmJob* job = ctx_.jobWindow();
    if (saving_) return;
    bool saved = false;
    // The failure box comes after the save has ended: cursor normal, job
    // window enabled.
    runCommand(this, QString::fromLatin1(kSavingSource), [&] {
        SaveInProgress busy(this, job, saving_);
        storeJobRecord(job);
        const std::optional<QString> chosen = askWorkFile(FileDialogRequest::Mode::Save);
        if (!chosen) return;
        // The dialog asks before it names another existing file; the
        // project's own file may have been changed by another copy.
        if (sameWorkFile(*chosen, filename_) && !mayReplaceWorkFile(*chosen, QStringLiteral("Save Project as")))
            return;
        rememberWorkFile(*chosen, writeWorkFile(ctx_, *chosen, job->GetFamilyType()));
        ctx_.state().ProjectUnsaved = false;
        job->setProjectCaption(*chosen);
        saved = true;
    });
    if (saved) showMessage(this, QStringLiteral("Status"), QStringLiteral("Project has been saved"));
}

void MDIFrmAppVanto::mnuProjectSaveAs_Click() { SaveJobAs(); }

// ---- Batch Override ---------------------------------------------------------

void MDIFrmAppVanto::mnuToolsBxOver_Click() {
    // Its menu item is off without a project; nothing else may open it then.
    if (!ctx_.jobWindow()) return;
    if (batchSub_) {
        workArea_->setActiveSubWindow(batchSub_);
        return;
    }
    runCommand(this, QStringLiteral("Batch Override"), [this] {
        QWidget* batch = ctx_.reports().createBatchWindow(ctx_);
        if (!batch) return;
        batchSub_ = showFixedChildWindow(batch);
        CenterInParent(this, batchSub_);
        // The list shows the recalculated designs once the window closed.
        batchClosed_ = connect(batchSub_, &QObject::destroyed, this, [this] {
            runCommand(this, QStringLiteral("Error Refreshing Data"), [this] { Refresh_DataGrid(); });
        });
    });
}

} // namespace vanto::shell
