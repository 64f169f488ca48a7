// One rule for every number box of every design window and of the batch
// override: its text is a number the box can hold, or the gesture that reads
// it (a tab change, Recalculate; Save, Save As New and the data sheet are
// off once a box is edited, and run the same checks) is refused in "Error in
// Calculation" naming that box and what it takes, with the focus in it and
// the text left as it stands. A text that is no number ("." or "1.2.3") is
// never taken as 0 nor as its leading digits; a number too large for its box
// (40 digits, a paste of 5 000) is refused by the box's own range, or by the
// largest number a box holds where it has none: never "Overflow", never a
// refusal naming another box. The edges of each range are taken.
#include "windows_fixture.h"

#include "reports/batch_window.h"
#include "support/screenshots.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <string>

namespace vanto::windows {
namespace {

using shell::DesignForm;

constexpr auto kFanCoil = Family::FanCoil;
constexpr auto kTerminal = Family::Terminal;
constexpr auto kAirHandler = Family::AirHandler;

// The gesture that reads the box after the paste.
enum class Gesture {
    Recalculate,  // "Recalculate" on the "Performance" tab
    TabChange,    // from the box's tab to the next ("Model" to "Performance"), or there and back
};

struct NumberCase {
    const char* name;
    Family family;
    const char* box;
    std::string text;  // pasted over the box's text
    Gesture gesture;
    std::string refusal;  // "": the box takes it, and rates
    const char* shows = nullptr;  // taken: what the box shows after the rating
    bool glycol = false;  // the cooling fluid ethylene glycol at 30 % first
};

void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.name; }

const std::string k40Digits = "1" + std::string(39, '0');
const std::string k43Digits = "1" + std::string(42, '0');
const std::string k5000Sevens(5000, '7');
const std::string kMinus40Digits = "-" + k40Digits;

std::string hotter(const char* caption) {
    return std::string(caption) +
           " has to be at most 150.0 \u00B0F: hotter air is beyond the moist-air relations the coils are rated with";
}
std::string largest(const char* caption) { return std::string(caption) + " has to be at most 9999999"; }
std::string notANumber(const char* caption) { return std::string(caption) + " has to be a number"; }
std::string tooHot(const char* caption) {
    return std::string(caption) + " has to be at most 200.0 \u00B0F: the properties of Water are known only up to it";
}
const std::string kAltitudeAbove =
    "Altitude has to be at most 15000.0 ft: the air above it is too thin to rate the coils";
std::string freezes(const char* caption) {
    return std::string(caption) + " has to be at least 32.0 \u00B0F: Water freezes below it";
}
const std::string kGlycolRange = "Glycol Conc. for Cooling System has to be between 0 and 60 %";

class NumberBoxRule : public DesignWindowsTest, public ::testing::WithParamInterface<NumberCase> {
protected:
    int tabOf(QWidget* box) const {
        auto* tabs = window()->controls().tabs("SSTMain");
        for (int tab = 0; tab < tabs->count(); ++tab)
            if (tabs->widget(tab)->isAncestorOf(box)) return tab;
        return -1;
    }
    // The text pasted over all of the box's, on its tab, as a user pastes it.
    void pasteOver(QLineEdit* box, const std::string& text) {
        if (const int tab = tabOf(box); tab != window()->currentTab()) toTab(tab);
        box->setFocus();
        box->selectAll();
        QApplication::clipboard()->setText(QString::fromStdString(text));
        box->paste();
    }
    void gesture(Gesture g, int boxTab) {
        if (g == Gesture::Recalculate) {
            ASSERT_EQ(window()->currentTab(), DesignForm::kPerformanceTab);
            press("CmdRefresh");
            return;
        }
        if (boxTab == DesignForm::kModelTab) {
            toTab(DesignForm::kPerformanceTab);
            return;
        }
        // Leaving "Performance" (which some windows check) and coming back
        // from "Model" (which every window checks): one refusal in all.
        toTab(DesignForm::kModelTab);
        if (window()->currentTab() == DesignForm::kModelTab) toTab(DesignForm::kPerformanceTab);
    }
    void chooseGlycol() {
        toTab(DesignForm::kModelTab);
        QComboBox* fluids = window()->controls().list("CmbCFluid");
        const int glycol = fluids->findText(QStringLiteral("Ethylene Glycol"));
        ASSERT_GE(glycol, 0);
        fluids->setCurrentIndex(glycol);
        emit fluids->activated(glycol);
        type(family().family == kAirHandler ? "txtMACTL_23" : "TxtCFPerc", QStringLiteral("30"));
        toTab(DesignForm::kPerformanceTab);
        ASSERT_TRUE(window()->resultsCurrent()) << "the glycol design did not rate";
    }
};

TEST_P(NumberBoxRule, TakesANumberOrRefusesNamingTheBox) {
    const NumberCase& c = GetParam();
    startProject(c.family, UnitSystem::English);
    ASSERT_TRUE(newRatedDesign());
    if (c.glycol) chooseGlycol();
    QLineEdit* box = window()->controls().text(c.box);
    pasteOver(box, c.text);
    ASSERT_EQ(box->text().toStdString(), c.text) << "the paste was not taken";
    const int boxTab = tabOf(box);

    const std::size_t before = messages.shown().size();
    if (!c.refusal.empty()) messages.expect(QStringLiteral("Error in Calculation"), QString::fromStdString(c.refusal));
    gesture(c.gesture, boxTab);
    if (c.refusal.empty()) {
        EXPECT_EQ(messages.shown().size(), before);
        EXPECT_TRUE(window()->resultsCurrent());
        EXPECT_FALSE(shown(family().resultBox).isEmpty());
        if (c.shows) {
            EXPECT_EQ(box->text().toStdString(), c.shows);
        }
        return;
    }
    EXPECT_EQ(messages.shown().size(), before + 1) << "one refusal, of this box alone";
    EXPECT_FALSE(window()->resultsCurrent());
    EXPECT_TRUE(shown(family().resultBox).isEmpty());
    EXPECT_EQ(box->text().toStdString(), c.text) << "the text is left for the user to correct";
    EXPECT_EQ(window()->currentTab(), boxTab);
    EXPECT_TRUE(box->hasFocus() || window()->focusWidget() == box);
}

constexpr auto kRecalculate = Gesture::Recalculate;
constexpr auto kTab = Gesture::TabChange;

INSTANTIATE_TEST_SUITE_P(
    Boxes, NumberBoxRule,
    ::testing::Values(
        // Fan coil: "Quantity" on "Model", the rest on "Performance".
        NumberCase{"FanCoilQuantityPoint", kFanCoil, "TxtQty", ".", kTab, notANumber("Quantity")},
        NumberCase{"FanCoilQuantityTwoPoints", kFanCoil, "TxtQty", "1.2.3", kTab, notANumber("Quantity")},
        NumberCase{"FanCoilQuantity40Digits", kFanCoil, "TxtQty", k40Digits, kTab, largest("Quantity")},
        NumberCase{"FanCoilQuantity5000Digits", kFanCoil, "TxtQty", k5000Sevens, kTab, largest("Quantity")},
        NumberCase{"FanCoilQuantityOneAbove", kFanCoil, "TxtQty", "10000000", kTab, largest("Quantity")},
        NumberCase{"FanCoilQuantityLargest", kFanCoil, "TxtQty", "9999999", kTab, "", "9999999"},
        NumberCase{"FanCoilQuantityZero", kFanCoil, "TxtQty", "0", kTab, "", "0"},
        NumberCase{"FanCoilAltitudePoint", kFanCoil, "TxtAlt", ".", kRecalculate, notANumber("Altitude")},
        NumberCase{"FanCoilAltitudeTwoPoints", kFanCoil, "TxtAlt", "1.2.3", kTab, notANumber("Altitude")},
        NumberCase{"FanCoilAltitude43Digits", kFanCoil, "TxtAlt", k43Digits, kRecalculate, kAltitudeAbove},
        NumberCase{"FanCoilAltitude5000Digits", kFanCoil, "TxtAlt", k5000Sevens, kTab, kAltitudeAbove},
        NumberCase{"FanCoilAltitudeZero", kFanCoil, "TxtAlt", "0", kRecalculate, "", "0"},
        NumberCase{"FanCoilAltitudeHighest", kFanCoil, "TxtAlt", "15000", kRecalculate, "", "15000.0"},
        NumberCase{"FanCoilAltitudeLeadingPoint", kFanCoil, "TxtAlt", ".5", kTab, "", "0.5"},
        NumberCase{"FanCoilAltitudeTrailingPoint", kFanCoil, "TxtAlt", "5.", kRecalculate, "", "5.0"},
        // A typed number shows in at least the box's decimals, trailing
        // zeros beyond them dropped, with up to seven decimals typed (it is
        // rated and stored to seven significant digits: 1234.568).
        NumberCase{"FanCoilDryBulbTrailingZeros", kFanCoil, "TxtCDBE", "78.00", kRecalculate, "", "78.0"},
        NumberCase{"FanCoilDryBulbTwoDecimals", kFanCoil, "TxtCDBE", "80.04", kRecalculate, "", "80.04"},
        NumberCase{"FanCoilAltitudeManyDigits", kFanCoil, "TxtAlt", "1234.56789", kRecalculate, "", "1234.56789"},
        NumberCase{"FanCoilAltitudeEightDecimals", kFanCoil, "TxtAlt", "0.123456789", kRecalculate, "", "0.1234568"},
        NumberCase{"FanCoilDryBulb40Digits", kFanCoil, "TxtCDBE", k40Digits, kRecalculate,
                   hotter("Entering Dry Bulb Temp for Cooling System")},
        NumberCase{"FanCoilHeatingDryBulb11Digits", kFanCoil, "TxtHDBE", "99999999999", kTab,
                   hotter("Entering Dry Bulb Temp for Heating System")},
        NumberCase{"FanCoilFluidTemp40Digits", kFanCoil, "TxtCWE", k40Digits, kRecalculate,
                   largest("Entering Fluid Temp for Cooling System")},
        NumberCase{"FanCoilFluidTempMinus40Digits", kFanCoil, "TxtCWE", kMinus40Digits, kRecalculate,
                   freezes("Entering Fluid Temp for Cooling System")},
        NumberCase{"FanCoilHeatingDrop5000Digits", kFanCoil, "TxtHGPMDT", k5000Sevens, kRecalculate,
                   largest("Water Temp Diff for Heating System")},
        NumberCase{"FanCoilHeatingDropPoint", kFanCoil, "TxtHGPMDT", ".", kTab,
                   notANumber("Water Temp Diff for Heating System")},
        NumberCase{"FanCoilGlycol5000Digits", kFanCoil, "TxtCFPerc", k5000Sevens, kTab, kGlycolRange, nullptr, true},
        NumberCase{"FanCoilGlycolTwoPoints", kFanCoil, "TxtCFPerc", "3.0.5", kTab,
                   notANumber("%Conc for Cooling System"), nullptr, true},

        // Terminal: "Quantity", "CFM" and "Altitude" on "Model".
        NumberCase{"TerminalQuantityPoint", kTerminal, "TxtQty", ".", kTab, notANumber("Quantity")},
        NumberCase{"TerminalQuantity40Digits", kTerminal, "TxtQty", k40Digits, kTab, largest("Quantity")},
        NumberCase{"TerminalAirFlowPoint", kTerminal, "TxtCFM", ".", kTab, "CFM has to be a number"},
        NumberCase{"TerminalAirFlow5000Digits", kTerminal, "TxtCFM", k5000Sevens, kTab,
                   "CFM has to be within specfied range"},
        NumberCase{"TerminalAltitudeTwoPoints", kTerminal, "TxtAlt", "1.2.3", kTab, notANumber("Altitude")},
        NumberCase{"TerminalAltitude43Digits", kTerminal, "TxtAlt", k43Digits, kTab, kAltitudeAbove},
        NumberCase{"TerminalAltitudeTrailingPoint", kTerminal, "TxtAlt", "15000.", kTab, "", "15000.0"},
        NumberCase{"TerminalDryBulb40Digits", kTerminal, "TxtHDBE", k40Digits, kRecalculate,
                   hotter("Entering Dry Bulb Temp for Heating System")},
        NumberCase{"TerminalWaterMinus40Digits", kTerminal, "TxtHWE", kMinus40Digits, kRecalculate,
                   freezes("Entering Water Temp for Heating System")},
        // Hot water's top is the hottest its properties are known at.
        NumberCase{"TerminalWater5000Digits", kTerminal, "TxtHWE", k5000Sevens, kTab,
                   tooHot("Entering Water Temp for Heating System")},
        NumberCase{"FanCoilHeatingWater40Digits", kFanCoil, "TxtHWESTMP", k40Digits, kRecalculate,
                   tooHot("Entering Fluid Temp for Heating System")},
        NumberCase{"AirHandlerHeatingWater40Digits", kAirHandler, "txtMACTL_11", k40Digits, kRecalculate,
                   tooHot("Entering Fluid Temp for Heating System")},
        NumberCase{"TerminalDrop5000Digits", kTerminal, "TxtHGPMDT", k5000Sevens, kRecalculate,
                   largest("Water Temp Diff")},

        // Air handler: "Quantity", the air flow and static pressure on "Model".
        NumberCase{"AirHandlerQuantityTwoPoints", kAirHandler, "txtMACTL_25", "1.2.3", kTab, notANumber("Quantity")},
        NumberCase{"AirHandlerQuantity5000Digits", kAirHandler, "txtMACTL_25", k5000Sevens, kTab,
                   largest("Quantity")},
        NumberCase{"AirHandlerAirFlowPoint", kAirHandler, "txtMACTL_0", ".", kTab, notANumber("Air Flow Rate")},
        NumberCase{"AirHandlerAirFlow5000Digits", kAirHandler, "txtMACTL_0", k5000Sevens, kTab,
                   "Air Flow rate is beyond expected limits"},
        NumberCase{"AirHandlerStaticPressure40Digits", kAirHandler, "txtMACTL_1", k40Digits, kTab,
                   "External Static Pressure is beyond expected limits"},
        NumberCase{"AirHandlerPerformanceAirFlow40Digits", kAirHandler, "txtMACTL_2", k40Digits, kRecalculate,
                   "Air Flow rate is beyond expected limits"},
        NumberCase{"AirHandlerAltitudePoint", kAirHandler, "txtMACTL_5", ".", kRecalculate, notANumber("Altitude")},
        NumberCase{"AirHandlerAltitude43Digits", kAirHandler, "txtMACTL_5", k43Digits, kTab, kAltitudeAbove},
        NumberCase{"AirHandlerAltitudeLeadingPoint", kAirHandler, "txtMACTL_5", ".5", kRecalculate, "", "0.5"},
        NumberCase{"AirHandlerWetBulb5000Digits", kAirHandler, "txtMACTL_7", k5000Sevens, kRecalculate,
                   hotter("Entering Wet Bulb Temp for Cooling System")},
        NumberCase{"AirHandlerFluidMinus40Digits", kAirHandler, "txtMACTL_8", kMinus40Digits, kTab,
                   freezes("Entering Fluid Temp for Cooling System")},
        NumberCase{"AirHandlerCoolingRise5000Digits", kAirHandler, "txtMACTL_9", k5000Sevens, kRecalculate,
                   largest("Water Temp Diff for Cooling System")},
        NumberCase{"AirHandlerHeatingDropTwoPoints", kAirHandler, "txtMACTL_12", "1.2.3", kRecalculate,
                   notANumber("Water Temp Diff for Heating System")},
        NumberCase{"AirHandlerGlycol5000Digits", kAirHandler, "txtMACTL_23", k5000Sevens, kTab, kGlycolRange,
                   nullptr, true}),
    [](const auto& info) { return std::string(info.param.name); });

// What the user sees: a paste of 5 000 digits in the fan coil's "Quantity"
// refused on the way to "Performance", its box named.
TEST_F(DesignWindowsTest, QuantityOfManyDigitsShowsItsRefusal) {
    startProject(kFanCoil, UnitSystem::English);
    main->showMaximized();
    ASSERT_TRUE(newRatedDesign());
    toTab(DesignForm::kModelTab);
    QLineEdit* box = window()->controls().text("TxtQty");
    box->setFocus();
    QApplication::clipboard()->setText(QString::fromStdString(k5000Sevens));
    box->paste();
    QString text;
    const QImage picture =
        vanto::testing::pictureWithBox(main.get(), [this] { toTab(DesignForm::kPerformanceTab); }, &text);
    messages.install();
    EXPECT_EQ(text.toStdString(), largest("Quantity"));
    ASSERT_FALSE(picture.isNull());
    EXPECT_TRUE(picture.save(vanto::testing::screenshotPath("number_box_refused_quantity.png")));
}

// ---- the batch override --------------------------------------------------------------

struct BatchCase {
    const char* name;
    int box;               // txtOpt_<box>; 4 and 8: a concentration
    const char* fluid;     // a concentration's glycol, chosen in its list
    std::string text;
    std::string refusal;   // "": the run rates the project's design
};

void PrintTo(const BatchCase& c, std::ostream* os) { *os << c.name; }

class BatchNumberBox : public DesignWindowsTest, public ::testing::WithParamInterface<BatchCase> {};

// "Batch Override" refuses, before any design is rated, a value box whose
// text its box does not take, naming it and putting the focus there.
TEST_P(BatchNumberBox, TakesANumberOrRefusesNamingTheBox) {
    const BatchCase& c = GetParam();
    startProject(kFanCoil, UnitSystem::English);
    ASSERT_TRUE(newRatedDesign());
    press("CmdSaveasNew");
    ctx.designWindows().close(kFanCoil);
    settle();
    main->Refresh_DataGrid();
    main->mnuToolsBxOver()->trigger();
    auto* batch = dynamic_cast<reports::FrmBatch*>(main->batchWindow());
    ASSERT_TRUE(batch);
    const bool concentration = c.box == 4 || c.box == 8;
    const int ticked = concentration ? c.box - 1 : c.box;
    batch->findChild<QCheckBox*>(QStringLiteral("chkOpt_%1").arg(ticked))->click();
    if (concentration) {
        auto* fluids = batch->findChild<QComboBox*>(QStringLiteral("CmbOpt_%1").arg(ticked));
        const int glycol = fluids->findText(QString::fromLatin1(c.fluid));
        fluids->setCurrentIndex(glycol);
        emit fluids->activated(glycol);
    }
    auto* box = batch->findChild<QLineEdit*>(QStringLiteral("txtOpt_%1").arg(c.box));
    box->setFocus();
    QApplication::clipboard()->setText(QString::fromStdString(c.text));
    box->paste();
    ASSERT_EQ(box->text().toStdString(), c.text);

    if (!c.refusal.empty()) messages.expect(QStringLiteral("Batch Override"), QString::fromStdString(c.refusal));
    batch->findChild<QPushButton*>(QStringLiteral("cmdBut_0"))->click();
    const QAbstractItemModel* lines = batch->findChild<QListView*>(QStringLiteral("lstResult"))->model();
    if (c.refusal.empty()) {
        ASSERT_EQ(lines->rowCount(), 1);
        EXPECT_EQ(lines->index(0, 0).data().toString(), QStringLiteral("FC-1\t\tSuccessful"));
        return;
    }
    EXPECT_EQ(lines->rowCount(), 0);
    EXPECT_EQ(batch->focusWidget(), box);
    EXPECT_EQ(box->text().toStdString(), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, BatchNumberBox,
    ::testing::Values(
        BatchCase{"DryBulbPoint", 0, nullptr, ".", notANumber("Ent. Dry Bulb for Cooling System")},
        BatchCase{"WetBulbTwoPoints", 1, nullptr, "6.7.5", notANumber("Ent. Wet Bulb for Cooling System")},
        BatchCase{"DryBulb40Digits", 0, nullptr, k40Digits, hotter("Ent. Dry Bulb for Cooling System")},
        BatchCase{"HeatingDryBulb5000Digits", 5, nullptr, k5000Sevens, hotter("Ent. Dry Bulb for Heating System")},
        BatchCase{"CoolingFluid40Digits", 2, nullptr, k40Digits, largest("Ent. Fluid Temp for Cooling System")},
        BatchCase{"HeatingFluid5000Digits", 6, nullptr, k5000Sevens, largest("Ent. Fluid Temp for Heating System")},
        BatchCase{"CoolingConcentrationPoint", 4, "Ethylene Glycol", ".", notANumber("Conc % for Cooling System")},
        BatchCase{"HeatingConcentration5000Digits", 8, "Propylene Glycol", k5000Sevens,
                  "Conc % for Heating System has to be between 0 and 60 %"},
        BatchCase{"HeatingDryBulbTrailingPoint", 5, nullptr, "65.", ""}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vanto::windows
