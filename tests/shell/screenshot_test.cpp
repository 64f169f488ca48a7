// Pictures of the windows for a reviewer: the main window with the job window
// of a small project, the splash and the disclaimer. Written to the build
// folder's "screenshots".
#include "shell_fixture.h"

#include "shell/disclaimer.h"
#include "shell/pictures.h"
#include "shell/splash.h"
#include "shell/window_helpers.h"
#include "support/screenshots.h"

#include <QComboBox>
#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

namespace vanto::shell {
namespace {

using vanto::testing::darkPixels;
using vanto::testing::screenshotPath;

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
    EXPECT_EQ(picture.size(), main->size());
    // The job window's dark-blue job frame is in the picture, with the job
    // name typed into it and the list with its three designs.
    const QPoint inFrame = w->mapTo(main.get(), QPoint(twips(200), twips(300)));
    EXPECT_EQ(picture.pixelColor(inFrame), QColor(0, 0, 192));
    const QRect name(w->TxtJobName()->mapTo(main.get(), QPoint(3, 3)), w->TxtJobName()->size() - QSize(6, 6));
    EXPECT_GT(darkPixels(picture, name), 20);
    EXPECT_EQ(w->DGFileData()->model()->rowCount(), 3);
    const QRect list(w->DGFileData()->mapTo(main.get(), QPoint(0, 0)), w->DGFileData()->size());
    EXPECT_GT(darkPixels(picture, list), 200);
    EXPECT_TRUE(picture.save(screenshotPath("main_window_with_job.png")));
}

TEST(StartUpPictures, SplashAndDisclaimer) {
    frmSplash splash(nullptr);
    splash.show();
    splash.Timer1()->stop();
    const QImage splashPicture = splash.grab().toImage();
    ASSERT_EQ(splashPicture.size(), splash.size());
    // The logo fills the frame: the picture shows it as drawn.
    const QImage logo = drawLogoPicture(QSize(twips(7095), twips(4065)));
    const QPoint frame = splash.Frame1()->pos();
    for (const QPoint at : {QPoint(10, 10), QPoint(logo.width() / 2, logo.height() / 2), QPoint(300, 200)})
        EXPECT_EQ(splashPicture.pixelColor(frame + at), logo.pixelColor(at)) << at.x() << "," << at.y();
    EXPECT_TRUE(splashPicture.save(screenshotPath("splash.png")));

    FrmDisclaimer disclaimer(nullptr);
    disclaimer.show();
    const QImage disclaimerPicture = disclaimer.grab().toImage();
    ASSERT_EQ(disclaimerPicture.size(), disclaimer.size());
    // The disclaimer's text and the OK button's caption are in the picture.
    const QRect text = disclaimer.TxtDisclaimer()->geometry().adjusted(4, 4, -20, -4);
    EXPECT_GT(darkPixels(disclaimerPicture, text), 500);
    EXPECT_GT(darkPixels(disclaimerPicture, disclaimer.cmdOK()->geometry().adjusted(4, 4, -4, -4)), 10);
    EXPECT_TRUE(disclaimerPicture.save(screenshotPath("disclaimer.png")));
}

} // namespace
} // namespace vanto::shell
