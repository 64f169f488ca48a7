#include "shell/shell_context.h"

#include "shell/job_session.h"
#include "shell/job_window.h"
#include "shell/main_window.h"

namespace vanto::shell {

ShellContext::ShellContext() = default;
ShellContext::~ShellContext() = default;

MDIFrmAppVanto* ShellContext::mainWindow() const { return mainWindow_; }
FrmJob* ShellContext::jobWindow() const { return jobWindow_; }
void ShellContext::setMainWindow(MDIFrmAppVanto* window) { mainWindow_ = window; }
void ShellContext::setJobWindow(FrmJob* window) {
    jobWindow_ = window;
    commands_.setProjectOpen(window != nullptr);
}

JobSession* ShellContext::session() const { return jobWindow_.data(); }

UnitSystem ShellContext::units() const { return jobWindow_ ? jobWindow_->units() : UnitSystem::English; }

Family ShellContext::family() const { return jobWindow_ ? jobWindow_->family() : Family::FanCoil; }

void ShellContext::designSaved(DesignWindow& window, bool asNew) {
    state_.ProjectUnsaved = true;
    if (JobSession* job = session()) job->lockFamilyAndUnits();
    // The list shows the design saved at once, as its current row, wherever
    // the list stood: a command given next acts on what the list shows, and
    // the deferred refresh finds nothing to move. Save As New's flag has the
    // refresh make the new last row current.
    if (asNew) window.BSaveAsNew = true;
    Refresh_DataGrid();
    if (jobWindow_) jobWindow_->setCurrentDesignKey(designTableOf(window.family()), window.designKey());
    startDeferredRefresh();
}

void ShellContext::startDeferredRefresh() {
    if (mainWindow_) mainWindow_->startDeferredRefresh();
}

void ShellContext::Refresh_DataGrid() {
    if (mainWindow_) mainWindow_->Refresh_DataGrid();
}

} // namespace vanto::shell
