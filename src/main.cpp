// The program: splash, disclaimer, then the main window with the project
// commands. The shell's registries are filled here, one entry per design
// window, summary report and the batch override, as their libraries arrive.
#include "shell/shell_context.h"
#include "shell/start_up.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    // Without a display the toolkit would only end with its own advice.
    if (const QString missing = vanto::shell::missingDesktopSession(); !missing.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(missing));
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vanto"));

    vanto::shell::ShellContext ctx;
    // Design windows (families 0, 1, 2), the two summary reports and the
    // batch override are registered here:
    //   ctx.designWindows().registerWindow(family, factory);
    //   ctx.reports().registerSummary(kind, launcher);
    //   ctx.reports().registerBatchWindow(factory);

    vanto::shell::StartUp startUp(ctx);
    if (!startUp.start()) return 1;
    return app.exec();
}
