// Pictures of the windows for a reviewer: the main window with the job window
// of a small project, the splash and the disclaimer. Written to the build
// folder's "screenshots".
#include "shell_fixture.h"

#include "shell/disclaimer.h"
#include "shell/splash.h"

#include <QComboBox>
#include "shell/window_helpers.h"

#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

namespace vanto::shell {
namespace {

QString screenshotPath(const char* name) {
    QDir().mkpath(QStringLiteral(VANTO_SCREENSHOT_DIR));
    return QDir(QStringLiteral(VANTO_SCREENSHOT_DIR)).filePath(QLatin1String(name));
}

TEST_F(ShellTest, MainWindowWithTheJobWindow) {
    main->showMaximized();
    FrmJob* w = newProject();
    fireRefresh();
    w->TxtJobName()->setText("Riverside Tower");
    w->txtREp()->setText("North Office");
    w->Txtlocation()->setText("Springfield");
    w->TxtQuote()->setText("Q-2024-117");
    w->TxtContractor()->setText("Acme Mechanical");
    w->TxtEngr()->setText("J. Smith");
    w->txtNotes()->setPlainText("Levels 2 to 9\nChilled water 45 F");
    addDesign("FC-101");
    addDesign("FC-102", "26.666666667");
    addDesign("FC-103", "");
    main->Refresh_DataGrid();
    settle();

    const QImage picture = main->grab().toImage();
    EXPECT_GT(picture.width(), w->width());
    // The job window's dark-blue job frame is in the picture.
    const QPoint inFrame = w->mapTo(main.get(), QPoint(twips(200), twips(300)));
    EXPECT_EQ(picture.pixelColor(inFrame), QColor(0, 0, 192));
    EXPECT_TRUE(picture.save(screenshotPath("main_window_with_job.png")));
}

TEST(StartUpPictures, SplashAndDisclaimer) {
    frmSplash splash(nullptr);
    splash.show();
    EXPECT_TRUE(splash.grab().save(screenshotPath("splash.png")));
    splash.Timer1()->stop();
    FrmDisclaimer disclaimer(nullptr);
    disclaimer.show();
    EXPECT_TRUE(disclaimer.grab().save(screenshotPath("disclaimer.png")));
}

} // namespace
} // namespace vanto::shell
