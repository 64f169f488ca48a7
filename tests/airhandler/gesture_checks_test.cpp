// Every gesture that rates or stores a design, or leaves its Performance
// tab, or shows its data sheet, checks the same things: Recalculate, the
// return to the Performance tab after the Model tab, leaving the
// Performance tab for the Model or the Submittal tab, Save, Save As New and
// "Selected Design Data" refuse an implausible entry with one message, the
// focus on the control it names, nothing rated and nothing stored, and
// leave the window alike: results emptied, neither save button enabled, no
// data sheet. A refusal of the air flow or the static pressure names the
// box on the tab the user acted on.
#include "air_handler_fixture.h"

#include "airhandler/air_handler_data_sheet.h"
#include "airhandler/mixed_air_dialog.h"
#include "engine/core/calculation_error.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

#include <functional>
#include <tuple>
#include <utility>
#include <vector>

namespace vanto::airhandler {
namespace {

using shell::DesignForm;

struct Implausible {
    const char* name;
    const char* columns;  // SET clause of the stored row
    const char* named;    // the control the message names
    const char* message;
    // Refused once rated (a flow the rating solves): an edit's rating
    // rates the row before it refuses.
    bool rated = false;
};

enum class Gesture { Recalculate, BackToPerformance, LeaveForModel, LeaveForSubmittal, Save, SaveAsNew, DataSheet };

const char* gestureName(Gesture g) {
    static const char* const kNames[] = {"Recalculate", "BackToPerformance", "LeaveForModel", "LeaveForSubmittal",
                                         "Save",        "SaveAsNew",         "DataSheet"};
    return kNames[int(g)];
}

class ImplausibleDesign : public AirHandlerTest {
protected:
    // QUN 12 with its preheat coil, rated and stored; then the stored row
    // made implausible (as an older work file may hold it) and reopened, so
    // that its rating is current and Save may be pressed. The window opens
    // on the Model tab.
    void reopenedImplausible(const char* columns) {
        stored = reopenedWithColumns(columns);
        ASSERT_TRUE(window);
    }
    // The stored design's Performance tab: nothing changed, nothing checked.
    void toPerformance() {
        clickTab(DesignForm::kPerformanceTab);
        ASSERT_EQ(window->currentTab(), DesignForm::kPerformanceTab);
        ASSERT_TRUE(window->controls().button("CmdSave")->isEnabled());
    }
    std::vector<DesignValues> stored;
};

void PrintTo(const Implausible& c, std::ostream* os) { *os << c.name; }

// Clicks "Edit Mixed Air"; `inside` runs in the dialog it opens, which it
// has to close.
void inMixedAirDialog(AirHandlerTest& t, const std::function<void(FrmMixAir*)>& inside) {
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<FrmMixAir*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        shown = true;
        inside(dialog);
    });
    t.click("cmdMixingAir_1");
    EXPECT_TRUE(shown);
}
void PrintTo(Gesture g, std::ostream* os) { *os << gestureName(g); }

class OneSetOfChecks : public ImplausibleDesign,
                       public ::testing::WithParamInterface<std::tuple<Implausible, Gesture>> {};

TEST_P(OneSetOfChecks, RefusesNamingTheBoxAndRatesAndStoresNothing) {
    const auto& [c, gesture] = GetParam();
    reopenedImplausible(c.columns);
    const char* named = c.named;
    const QString typed = shown(named);
    const DesignValues before = window->mAHrs();
    if (gesture == Gesture::DataSheet) clickTab(DesignForm::kSubmittalTab);  // from the list straight on
    else if (gesture != Gesture::BackToPerformance) toPerformance();
    messages.expect("Error in Calculation", QString::fromUtf8(c.message));
    switch (gesture) {
    case Gesture::Recalculate: click("CmdRefresh"); break;
    case Gesture::BackToPerformance:
        type(25, QStringLiteral("3"));  // an edit: the design asks for a rating
        clickTab(DesignForm::kPerformanceTab);
        break;
    case Gesture::LeaveForModel: clickTab(DesignForm::kModelTab); break;
    case Gesture::LeaveForSubmittal: clickTab(DesignForm::kSubmittalTab); break;
    case Gesture::Save: click("CmdSave"); break;
    case Gesture::SaveAsNew: click("CmdSaveasNew"); break;
    case Gesture::DataSheet: click("CmdReport"); break;
    }
    ASSERT_FALSE(messages.shown().empty());  // the box announced came (strict mode)
    EXPECT_EQ(messages.shown().back().icon, platform::Icon::Critical);
    EXPECT_EQ(window->currentTab(), DesignForm::kPerformanceTab);
    EXPECT_EQ(window->focusWidget(), window->controls().widget(named));
    EXPECT_EQ(shown(named), typed);
    // Nothing rated (a solved flow is refused once the edit's rating solved it).
    if (!(c.rated && gesture == Gesture::BackToPerformance)) {
        EXPECT_EQ(window->mAHrs(), before);
    }
    EXPECT_EQ(storedDesigns(), stored);  // nothing stored
    // The window alike whichever gesture refused: no results, no save, no sheet.
    for (int result : {13, 14, 19, 30}) EXPECT_EQ(box(result), "") << result;
    EXPECT_FALSE(window->controls().button("CmdSave")->isEnabled());
    EXPECT_FALSE(window->controls().button("CmdSaveasNew")->isEnabled());
    EXPECT_EQ(airHandlerDataSheet(*window), nullptr);
    messages.expect("Error in Generating Report");
    EXPECT_EQ(showAirHandlerDataSheet(*window), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Checks, OneSetOfChecks,
    ::testing::Combine(
        ::testing::Values(
            // A wet bulb of 48 F over 44.5 F water: the coil would report a
            // total below its sensible load.
            Implausible{"WetBulbNearTheFluid", "CWBE = 48, CWE = 44.5", "txtMACTL_7",
                        "Entering Wet Bulb Temperature Too Low"},
            // The mix of both airs the mixing box blends: their wet bulbs,
            // changed in the dialog (the window's entering wet bulb is
            // locked), or the fluid.
            Implausible{"MixedWetBulbNearTheFluid",
                        "RDBE = 70, RWBE = 50, ODBE = 60, OWBE = 48.5, CFMR = 20, CWE = 44.5", "cmdMixingAir_1",
                        "Mixed Air Wet Bulb Too Low: the Mixed Air's wet bulb (49.7 °F) of 20 % Fresh Air has to be "
                        "more than 6.0 °F above the Entering Fluid Temp for Cooling System (44.5 °F). Raise the Return "
                        "Air Wet Bulb for Summer Condition (50.0 °F) or the Fresh Air Wet Bulb for Summer Condition "
                        "(48.5 °F) in Edit Mixed Air, or lower the Entering Fluid Temp for Cooling System"},
            // A fluid on the wrong side of its coil's air, named as the
            // temperature it is, before the wet bulb it would need or its
            // flow; with a mixing box the air is the winter mix.
            Implausible{"CoolingFluidAtTheAir", "CDBE = 80, CWBE = 67, CWE = 80", "txtMACTL_8",
                        "Entering Fluid Temp for Cooling System has to be below the Entering Dry Bulb Temp for "
                        "Cooling System (80.0 °F): water at 80.0 °F cannot cool the air. Enter a lower Entering "
                        "Fluid Temp for Cooling System"},
            Implausible{"HeatingWaterBelowTheAirFlowGiven", "HDBE = 70, HWE = 33, H_G_D = 'GPM', HGPM = 5, HDT = 0",
                        "txtMACTL_11",
                        "Entering Fluid Temp for Heating System has to be above the Entering Dry Bulb Temp for "
                        "Heating System (70.0 °F): water at 33.0 °F cannot heat the air. Enter a higher Entering "
                        "Fluid Temp for Heating System"},
            Implausible{"HeatingWaterAtTheWinterMix",
                        "RDBE = 80, RWBE = 67, ODBE = 80, OWBE = 67, CFMR = 0, HCFMR = 50, HRDBE = 70, HODBE = 50, "
                        "HWE = 60",
                        "txtMACTL_11",
                        "Entering Fluid Temp for Heating System has to be above the Mix Ent Dry Bulb Temp for "
                        "Heating System (60.0 °F): water at 60.0 °F cannot heat the air. Enter a higher Entering "
                        "Fluid Temp for Heating System"},
            // A mixing value the dialog would not take, as a work file brings it.
            Implausible{"WinterShareAboveAll",
                        "RDBE = 80, RWBE = 67, ODBE = 95, OWBE = 75, CFMR = 20, HCFMR = 150, HRDBE = 70, HODBE = 10",
                        "cmdMixingAir_1",
                        "%Fresh Air for Winter Condition in Edit Mixed Air has to be between 0 and 100 %"},
            Implausible{"WinterFreshAirNotEntered",
                        "RDBE = 80, RWBE = 67, ODBE = 95, OWBE = 75, CFMR = 20, HCFMR = 25, HRDBE = 70, HODBE = NULL",
                        "cmdMixingAir_1", "Fresh Air Dry Bulb for Winter Condition in Edit Mixed Air is not entered"},
            // No air is in this state: the check names the box before the
            // engine refuses it.
            Implausible{"WetBulbAboveDryBulb", "CDBE = 70.5, CWBE = 70.75", "txtMACTL_7",
                        engine::kWetBulbAboveDryBulbMessage.data()},
            // With the mixing box, the air the dialog holds: the button that
            // opens it.
            Implausible{"ReturnWetBulbAboveDryBulb",
                        "RDBE = 74.5, RWBE = 74.75, ODBE = 95, OWBE = 75, CFMR = 20", "cmdMixingAir_1",
                        "Return Air Wet Bulb Temperature higher than Return Air Dry Bulb Temperature"},
            Implausible{"FreshWetBulbAboveDryBulb",
                        "RDBE = 80, RWBE = 67, ODBE = 72.5, OWBE = 72.75, CFMR = 0", "cmdMixingAir_1",
                        "Fresh Air Wet Bulb Temperature higher than Fresh Air Dry Bulb Temperature"},
            // Two airs that may each be mix into one that fogs.
            Implausible{"MixedAirFogs", "RDBE = 80, RWBE = 80, ODBE = 40, OWBE = 40, CFMR = 50", "cmdMixingAir_1",
                        "Mixed Air fogs: 50 % Fresh Air at 40.0 / 40.0 °F (dry bulb / wet bulb) mixed with Return Air "
                        "at 80.0 / 80.0 °F would enter the coil with a wet bulb of 64.2 °F above its dry bulb of "
                        "60.0 °F. Change the %Fresh Air, or the Return Air or Fresh Air temperatures in Edit Mixed "
                        "Air"},
            // 1200 CFM on 1.75 GPM: 686 CFM per GPM.
            Implausible{"CoolingFlowTooLow", "C_G_D = 'GPM', CGPM = 1.75, CDT = 0", "txtMACTL_9",
                        "Cooling Fluid Flow Rate Too Low: the Water Flow Rate for Cooling System has to be at least "
                        "1.85 GPM for 1200 CFM"},
            // A rise whose flow the rating solved below 1.85 GPM: refused as
            // that flow is, naming the rise.
            Implausible{"CoolingRiseFlowTooLow", "C_G_D = 'CDT', CDT = 20, CGPM = 1.83", "txtMACTL_9",
                        "Cooling Fluid Flow Rate Too Low: the Water Temp Diff for Cooling System of 20.0 °F gives "
                        "1.83 GPM, and the Water Flow Rate for Cooling System has to be at least 1.85 GPM for 1200 "
                        "CFM. Enter a Water Temp Diff for Cooling System of at most 19.9 °F",
                        true},
            // (A stored flow of 0 is no value the window takes: it is refused as
            // the design opens, tests/design_windows/stored_values_test.cpp.)
            // 1200 CFM on 1.55 GPM: 774 CFM per GPM.
            Implausible{"HeatingFlowTooLow", "H_G_D = 'GPM', HGPM = 1.55, HDT = 0", "txtMACTL_12",
                        "Heating Fluid Flow Rate Too Low: the Water Flow Rate for Heating System has to be at least "
                        "1.60 GPM for 1200 CFM"},
            // 60 F air, 180 F water dropping 110 F: 0.23 GPM.
            Implausible{"HeatingDropFlowTooLow", "HDBE = 60, HWE = 180, H_G_D = 'HDT', HDT = 110, HGPM = 0.2312",
                        "txtMACTL_12",
                        "Heating Fluid Flow Rate Too Low: the Water Temp Diff for Heating System of 110.0 °F gives "
                        "0.23 GPM, and the Water Flow Rate for Heating System has to be at least 1.60 GPM for 1200 "
                        "CFM. Enter a Water Temp Diff for Heating System of at most 44.7 °F",
                        true},
            // Below the freezing point of the fluid (-7.1 °C, 19.2 °F).
            Implausible{"CoolingGlycolBelowFreezing", "CFluid = 'PG', CFluidP = 20, CWE = 12", "txtMACTL_8",
                        "Entering Fluid Temp for Cooling System has to be at least 19.2 °F: Propylene Glycol "
                        "20 % freezes below it"},
            Implausible{"HotWaterBelowFreezing", "HWE = 31.9, HDBE = 20, HDT = 5", "txtMACTL_11",
                        "Entering Fluid Temp for Heating System has to be at least 32.0 °F: Water freezes "
                        "below it"}),
        ::testing::Values(Gesture::Recalculate, Gesture::BackToPerformance, Gesture::LeaveForModel,
                          Gesture::LeaveForSubmittal, Gesture::Save, Gesture::SaveAsNew, Gesture::DataSheet)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + "By" + gestureName(std::get<1>(info.param));
    });

// A plausible design passes every gesture: the checks refuse no more than
// they must (the wet bulb just more than 6 F above the fluid, 650 CFM per
// GPM exactly, a return air too low mixed with outside air that is not).
TEST_F(ImplausibleDesign, APlausibleDesignAtTheLimitsRatesAndSaves) {
    reopenedImplausible("CWBE = 51.1, CWE = 45, C_G_D = 'GPM', CGPM = 1.8461539, CDT = 0");
    toPerformance();
    type(5, QStringLiteral("0"));
    click("CmdRefresh");
    EXPECT_FALSE(box(13).isEmpty());
    click("CmdSave");
    EXPECT_EQ(columnOf(storedDesigns().at(0), "CWBE"), "51.1");
    click("CmdSaveasNew");
    EXPECT_EQ(storedDesigns().size(), 2u);
}

TEST_F(ImplausibleDesign, AMixOfALowReturnAirWithMoistOutsideAirRates) {
    reopenedImplausible("RDBE = 78, RWBE = 50, ODBE = 95, OWBE = 75, CFMR = 20, CWE = 44.5");
    toPerformance();
    ASSERT_TRUE(window->bMixingAir);
    type(5, QStringLiteral("0"));
    click("CmdRefresh");
    EXPECT_FALSE(box(13).isEmpty());
    EXPECT_GT(box(7).toDouble(), 50.5);  // the mixed wet bulb the coil sees
}

// The mixed-air dialog's OK refuses a summer mix that fogs, naming it and
// what to change, the focus in the fresh-air share; a share that mixes
// clear is taken and rated.
TEST_F(AirHandlerTest, TheMixedAirDialogRefusesAMixThatFogs) {
    ratedDesign(UnitSystem::English);
    tick(2);
    inMixedAirDialog(*this, [&](FrmMixAir* dialog) {
        const auto set = [dialog](int box, const char* text) {
            dialog->controls().text(qPrintable(QStringLiteral("txtMACTL_%1").arg(box)))->setText(QLatin1String(text));
        };
        set(0, "80");
        set(1, "80");
        set(2, "40");
        set(3, "40");
        set(4, "50");
        messages.expect("Error in Calculation",
                        QStringLiteral("Mixed Air fogs: 50 % Fresh Air at 40.0 / 40.0 °F (dry bulb / wet bulb) mixed "
                                       "with Return Air at 80.0 / 80.0 °F would enter the coil with a wet bulb of "
                                       "64.2 °F above its dry bulb of 60.0 °F. Change the %Fresh Air, or the Return "
                                       "Air or Fresh Air temperatures"));
        dialog->controls().button("cmdOK")->click();
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->focusWidget(), dialog->controls().text("txtMACTL_4"));
        set(4, "0");
        dialog->controls().button("cmdOK")->click();
        EXPECT_FALSE(dialog->isVisible());
    });
    EXPECT_EQ(window->column("CFMR"), "0");
    click("CmdRefresh");
    EXPECT_FALSE(box(13).isEmpty());
    EXPECT_EQ(box(7), "80.0");
}

// A mixed air that no air can be (its wet bulb below that of dry air at its
// dry bulb), at the default conditions a ticked mixing box asks for: the
// refusal names the Mixed Air and the dialog's wet bulb to raise, never the
// window's locked entering wet bulb, and the focus is on Edit Mixed Air.
TEST_F(AirHandlerTest, ARatingRefusingTheMixedAirPointsToEditMixedAir) {
    ratedDesign(UnitSystem::English);
    tick(2);
    inMixedAirDialog(*this, [](FrmMixAir* dialog) {
        dialog->controls().text("txtMACTL_1")->setText(QStringLiteral("30"));
        dialog->controls().button("cmdOK")->click();
    });
    EXPECT_EQ(window->column("RWBE"), "30");
    messages.expect("Error in Calculation",
                    QStringLiteral("The Mixed Air of 80.0 °F dry bulb and 30.0 °F wet bulb cannot exist: at "
                                   "that dry bulb even perfectly dry air has a higher wet bulb. Raise the Return Air "
                                   "Wet Bulb for Summer Condition in Edit Mixed Air: the Mixed Air's wet bulb has to "
                                   "be at least 48.2 °F."));
    click("CmdRefresh");
    EXPECT_EQ(box(13), "");
    EXPECT_EQ(window->focusWidget(), window->controls().button("cmdMixingAir_1"));
}

// ---- a fluid below its freezing point --------------------------------------------

struct FreezingCase {
    const char* name;
    bool metric;
    std::function<void(AirHandlerTest&)> fluid;  // on the Model tab; none: water
    std::vector<std::pair<int, const char*>> typed;  // on the Performance tab first
    int box;
    const char* below;
    const char* at;  // the freezing point
    const char* message;
};

class FluidBelowFreezing : public AirHandlerTest, public ::testing::WithParamInterface<FreezingCase> {};

// A fluid temperature typed below the freezing point of its fluid keeps the
// user on the Performance tab and is not rated, the focus in its box; at the
// freezing point the design rates and the user may leave.
TEST_P(FluidBelowFreezing, IsRefusedUntilItReachesTheFreezingPoint) {
    const FreezingCase& c = GetParam();
    if (c.metric) job()->CmbSIUnit()->setCurrentIndex(1);
    newDesign();
    chooseUnit();
    if (c.metric) {
        type(0, QStringLiteral("566.3"));  // 1200 CFM
        type(1, QStringLiteral("124.4"));  // 0.5 in. of water
    }
    if (c.fluid) c.fluid(*this);
    clickTab(DesignForm::kPerformanceTab);
    ASSERT_FALSE(box(13).isEmpty());
    for (const auto& [index, text] : c.typed) type(index, QString::fromLatin1(text));
    type(c.box, QString::fromLatin1(c.below));
    const QString message = QString::fromUtf8(c.message);

    messages.expect("Error in Calculation", message);
    clickTab(DesignForm::kModelTab);
    EXPECT_EQ(window->currentTab(), DesignForm::kPerformanceTab);
    EXPECT_EQ(window->focusWidget(), window->txtMACTL(c.box));
    messages.expect("Error in Calculation", message);
    click("CmdRefresh");
    EXPECT_EQ(window->focusWidget(), window->txtMACTL(c.box));
    EXPECT_EQ(box(c.box), c.below);
    EXPECT_EQ(box(13), "");

    type(c.box, QString::fromLatin1(c.at));
    click("CmdRefresh");
    EXPECT_FALSE(box(13).isEmpty());
    clickTab(DesignForm::kModelTab);  // the strict recorder fails on any box
    EXPECT_EQ(window->currentTab(), DesignForm::kModelTab);
}

INSTANTIATE_TEST_SUITE_P(
    Fluids, FluidBelowFreezing,
    ::testing::Values(
        FreezingCase{"CoolingPropyleneGlycol20",
                     false,
                     [](AirHandlerTest& t) {
                         t.choose("CmbCFluid", "Propylene Glycol");
                         t.type(23, QStringLiteral("20"));
                     },
                     {},
                     8,
                     "12",
                     "19.2",
                     "Entering Fluid Temp for Cooling System has to be at least 19.2 °F: Propylene Glycol 20 % "
                     "freezes below it"},
        FreezingCase{"CoolingWaterMetric", true, {}, {}, 8, "-0.1", "0",
                     "Entering Fluid Temp for Cooling System has to be at least 0.0 °C: Water freezes below it"},
        // Air colder still, so that the water can heat it, with a drop
        // whose flow (at least 1.60 GPM) carries its 1200 CFM.
        FreezingCase{"HotWater", false, {}, {{10, "20"}, {12, "3"}}, 11, "31.9", "32",
                     "Entering Fluid Temp for Heating System has to be at least 32.0 °F: Water freezes below "
                     "it"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the air flow and the static pressure ---------------------------------------

struct ModelValue {
    const char* name;
    int modelBox;        // on the Model tab
    int performanceBox;  // its twin on the Performance tab
    const char* value;
    const char* message;
};

enum class Acted { FromModelTab, Recalculate, LeaveForModel, LeaveForSubmittal };

const char* actedName(Acted a) {
    static const char* const kNames[] = {"FromModelTab", "ByRecalculate", "ByLeavingForModel",
                                         "ByLeavingForSubmittal"};
    return kNames[int(a)];
}

class NamedModelValue : public AirHandlerTest,
                        public ::testing::WithParamInterface<std::tuple<ModelValue, Acted>> {};

// From the Performance tab (Recalculate, or leaving it) the focus goes to
// the box there, never to the air flow for a static-pressure message, and
// the window stays on the tab; from the Model tab the window goes back to
// it with the focus in its box. The next key replaces the refused value and
// nothing else.
TEST_P(NamedModelValue, PutsTheFocusInTheBoxOnTheTabActedOn) {
    const auto& [v, acted] = GetParam();
    newDesign();
    chooseUnit();
    clickTab(DesignForm::kPerformanceTab);
    const QString airFlow = box(0);
    const QString staticPressure = box(1);
    messages.expect("Error in Calculation", QString::fromLatin1(v.message));
    const bool fromModel = acted == Acted::FromModelTab;
    if (fromModel) {
        clickTab(DesignForm::kModelTab);
        type(v.modelBox, QString::fromLatin1(v.value));
        clickTab(DesignForm::kPerformanceTab);
    } else {
        type(v.performanceBox, QString::fromLatin1(v.value));
        if (acted == Acted::Recalculate) click("CmdRefresh");
        else clickTab(acted == Acted::LeaveForModel ? DesignForm::kModelTab : DesignForm::kSubmittalTab);
    }
    ASSERT_FALSE(messages.shown().empty());
    const int named = fromModel ? v.modelBox : v.performanceBox;
    EXPECT_EQ(window->currentTab(), fromModel ? DesignForm::kModelTab : DesignForm::kPerformanceTab);
    EXPECT_EQ(window->focusWidget(), window->txtMACTL(named));
    EXPECT_EQ(window->txtMACTL(named)->selectedText(), QString::fromLatin1(v.value));

    QTest::keyClicks(window->focusWidget(), QStringLiteral("9"));
    EXPECT_EQ(box(named), "9");
    EXPECT_EQ(box(v.modelBox == 0 ? 1 : 0), v.modelBox == 0 ? staticPressure : airFlow);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, NamedModelValue,
    ::testing::Combine(::testing::Values(ModelValue{"StaticPressure", 1, 3, "1.6",
                                                    "External Static Pressure is beyond expected limits"},
                                         ModelValue{"AirFlow", 0, 2, "1475",
                                                    "Air Flow rate is beyond expected limits"}),
                       ::testing::Values(Acted::FromModelTab, Acted::Recalculate, Acted::LeaveForModel,
                                         Acted::LeaveForSubmittal)),
    [](const auto& info) { return std::string(std::get<0>(info.param).name) + actedName(std::get<1>(info.param)); });

} // namespace
} // namespace vanto::airhandler
