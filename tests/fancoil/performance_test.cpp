// Leaving the Model tab: the input check with its messages, the first
// rating of a new design at the standard rating conditions, what an edit
// does to the results, Recalculate, the engine's own refusals, and how the
// Performance tab shows the numbers.
#include "fan_coil_fixture.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTabWidget>

#include <cmath>
#include <functional>

namespace vanto::fancoil {
namespace {

using shell::DesignForm;

constexpr UnitChoice kFourPipe{"Horizontal Basic Series", "QNT", "8", "4-Pipe", "3-Row Cooling & 1-Row Heating",
                               "Right"};

// The conditions a user typed: box name and text, in order.
void typeAll(FanCoilTest& t, std::initializer_list<std::pair<const char*, const char*>> boxes) {
    for (const auto& [name, text] : boxes) t.type(name, QString::fromUtf8(text));
}

struct CheckCase {
    const char* name;
    std::function<void(FanCoilTest&)> setUp;
    const char* message;  // "" when the input passes
    const char* box = "";  // the box the message names, on the tab that shows it; "": none
    int tab = DesignForm::kModelTab;
};

class InputCheck : public FanCoilTest, public ::testing::WithParamInterface<CheckCase> {};

// A refused input says why in a critical box, with the focus in the box
// the message names (on its tab), else on the Model tab; an accepted one
// reaches the Performance tab rated.
TEST_P(InputCheck, LeavingTheModelTab) {
    const CheckCase& c = GetParam();
    newDesign();
    c.setUp(*this);
    if (*c.message) messages.expect("Error in Calculation", QString::fromUtf8(c.message));
    toTab(DesignForm::kPerformanceTab);
    if (*c.message) {
        EXPECT_EQ(window->currentTab(), c.tab);
        if (*c.box) {
            EXPECT_EQ(window->focusWidget(), control(c.box));
        }
        ASSERT_EQ(messages.shown().size(), 1u);
        EXPECT_EQ(messages.shown()[0].icon, platform::Icon::Critical);
        EXPECT_EQ(shown("TxtCTL"), "");
    } else {
        EXPECT_EQ(window->currentTab(), DesignForm::kPerformanceTab);
        EXPECT_FALSE(shown("TxtCFM").isEmpty());
    }
}

const auto kUnit = [](FanCoilTest& t) { t.choose(kFourPipe); };

INSTANTIATE_TEST_SUITE_P(
    Messages, InputCheck,
    ::testing::Values(
        CheckCase{"NoUnit", [](FanCoilTest&) {}, "Unit model not selected"},
        CheckCase{"TwoPipeWithoutSystems",
                  [](FanCoilTest& t) { t.choose({"Horizontal Basic Series", "QNT", "8", "2-Pipe"}); },
                  "Heating or Cooling system has to be selected"},
        CheckCase{"FourPipeWithoutSystems",
                  [](FanCoilTest& t) { t.choose({"Horizontal Basic Series", "QNT", "8", "4-Pipe"}); },
                  "Heating and Cooling system has to be selected"},
        CheckCase{"CoolingGlycolWithoutConcentration",
                  [](FanCoilTest& t) {
                      kUnit(t);
                      t.choose("CmbCFluid", "Ethylene Glycol");
                      t.type("TxtCFPerc", "   ");
                  },
                  "Glycol Conc. for Cooling System  not entered", "TxtCFPerc"},
        CheckCase{"HeatingGlycolWithoutConcentration",
                  [](FanCoilTest& t) {
                      kUnit(t);
                      t.choose("CmbHFluid", "Propylene Glycol");
                  },
                  "Glycol Conc. for Heating System  not entered", "TxtHFPerc"},
        CheckCase{"DXWithoutRefrigerant",
                  [](FanCoilTest& t) {
                      kUnit(t);
                      t.click("OptSysCool_1");
                  },
                  "Refrigerant type has to be entered", "CmbRefTyp"},
        CheckCase{"HeatingFluidBelowTheAir",
                  [](FanCoilTest& t) {
                      kUnit(t);
                      typeAll(t, {{"TxtHDBE", "70"}, {"TxtHWESTMP", "60"}});
                  },
                  "Entering Fluid Temp for Heating System has to be above the Entering Dry Bulb Temp for Heating System (70.0 °F): "
                  "water at 60.0 °F cannot heat the air. Enter a higher Entering Fluid Temp for Heating System",
                  "TxtHWESTMP", DesignForm::kPerformanceTab},
        CheckCase{"HeatingDifferenceBeyondTheAir",
                  [](FanCoilTest& t) {
                      kUnit(t);
                      typeAll(t, {{"TxtHDBE", "70"}, {"TxtHWESTMP", "100"}, {"TxtHGPMDT", "40"}});
                  },
                  "Heating mode: Water Temperature Differrence Too High", "TxtHGPMDT", DesignForm::kPerformanceTab},
        CheckCase{"CoolingFluidAboveTheWetBulb",
                  [](FanCoilTest& t) {
                      kUnit(t);
                      typeAll(t, {{"TxtCDBE", "80"}, {"TxtCWBE", "45"}, {"TxtCWE", "46"}});
                  },
                  "Cooling mode: Entering Water Temperature Too High", "TxtCWE", DesignForm::kPerformanceTab},
        CheckCase{"CoolingDifferenceBeyondTheWetBulb",
                  [](FanCoilTest& t) {
                      kUnit(t);
                      typeAll(t, {{"TxtCDBE", "80"}, {"TxtCWBE", "56"}, {"TxtCWE", "45"}, {"TxtCGPMDTSuct", "12"}});
                  },
                  "Cooling mode: Water Temperature Difference Too High", "TxtCGPMDTSuct", DesignForm::kPerformanceTab},
        CheckCase{"SuctionAboveTheWetBulb",
                  [](FanCoilTest& t) {
                      kUnit(t);
                      t.click("OptSysCool_1");
                      t.choose("CmbRefTyp", "R-22");
                      typeAll(t, {{"TxtCDBE", "80"}, {"TxtCWBE", "67"}, {"TxtCGPMDTSuct", "70"}});
                  },
                  "Cooling mode: Suction Temperature Too High", "TxtCGPMDTSuct", DesignForm::kPerformanceTab},
        // Equal temperatures pass, and so does what no check covers.
        CheckCase{"CoolingFluidAtTheWetBulb",
                  [](FanCoilTest& t) {
                      kUnit(t);
                      typeAll(t, {{"TxtCDBE", "80"}, {"TxtCWBE", "46"}, {"TxtCWE", "46"}});
                  },
                  ""},
        CheckCase{"CoolingDifferenceReachingTheWetBulb",
                  [](FanCoilTest& t) {
                      kUnit(t);
                      typeAll(t, {{"TxtCDBE", "80"}, {"TxtCWBE", "57"}, {"TxtCWE", "45"}, {"TxtCGPMDTSuct", "12"}});
                  },
                  ""},
        CheckCase{"CoolingFlowEnteredHasNoDifferenceToCheck",
                  [](FanCoilTest& t) {
                      kUnit(t);
                      t.choose("LstCGPMDT", "Water Flow Rate");
                      typeAll(t, {{"TxtCDBE", "80"}, {"TxtCWBE", "56"}, {"TxtCWE", "45"}, {"TxtCGPMDTSuct", "12"}});
                  },
                  ""},
        // Water at the air's temperature heats it no more than colder water.
        CheckCase{"HeatingFluidAtTheAir",
                  [](FanCoilTest& t) {
                      kUnit(t);
                      typeAll(t, {{"TxtHDBE", "70"}, {"TxtHWESTMP", "70"}});
                  },
                  "Entering Fluid Temp for Heating System has to be above the Entering Dry Bulb Temp for Heating System (70.0 °F): "
                  "water at 70.0 °F cannot heat the air. Enter a higher Entering Fluid Temp for Heating System",
                  "TxtHWESTMP", DesignForm::kPerformanceTab},
        CheckCase{"ElectricOnlyWithoutArrangement",
                  [](FanCoilTest& t) {
                      t.choose({"Horizontal Basic Series", "QNT", "3", "Electric Only"});
                      t.chooseElectricHeat();
                  },
                  ""},
        // Electric heat is rated only with its heater.
        CheckCase{"ElectricHeatWithoutVolts",
                  [](FanCoilTest& t) {
                      t.choose({"Horizontal Basic Series", "QNT", "3", "Electric Only"});
                      t.choose("CmbMotorVolt", "115");
                  },
                  "Electric Heat volts not selected", "CmbHVolt"},
        CheckCase{"ElectricHeatWithoutKilowatts",
                  [](FanCoilTest& t) {
                      t.choose({"Horizontal Basic Series", "QNT", "8", "2-Pipe", "3-Row Coil"});
                      t.click("OptSysHeat_2");
                      t.choose("CmbMotorVolt", "115");
                      t.choose("CmbHVolt", "115");
                  },
                  "Electric Heat watts not selected", "CmbHKW"},
        // A glycol of 0 % is no glycol.
        CheckCase{"CoolingGlycolAtNoPercent",
                  [](FanCoilTest& t) {
                      kUnit(t);
                      t.choose("CmbCFluid", "Ethylene Glycol");
                      t.type("TxtCFPerc", "0");
                  },
                  "Glycol Conc. for Cooling System  not entered", "TxtCFPerc"},
        CheckCase{"HeatingGlycolAtNoPercent",
                  [](FanCoilTest& t) {
                      kUnit(t);
                      t.choose("CmbHFluid", "Ethylene Glycol");
                      t.type("TxtHFPerc", "0.0");
                  },
                  "Glycol Conc. for Heating System  not entered", "TxtHFPerc"},
        // The fluid tables cover glycols up to 60 %: beyond, the box is named.
        CheckCase{"CoolingGlycolBeyondTheTables",
                  [](FanCoilTest& t) {
                      kUnit(t);
                      t.choose("CmbCFluid", "Ethylene Glycol");
                      t.type("TxtCFPerc", "60.5");
                  },
                  "Glycol Conc. for Cooling System has to be between 0 and 60 %", "TxtCFPerc"},
        CheckCase{"HeatingGlycolFarBeyondTheTables",
                  [](FanCoilTest& t) {
                      kUnit(t);
                      t.choose("CmbHFluid", "Propylene Glycol");
                      t.type("TxtHFPerc", "150");
                  },
                  "Glycol Conc. for Heating System has to be between 0 and 60 %", "TxtHFPerc"},
        CheckCase{"GlycolAtTheTopOfTheTables",
                  [](FanCoilTest& t) {
                      kUnit(t);
                      t.choose("CmbCFluid", "Ethylene Glycol");
                      t.type("TxtCFPerc", "60");
                  },
                  ""}),
    [](const auto& info) { return std::string(info.param.name); });

struct StandardConditions {
    UnitSystem units;
    QStringList shown;  // TxtCDBE, TxtCWBE, TxtCWE, TxtCGPMDTSuct, TxtHDBE, TxtHWESTMP, TxtHGPMDT
    const char* airFlow;     // pattern of the air flow and face velocity
    const char* load;        // pattern of the loads
    const char* pressureDrop;
    const char* flow;        // pattern of a computed fluid flow
};

class FirstRating : public FanCoilTest, public ::testing::WithParamInterface<StandardConditions> {};

// A new design is rated at the standard rating conditions on its first way
// to the Performance tab, and shown in the job's units and formats.
TEST_P(FirstRating, ShowsTheStandardConditionsAndTheResults) {
    const StandardConditions& c = GetParam();
    job()->selectUnits(indexOf(c.units));
    newDesign();
    choose(kFourPipe);
    EXPECT_TRUE(ctx.state().NewDesign);
    toTab(DesignForm::kPerformanceTab);
    ASSERT_EQ(window->currentTab(), DesignForm::kPerformanceTab);
    EXPECT_FALSE(ctx.state().NewDesign);
    QStringList conditions;
    for (const char* name : {"TxtCDBE", "TxtCWBE", "TxtCWE", "TxtCGPMDTSuct", "TxtHDBE", "TxtHWESTMP", "TxtHGPMDT"})
        conditions << shown(name);
    EXPECT_EQ(conditions, c.shown);
    EXPECT_EQ(shown("CmbCFM"), "High");
    EXPECT_EQ(shown("CmbESP"), "0");

    const auto matches = [this](const char* name, const char* pattern) {
        EXPECT_TRUE(QRegularExpression(QString::fromLatin1(pattern)).match(shown(name)).hasMatch())
            << name << " shows " << shown(name).toStdString();
    };
    for (const char* name : {"TxtCFM", "TxtFV"}) matches(name, c.airFlow);
    for (const char* name : {"TxtCTL", "TxtCSL", "TxtCDBL", "TxtWBL", "TxtHSL", "TxtHDBL"}) matches(name, c.load);
    for (const char* name : {"TxtCGPMDTO", "TxtHGPMDTO"}) matches(name, c.flow);
    for (const char* name : {"TxtCPD", "TxtPDSTML"}) matches(name, c.pressureDrop);
    EXPECT_TRUE(window->findChild<QPushButton*>(QStringLiteral("CmdSaveasNew"))->isEnabled());
    EXPECT_TRUE(window->findChild<QPushButton*>(QStringLiteral("CmdSave"))->isHidden());
}

INSTANTIATE_TEST_SUITE_P(
    Units, FirstRating,
    ::testing::Values(StandardConditions{UnitSystem::English,
                                         {"80.0", "67.0", "45.0", "10.0", "70.0", "180.0", "30.0"},
                                         "^[1-9][0-9]*$", "^[0-9]*\\.[0-9]$", "^[0-9]*\\.[0-9]{2}$", "^[0-9]*\\.[0-9]$"},
                      StandardConditions{UnitSystem::Metric,
                                         {"26.67", "19.44", "7.22", "5.56", "21.11", "82.22", "16.67"},
                                         "^[0-9]*\\.[0-9]{2}$", "^[0-9]*\\.[0-9]{2}$", "^[0-9]*\\.[0-9]{3}$",
                                         "^[0-9]*\\.[0-9]{3}$"}),
    [](const auto& info) { return info.param.units == UnitSystem::Metric ? "Metric" : "English"; });

TEST_F(FanCoilTest, AnEditEmptiesTheResultsAndRecalculateRatesAgain) {
    newDesign();
    choose(kFourPipe);
    toTab(DesignForm::kPerformanceTab);
    auto* save = window->findChild<QPushButton*>(QStringLiteral("CmdSave"));
    auto* saveAsNew = window->findChild<QPushButton*>(QStringLiteral("CmdSaveasNew"));
    const QString load = shown("TxtCTL");
    ASSERT_FALSE(load.isEmpty());

    type("TxtCDBE", "78");
    // The face velocity the rating gave goes with the results.
    for (const char* result : {"TxtCTL", "TxtCSL", "TxtCGPMDTO", "TxtHSL", "TxtPDSTML", "TxtFV"})
        EXPECT_EQ(shown(result), "") << result;
    EXPECT_FALSE(save->isEnabled());
    EXPECT_FALSE(saveAsNew->isEnabled());
    window->findChild<QPushButton*>(QStringLiteral("CmdRefresh"))->click();
    EXPECT_EQ(shown("TxtCDBE"), "78.0");  // rated at the entered conditions
    EXPECT_FALSE(shown("TxtCTL").isEmpty());
    EXPECT_NE(shown("TxtCTL"), load);
    EXPECT_TRUE(saveAsNew->isEnabled());

    const QString at78 = shown("TxtCTL");

    // A model chosen again keeps the conditions the boxes hold: the next
    // rating reads them, not the standard ones.
    toTab(DesignForm::kModelTab);
    choose("CmbModel", "QNT");
    EXPECT_FALSE(ctx.state().NewDesign);
    choose({"", "", "8", "4-Pipe", "3-Row Cooling & 1-Row Heating"});
    toTab(DesignForm::kPerformanceTab);
    EXPECT_EQ(shown("TxtCDBE"), "78.0");
    EXPECT_EQ(shown("TxtCTL"), at78);

    // So does a refrigerant, and every other choice.
    toTab(DesignForm::kModelTab);
    choose("CmbFilter", "Washable");
    EXPECT_FALSE(ctx.state().NewDesign);
    click("OptSysCool_1");
    choose("CmbRefTyp", "R-410A");
    EXPECT_FALSE(ctx.state().NewDesign);
}

// The engine refuses an entered cooling flow below the coil's minimum,
// MinFlowBasis / 3.3; the flow at the limit is rated.
TEST_F(FanCoilTest, AnEnteredCoolingFlowBelowTheCoilsMinimumIsRefused) {
    QSqlQuery row(ctx.store().database());
    ASSERT_TRUE(row.exec(QStringLiteral("select * from TechData where model = 'QNT08'")) && row.next());
    const double minimum = row.value(15).toDouble() / 3.3;  // MinFlowBasis
    const QString atTheLimit = QString::number(std::ceil(minimum * 1e6) / 1e6, 'f', 6);
    const QString below = QString::number(std::floor(minimum * 1e6) / 1e6, 'f', 6);

    newDesign();
    choose(kFourPipe);
    toTab(DesignForm::kPerformanceTab);
    choose("LstCGPMDT", "Water Flow Rate");
    EXPECT_EQ(shown("Label7"), "Water Temp Diff.");
    type("TxtCGPMDTSuct", below);
    messages.expect("Design Calculation", "ERROR :Fluid Flow Rate for Cooling System too low");
    window->findChild<QPushButton*>(QStringLiteral("CmdRefresh"))->click();
    EXPECT_EQ(messages.shown().back().icon, platform::Icon::None);
    EXPECT_EQ(shown("TxtCTL"), "");
    EXPECT_FALSE(window->isCalculating());

    type("TxtCGPMDTSuct", atTheLimit);
    window->findChild<QPushButton*>(QStringLiteral("CmdRefresh"))->click();
    EXPECT_FALSE(shown("TxtCTL").isEmpty());
    EXPECT_FALSE(shown("TxtCGPMDTO").isEmpty());  // the temperature difference it gives
}

// Without the unit's technical data the engine says so in its box.
TEST_F(FanCoilTest, MissingTechnicalDataIsTheEnginesMessage) {
    QSqlQuery remove(ctx.store().database());
    ASSERT_TRUE(remove.exec(QStringLiteral("delete from TechData where model = 'QNT08'")));
    newDesign();
    choose(kFourPipe);
    messages.expect("Design Calculation", "ERROR :Technical data does not exist for this Model");
    toTab(DesignForm::kPerformanceTab);
    EXPECT_EQ(shown("TxtCTL"), "");
    EXPECT_FALSE(window->isCalculating());
}

// A complete input goes straight from Model to Submittal, rated on the way
// as on the way to Performance; an incomplete one stays on Model.
TEST_F(FanCoilTest, TheSubmittalTabStraightFromACompleteModelTab) {
    newDesign();
    messages.expect("Error in Calculation", "Unit model not selected");
    toTab(DesignForm::kSubmittalTab);
    EXPECT_EQ(window->currentTab(), DesignForm::kModelTab);
    EXPECT_EQ(shown("TxtCTL"), "");

    choose(kFourPipe);
    toTab(DesignForm::kSubmittalTab);
    EXPECT_EQ(window->currentTab(), DesignForm::kSubmittalTab);
    EXPECT_FALSE(shown("TxtCTL").isEmpty());
    EXPECT_EQ(shown("TxtCDBE"), "80.0");
}

struct QuantityCase {
    const char* name;
    const char* list;
    const char* given;
    const char* computed;
    const char* givenUnit;
};

class QuantityList : public FanCoilTest, public ::testing::WithParamInterface<QuantityCase> {};

// Switching a quantity list shows the value of the quantity now chosen:
// the one typed in it, else the rating's while the results are current,
// else nothing; never the other quantity's number under the new caption.
TEST_P(QuantityList, ShowsTheDesignsValueOfTheQuantityChosen) {
    const QuantityCase& c = GetParam();
    newDesign();
    choose(kFourPipe);
    type(c.given, "12");
    choose(c.list, "Water Flow Rate");
    EXPECT_EQ(shown(c.given), "");
    choose(c.list, "Water Temp Diff");
    EXPECT_EQ(shown(c.given), "12");  // as typed

    toTab(DesignForm::kPerformanceTab);
    const QString difference = shown(c.given);
    const QString flow = shown(c.computed);
    ASSERT_FALSE(difference.isEmpty());
    ASSERT_FALSE(flow.isEmpty());
    choose(c.list, "Water Flow Rate");
    EXPECT_EQ(shown(c.given), flow);
    EXPECT_EQ(shown(c.givenUnit), "(GPM)");
    EXPECT_EQ(shown(c.computed), "");  // the results wait for a rating
    choose(c.list, "Water Temp Diff");
    EXPECT_EQ(shown(c.given), difference);
    EXPECT_EQ(shown(c.givenUnit), QString::fromUtf8("(\u00B0F)"));
}

INSTANTIATE_TEST_SUITE_P(Lists, QuantityList,
                         ::testing::Values(QuantityCase{"Cooling", "LstCGPMDT", "TxtCGPMDTSuct", "TxtCGPMDTO", "Label3_7"},
                                           QuantityCase{"Heating", "LstHGPMDT", "TxtHGPMDT", "TxtHGPMDTO", "Label3_10"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The Performance tab's frames say what they hold: the result frames their
// side, the condition frames the system chosen.
TEST_F(FanCoilTest, TheFramesNameWhatTheyHold) {
    newDesign();
    choose({"Horizontal Basic Series", "QNT", "8", "2-Pipe", "3-Row Coil", "Right"});
    const auto title = [this](const char* frame) { return window->controls().groupBox(frame)->title(); };
    EXPECT_EQ(title("Frame2"), "Cooling");
    EXPECT_EQ(title("Frame3"), "Heating");
    EXPECT_EQ(title("Frame7"), "Fluid Cooling");
    EXPECT_EQ(title("Frame8"), "Fluid Heating");
    click("OptSysHeat_2");
    EXPECT_EQ(title("Frame8"), "Electric Heating");
    click("OptSysHeat_0");
    EXPECT_EQ(title("Frame8"), "Fluid Heating");
}

} // namespace
} // namespace vanto::fancoil
