// "Technical Data" from the window: the sheet of the design as the window
// shows it, one sheet at a time, closed with the window; the date message
// instead of a sheet; the Rich Text export; and the pictures of the window
// after a hot-water calculation and of the sheet's first page, for a
// reviewer.
#include "terminal_fixture.h"

#include "shell/data_sheet.h"
#include "platform/report/report_files.h"
#include "support/report_files_reader.h"
#include "support/screenshots.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMdiSubWindow>
#include <QPrintPreviewWidget>
#include <QTemporaryDir>

namespace vanto::terminal {
namespace {

constexpr int kPerformance = FrmTerminal::kPerformanceTab;
constexpr int kSubmittal = FrmTerminal::kSubmittalTab;

using vanto::testing::darkPixels;
using vanto::testing::screenshotPath;

class TerminalSheet : public TerminalTest {
protected:
    // An XKZ 10 with two rows at 900 CFM in a named job, rated at the
    // standard conditions; the Submittal tab current.
    void ratedHotWaterDesign() {
        job()->TxtJobName()->setText("Riverside Tower");
        newDesign();
        type("TxtUnitTAG", "VAV-101");
        type("TxtQty", "2");
        chooseUnit("Single Duct", "", "10", "Water", "2");
        type("TxtCFM", "900");
        clickTab(kPerformance);
        clickTab(kSubmittal);
    }
    platform::ReportViewer* sheet() const { return window->dataSheet(); }
    std::string sheetText(const char* item) const {
        const report::PlacedText* t = sheet()->document().pages.at(0).named(item);
        return t ? t->text : std::string();
    }

    QTemporaryDir dir;
};

TEST_F(TerminalSheet, ShowsTheDesignAsTheWindowHoldsItOneSheetAtATime) {
    ratedHotWaterDesign();
    click("CmdReport");
    QPointer<platform::ReportViewer> first = sheet();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->preview()->pageCount(), 1);
    EXPECT_EQ(sheetText("Name"), "Riverside Tower");
    EXPECT_EQ(sheetText("Tag"), "VAV-101");
    EXPECT_EQ(sheetText("Model"), "XKZ10-2Row");
    EXPECT_EQ(sheetText("CFM"), "900.0");
    EXPECT_EQ(sheetText("HDBE"), "55.00");
    EXPECT_EQ(sheetText("Field144"), "Water");

    // A second click replaces the sheet with the values of that moment:
    // never saved, the design still prints.
    type("TxtUnitTAG", "VAV-102");
    click("CmdReport");
    settle();
    EXPECT_FALSE(first);
    ASSERT_TRUE(sheet());
    EXPECT_EQ(sheetText("Tag"), "VAV-102");

    // Closing the window closes its sheet.
    QPointer<platform::ReportViewer> second = sheet();
    ctx.designWindows().close(Family::Terminal);
    settle();
    EXPECT_FALSE(second);
}

TEST_F(TerminalSheet, AnInvalidJobDateShowsTheMessageAndNoSheet) {
    ratedHotWaterDesign();
    job()->TxtJobDate()->setText("next week");
    messages.expect("Error in Generating Report", "Invalid date format. Please enter a valid date for job date");
    click("CmdReport");
    EXPECT_EQ(sheet(), nullptr);
}

// A design edited since its rating has no sheet until it is rated again:
// the sheet never prints empty results or those of other inputs.
TEST_F(TerminalSheet, AnEditedDesignIsRatedBeforeItsSheetShows) {
    ratedHotWaterDesign();
    clickTab(kPerformance);
    type("TxtHDBE", "57.25");
    clickTab(kSubmittal);
    messages.expect("Error in Generating Report",
                    "The design has not been rated: press Recalculate on the Performance tab before viewing its "
                    "data sheet.");
    click("CmdReport");
    EXPECT_EQ(sheet(), nullptr);

    clickTab(kPerformance);
    click("CmdRefresh");
    clickTab(kSubmittal);
    click("CmdReport");
    ASSERT_TRUE(sheet());
    EXPECT_EQ(sheetText("HDBE"), "57.25");
    EXPECT_NEAR(QString::fromStdString(sheetText("HSL")).remove(',').toDouble(), shown("TxtHSL").toDouble(), 0.05);
}

TEST_F(TerminalSheet, SaveWritesRichTextWithTheJobTheModelAndTheHeat) {
    ratedHotWaterDesign();
    click("CmdReport");
    const QString rtf = QDir(dir.path()).filePath("VAV-101.rtf");
    dialogs.answer(rtf);
    sheet()->tool(platform::kSaveTool)->trigger();
    QFile file(rtf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = vanto::testing::richTextPlainText(file.readAll());
    for (const QString& expected :
         {QStringLiteral("Riverside Tower"), QStringLiteral("XKZ10-2Row"), QStringLiteral("Heating Performance:"),
          QStringLiteral("Sensible Heat:"), QString::fromStdString(sheetText("HSL"))})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
}

TEST_F(TerminalSheet, PicturesOfTheWindowAndTheSheetForAReviewer) {
    main->showMaximized();
    ratedHotWaterDesign();
    clickTab(kPerformance);
    settle();
    auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    ASSERT_TRUE(sub);
    const QImage form = sub->grab().toImage();
    // The results are in the picture.
    const QWidget* load = window->controls().widget("TxtHSL");
    EXPECT_GT(darkPixels(form, QRect(load->mapTo(sub, QPoint(3, 3)), load->size() - QSize(6, 6))), 10);
    EXPECT_TRUE(form.save(screenshotPath("terminal_window.png")));

    clickTab(kSubmittal);
    click("CmdReport");
    const QImage page = platform::renderPage(sheet()->document(), 0, 150, shell::dataSheetPictures());
    EXPECT_EQ(page.size(), QSize(1275, 1650));
    // The heating block prints; the paper below the footer stays blank.
    const report::PlacedText* heading = sheet()->document().pages.at(0).withText("Heating Performance:");
    ASSERT_TRUE(heading);
    const QRect headingBox(heading->left * 150 / 1440, heading->top * 150 / 1440, heading->width * 150 / 1440,
                           heading->height * 150 / 1440);
    EXPECT_GT(darkPixels(page, headingBox), 50);
    EXPECT_EQ(page.pixelColor(600, 1640), QColor(Qt::white));
    EXPECT_TRUE(page.save(screenshotPath("terminal_data_sheet.png")));
}

} // namespace
} // namespace vanto::terminal
