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
#include <QComboBox>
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
    // A design of a named job, typed and rated: tag, quantity, the standard
    // unit; the window on the Performance tab.
    void ratedDesign() {
        job()->TxtJobName()->setText(QStringLiteral("Riverside Tower"));
        newDesign();
        chooseUnit();
        type(26, QStringLiteral("AHU-1"));
        type(25, QStringLiteral("2"));
        clickTab(shell::DesignForm::kPerformanceTab);
        ASSERT_FALSE(box(13).isEmpty());
    }
    platform::ReportViewer* sheet() const { return airHandlerDataSheet(*window); }
    std::string sheetText(const char* item) const {
        const report::PlacedText* t = sheet()->document().pages.at(0).named(item);
        return t ? t->text : std::string();
    }
    std::string column(const char* name) { return window->column(name); }

public:
    void expectBox(const char* title) { messages.expect(QString::fromLatin1(title)); }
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

protected:

    QTemporaryDir dir;
};

TEST_F(AirHandlerSheet, ShowsTheDesignAsTheWindowHoldsItOneSheetAtATime) {
    ratedDesign();
    click("CmdReport");
    QPointer<platform::ReportViewer> first = sheet();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->preview()->pageCount(), 1);
    EXPECT_EQ(sheetText("Name"), "Riverside Tower");
    EXPECT_EQ(sheetText("Tag"), "AHU-1");
    EXPECT_EQ(sheetText("QTY"), "2");
    EXPECT_EQ(sheetText("Model"), "QUN12C441PR");
    EXPECT_EQ(sheetText("CFM"), "1,200.0");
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
    ratedDesign();
    job()->TxtJobDate()->setText(QStringLiteral("next week"));
    messages.expect("Error in Generating Report", "Invalid date format. Please enter a valid date for job date");
    click("CmdReport");
    EXPECT_EQ(sheet(), nullptr);
}

TEST_F(AirHandlerSheet, SaveWritesRichTextAndACancelledSaveWritesNothing) {
    ratedDesign();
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
    ratedDesign();
    ASSERT_TRUE(window->optsys(0)->isChecked());  // the preheat coil: winter conditions open
    tick(2);
    editMixedAir(
        "cmdMixingAir_1",
        [](FrmMixAir& d) {
            EXPECT_EQ(d.controls().text("txtMACTL_0")->text(), "80.0");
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

    click("CmdRefresh");
    click("CmdReport");
    ASSERT_TRUE(sheet());
    EXPECT_EQ(sheetText("fldRCFM"), "900.0");
    EXPECT_EQ(sheetText("fldOCFM"), "300.0");
    EXPECT_EQ(sheetText("fldHRCFM"), "1,080.0");
    EXPECT_EQ(sheetText("fldHOCFM"), "120.0");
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
    closeAndReopen();
    EXPECT_TRUE(window->bMASet);
    editMixedAir(
        "cmdMixingAir_1",
        [](FrmMixAir& d) {
            EXPECT_EQ(d.controls().text("txtMACTL_4")->text(), "30");
            EXPECT_EQ(d.controls().text("txtMACTL_2")->text(), "95.0");  // reopened: the window's decimals
            EXPECT_EQ(d.controls().label("lblRASummer")->text(), "70");
        },
        "cmdCancel");
    click("CmdReport");
    ASSERT_TRUE(sheet());
    EXPECT_EQ(sheetText("fldOCFM"), "360.0");
    EXPECT_EQ(sheetText("CDBE"), "84.50");
}

TEST_F(AirHandlerSheet, PicturesOfTheDialogAndTheSheetForAReviewer) {
    ratedDesign();
    tick(2);
    editMixedAir(
        "cmdMixingAir_1",
        [](FrmMixAir& d) {
            d.controls().slider("SldrSummer")->setValue(20);
            EXPECT_TRUE(d.grab().save(screenshotPath("mixed_air_dialog.png")));
        },
        "cmdOK");
    click("CmdRefresh");
    click("CmdReport");
    ASSERT_TRUE(sheet());
    const QImage page = platform::renderPage(sheet()->document(), 0, 150, shell::dataSheetPictures());
    EXPECT_EQ(page.size(), QSize(1275, 1650));
    EXPECT_EQ(page.pixelColor(600, 1640), QColor(Qt::white));
    EXPECT_TRUE(page.save(screenshotPath("air_handler_data_sheet.png")));
}

// ---- a sheet of a rated design only ------------------------------------------

struct NotRated {
    const char* name;
    // From a new window, the unit chosen; ends with the results not current.
    std::function<void(AirHandlerSheet&)> cause;
    // On the Performance tab: what the user corrects before rating again.
    std::function<void(AirHandlerSheet&)> correct = {};
};

class SheetOfARatedDesign : public AirHandlerSheet, public ::testing::WithParamInterface<NotRated> {};

// Results emptied or never computed are no sheet: the user is told to rate
// the design, and no sheet opens (none printing 0 capacities beside the fan
// speed of an earlier rating). Once rated, the sheet prints that rating and
// the inputs it was made with.
TEST_P(SheetOfARatedDesign, IsRefusedUntilRatedThenPrintsTheRating) {
    job()->TxtJobName()->setText(QStringLiteral("Riverside Tower"));
    newDesign();
    chooseUnit();
    GetParam().cause(*this);
    clickTab(shell::DesignForm::kSubmittalTab);
    messages.expect("Error in Generating Report",
                    "The design has not been rated: press Recalculate on the Performance tab before viewing its "
                    "data sheet.");
    click("CmdReport");
    EXPECT_EQ(messages.shown().back().icon, platform::Icon::Critical);
    EXPECT_EQ(sheet(), nullptr);

    clickTab(shell::DesignForm::kPerformanceTab);
    if (GetParam().correct) GetParam().correct(*this);
    click("CmdRefresh");
    ASSERT_FALSE(box(13).isEmpty());
    click("CmdReport");
    ASSERT_TRUE(sheet());
    // The sheet's patterns differ from the window's: compare the numbers.
    const auto printed = [this](const char* item) { return QString::fromStdString(sheetText(item)).remove(',').toDouble(); };
    EXPECT_NEAR(printed("CTL"), box(13).toDouble(), 0.5);
    EXPECT_NEAR(printed("CSL"), box(14).toDouble(), 0.5);
    EXPECT_NEAR(printed("CWBL"), box(16).toDouble(), 0.05);
    EXPECT_NEAR(printed("CDBE"), box(6).toDouble(), 0.05);
    EXPECT_NEAR(printed("CWBE"), box(7).toDouble(), 0.05);
    EXPECT_EQ(sheetText("RPM"), box(30).toStdString());
    // A coil that only starts to condense (63.25 °F wet bulb) reports no
    // latent load: total and sensible alike.
    EXPECT_GE(printed("CTL"), printed("CSL"));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, SheetOfARatedDesign,
    ::testing::Values(
        // Straight from the Model tab to the Submittal tab, its first rating
        // refused: a mixed air that cannot exist.
        NotRated{"NeverRated",
                 [](AirHandlerSheet& t) {
                     t.tick(2);
                     t.editMixedAir(
                         "cmdMixingAir_0", [](FrmMixAir& d) { d.controls().text("txtMACTL_1")->setText("30"); },
                         "cmdOK");
                     t.expectBox("Error in Calculation");
                 },
                 [](AirHandlerSheet& t) {
                     t.editMixedAir(
                         "cmdMixingAir_1", [](FrmMixAir& d) { d.controls().text("txtMACTL_1")->setText("67"); },
                         "cmdOK");
                 }},
        NotRated{"AnInputEditedSinceItsRating",
                 [](AirHandlerSheet& t) {
                     t.clickTab(shell::DesignForm::kPerformanceTab);
                     t.type(7, QStringLiteral("63.25"));
                 }},
        NotRated{"ARatingThatFailed",
                 [](AirHandlerSheet& t) {
                     t.clickTab(shell::DesignForm::kPerformanceTab);
                     t.type(9, QStringLiteral("40"));  // a rise beyond the air
                     t.expectBox("Design Calculation");
                     t.click("CmdRefresh");
                 },
                 [](AirHandlerSheet& t) { t.type(9, QStringLiteral("10")); }},
        NotRated{"TheMixingBoxTickedSinceItsRating",
                 [](AirHandlerSheet& t) {
                     t.clickTab(shell::DesignForm::kPerformanceTab);
                     t.tick(2);
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the mixing box ticked, its dialog never opened --------------------------------

// A Metric design rated with its mixing box ticked and never edited mixes
// the starting air, 26.67 / 19.44 C return and outside air with none of it
// outside; the sheet prints that air and its flows, and the design stored
// reopens with its box ticked and the same air, rated again the same.
TEST_F(AirHandlerSheet, AMixingBoxNeverEditedPrintsAndStoresTheAirItRated) {
    job()->TxtJobName()->setText(QStringLiteral("Riverside Tower"));
    job()->selectUnits(indexOf(UnitSystem::Metric));
    newDesign();
    chooseUnit();
    type(0, QStringLiteral("566.28"));
    type(1, QStringLiteral("124.4"));
    tick(2);
    clickTab(shell::DesignForm::kPerformanceTab);
    ASSERT_FALSE(box(13).isEmpty());
    // One air mixed: itself.
    EXPECT_EQ(box(6), "26.67");
    EXPECT_EQ(box(7), "19.44");
    const QString wetBulb = box(7);
    const QString total = box(13);
    const QString fanSpeed = box(30);

    const auto expectSheet = [&] {
        click("CmdReport");
        ASSERT_TRUE(sheet());
        EXPECT_EQ(sheetText("RDBE"), "26.67");
        EXPECT_EQ(sheetText("RWBE"), "19.44");
        EXPECT_EQ(sheetText("ODBE"), "26.67");
        EXPECT_EQ(sheetText("OWBE"), "19.44");
        EXPECT_EQ(sheetText("fldRCFM"), "566.28");
        EXPECT_EQ(sheetText("fldOCFM"), "0.00");
        EXPECT_EQ(sheetText("HRDBE"), "21.11");  // the preheat coil's winter air
        EXPECT_EQ(sheetText("HODBE"), "21.11");
        EXPECT_EQ(sheetText("CDBE"), "26.67");
        EXPECT_EQ(sheetText("CWBE"), wetBulb.toStdString());
    };
    expectSheet();
    const QImage page = platform::renderPage(sheet()->document(), 0, 150, shell::dataSheetPictures());
    EXPECT_TRUE(page.save(screenshotPath("air_handler_sheet_mixing_never_edited.png")));

    click("CmdSaveasNew");
    closeAndReopen();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->optsys(2)->isChecked());
    EXPECT_TRUE(window->bMixingAir);
    EXPECT_TRUE(window->bMASet);
    clickTab(shell::DesignForm::kPerformanceTab);
    expectSheet();
    type(5, QStringLiteral("0"));
    click("CmdRefresh");
    EXPECT_EQ(box(6), "26.67");
    EXPECT_EQ(box(7), wetBulb);
    EXPECT_EQ(box(13), total);
    EXPECT_EQ(box(30), fanSpeed);
}

// The winter mixing follows the heating: none while the unit does not
// heat, the starting 70 F once it does (never 0 F air into the heating),
// the dialog's values kept while it goes on heating.
TEST_F(AirHandlerSheet, TheWinterMixingFollowsTheHeating) {
    newDesign();
    chooseUnit(false);  // 2 pipes, no heating coil
    tick(2);
    for (const char* name : {"HRDBE", "HODBE", "HCFMR"}) EXPECT_EQ(column(name), "0") << name;
    tick(1);  // supplemental electric heat
    EXPECT_EQ(column("HRDBE"), "70");
    EXPECT_EQ(column("HODBE"), "70");
    EXPECT_EQ(column("HCFMR"), "0");
    choose("CmbHVolt", "208/3");
    QComboBox* kw = window->controls().list("CmbHKW");
    ASSERT_GT(kw->count(), 0);
    choose("CmbHKW", kw->itemText(0));
    clickTab(shell::DesignForm::kPerformanceTab);
    ASSERT_FALSE(box(13).isEmpty());
    EXPECT_EQ(box(10), "70.0");  // the heater's mixed entering air

    editMixedAir(
        "cmdMixingAir_1",
        [](FrmMixAir& d) {
            d.controls().slider("SldrWinter")->setValue(25);
            d.controls().text("txtMACTL_7")->setText(QStringLiteral("-10"));
        },
        "cmdOK");
    click("CmdRefresh");
    EXPECT_EQ(box(10), "50.0");  // 75 % at 70 F, 25 % at -10 F
    tick(3);  // another option: the winter air stays
    EXPECT_EQ(column("HODBE"), "-10");
    tick(1, false);
    for (const char* name : {"HRDBE", "HODBE", "HCFMR"}) EXPECT_EQ(column(name), "0") << name;
}

} // namespace
} // namespace vanto::airhandler
