// The program: splash, disclaimer, then the main window with the project
// commands. The shell's registries are filled here, one entry per design
// window, summary report and the batch override, as their libraries arrive;
// the one rating service goes to the design windows and the batch override
// through their factories.
#include "airhandler/frm_air_handler.h"
#include "fancoil/fan_coil_window.h"
#include "rating/rating_service.h"
#include "reports/batch_window.h"
#include "reports/summary_window.h"
#include "shell/shell_context.h"
#include "shell/start_up.h"
#include "terminal/frm_terminal.h"

#include <QApplication>

#include <csignal>
#include <cstdio>

int main(int argc, char* argv[]) {
#if defined(Q_OS_UNIX)
    // Under a limit on the size of the files it may write, a write past it
    // fails and is reported where it happens (the database's lock, a work
    // file) instead of ending the program on the spot, silently.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    // Without a display the toolkit would only end with its own advice.
    if (const QString missing = vanto::shell::missingDesktopSession(); !missing.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(missing));
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vanto"));

    vanto::shell::ShellContext ctx;
    vanto::rating::RatingService rating(ctx);
    // Design windows (one per family), the two summary reports and the batch
    // override are registered here, the windows with the rating service.
    ctx.designWindows().registerWindow(vanto::Family::FanCoil, [&rating](vanto::shell::ShellContext& c) {
        return new vanto::fancoil::FrmFanCoil(c, rating);
    });
    ctx.designWindows().registerWindow(vanto::Family::Terminal, [&rating](vanto::shell::ShellContext& c) {
        return new vanto::terminal::FrmTerminal(c, rating);
    });
    ctx.designWindows().registerWindow(vanto::Family::AirHandler, [&rating](vanto::shell::ShellContext& c) {
        return new vanto::airhandler::FrmAirHandler(c, rating);
    });
    vanto::reports::registerSummaryReports(ctx.reports());
    ctx.reports().registerBatchWindow([&rating](vanto::shell::ShellContext& c) {
        return new vanto::reports::FrmBatch(c, rating);
    });

    vanto::shell::StartUp startUp(ctx);
    if (!startUp.start()) return 1;
    return app.exec();
}
