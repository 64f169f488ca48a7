// The mixed-air buttons and "Selected Design Data" of the air-handler window:
// the dialog on the window's row and the results it clears, the sheet of the
// design as the window holds it (one at a time, the mixing block while the
// mixing option is on), the date message instead of a sheet, the Rich Text
// export, a mixing-box design rated, stored and reopened, and pictures of
// the dialog and the sheet for a reviewer.
#include "air_handler_fixture.h"

#include "airhandler/air_handler_data_sheet.h"
#include "airhandler/mixed_air_dialog.h"
#include "shell/data_sheet.h"
#include "platform/report/report_files.h"
#include "report/unit_data_sheet.h"
#include "support/report_files_reader.h"
#include "support/screenshots.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimer>

namespace vanto::airhandler {
namespace {

using vanto::testing::screenshotPath;

class AirHandlerSheet : public AirHandlerTest {
protected:
    // A design typed into a new window of a named job: tag, quantity, model
    // number, air flow.
    void typedDesign() {
        job()->TxtJobName()->setText(QStringLiteral("Riverside Tower"));
        newDesign();
        type(26, QStringLiteral("AHU-1"));
        type(25, QStringLiteral("2"));
        window->txtMACTL(27)->setText(QStringLiteral("QUN12C441PR"));
        type(0, QStringLiteral("2000"));
    }
    platform::ReportViewer* sheet() const { return airHandlerDataSheet(*window); }
    std::string sheetText(const char* item) const {
        const report::PlacedText* t = sheet()->document().pages.at(0).named(item);
        return t ? t->text : std::string();
    }
    // Clicks a mixed-air button (enabled as the ticked mixing option
    // enables it); `inside` runs in the dialog, then `button` closes it.
    void editMixedAir(const char* from, const std::function<void(FrmMixAir&)>& inside, const char* button) {
        window->controls().button(from)->setEnabled(true);
        bool shown = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<FrmMixAir*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            shown = true;
            inside(*dialog);
            dialog->controls().button(button)->click();
        });
        click(from);
        EXPECT_TRUE(shown);
    }
    std::string column(const char* name) { return window->column(name); }

    QTemporaryDir dir;
};

TEST_F(AirHandlerSheet, ShowsTheDesignAsTheWindowHoldsItOneSheetAtATime) {
    typedDesign();
    click("CmdReport");
    QPointer<platform::ReportViewer> first = sheet();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->preview()->pageCount(), 1);
    EXPECT_EQ(sheetText("Name"), "Riverside Tower");
    EXPECT_EQ(sheetText("Tag"), "AHU-1");
    EXPECT_EQ(sheetText("QTY"), "2");
    EXPECT_EQ(sheetText("Model"), "QUN12C441PR");
    EXPECT_EQ(sheetText("CFM"), "2,000.0");
    EXPECT_EQ(first->document().pages.at(0).named("lblMixing"), nullptr);

    // A second click replaces the sheet with the values of that moment.
    type(26, QStringLiteral("AHU-2"));
    click("CmdReport");
    settle();
    EXPECT_FALSE(first);
    ASSERT_TRUE(sheet());
    EXPECT_EQ(sheetText("Tag"), "AHU-2");
}

TEST_F(AirHandlerSheet, AnInvalidJobDateShowsTheMessageAndNoSheet) {
    typedDesign();
    job()->TxtJobDate()->setText(QStringLiteral("next week"));
    messages.expect("Error in Generating Report", "Invalid date format. Please enter a valid date for job date");
    click("CmdReport");
    EXPECT_EQ(sheet(), nullptr);
}

TEST_F(AirHandlerSheet, SaveWritesRichTextAndACancelledSaveWritesNothing) {
    typedDesign();
    click("CmdReport");
    dialogs.answer(std::nullopt);
    sheet()->tool(platform::kSaveTool)->trigger();
    EXPECT_TRUE(QDir(dir.path()).isEmpty());

    const QString rtf = QDir(dir.path()).filePath("AHU-1.rtf");
    dialogs.answer(rtf);
    sheet()->tool(platform::kSaveTool)->trigger();
    QFile file(rtf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = vanto::testing::richTextPlainText(file.readAll());
    for (const char* expected : {"Riverside Tower", "QUN12C441PR", "Cooling Performance:", "Summary Output"})
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected;
}

TEST_F(AirHandlerSheet, TheMixedAirButtonsEditTheRowAndTheSheetPrintsTheMixedFlows) {
    typedDesign();
    window->bMixingAir = true;
    window->optsys(0)->setChecked(true);  // a heating unit: winter conditions open
    editMixedAir(
        "cmdMixingAir_1",
        [](FrmMixAir& d) {
            EXPECT_EQ(d.controls().text("txtMACTL_0")->text(), "80");
            EXPECT_TRUE(d.controls().widget("frmWinter")->isEnabled());
            d.controls().slider("SldrSummer")->setValue(25);
            d.controls().slider("SldrWinter")->setValue(10);
        },
        "cmdOK");
    EXPECT_TRUE(window->bMASet);
    EXPECT_TRUE(window->needsRecalc());
    EXPECT_EQ(column("CFMR"), "25");
    EXPECT_EQ(column("HCFMR"), "10");
    EXPECT_EQ(column("HRDBE"), "70");

    click("CmdReport");
    ASSERT_TRUE(sheet());
    EXPECT_EQ(sheetText("fldRCFM"), "1,500.0");
    EXPECT_EQ(sheetText("fldOCFM"), "500.0");
    EXPECT_EQ(sheetText("fldHRCFM"), "1,800.0");
    EXPECT_EQ(sheetText("fldHOCFM"), "200.0");
    EXPECT_EQ(sheetText("RDBE"), "80.00");

    // The other button opens the same dialog on the row, without seeding again.
    editMixedAir(
        "cmdMixingAir_0", [](FrmMixAir& d) { EXPECT_EQ(d.controls().label("lblRASummer")->text(), "75"); },
        "cmdCancel");
    EXPECT_EQ(column("CFMR"), "25");
}

TEST_F(AirHandlerSheet, AMixingBoxDesignIsRatedAndPrintedWithItsMixedAirAlsoWhenReopened) {
    job()->TxtJobName()->setText(QStringLiteral("Riverside Tower"));
    newDesign();
    chooseUnit();
    tick(2);  // "Mixing Box"
    editMixedAir(
        "cmdMixingAir_0",
        [](FrmMixAir& d) {
            d.controls().slider("SldrSummer")->setValue(30);
            d.controls().text("txtMACTL_2")->setText(QStringLiteral("95"));
            d.controls().text("txtMACTL_3")->setText(QStringLiteral("75"));
        },
        "cmdOK");
    clickTab(shell::DesignForm::kPerformanceTab);
    // 30 % outside air at 95 °F with 70 % return air at 80 °F.
    EXPECT_EQ(box(6), "84.5");
    click("CmdReport");
    ASSERT_TRUE(sheet());
    EXPECT_EQ(sheetText("CDBE"), "84.50");
    EXPECT_EQ(sheetText("CFM"), "1,200.0");
    EXPECT_EQ(sheetText("fldRCFM"), "840.0");
    EXPECT_EQ(sheetText("fldOCFM"), "360.0");
    EXPECT_EQ(sheetText("ODBE"), "95.00");
    EXPECT_EQ(sheetText("OWBE"), "75.00");
    EXPECT_EQ(sheetText("RDBE"), "80.00");
    EXPECT_NE(sheetText("CTL"), "");
    EXPECT_NE(sheetText("CTL"), "0");
    EXPECT_EQ(sheetText("Field162"), report::kDataSheetDisclaimer);

    // Stored and opened again: the dialog shows what was stored, seeds
    // nothing, and the sheet prints the same mixed air.
    click("CmdSaveasNew");
    ctx.designWindows().discard(Family::AirHandler);
    settle();
    reopen(0);
    EXPECT_TRUE(window->bMASet);
    editMixedAir(
        "cmdMixingAir_1",
        [](FrmMixAir& d) {
            EXPECT_EQ(d.controls().text("txtMACTL_4")->text(), "30");
            EXPECT_EQ(d.controls().text("txtMACTL_2")->text(), "95");
            EXPECT_EQ(d.controls().label("lblRASummer")->text(), "70");
        },
        "cmdCancel");
    click("CmdReport");
    ASSERT_TRUE(sheet());
    EXPECT_EQ(sheetText("fldOCFM"), "360.0");
    EXPECT_EQ(sheetText("CDBE"), "84.50");
}

TEST_F(AirHandlerSheet, PicturesOfTheDialogAndTheSheetForAReviewer) {
    typedDesign();
    window->bMixingAir = true;
    editMixedAir(
        "cmdMixingAir_1",
        [](FrmMixAir& d) {
            d.controls().slider("SldrSummer")->setValue(20);
            EXPECT_TRUE(d.grab().save(screenshotPath("mixed_air_dialog.png")));
        },
        "cmdOK");
    click("CmdReport");
    ASSERT_TRUE(sheet());
    const QImage page = platform::renderPage(sheet()->document(), 0, 150, shell::dataSheetPictures());
    EXPECT_EQ(page.size(), QSize(1275, 1650));
    EXPECT_EQ(page.pixelColor(600, 1640), QColor(Qt::white));
    EXPECT_TRUE(page.save(screenshotPath("air_handler_data_sheet.png")));
}

} // namespace
} // namespace vanto::airhandler
