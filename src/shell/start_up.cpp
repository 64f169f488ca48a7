#include "shell/start_up.h"

#include "shell/disclaimer.h"
#include "shell/main_window.h"
#include "shell/splash.h"

namespace vanto::shell {

StartUp::StartUp(ShellContext& ctx) : ctx_(ctx) {}

StartUp::~StartUp() {
    delete splash_.data();
    delete disclaimer_.data();
}

frmSplash* StartUp::splash() const { return splash_; }
FrmDisclaimer* StartUp::disclaimer() const { return disclaimer_; }
MDIFrmAppVanto* StartUp::mainWindow() const { return mainWindow_.get(); }

void StartUp::start() {
    splash_ = new frmSplash([this] {
        disclaimer_ = new FrmDisclaimer([this] {
            mainWindow_ = std::make_unique<MDIFrmAppVanto>(ctx_);
            mainWindow_->showMaximized();
        });
        disclaimer_->show();
    });
    splash_->show();
    splash_->activateWindow();
}

} // namespace vanto::shell
