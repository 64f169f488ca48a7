// Calculating through the window: the first calculation of a new design at
// the series' standard conditions in either unit system, hot water and
// electric heat shown, the entered air flow kept, a unit without technical
// data refused, and a unit switch that empties the results and reads the
// range anew instead of calculating.
#include "terminal_fixture.h"

#include "common/numtext.h"

#include <QPushButton>
#include <QRegularExpression>

#include <cmath>

namespace vanto::terminal {
namespace {

constexpr int kModel = FrmTerminal::kModelTab;
constexpr int kPerformance = FrmTerminal::kPerformanceTab;

double number(const QString& text) { return textToNumber(text.toStdString()); }

struct StandardCase {
    const char* type;
    const char* model;
    const char* size;
    UnitSystem units;
    const char* hdbe, *hwe, *hdt;
    friend std::ostream& operator<<(std::ostream& os, const StandardCase& c) {
        return os << c.model << c.size << (c.units == UnitSystem::Metric ? " Metric" : " English");
    }
};

class StandardConditions : public TerminalTest, public ::testing::WithParamInterface<StandardCase> {};

TEST_P(StandardConditions, RateTheFirstCalculationOfANewDesign) {
    const StandardCase& c = GetParam();
    job()->selectUnits(indexOf(c.units));
    newDesign();
    chooseUnit(c.type, c.model, c.size, "Water", "1");
    const AirFlowRange& range = window->airFlowRange();
    ASSERT_TRUE(range.lowest && range.highest);
    type("TxtCFM", QString::number(std::round((*range.lowest + *range.highest) / 2)));
    clickTab(kPerformance);
    EXPECT_EQ(window->currentTab(), kPerformance);
    EXPECT_EQ(shown("TxtHDBE"), c.hdbe);
    EXPECT_EQ(shown("TxtHWE"), c.hwe);
    EXPECT_EQ(shown("TxtHGPMDT"), c.hdt);
    EXPECT_EQ(shown("LstHGPMDT"), "Water Temp Diff");
    // The coil heats the air; the water flow is solved.
    EXPECT_GT(number(shown("TxtHSL")), 0);
    EXPECT_GT(number(shown("TxtHDBL")), number(shown("TxtHDBE")));
    EXPECT_GT(number(shown("TxtHGPMDTO")), 0);
    // Litres per second show three decimals: one would round most flows away.
    if (c.units == UnitSystem::Metric) {
        const QString flow = shown("TxtHGPMDTO");
        EXPECT_TRUE(flow.contains(QRegularExpression("^\\d*\\.\\d{3}$"))) << flow.toStdString();
    }
    EXPECT_GT(number(shown("TxtFV")), 0);
    EXPECT_TRUE(isShown("FrOutput"));
    EXPECT_TRUE(isEnabled("CmdSaveasNew"));
    EXPECT_FALSE(ctx.state().NewDesign);
}

INSTANTIATE_TEST_SUITE_P(Series, StandardConditions, ::testing::Values(
    StandardCase{"Single Duct", "", "4", UnitSystem::English, "55.0", "180.0", "30.0"},
    StandardCase{"Fan Powered", "FHK", "2", UnitSystem::English, "65.0", "180.0", "30.0"},
    StandardCase{"Fan Powered", "JDK", "2", UnitSystem::English, "65.0", "180.0", "30.0"},
    StandardCase{"Fan Powered", "FHG", "2", UnitSystem::English, "75.0", "180.0", "30.0"},
    StandardCase{"Fan Powered", "JDG", "2", UnitSystem::English, "75.0", "180.0", "30.0"},
    StandardCase{"Single Duct", "", "6", UnitSystem::Metric, "12.78", "82.22", "16.67"},
    StandardCase{"Fan Powered", "FHK", "3", UnitSystem::Metric, "18.33", "82.22", "16.67"},
    StandardCase{"Fan Powered", "FHG", "3", UnitSystem::Metric, "23.89", "82.22", "16.67"}));

TEST_F(TerminalTest, ElectricHeatShowsTheHeaterAloneWithoutTheFluidOutputs) {
    newDesign();
    chooseUnit("Single Duct", "", "8", "Electric");
    chooseHeater("277 1Ph", "2");
    type("TxtCFM", "600");
    clickTab(kPerformance);
    EXPECT_EQ(shown("TxtHDBE"), "55.0");
    EXPECT_NEAR(number(shown("TxtHSL")), 2 * 3413, 5);  // 2 kW of heat
    // 2 kW into 600 CFM: 6826 / (1.085 × 600) ≈ 10.5 °F.
    EXPECT_NEAR(number(shown("TxtHDBL")) - 55, 6826 / (1.085 * 600), 0.3);
    for (const char* water : {"FrOutput", "TxtHWE", "LstHGPMDT", "TxtHGPMDT"}) EXPECT_FALSE(isShown(water)) << water;
    EXPECT_TRUE(isShown("Frame2"));
}

TEST_F(TerminalTest, TheEnteredAirFlowStaysAcrossRecalculations) {
    // Fins closer than 10 per inch make the engine rate less air than entered.
    setFinsPerInch("XKZ0602", 12);
    newDesign();
    chooseUnit("Single Duct", "", "6", "Water", "2");
    type("TxtCFM", "300");
    clickTab(kPerformance);
    EXPECT_EQ(shown("TxtCFM"), "300.0");
    for (const char* hdbe : {"60", "62"}) {
        type("TxtHDBE", hdbe);
        click("CmdRefresh");
        EXPECT_EQ(shown("TxtCFM"), "300.0");
        EXPECT_EQ(ctx.state().designValues[fd::CFM], "300");
        EXPECT_EQ(shown("TxtHDBE"), QString::fromLatin1(hdbe) + ".0");  // the user's conditions
    }
}

TEST_F(TerminalTest, AUnitWhoseTechnicalDataWentIsNotRatedWithAnothersData) {
    newDesign();
    // Rated once, so the engine holds a unit's data.
    chooseUnit("Single Duct", "", "4", "Water", "2");
    type("TxtCFM", "150");
    clickTab(kPerformance);
    ASSERT_FALSE(shown("TxtHSL").isEmpty());
    clickTab(kModel);
    // The range was read; then the row goes before the calculation.
    chooseUnit("", "", "", "", "3");
    type("TxtCFM", "150");
    removeTechData("XKZ0403");
    messages.expect("Wrong Data", "ERROR :Technical data does not exist for this Model");
    clickTab(kPerformance);
    EXPECT_EQ(shown("TxtHSL"), "");
    EXPECT_EQ(shown("TxtHDBL"), "");
    EXPECT_FALSE(window->isCalculating());
}

TEST_F(TerminalTest, AUnitSwitchEmptiesTheResultsAndReadsTheRangeAnew) {
    setAirFlows("XKZ0402", 150, 600);
    newDesign();
    chooseUnit("Single Duct", "", "4", "Water", "2");
    type("TxtCFM", "400");
    clickTab(kPerformance);
    ASSERT_FALSE(shown("TxtHSL").isEmpty());

    // From the Performance tab: captions, results and range, no calculation.
    job()->selectUnits(indexOf(UnitSystem::Metric));
    EXPECT_EQ(window->currentTab(), kPerformance);
    EXPECT_EQ(shown("TxtHSL"), "");
    EXPECT_EQ(shown("TxtFV"), "");
    EXPECT_EQ(shown("Label4_3"), "(kW)");
    EXPECT_EQ(shown("Label4_0"), QString::fromUtf8("(\u00B0C)"));
    EXPECT_EQ(shown("Label3"), "(71-283)");
    EXPECT_EQ(shown("TxtCFM"), "188.76");  // 400 CFM in litres per second

    // From the Model tab the window stays there: nothing is checked or rated.
    clickTab(kModel);
    job()->selectUnits(indexOf(UnitSystem::English));
    EXPECT_EQ(window->currentTab(), kModel);
    EXPECT_EQ(shown("Label3"), "(150-600)");
    EXPECT_EQ(shown("Label4_9"), "(CFM)");
    EXPECT_EQ(shown("TxtCFM"), "400.0");  // as it showed
}

} // namespace
} // namespace vanto::terminal
