// The shell's one context object: the project state, the store and the work
// file of the open project, the registries of the windows that later
// libraries add, the command states, the list of loaded windows, and the main
// and job windows. The program's main creates one and hands it to the
// windows; tests build their own. Nothing else in the shell is global beyond
// the platform's replaceable services.
//
// The design windows, reports and batch override reach the shell through it:
// the open job as a JobSession (session()), the command states, the store,
// and the main window's deferred refresh and Refresh_DataGrid.
#pragma once

#include "common/project_kinds.h"
#include "common/project_state.h"
#include "shell/command_states.h"
#include "shell/design_window.h"
#include "shell/project_store.h"
#include "shell/report_registry.h"
#include "shell/window_helpers.h"
#include "shell/work_file.h"

#include <QPointer>

namespace vanto::shell {

class FrmJob;
class JobSession;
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
    CommandStates& commands() { return commands_; }
    OpenForms& openForms() { return openForms_; }

    // The main window, once created; the job window while it is open.
    MDIFrmAppVanto* mainWindow() const;
    FrmJob* jobWindow() const;
    void setMainWindow(MDIFrmAppVanto* window);
    void setJobWindow(FrmJob* window);

    // The open job as the design windows see it; null while no job window
    // is open.
    JobSession* session() const;
    // The job's unit system and family (English and fan coil while no job
    // window is open).
    UnitSystem units() const;
    Family family() const;

    // What every design window does once it stored its design: marks the
    // project unsaved and locks family and units, refreshes the list at once
    // and makes the design saved (for Save As New the new last row) its
    // current row, then starts the deferred refresh (which keeps it).
    void designSaved(DesignWindow& window, bool asNew);

    // The main window's deferred refresh and the list refresh itself.
    void startDeferredRefresh();
    void Refresh_DataGrid();

private:
    ProjectState state_;
    ProjectStore store_{state_};
    WorkFile workFile_{store_};
    CommandStates commands_;
    OpenForms openForms_;
    DesignWindows designWindows_{*this};
    ReportRegistry reports_;
    QPointer<MDIFrmAppVanto> mainWindow_;
    QPointer<FrmJob> jobWindow_;
};

} // namespace vanto::shell
