// New, Open, Save and Save As through the main window's menus.
#include "shell_fixture.h"

#include "common/error.h"
#include "shell/design_list_model.h"
#include "shell/text_convert.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QInputMethodEvent>
#include <QTimer>

#include <cerrno>
#include <cstring>

#include <sched.h>
#include <sys/mount.h>

namespace vanto::shell {
namespace {

using platform::Answer;
using platform::Icon;

// A file that cannot be opened, such as a missing one, reads as an empty array, so a byte
// comparison before and after a refused save also covers the case where no file existed.
QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Builds one design line: `columns` empty fields, then each given text at its index. For example,
// designLine(4, {{1, "A"}}).join(',') gives ",A,,". Every index must be below `columns`.
QStringList designLine(int columns, std::initializer_list<std::pair<int, QString>> values) {
    QStringList v;
    for (int i = 0; i < columns; ++i) v << QString();
    for (const auto& [i, text] : values) v[i] = text;
    return v;
}

// A new project opens the job window with English units and the first family. Saving is off until
// there is data, and the grid refresh is held back on a single-shot timer.
TEST_F(ShellTest, NewProjectStartsTheJobWindow) {
    FrmJob* w = newProject();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Job Information");
    EXPECT_EQ(w->CmbSIUnit()->currentText(), "English");
    EXPECT_EQ(w->CmbSIUnit()->count(), 2);
    EXPECT_TRUE(w->optFamily(0)->isChecked());
    EXPECT_EQ(w->TxtJobDate()->text(), "03-05-24  14:07");
    EXPECT_TRUE(main->mnutools()->isEnabled());
    EXPECT_FALSE(main->MnuProjectSAve()->isEnabled());
    EXPECT_FALSE(main->mnuProjectSaveAs()->isEnabled());
    EXPECT_FALSE(main->mnuToolsBxOver()->isEnabled());
    EXPECT_FALSE(w->CmdPrtSummary()->isEnabled());
    EXPECT_TRUE(w->CmdDesign()->isEnabled());
    EXPECT_TRUE(w->DGFileData()->isVisible());
    EXPECT_FALSE(w->DGFileDataMA()->isVisible());
    EXPECT_FALSE(ctx.state().ProjectUnsaved);
    EXPECT_TRUE(ctx.store().isOpen());
    // The refresh is due in 1.5 s, with the wait cursor meanwhile.
    EXPECT_TRUE(main->RefreshTimer()->isActive());
    EXPECT_TRUE(main->RefreshTimer()->isSingleShot());
    EXPECT_EQ(main->RefreshTimer()->interval(), 1500);
    EXPECT_EQ(main->cursor().shape(), Qt::WaitCursor);
    // Runs the pending refresh at once instead of waiting 1.5 s; the wait cursor must be gone
    // afterwards.
    fireRefresh();
    EXPECT_NE(main->cursor().shape(), Qt::WaitCursor);
    EXPECT_TRUE(messages.shown().empty());
}

// The prompt appears only because the list holds a design. Cancel must leave the rows and the
// typed job name as they are.
TEST_F(ShellTest, NewProjectAsksFirstWhenTheListHasDesigns) {
    FrmJob* w = newProject();
    fireRefresh();
    w->TxtJobName()->setText("Tower");
    addDesign("FC-1");
    main->Refresh_DataGrid();

    // The next message box is answered with Cancel.
    messages.answer(Answer::Cancel);
    main->mnuNewProject_Click();
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].title, "Alert");
    EXPECT_EQ(messages.shown()[0].text, "Please Save Project.Click OK to Proceed and Lose Data");
    EXPECT_EQ(rows(ProjectTable::FileData), 1);
    EXPECT_EQ(w->TxtJobName()->text(), "Tower");

    // With OK the same window is reused and emptied, rather than a new one opened.
    messages.answer(Answer::Ok);
    main->mnuNewProject_Click();
    EXPECT_EQ(ctx.jobWindow(), w);  // the same window, cleared
    EXPECT_EQ(rows(ProjectTable::FileData), 0);
    EXPECT_EQ(w->TxtJobName()->text(), "");
    // The grid only reflects the emptied table after the deferred refresh has run.
    fireRefresh();
    EXPECT_FALSE(w->isGridHasData());
}

// Both refusals happen before the name dialog. No dialog is shown, no file name is set, no file
// reaches the projects folder, and the window stays usable.
TEST_F(ShellTest, SaveProjectRefusesAnEmptyProjectAndABadDate) {
    FrmJob* w = newProject();
    fireRefresh();
    main->MnuProjectSAve_Click();
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].title, "Error Saving Data");
    EXPECT_EQ(messages.shown()[0].text, "No data to save");
    EXPECT_EQ(messages.shown()[0].icon, Icon::Critical);
    EXPECT_TRUE(w->isEnabled());
    EXPECT_NE(main->cursor().shape(), Qt::WaitCursor);

    addDesign("FC-1");
    main->Refresh_DataGrid();
    w->TxtJobDate()->setText("next Tuesday");
    messages.clear();
    main->MnuProjectSAve_Click();
    // shownTitles gives each box as "title: text", as the full-disk check further down also relies
    // on.
    EXPECT_EQ(shownTitles(),
              QStringList{"Error Saving Data: Invalid date format. Please enter a valid date for job date"});
    EXPECT_TRUE(dialogs.requests().empty());
    EXPECT_TRUE(main->Filename().isEmpty());
    EXPECT_TRUE(QDir(MDIFrmAppVanto::projectsFolder()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(w->isEnabled());
}

// The first save has no file name yet, so it asks for one. The project only counts as saved once
// the file is really written.
TEST_F(ShellTest, FirstSaveAsksForANameAndSavedMeansWritten) {
    FrmJob* w = newProject();
    fireRefresh();
    addDesign("FC-1");
    main->Refresh_DataGrid();
    ctx.state().ProjectUnsaved = true;  // as the design window's save left it

    // Cancelled: silent, the job record stored, still unsaved.
    dialogs.answer(std::nullopt);
    // A cancelled dialog still stores the job record in the database, but leaves the project
    // unsaved and unnamed.
    main->MnuProjectSAve_Click();
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(rows(ProjectTable::JobData), 1);
    EXPECT_TRUE(ctx.state().ProjectUnsaved);
    EXPECT_TRUE(main->Filename().isEmpty());
    EXPECT_TRUE(w->isEnabled());
    ASSERT_EQ(dialogs.requests().size(), 1u);
    const auto& asked = dialogs.requests()[0];
    EXPECT_EQ(asked.mode, platform::FileDialogRequest::Mode::Save);
    EXPECT_EQ(asked.title, "Data File");
    EXPECT_EQ(asked.filter, "Vanto Work File (*.vwf)");
    EXPECT_EQ(asked.defaultSuffix, "vwf");
    EXPECT_EQ(QFileInfo(asked.folder).absoluteFilePath(), QFileInfo(projectsPath("")).absoluteFilePath());
    EXPECT_TRUE(QFileInfo(asked.folder).isDir());  // created for the dialog

    // A file that cannot be written: the error, still unsaved and unnamed.
    dialogs.answer(QDir(folder.path()).filePath("no such folder/p"));
    main->MnuProjectSAve_Click();
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].title, "Error Saving Data");
    EXPECT_TRUE(ctx.state().ProjectUnsaved);
    EXPECT_TRUE(main->Filename().isEmpty());
    // The caption ends at the colon because no file name follows it yet.
    EXPECT_EQ(w->windowTitle(), "Job Information:");

    // Named "p": p.vwf written, the caption shows it, the project is saved.
    messages.clear();
    // The answer has no suffix; the file written is p.vwf, matching the dialog's default suffix
    // "vwf".
    dialogs.answer(projectsPath("p"));
    main->MnuProjectSAve_Click();
    const QString path = projectsPath("p.vwf");
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(main->Filename(), path);
    EXPECT_EQ(w->windowTitle(), "Job Information:" + path);
    EXPECT_EQ(shownTitles(), QStringList{"Status: Project has been saved"});
    EXPECT_FALSE(ctx.state().ProjectUnsaved);
    EXPECT_TRUE(main->mnuProjectSaveAs()->isEnabled());
    EXPECT_TRUE(w->CmdPrtSummary()->isEnabled());
    // The job line has ten fields: job name (empty here), date, five more empty text fields, units
    // 0, family 0, and empty notes, ending in CRLF.
    EXPECT_TRUE(fileBytes(path).startsWith(",03-05-24  14:07,,,,,,0,0,\r\n"));

    // The next save writes the same file without asking.
    w->TxtJobName()->setText("Tower");
    main->MnuProjectSAve_Click();
    // Three requests: the cancelled one, the one into the missing folder, and "p". This save asked
    // nothing new.
    EXPECT_EQ(dialogs.requests().size(), 3u);
    EXPECT_TRUE(fileBytes(path).startsWith("Tower,"));
}

// Save As takes the window's current job fields, not the record stored at the last save. The
// earlier file keeps its old content.
TEST_F(ShellTest, SaveAsWritesTheChangedJobIntoTheNewFile) {
    FrmJob* w = newProject();
    fireRefresh();
    addDesign("FC-1");
    main->Refresh_DataGrid();
    w->TxtJobName()->setText("Tower");
    dialogs.answer(projectsPath("first"));
    main->MnuProjectSAve_Click();

    w->TxtJobName()->setText("Tower B");
    w->txtNotes()->setPlainText("call first\nsite visit");
    dialogs.answer(projectsPath("second"));
    messages.clear();
    main->mnuProjectSaveAs_Click();
    const QString second = projectsPath("second.vwf");
    EXPECT_EQ(shownTitles(), QStringList{"Status: Project has been saved"});
    const QByteArray text = fileBytes(second);
    EXPECT_TRUE(text.startsWith("Tower B,")) << text.toStdString();
    // The line break in the notes is written as " ;13;  ;10; " so that the job stays on one line
    // of the file. Opening reads it back as a newline, as the air handler test shows.
    EXPECT_TRUE(text.contains(",0,0,call first ;13;  ;10; site visit\r\n"));
    EXPECT_TRUE(fileBytes(projectsPath("first.vwf")).startsWith("Tower,"));
    // Saving under a second name still leaves a single job record.
    EXPECT_EQ(rows(ProjectTable::JobData), 1);
    EXPECT_EQ(main->Filename(), second);
    EXPECT_EQ(w->windowTitle(), "Job Information:" + second);

    // A cancelled Save As changes nothing.
    dialogs.answer(std::nullopt);
    messages.clear();
    main->mnuProjectSaveAs_Click();
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(main->Filename(), second);
}

// A project of one design, job name "Tower", saved as p.vwf.
class SavedProjectTest : public ShellTest {
protected:
    // Precondition for every saved-project test: one design, job name "Tower", and p.vwf written
    // through the name dialog, so Filename() is that path afterwards.
    FrmJob* saveTower() {
        FrmJob* w = newProject();
        fireRefresh();
        addDesign("FC-1");
        main->Refresh_DataGrid();
        w->TxtJobName()->setText("Tower");
        dialogs.answer(projectsPath("p"));
        main->MnuProjectSAve_Click();
        return w;
    }
};

// A job name the work file cannot encode must stop Save and Save As before anything is written.
TEST_F(SavedProjectTest, SaveRefusesTextTheWorkFileCannotHoldAndKeepsTheOldFile) {
    FrmJob* w = saveTower();
    const QString path = projectsPath("p.vwf");
    const QByteArray before = fileBytes(path);
    ASSERT_TRUE(before.startsWith("Tower,"));

    messages.clear();
    // Typed through an input method, as such characters arrive.
    QInputMethodEvent typed;
    typed.setCommitString(QString::fromUtf8(" \u03A9 \u6F22 A"));
    QCoreApplication::sendEvent(w->TxtJobName(), &typed);
    ASSERT_TRUE(ctx.state().ProjectUnsaved);
    main->MnuProjectSAve_Click();
    // Each character that cannot be held is named with its code point, in text order. The space
    // and "A" are left out because the file can hold them.
    EXPECT_EQ(shownTitles(),
              QStringList{QString::fromUtf8("Error Saving Data: The job field \"Job Name\" holds the characters "
                                            "\"\u03A9\" (U+03A9), \"\u6F22\" (U+6F22), which a work file cannot "
                                            "hold. Replace them and save again.")});
    // The old file keeps every byte.
    EXPECT_EQ(fileBytes(path), before);
    EXPECT_TRUE(ctx.state().ProjectUnsaved);
    EXPECT_EQ(main->Filename(), path);
    EXPECT_TRUE(w->isEnabled());

    // Save As refuses it the same way and writes no new file.
    messages.clear();
    dialogs.answer(projectsPath("other"));
    main->mnuProjectSaveAs_Click();
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].title, "Error Saving Data");
    EXPECT_FALSE(QFile::exists(projectsPath("other.vwf")));
    EXPECT_EQ(main->Filename(), path);
}

// On a full disk Save Project and a design's save stop with a box that names
// the database and its full disk; the file, the job record and the designs
// stay as they were, and the project stays unsaved.
TEST_F(SavedProjectTest, SavesOnAFullDiskSaySoAndChangeNothing) {
    // A full disk under the database must stop both the project save and a single design's save,
    // leaving the job record, the file and the designs as they were.
    FrmJob* w = saveTower();
    const QString path = projectsPath("p.vwf");
    const QByteArray before = fileBytes(path);
    ASSERT_TRUE(before.startsWith("Tower,"));
    // Snapshot of the stored job record, compared after the refused save.
    const std::optional<JobValues> jobBefore = ctx.store().readJobRecord();

    fillTheDatabaseDisk();
    messages.clear();
    // Notes of 20,000 characters, so that storing the job record needs room the full disk lacks.
    w->txtNotes()->setPlainText(QString(20'000, QLatin1Char('n')));
    ctx.state().ProjectUnsaved = true;
    main->MnuProjectSAve_Click();
    EXPECT_EQ(shownTitles(), QStringList{"Error Saving Data: " + fullDiskText()});
    EXPECT_EQ(fileBytes(path), before);
    EXPECT_EQ(ctx.store().readJobRecord(), jobBefore);
    EXPECT_TRUE(ctx.state().ProjectUnsaved);
    EXPECT_TRUE(w->isEnabled());

    // A design with a 20,000-character tag must fail to store. The store reports the failure by
    // throwing an Error carrying the disk-full number and the name of the store method.
    ctx.state().designValues = DesignValues(kFileDataColumns);
    ctx.state().designValues[fd::Tag] = std::string(20'000, 't');
    try {
        ctx.store().SaveDataDBFromInput(true);
        ADD_FAILURE() << "stored";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), kErrDiskFull);
        EXPECT_EQ(e.source(), "SaveDataDBFromInput");
        EXPECT_EQ(QString::fromStdString(e.description()), fullDiskText());
    }
    // Still the one design from saveTower: the refused insert added no row.
    EXPECT_EQ(rows(ProjectTable::FileData), 1);
}

// A disk of the test's own, mounted over a folder for the main thread (a
// mount namespace of its own, so nothing of it reaches the system), where
// the saves write. Taken away again at the end.
class OwnDisk {
public:
    // unshare(CLONE_NEWNS) gives this thread its own mount table. Remounting "/" as recursively
    // private keeps the later mount from reaching other namespaces. A 64 KiB tmpfs then goes over
    // the folder. Any failure, such as missing privileges, records strerror(errno) in why_ and
    // leaves mounted_ false, and the test skips.
    explicit OwnDisk(const QString& folder) : path_(QFile::encodeName(folder)) {
        QDir().mkpath(folder);
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", path_.constData(), "tmpfs", 0, "size=64k") != 0) {
            why_ = std::string("no disk of its own can be mounted here (") + std::strerror(errno) + ")";
            return;
        }
        mounted_ = true;
    }
    // Unmounts only what was mounted. MNT_DETACH detaches the mount even if a file on it is still
    // open.
    ~OwnDisk() {
        if (mounted_) umount2(path_.constData(), MNT_DETACH);
    }
    // Empty when the disk is mounted, else why not.
    const std::string& why() const { return why_; }
    // Its free space taken by a file of its own.
    void fill() {
        // Writes unbuffered 4096-byte blocks until one write comes up short or fails. On the 64
        // KiB disk that takes at most 16 blocks, and afterwards the disk has no room left.
        QFile filler(QDir(QFile::decodeName(path_)).filePath(QStringLiteral("filler")));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size()) {}
    }
    void makeReadOnly() {
        // Remounts the same tmpfs read-only; files already on it stay readable, so their bytes can
        // still be compared.
        ASSERT_EQ(mount(nullptr, path_.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0) << std::strerror(errno);
    }
    QStringList names() const {
        // Includes hidden files and sorts by name, so any leftover file beside the target,
        // dot-named or not, changes the list and fails the comparison.
        return QDir(QFile::decodeName(path_)).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

private:
    // The folder kept in the file system's encoding, ready for mount and umount2.
    QByteArray path_;
    bool mounted_ = false;
    std::string why_;
};

enum class Fault { FullDisk, ReadOnlyDisk };
// One case of a refused save. `name` also becomes the test's name through the lambda in the
// instantiation.
struct RefusedSave {
    const char* name;
    bool saveAs;  // Save Project As to a new file there; else Save Project over the project's file there
    Fault fault;
    const char* cause;  // what follows the file's name
    friend std::ostream& operator<<(std::ostream& os, const RefusedSave& c) { return os << c.name; }
};

class SaveOnADiskThatRefuses : public SavedProjectTest, public ::testing::WithParamInterface<RefusedSave> {};

// Save Project As onto a full or read-only disk, or Save Project of a file
// there: a box names the file and the cause, and nothing changes: the
// project's file name, the window's caption and the unsaved mark stay, the
// file there keeps its bytes and no file is left beside it.
TEST_P(SaveOnADiskThatRefuses, NamesTheFileAndTheCauseAndChangesNothing) {
    // Each case puts a fault on the disk and then saves onto it. The message must follow the form
    // "Cannot write the file '<path>': <cause>", and nothing may change.
    const RefusedSave& c = GetParam();
    FrmJob* w = saveTower();
    const QString folder = QDir(this->folder.path()).filePath(QStringLiteral("Other Disk"));
    OwnDisk disk(folder);
    if (!disk.why().empty()) GTEST_SKIP() << disk.why();
    const QString file = QDir(folder).filePath(QStringLiteral("x.vwf"));
    // For a plain Save, the project's file must already live on the test's disk, so Save As puts
    // it there while the disk can still be written. For Save As, x.vwf does not exist yet, its
    // bytes read as empty, and it must stay absent.
    if (!c.saveAs) {
        dialogs.answer(file);
        main->mnuProjectSaveAs_Click();
        ASSERT_EQ(main->Filename(), file);
    }
    const QByteArray bytes = fileBytes(file);
    const QString caption = w->windowTitle();
    const QString name = main->Filename();
    // A change to save, with the unsaved mark set, so the refused save has something to lose.
    w->TxtJobName()->setText(QStringLiteral("Tower B"));
    ctx.state().ProjectUnsaved = true;

    // The fault comes after x.vwf exists. For a full disk, the filler file is part of the listing
    // taken next, so only new files count as leftovers.
    if (c.fault == Fault::FullDisk) disk.fill();
    else disk.makeReadOnly();
    const QStringList names = disk.names();
    messages.clear();
    if (c.saveAs) {
        dialogs.answer(file);
        main->mnuProjectSaveAs_Click();
    } else {
        main->MnuProjectSAve_Click();
    }
    EXPECT_EQ(shownTitles(), QStringList{"Error Saving Data: Cannot write the file '" + file + "': " +
                                         QString::fromLatin1(c.cause)});
    EXPECT_EQ(main->Filename(), name);
    EXPECT_EQ(w->windowTitle(), caption);
    EXPECT_TRUE(ctx.state().ProjectUnsaved);
    EXPECT_TRUE(w->isEnabled());
    EXPECT_EQ(disk.names(), names);
    EXPECT_EQ(fileBytes(file), bytes);
}

// Each cause puts plain words before the system's own error text in parentheses.
constexpr const char* kDiskFull = "the disk is full (No space left on device). The project was not saved; free some "
                                  "space on the disk, or save the project on another disk.";
constexpr const char* kReadOnlyDisk =
    "the disk is read-only (Read-only file system). The project was not saved; save it on a disk that can be written.";

INSTANTIATE_TEST_SUITE_P(
    Saves, SaveOnADiskThatRefuses,
    ::testing::Values(RefusedSave{"SaveAsOnAFullDisk", true, Fault::FullDisk, kDiskFull},
                      RefusedSave{"SaveOnAFullDisk", false, Fault::FullDisk, kDiskFull},
                      RefusedSave{"SaveAsOnAReadOnlyDisk", true, Fault::ReadOnlyDisk, kReadOnlyDisk},
                      RefusedSave{"SaveOnAReadOnlyDisk", false, Fault::ReadOnlyDisk, kReadOnlyDisk}),
    [](const auto& info) { return std::string(info.param.name); });

// Air handler lines have 53 columns, while fan coil lines have 47. In the job line, units 1
// selects Metric and family 2 selects the third family option, which the checks below confirm. An
// opened project locks its family and units and disables the tools menu.
TEST_F(ShellTest, OpenProjectOfAMetricAirHandlerFile) {
    const QString path = writeFile(
        "ahu.vwf", {"Plant,03-01-24  10:00,North Office,Springfield,Q-77,Acme,J. Smith,1,2,call first ;13;  ;10; site visit",
                    designLine(53, {{0, "12"}, {1, "AHU-1"}, {2, "BD10-4-2"}, {3, "944"}, {23, "True"}}).join(','),
                    designLine(53, {{0, "40"}, {1, "AHU-2"}, {2, "BD12-6-2"}, {3, "1200"}}).join(',')});
    dialogs.answer(path);
    main->mnuOpenProject_Click();
    FrmJob* w = job();
    ASSERT_TRUE(w);
    EXPECT_TRUE(messages.shown().empty()) << shownTitles().join('|').toStdString();
    ASSERT_EQ(dialogs.requests().size(), 1u);
    EXPECT_EQ(dialogs.requests()[0].mode, platform::FileDialogRequest::Mode::Open);
    EXPECT_TRUE(dialogs.requests()[0].defaultSuffix.isEmpty());
    EXPECT_EQ(w->TxtJobName()->text(), "Plant");
    EXPECT_EQ(w->TxtJobDate()->text(), "03-01-24  10:00");
    EXPECT_EQ(w->txtREp()->text(), "North Office");
    EXPECT_EQ(w->Txtlocation()->text(), "Springfield");
    EXPECT_EQ(w->TxtQuote()->text(), "Q-77");
    EXPECT_EQ(w->TxtContractor()->text(), "Acme");
    EXPECT_EQ(w->TxtEngr()->text(), "J. Smith");
    EXPECT_EQ(w->txtNotes()->toPlainText(), "call first\nsite visit");
    EXPECT_EQ(w->CmbSIUnit()->currentText(), "Metric");
    EXPECT_TRUE(w->optFamily(2)->isChecked());
    EXPECT_FALSE(w->FmProduct()->isEnabled());
    EXPECT_FALSE(w->CmbSIUnit()->isEnabled());
    EXPECT_TRUE(w->CmdDesign()->isEnabled());
    EXPECT_FALSE(main->mnutools()->isEnabled());
    EXPECT_TRUE(main->mnuProjectSaveAs()->isEnabled());
    EXPECT_EQ(main->Filename(), path);
    EXPECT_EQ(w->windowTitle(), "Job Information:" + path);
    EXPECT_EQ(rows(ProjectTable::MAFieldData), 2);

    // The air handler grid only becomes visible after the deferred refresh; column 1 of a design
    // row is its tag.
    fireRefresh();
    EXPECT_TRUE(w->DGFileDataMA()->isVisible());
    EXPECT_FALSE(w->DGFileData()->isVisible());
    ASSERT_EQ(w->AdodcFileDataMA()->rowCount(), 2);
    EXPECT_EQ(w->currentDesignValues(ProjectTable::MAFieldData)[1], "AHU-1");
    EXPECT_TRUE(main->MnuProjectSAve()->isEnabled());
    EXPECT_TRUE(w->CmdPrtSummary()->isEnabled());

    // Saved again, the job line is the file's.
    main->MnuProjectSAve_Click();
    // Saving the opened project writes back the job line exactly as read, including the encoded
    // line break in the notes.
    EXPECT_TRUE(fileBytes(path).startsWith(
        "Plant,03-01-24  10:00,North Office,Springfield,Q-77,Acme,J. Smith,1,2,call first ;13;  ;10; site visit\r\n"));
}

// A null `content` writes no file at all, while the "empty" case uses QByteArray(""), which is
// empty but not null and so writes a zero-byte file.
struct BrokenFile {
    const char* what;
    QByteArray content;  // null: the file does not exist
    bool fullDisk = false;  // a sound file, but the database's disk is full
};
std::ostream& operator<<(std::ostream& os, const BrokenFile& b) { return os << b.what; }

class OpenBrokenFile : public ShellTest, public ::testing::WithParamInterface<BrokenFile> {};

// First a Metric fan coil project (units 1, family 0) is opened from prev.vwf. Its first design's
// fields end up as the standard values checked at the end, cooling fluid "PG" and altitude 450.
// Then a broken file must be refused without disturbing any of that.
TEST_P(OpenBrokenFile, AfterASuccessfulOneLeavesTheProjectAsItWasLocksIncluded) {
    // A Metric fan-coil project, opened from its file: family and units locked.
    const QString previous =
        writeFile("prev.vwf", {"Previous,03-01-24  10:00,,,,,,1,0,",
                               designLine(47, {{1, "FC-1"}, {27, "CW"}, {31, "PG"}, {33, "30"}, {38, "450"}}).join(','),
                               designLine(47, {{1, "FC-2"}, {3, "400"}}).join(',')});
    dialogs.answer(previous);
    main->mnuOpenProject_Click();
    FrmJob* w = job();
    ASSERT_TRUE(w);
    fireRefresh();
    ASSERT_TRUE(messages.shown().empty()) << shownTitles().join('|').toStdString();
    const QString caption = w->windowTitle();
    ASSERT_FALSE(w->FmProduct()->isEnabled());

    // Written into the test folder, outside the projects folder.
    QString path = QDir(folder.path()).filePath("broken.vwf");
    if (!GetParam().content.isNull()) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(GetParam().content);
    }
    // The disk is filled only after the file is written, so the file itself is sound and only the
    // import into the database can fail.
    if (GetParam().fullDisk) fillTheDatabaseDisk();
    dialogs.answer(path);
    main->mnuOpenProject_Click();
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].title, "Error Reading Data");
    EXPECT_EQ(messages.shown()[0].icon, Icon::Critical);
    EXPECT_FALSE(messages.shown()[0].text.isEmpty());
    if (GetParam().fullDisk) {
        EXPECT_EQ(messages.shown()[0].text, fullDiskText());
    }
    // The box text stays under 300 characters, so a megabyte-long value is not echoed into it.
    EXPECT_LT(messages.shown()[0].text.size(), 300) << messages.shown()[0].text.left(500).toStdString();
    EXPECT_EQ(main->Filename(), previous);
    EXPECT_EQ(w->windowTitle(), caption);
    // The previous project's two fan coil designs and its job record remain, and no air handler
    // rows were left behind.
    EXPECT_EQ(rows(ProjectTable::FileData), 2);
    EXPECT_EQ(rows(ProjectTable::MAFieldData), 0);
    EXPECT_EQ(rows(ProjectTable::JobData), 1);
    EXPECT_EQ(w->TxtJobName()->text(), "Previous");
    EXPECT_TRUE(ctx.state().StdValuesSet);
    EXPECT_EQ(ctx.state().StdCoolingFluid, "PG");
    EXPECT_EQ(ctx.state().StdAltitude, 450.0f);
    // The loading flag is cleared and no refresh is pending after the refusal.
    EXPECT_FALSE(w->bProjLoading);
    EXPECT_FALSE(main->RefreshTimer()->isActive());
    // Still locked: the Metric project cannot be switched to English, and a
    // click on another family discards nothing.
    EXPECT_FALSE(w->FmProduct()->isEnabled());
    EXPECT_FALSE(w->CmbSIUnit()->isEnabled());
    EXPECT_EQ(w->CmbSIUnit()->currentText(), "Metric");
    // A click on another family neither changes the checked family nor discards designs while the
    // project is locked.
    w->optFamily(1)->click();
    EXPECT_TRUE(w->optFamily(0)->isChecked());
    EXPECT_EQ(rows(ProjectTable::FileData), 2);
}

// A sound job line of ten fields with units 0 and family 0, matching what the broken cases vary.
const QString kJob = QStringLiteral("Other,03-01-24  10:00,,,,,,0,0,");
// A sound 47-column design with tag "A" and 400 in column 3; the "number column with text" case
// puts words in that column.
const QByteArray kDesignA = designLine(47, {{1, "A"}, {3, "400"}}).join(',').toLatin1();

// A sound project larger than the one it replaces: 300 designs with long tags.
QByteArray largerProject() {
    // 300 lines of over 200 characters each, so storing them needs more room than the two-design
    // project already took, and the full disk refuses it.
    QByteArray file = kJob.toLatin1() + "\r\n";
    for (int i = 1; i <= 300; ++i)
        file += designLine(47, {{1, QStringLiteral("FC-%1 ").arg(i) + QString(200, QLatin1Char('x'))}, {3, "400"}})
                    .join(',')
                    .toLatin1() +
                "\r\n";
    return file;
}

// The job line with nine values drops one text field; family 7 and units 3 are outside the family
// options and the two unit choices. The last design line has only five fields.
INSTANTIATE_TEST_SUITE_P(
    Files, OpenBrokenFile,
    ::testing::Values(
        BrokenFile{"missing", QByteArray()},
        BrokenFile{"empty", QByteArray("")},
        BrokenFile{"garbage", QByteArrayLiteral("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\xFF\xD8,,\x01")},
        BrokenFile{"job line of nine values", "Other,03-01-24  10:00,,,,,0,0,\r\n" + kDesignA + "\r\n"},
        BrokenFile{"number column with text",
                   kJob.toLatin1() + "\r\n" + kDesignA + "\r\n" +
                       designLine(47, {{1, "B"}, {3, "four hundred"}}).join(',').toLatin1() + "\r\n"},
        BrokenFile{"family 7", "Other,03-01-24  10:00,,,,,,0,7,\r\n" + kDesignA + "\r\n"},
        BrokenFile{"units 3", "Other,03-01-24  10:00,,,,,,3,0,\r\n" + kDesignA + "\r\n"},
        BrokenFile{"a megabyte of digits", kJob.toLatin1() + "\r\n1,A,M," + QByteArray(1'000'000, '9') + "\r\n"},
        BrokenFile{"a line of NUL bytes", kJob.toLatin1() + "\r\n" + kDesignA + "\r\n" + QByteArray(47, '\0') + "\r\n"},
        BrokenFile{"a design line without a value", kJob.toLatin1() + "\r\n" + kDesignA + "\r\n9,,,,\r\n"},
        BrokenFile{"a sound file on a full disk", largerProject(), true}));

// Opening must ask before unsaved designs are dropped, and a Cancel at either the prompt or the
// file dialog changes nothing.
TEST_F(ShellTest, OpenProjectAsksBeforeUnsavedDesignsAreLostAndACancelChangesNothing) {
    const QString path = writeFile("other.vwf", {kJob, designLine(47, {{1, "X"}}).join(',')});
    FrmJob* w = newProject();
    fireRefresh();
    addDesign("FC-1");
    main->Refresh_DataGrid();
    ctx.state().ProjectUnsaved = true;
    // Sets the standard values from the current design, so the check after a cancelled dialog can
    // show they survive.
    ctx.state().fixStandardValues(ctx.state().designValues, false);

    messages.answer(Answer::Cancel);
    main->mnuOpenProject_Click();
    EXPECT_EQ(shownTitles(), QStringList{"Alert: Please Save Project.Click OK to Proceed and Lose Data"});
    // A Cancel at the prompt means the file dialog is never shown.
    EXPECT_TRUE(dialogs.requests().empty());

    // Agreed, then the dialog cancelled: still nothing changes.
    messages.clear();
    messages.answer(Answer::Ok);
    dialogs.answer(std::nullopt);
    main->mnuOpenProject_Click();
    // The one box is the prompt; the cancelled dialog adds none.
    EXPECT_EQ(messages.shown().size(), 1u);
    EXPECT_TRUE(ctx.state().StdValuesSet);
    EXPECT_EQ(rows(ProjectTable::FileData), 1);
    EXPECT_TRUE(main->Filename().isEmpty());

    // Agreed and chosen: the file replaces the project.
    messages.clear();
    messages.answer(Answer::Ok);
    dialogs.answer(path);
    main->mnuOpenProject_Click();
    EXPECT_EQ(w->TxtJobName()->text(), "Other");
    EXPECT_EQ(main->Filename(), path);
    EXPECT_FALSE(ctx.state().ProjectUnsaved);
    fireRefresh();
    ASSERT_EQ(w->AdodcFileData()->rowCount(), 1);
    EXPECT_EQ(w->currentDesignValues(ProjectTable::FileData)[1], "X");

    // Without unsaved designs nothing is asked.
    messages.clear();
    dialogs.answer(path);
    main->mnuOpenProject_Click();
    EXPECT_TRUE(messages.shown().empty());
}

} // namespace
} // namespace vanto::shell
