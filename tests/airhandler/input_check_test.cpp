// The input checks before a calculation, Recalculate's own checks, and the
// unit captions of the job's units.
#include "air_handler_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

namespace vanto::airhandler {
namespace {

struct CheckCase {
    const char* name;
    std::function<void(AirHandlerTest&)> change;  // on a complete unit
    const char* message;
};

class InputCheckTest : public AirHandlerTest {};

class ModelInputCheck : public AirHandlerTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(ModelInputCheck, ReportsTheFirstProblem) {
    newDesign();
    chooseUnit();
    GetParam().change(*this);
    EXPECT_EQ(window->CheckModelInput(), QString::fromLatin1(GetParam().message));
}

const CheckCase kChecks[] = {
    {"Complete", [](AirHandlerTest&) {}, ""},
    {"NoCoilArrangement",
     [](AirHandlerTest& t) {
         t.choose("CmbPipe", "2-Pipe");
         t.type(0, {});
     },
     "Unit model not selected"},
    {"GlycolWithoutConcentration",
     [](AirHandlerTest& t) {
         t.choose("CmbCFluid", "Ethylene Glycol");
         t.type(23, QStringLiteral("  "));
     },
     "Glycol Conc. for Cooling System  not entered"},
    {"HeatingGlycolWithoutConcentration", [](AirHandlerTest& t) { t.choose("CmbHFluid", "Propylene Glycol"); },
     "Glycol Conc. for Heating System  not entered"},
    {"GlycolAtNoPercent",
     [](AirHandlerTest& t) {
         t.choose("CmbCFluid", "Ethylene Glycol");
         t.type(23, QStringLiteral("0"));
     },
     "Glycol Conc. for Cooling System  not entered"},
    {"HeatingGlycolAtNoPercent",
     [](AirHandlerTest& t) {
         t.choose("CmbHFluid", "Ethylene Glycol");
         t.type(24, QStringLiteral("0.0"));
     },
     "Glycol Conc. for Heating System  not entered"},
    {"GlycolWithItsConcentration",
     [](AirHandlerTest& t) {
         t.choose("CmbHFluid", "Ethylene Glycol");
         t.type(24, QStringLiteral("25"));
     },
     ""},
    // The fluid tables cover glycols up to 60 %.
    {"GlycolBeyondTheTables",
     [](AirHandlerTest& t) {
         t.choose("CmbCFluid", "Ethylene Glycol");
         t.type(23, QStringLiteral("101"));
     },
     "Glycol Conc. for Cooling System has to be between 0 and 60 %"},
    {"HeatingGlycolBeyondTheTables",
     [](AirHandlerTest& t) {
         t.choose("CmbHFluid", "Propylene Glycol");
         t.type(24, QStringLiteral("60.01"));
     },
     "Glycol Conc. for Heating System has to be between 0 and 60 %"},
    {"GlycolAtTheTopOfTheTables",
     [](AirHandlerTest& t) {
         t.choose("CmbCFluid", "Propylene Glycol");
         t.type(23, QStringLiteral("60"));
     },
     ""},
    {"ElectricHeatWithNothingChosen", [](AirHandlerTest& t) { t.tick(1); }, "Electric Heat volts not selected"},
    {"ElectricHeatWithoutKilowatts",
     [](AirHandlerTest& t) {
         t.tick(1);
         t.choose("CmbHVolt", "208/3");
     },
     "Electric Heat watts not selected"},
    {"NoAirFlow", [](AirHandlerTest& t) { t.type(0, {}); }, "Air Flow Rate is not entered"},
    {"AirFlowAtTheLowestOfTheSize", [](AirHandlerTest& t) { t.type(0, QStringLiteral("720")); }, ""},
    {"AirFlowAtTheHighestOfTheSize", [](AirHandlerTest& t) { t.type(0, QStringLiteral("1440")); }, ""},
    {"AirFlowAboveTheSize", [](AirHandlerTest& t) { t.type(0, QStringLiteral("1441")); },
     "Air Flow rate is beyond expected limits"},
    {"AirFlowBelowTheSize", [](AirHandlerTest& t) { t.type(0, QStringLiteral("719")); },
     "Air Flow rate is beyond expected limits"},
    {"ModelWithoutTechnicalData",
     [](AirHandlerTest& t) {
         t.type(0, QStringLiteral("99999"));
         t.window->txtMACTL(27)->setText(QStringLiteral("QUN99C441PR"));
     },
     ""},
    {"NoStaticPressure", [](AirHandlerTest& t) { t.type(1, {}); }, "External Static Pressure is not entered"},
    {"NoStaticPressureAtAll", [](AirHandlerTest& t) { t.type(1, QStringLiteral("0")); }, ""},
    {"HighestStaticPressure", [](AirHandlerTest& t) { t.type(1, QStringLiteral("1.5")); }, ""},
    {"StaticPressureTooHigh", [](AirHandlerTest& t) { t.type(1, QStringLiteral("1.51")); },
     "External Static Pressure is beyond expected limits"},
};

INSTANTIATE_TEST_SUITE_P(Cases, ModelInputCheck, ::testing::ValuesIn(kChecks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputCheckTest, MetricEntriesAreCheckedAgainstTheRangeInCubicFeet) {
    job()->CmbSIUnit()->setCurrentIndex(1);
    newDesign();
    chooseUnit();
    type(1, QStringLiteral("373.2"));
    type(0, QStringLiteral("339.768"));  // 720 CFM
    EXPECT_EQ(window->CheckModelInput(), "");
    type(0, QStringLiteral("680"));
    EXPECT_EQ(window->CheckModelInput(), "Air Flow rate is beyond expected limits");
    type(0, QStringLiteral("600"));
    type(1, QStringLiteral("374"));
    EXPECT_EQ(window->CheckModelInput(), "External Static Pressure is beyond expected limits");
}

struct RecalculateCase {
    const char* name;
    std::function<void(AirHandlerTest&)> change;  // after a calculation
    const char* message;                           // "" when it calculates
};

class RecalculateCheck : public AirHandlerTest, public ::testing::WithParamInterface<RecalculateCase> {};

TEST_P(RecalculateCheck, RefusesImplausibleFlowsAndWetBulbs) {
    newDesign();
    chooseUnit();
    clickTab(shell::DesignForm::kPerformanceTab);
    messages.setMode(testing::ScriptedMessages::Mode::Lenient);
    messages.clear();
    GetParam().change(*this);
    click("CmdRefresh");
    const QString message = QString::fromLatin1(GetParam().message);
    if (message.isEmpty()) {
        for (const auto& shown : messages.shown()) EXPECT_NE(shown.title, "Error in Calculation") << shown.text.toStdString();
    } else {
        ASSERT_EQ(messages.shown().size(), 1u);
        EXPECT_EQ(messages.shown()[0].title, "Error in Calculation");
        EXPECT_EQ(messages.shown()[0].text, message);
        EXPECT_EQ(box(13), "");  // nothing calculated
    }
}

const RecalculateCase kRecalculations[] = {
    {"WetBulbSixAboveTheFluid",
     [](AirHandlerTest& t) {
         t.type(8, QStringLiteral("45"));
         t.type(7, QStringLiteral("51"));
     },
     "Entering Wet Bulb Temperature Too Low"},
    {"WetBulbJustMoreThanSixAbove",
     [](AirHandlerTest& t) {
         t.type(8, QStringLiteral("45"));
         t.type(7, QStringLiteral("51.1"));
     },
     ""},
    // Saturated air rates; a wet bulb above its dry bulb is no air at all.
    {"WetBulbAtTheDryBulb",
     [](AirHandlerTest& t) {
         t.type(6, QStringLiteral("72.35"));
         t.type(7, QStringLiteral("72.35"));
     },
     ""},
    {"WetBulbJustAboveTheDryBulb",
     [](AirHandlerTest& t) {
         t.type(6, QStringLiteral("72.35"));
         t.type(7, QStringLiteral("72.4"));
     },
     "Entering Wet Bulb Temperature higher than Entering Dry Bulb Temperature"},
    {"CoolingFlowTooLow",
     [](AirHandlerTest& t) {
         t.choose("LstCGPMDT", "Water Flow Rate");
         t.type(9, QStringLiteral("1.8"));
     },
     "Cooling Fluid Flow Rate Too Low: the Water Flow Rate for Cooling System has to be at least 1.85 GPM for 1200 "
     "CFM"},
    {"NoCoolingFlow",
     [](AirHandlerTest& t) {
         t.choose("LstCGPMDT", "Water Flow Rate");
         t.type(9, QStringLiteral("0"));
     },
     "Water Flow Rate for Cooling System has to be greater than 0"},
    {"HeatingFlowTooLow",
     [](AirHandlerTest& t) {
         t.choose("LstHGPMDT", "Water Flow Rate");
         t.type(12, QStringLiteral("1.5"));
     },
     "Heating Fluid Flow Rate Too Low: the Water Flow Rate for Heating System has to be at least 1.60 GPM for 1200 "
     "CFM"},
};

INSTANTIATE_TEST_SUITE_P(Cases, RecalculateCheck, ::testing::ValuesIn(kRecalculations),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputCheckTest, RecalculateWithoutAChangeCalculatesNothing) {
    newDesign();
    chooseUnit();
    clickTab(shell::DesignForm::kPerformanceTab);
    window->txtMACTL(13)->setText(QStringLiteral("kept"));
    click("CmdRefresh");
    EXPECT_EQ(box(13), "kept");
}

TEST_F(InputCheckTest, AUnitSwitchRelabelsTheWindowConvertsItsValuesAndShowsTheModelTab) {
    newDesign();
    chooseUnit();
    clickTab(shell::DesignForm::kPerformanceTab);
    EXPECT_EQ(shown("Label3_0"), "(CFM)");
    EXPECT_EQ(shown("Label3_9"), "(\u00b0F)");  // the preheat coil's fluid
    choose("LstCGPMDT", "Water Flow Rate");
    job()->CmbSIUnit()->setCurrentIndex(1);
    emit job()->CmbSIUnit()->activated(1);
    EXPECT_EQ(shown("Label3_0"), "(L/Sec)");
    EXPECT_EQ(shown("Label3_3"), "(Pa)");
    EXPECT_EQ(shown("Label3_9"), "(\u00b0C)");
    // The given and computed fluid quantities keep the list's choice.
    EXPECT_EQ(shown("Label3_7"), "(L/Sec)");
    EXPECT_EQ(shown("Label3_20"), "(\u00b0C)");
    EXPECT_EQ(box(0), "566.28");  // 1200 CFM in litres per second
    EXPECT_EQ(shown("lblESPRng"), "(0-373.2)");
    EXPECT_EQ(window->currentTab(), shell::DesignForm::kModelTab);
}

// The switch shows the Model tab as a step of its own: a value the user
// would be stopped at on leaving the Performance tab waits for the next
// rating, without a box now.
TEST_F(InputCheckTest, AUnitSwitchLeavesThePerformanceTabWithoutAQuestion) {
    newDesign();
    chooseUnit();
    clickTab(shell::DesignForm::kPerformanceTab);
    type(3, QStringLiteral("1.6"));
    job()->selectUnits(indexOf(UnitSystem::Metric));
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(window->currentTab(), shell::DesignForm::kModelTab);
    messages.expect("Error in Calculation", "External Static Pressure is beyond expected limits");
    clickTab(shell::DesignForm::kPerformanceTab);
    EXPECT_EQ(window->focusWidget(), window->txtMACTL(1));
}

} // namespace
} // namespace vanto::airhandler
