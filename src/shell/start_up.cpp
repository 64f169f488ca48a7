#include "shell/start_up.h"

#include "shell/app_title.h"
#include "shell/disclaimer.h"
#include "shell/main_window.h"
#include "shell/pictures.h"
#include "shell/shell_context.h"
#include "shell/splash.h"
#include "platform/command.h"
#include "platform/message.h"

#include <QApplication>

#include <cstdio>

namespace vanto::shell {

StartUp::StartUp(ShellContext& ctx) : ctx_(ctx) {}

StartUp::~StartUp() {
    delete splash_.data();
    delete disclaimer_.data();
}

frmSplash* StartUp::splash() const { return splash_; }
FrmDisclaimer* StartUp::disclaimer() const { return disclaimer_; }
MDIFrmAppVanto* StartUp::mainWindow() const { return mainWindow_.get(); }

QString missingDesktopSession() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return QStringLiteral("%1 needs a desktop session to show its windows, and none was found (DISPLAY and "
                              "WAYLAND_DISPLAY are not set). Start it from a desktop session, or in a virtual one "
                              "with: xvfb-run make run")
            .arg(QLatin1String(kProductName));
#endif
    return {};
}

bool StartUp::start() {
    // Every window of the program carries its own icon, not the toolkit's.
    QApplication::setWindowIcon(drawProgramIcon());
    // One program per database: a second copy stops here, before it could
    // replace the first one's project with its own.
    // A damaged or incomplete database stops here too, before a project is
    // begun on it.
    try {
        ctx_.store().lockDatabase();
        ctx_.store().checkDatabase();
    } catch (...) {
        const QString text = platform::currentFailureText();
        // Also for a start from a terminal, whose user may not see the box.
        std::fprintf(stderr, "%s\n", qPrintable(text));
        platform::showMessage(nullptr, AppTitle(), text, platform::Icon::Critical);
        return false;
    }
    splash_ = new frmSplash([this] {
        disclaimer_ = new FrmDisclaimer([this] {
            mainWindow_ = std::make_unique<MDIFrmAppVanto>(ctx_);
            mainWindow_->showMaximized();
        });
        disclaimer_->show();
    });
    splash_->show();
    splash_->activateWindow();
    return true;
}

} // namespace vanto::shell
