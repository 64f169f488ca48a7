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
    if (asNew) {
        window.BSaveAsNew = true;
    } else {
        Refresh_DataGrid();
        // The list points at the design just saved, wherever it stood.
        if (jobWindow_) jobWindow_->setCurrentDesignKey(designTableOf(window.family()), window.designKey());
    }
    startDeferredRefresh();
}

void ShellContext::startDeferredRefresh() {
    if (mainWindow_) mainWindow_->startDeferredRefresh();
}

void ShellContext::Refresh_DataGrid() {
    if (mainWindow_) mainWindow_->Refresh_DataGrid();
}

} // namespace vanto::shell
