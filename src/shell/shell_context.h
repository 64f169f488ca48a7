// The shell's one context object: the project state, the store and the work
// file of the open project, the registries of the windows that later
// libraries add, and the main and job windows. The program's main creates one
// and hands it to the windows; tests build their own. Nothing else in the
// shell is global beyond the platform's replaceable services.
//
// The design windows, reports and batch override reach the shell through it:
// the job window's unit list, family, buttons, InitializeJobInfo and the
// lists' current row (jobWindow()), the main window's deferred refresh and
// Refresh_DataGrid (mainWindow(), or the shortcuts below).
#pragma once

#include "common/project_state.h"
#include "shell/design_window.h"
#include "shell/project_store.h"
#include "shell/report_registry.h"
#include "shell/work_file.h"

#include <QPointer>

namespace vanto::shell {

class FrmJob;
class MDIFrmAppVanto;

class ShellContext {
public:
    ShellContext();
    ~ShellContext();
    ShellContext(const ShellContext&) = delete;
    ShellContext& operator=(const ShellContext&) = delete;

    ProjectState& state() { return state_; }
    ProjectStore& store() { return store_; }
    WorkFile& workFile() { return workFile_; }
    DesignWindows& designWindows() { return designWindows_; }
    ReportRegistry& reports() { return reports_; }

    // The main window, once created; the job window while it is open.
    MDIFrmAppVanto* mainWindow() const;
    FrmJob* jobWindow() const;
    void setMainWindow(MDIFrmAppVanto* window);
    void setJobWindow(FrmJob* window);

    // The unit system and family the job window shows (English and fan coil
    // while no job window is open).
    bool isMetric() const;
    int family() const;

    // What every design window does after it stored its design: marks the
    // project unsaved and locks family and units; Save refreshes the list at
    // once, Save As New sets the window's BSaveAsNew so the refresh makes
    // the new last row current; both start the deferred refresh.
    void designSaved(DesignWindow& window, bool asNew);

    // The main window's deferred refresh and the list refresh itself.
    void startDeferredRefresh();
    void Refresh_DataGrid();

private:
    ProjectState state_;
    ProjectStore store_{state_};
    WorkFile workFile_{store_};
    DesignWindows designWindows_{*this};
    ReportRegistry reports_;
    QPointer<MDIFrmAppVanto> mainWindow_;
    QPointer<FrmJob> jobWindow_;
};

} // namespace vanto::shell
