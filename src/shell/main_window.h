// The main window: the program's multiple-document frame. It holds the job
// window, the design windows and the batch-override window as child windows
// and carries the project commands (New, Open, Save, Save As, Exit) and
// Tools > Batch Override. It owns the current work file's name (Filename),
// the two saves that the job window also uses, and the deferred refresh of
// the design list, which every window that changes the project's designs
// starts and which keeps the command states in step with the list. Its menus
// follow the shell's command states; every handler runs through the command
// boundary.
#pragma once

#include "platform/file_dialog.h"
#include "shell/job_window.h"
#include "shell/work_file.h"

#include <QMainWindow>
#include <QPointer>

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QTimer;

namespace vanto::shell {

class ShellContext;

class MDIFrmAppVanto : public QMainWindow {
    Q_OBJECT
public:
    explicit MDIFrmAppVanto(ShellContext& ctx, QWidget* parent = nullptr);
    ~MDIFrmAppVanto() override;

    // The current work file's full path; empty while the project has none.
    // A file named here is one this copy has not read or written: saving
    // over it asks nothing.
    QString Filename() const { return filename_; }
    void setFilename(const QString& path) {
        filename_ = path;
        fileStamp_.reset();
    }

    // Project commands, as the menus run them.
    void mnuNewProject_Click();
    void mnuOpenProject_Click();
    void MnuProjectSAve_Click();
    void mnuProjectSaveAs_Click();
    void mnuFileExit_Click();
    void mnuToolsBxOver_Click();

    // Save Project: stores the job record and writes the work file, asking
    // for its name when the project has none, then says "Project has been
    // saved". A cancelled dialog ends it quietly (Cancelled). A work file
    // whose bytes changed on disk since this copy read or wrote it (another
    // copy of the program saved it) is replaced only when the user agrees;
    // otherwise nothing is written (Kept). Failures are raised as error 3000
    // with the source "Error Saving Data".
    enum class SaveOutcome { Saved, Cancelled, Kept };
    SaveOutcome SaveJob();
    // Save Project As: the same, always asking for the name (and, onto the
    // project's own work file, whether to replace it when it changed on
    // disk); shows its own failure box.
    void SaveJobAs();

    // The deferred refresh: starting it sets the refresh interval, shows the
    // wait cursor and switches the one-shot timer on; its tick refreshes the
    // design list and restores the cursor.
    static constexpr int kRefreshIntervalMs = 1500;
    QTimer* RefreshTimer() const { return refreshTimer_; }
    void startDeferredRefresh();
    void RefreshTimer_Timer();
    // Re-reads the design lists (each keeping the user's place, or from its
    // first row: FrmJob::requeryDataSources) and sets the menus and buttons
    // by whether the family's list has rows. An empty list forgets the work
    // file and frees family and units; the units go back to English once,
    // when the list has just gone empty (or a work file without designs was
    // opened). Raises when the database cannot be read.
    void Refresh_DataGrid(FrmJob::ListPlace place = FrmJob::ListPlace::Keep);
    // Tests shorten the interval; the program keeps kRefreshIntervalMs.
    void setRefreshInterval(int milliseconds) { refreshInterval_ = milliseconds; }

    // Child windows.
    QMdiArea* workArea() const { return workArea_; }
    QMdiSubWindow* showChildWindow(QWidget* window, Qt::WindowFlags flags = {});
    // A child window of a fixed size, with a caption and a close button but
    // no minimize or maximize button: the job window and the design windows.
    QMdiSubWindow* showFixedChildWindow(QWidget* window);
    FrmJob* jobWindow() const;
    QWidget* batchWindow() const;
    void closeBatchWindow();

    // Menus.
    QMenu* MnuProject() const { return mnuProject_; }
    QMenu* mnutools() const { return mnuTools_; }
    QAction* mnuNewProject() const { return mnuNewProject_; }
    QAction* mnuOpenProject() const { return mnuOpenProject_; }
    QAction* MnuProjectSAve() const { return mnuProjectSave_; }
    QAction* mnuProjectSaveAs() const { return mnuProjectSaveAs_; }
    QAction* mnuFileExit() const { return mnuFileExit_; }
    QAction* mnuToolsBxOver() const { return mnuToolsBxOver_; }

    // The work-file dialog: title "Data File", filter "Vanto Work File
    // (*.vwf)", starting in "FC Projects" beside the program (created when
    // missing); saving adds the extension "vwf" to a name without one.
    platform::FileDialogRequest workFileDialog(platform::FileDialogRequest::Mode mode) const;
    static QString projectsFolder();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    FrmJob* createJobWindow();
    std::optional<QString> askWorkFile(platform::FileDialogRequest::Mode mode);
    // Whether the project may be written to its own work file at path: yes
    // when the file holds what this copy last read or wrote there, or is
    // gone; otherwise the user is asked, in a box with the command's title.
    bool mayReplaceWorkFile(const QString& path, const QString& command);
    // The work file now named and the bytes it was read or written with.
    void rememberWorkFile(const QString& path, const WorkFileStamp& stamp);
    void storeJobRecord(FrmJob* job);
    void buildMenus();
    void showNormalCursor();
    void keepAtTopLeft();

    ShellContext& ctx_;
    QString filename_;
    std::optional<WorkFileStamp> fileStamp_;  // of filename_, when read or written here
    QMdiArea* workArea_ = nullptr;
    QTimer* refreshTimer_ = nullptr;
    int refreshInterval_ = kRefreshIntervalMs;
    bool saving_ = false;
    QPointer<QMdiSubWindow> jobSub_;
    QPointer<QMdiSubWindow> batchSub_;
    QMetaObject::Connection batchClosed_;

    QMenu* mnuProject_ = nullptr;
    QMenu* mnuTools_ = nullptr;
    QAction* mnuNewProject_ = nullptr;
    QAction* mnuOpenProject_ = nullptr;
    QAction* mnuProjectSave_ = nullptr;
    QAction* mnuProjectSaveAs_ = nullptr;
    QAction* mnuFileExit_ = nullptr;
    QAction* mnuToolsBxOver_ = nullptr;
};

} // namespace vanto::shell
