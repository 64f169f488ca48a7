// The program's start: the splash, then the disclaimer, then, once the user
// agreed, the maximized main window. The program's main runs it; tests run
// it too and step its timer.
#pragma once

#include <QPointer>

#include <memory>

namespace vanto::shell {

class FrmDisclaimer;
class MDIFrmAppVanto;
class ShellContext;
class frmSplash;

class StartUp {
public:
    explicit StartUp(ShellContext& ctx);
    ~StartUp();

    // Shows the splash.
    void start();

    frmSplash* splash() const;
    FrmDisclaimer* disclaimer() const;
    // The main window, once the user agreed.
    MDIFrmAppVanto* mainWindow() const;

private:
    ShellContext& ctx_;
    QPointer<frmSplash> splash_;
    QPointer<FrmDisclaimer> disclaimer_;
    std::unique_ptr<MDIFrmAppVanto> mainWindow_;
};

} // namespace vanto::shell
