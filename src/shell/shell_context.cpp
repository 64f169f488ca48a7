#include "shell/shell_context.h"

#include "shell/job_rules.h"
#include "shell/job_window.h"
#include "shell/main_window.h"

namespace vanto::shell {

ShellContext::ShellContext() = default;
ShellContext::~ShellContext() = default;

MDIFrmAppVanto* ShellContext::mainWindow() const { return mainWindow_; }
FrmJob* ShellContext::jobWindow() const { return jobWindow_; }
void ShellContext::setMainWindow(MDIFrmAppVanto* window) { mainWindow_ = window; }
void ShellContext::setJobWindow(FrmJob* window) { jobWindow_ = window; }

bool ShellContext::isMetric() const { return jobWindow_ && jobWindow_->isMetric(); }

int ShellContext::family() const { return jobWindow_ ? jobWindow_->GetFamilyType() : FanCoil; }

void ShellContext::designSaved(DesignWindow& window, bool asNew) {
    state_.ProjectUnsaved = true;
    if (jobWindow_) jobWindow_->lockFamilyAndUnits(true);
    if (asNew) window.BSaveAsNew = true;
    else Refresh_DataGrid();
    startDeferredRefresh();
}

void ShellContext::startDeferredRefresh() {
    if (mainWindow_) mainWindow_->startDeferredRefresh();
}

void ShellContext::Refresh_DataGrid() {
    if (mainWindow_) mainWindow_->Refresh_DataGrid();
}

} // namespace vanto::shell
