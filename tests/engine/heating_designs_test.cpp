// Heating designs end to end through DesignCalculations: the first load
// estimates, hot-water fan coils and terminals against an independent
// calculation of the same steps, their Metric twins, the heat balances, the
// flow-given and drop-given directions agreeing, capacities that rise with
// rows, water temperature and flow; steam coils with their load and
// saturation temperature; and a terminal's heating codes other than "HW".
#include "common/numtext.h"
#include "engine/coil_phases.h"
#include "engine/core/coil_geometry.h"
#include "engine/core/fluid_properties.h"
#include "engine/design_calculations.h"
#include "engine/load_tech_data.h"
#include "raises.h"
#include "tech_rows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace vanto::engine {
namespace {

using test::designOf;

struct EstimateCase {
    const char* name;
    bool fanCoil;
    double basisMBH;
    float rows;
    char speed;
    double expected;  // at 500 standard CFM, 180 °F water, 70 °F air
    friend std::ostream& operator<<(std::ostream& os, const EstimateCase& c) { return os << c.name; }
};

class HeatingLoadEstimate : public ::testing::TestWithParam<EstimateCase> {};

TEST_P(HeatingLoadEstimate, SeedsTheRating) {
    const auto& c = GetParam();
    const double estimate = c.fanCoil ? FanCoilHeatingLoadEstimate(c.basisMBH, 500, 180, 70, c.rows, c.speed)
                                      : TerminalHeatingLoadEstimate(500, 180, 70, c.rows);
    EXPECT_NEAR(estimate, c.expected, 1e-9 * c.expected + 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Rules, HeatingLoadEstimate, ::testing::Values(
    EstimateCase{"TerminalTwoRows", false, 0, 2, 0, 23870},
    EstimateCase{"TerminalOneRow", false, 0, 1, 0, 500 * 1.085 * 110 * 0.25},
    EstimateCase{"TerminalFourRows", false, 0, 4, 0, 500 * 1.085 * 110 * 0.65},
    EstimateCase{"TerminalFiveRowsNone", false, 0, 5, 0, 0},
    EstimateCase{"FanCoilBasisMedium", true, 12.5, 3, 'M', 11625},
    EstimateCase{"FanCoilBasisHigh", true, 12.5, 3, 'H', 12500},
    EstimateCase{"FanCoilBasisLow", true, 12.5, 3, 'L', 10000},
    EstimateCase{"FanCoilNoBasisAirSide", true, 0, 3, 'H', 500 * 1.085 * 110 * 0.7}),
    [](const auto& info) { return std::string(info.param.name); });

using Positions = std::vector<std::pair<std::size_t, std::string>>;

// One heating design and its surroundings.
struct Design {
    Family family;
    Positions values;           // English units
    const char* terminalRows;   // the terminal window's rows ("" for electric heat); fan coils nullptr
};

struct Rated {
    std::optional<test::Raised> raised;
    DesignValues dv;
    double value(std::size_t p) const { return textToNumber(dv[p]); }
};

test::TechTable fixtureRows() {
    test::TechTable tech;
    tech.add(test::fanCoilRow("QNT06"));
    tech.add(test::fanCoilRow("QQT08"));
    tech.add(test::fanCoilRow("QQT10", {{td::NominalHeatingMBHLetter, "26"}}));
    for (const char* key : {"XKZ0601", "XKZ0602", "XKZ0603", "XKZ0604", "XKZ0605"}) tech.add(test::terminalRow(key));
    return tech;
}

// Metric texts of the English inputs that the heating designs use.
std::string toMetric(std::size_t p, const std::string& english) {
    const double v = textToNumber(english);
    switch (p) {
    case fd::CFM: return formatNumber(v * 0.4719);
    case fd::HDBE:
    case fd::HWE: return formatNumber((v - 32) * 5 / 9);
    case fd::HDT: return formatNumber(v * 5 / 9);
    case fd::HGPM: return formatNumber(v * 0.0631);
    case fd::SSMTP: return formatNumber(v * 6.895);
    case fd::Alt: return formatNumber(v * 0.3048);
    default: return english;
    }
}

// The design rated in the units given; asEntered holds values typed in
// those units, taken as they are.
Rated rate(const Design& d, UnitSystem units = UnitSystem::English, const Positions& asEntered = {}) {
    static const test::TechTable tech = fixtureRows();
    EngineState state;
    ProjectState project;
    CalculationContext context;
    context.units = units;
    context.family = d.family;
    project.designValues = designOf({});
    for (const auto& [p, text] : d.values)
        project.designValues[p] = units == UnitSystem::Metric ? toMetric(p, text) : text;
    for (const auto& [p, text] : asEntered) project.designValues[p] = text;
    // What the windows store with every such design: a terminal's model
    // string, and a heater's voltage whose list holds 5 kW.
    DesignValues& dv = project.designValues;
    if (d.terminalRows && dv[fd::Model].empty())
        dv[fd::Model] = *d.terminalRows ? "XKZ06-" + std::string(d.terminalRows) + "Row" : "XKZ06";
    if (dv[fd::System2] != "HW" && dv[fd::EVolt].empty()) dv[fd::EVolt] = d.terminalRows ? "208/240 1Ph" : "208";
    if (d.terminalRows) {
        context.terminalWindowLoaded = true;
        context.TxtModel = "XKZ06";
        context.CmbSystem = *d.terminalRows ? 0 : 1;
        context.CmbRows = d.terminalRows;
        LoadTechDatafromDB(std::string("XKZ06") + (*d.terminalRows ? "0" + std::string(d.terminalRows) : "01"), state,
                           tech);
    }
    Rated r;
    r.raised = test::raisedBy([&] { DesignCalculations(project, state, context, tech); });
    r.dv = project.designValues;
    return r;
}

// The hot-water designs of the checks below.
const Design kTerminalTwoRows{Family::Terminal,
                              {{fd::CFM, "500"}, {fd::System2, "HW"}, {fd::HFluid, "WTR"}, {fd::HRow, "2"},
                               {fd::HWE, "180"}, {fd::HDBE, "70"}, {fd::HGPM, "2"}},
                              "2"};
const Design kFanCoilThreeRowsDropGiven{Family::FanCoil,
                                        {{fd::Model, "QNT06-3-R-W"}, {fd::SPD, "High"}, {fd::CRow, "3"},
                                         {fd::System2, "HW"}, {fd::HFluid, "WTR"}, {fd::HWE, "160"},
                                         {fd::HDBE, "65"}, {fd::HDT, "20"}, {fd::Alt, "2000"}},
                                        nullptr};
const Design kFanCoilPropyleneGlycol{Family::FanCoil,
                                     {{fd::Model, "QQT08-C-R-W"}, {fd::SPD, "Medium"}, {fd::System2, "HW"},
                                      {fd::HFluid, "PG"}, {fd::HFluidP, "30"}, {fd::HWE, "180"}, {fd::HDBE, "70"},
                                      {fd::HGPM, "3"}},
                                     nullptr};

struct IndependentCase {
    const char* name;
    const Design* design;
    // HSL, HDBL, HGPM, HDT, HPD, HDPAJ, CFM, FAV from an independent calculation.
    std::map<std::size_t, double> expected;
    friend std::ostream& operator<<(std::ostream& os, const IndependentCase& c) { return os << c.name; }
};

class HotWaterDesign : public ::testing::TestWithParam<IndependentCase> {};

TEST_P(HotWaterDesign, AgreesWithAnIndependentCalculation) {
    const auto& c = GetParam();
    const Rated r = rate(*c.design);
    ASSERT_FALSE(r.raised) << r.raised->description;
    for (const auto& [p, expected] : c.expected) EXPECT_NEAR(r.value(p), expected, 2e-6 * expected) << "position " << p;
    EXPECT_EQ(r.dv[fd::SSTML], "");
    EXPECT_EQ(r.dv[fd::TSS], "");
}

TEST_P(HotWaterDesign, MetricEqualsTheEnglishTwinConverted) {
    const auto& c = GetParam();
    const Rated english = rate(*c.design);
    const Rated metric = rate(*c.design, UnitSystem::Metric);
    ASSERT_FALSE(metric.raised) << metric.raised->description;
    auto near = [](double actual, double expected, const char* what) {
        EXPECT_NEAR(actual, expected, 1e-5 * std::fabs(expected) + 1e-5) << what;
    };
    near(metric.value(fd::HSL), english.value(fd::HSL) / 3413, "kW");
    near(metric.value(fd::HDBL), (english.value(fd::HDBL) - 32) * 5 / 9, "leaving air, C");
    near(metric.value(fd::HGPM), english.value(fd::HGPM) * 0.0631, "L/s");
    near(metric.value(fd::HDT), english.value(fd::HDT) * 5 / 9, "K");
    near(metric.value(fd::HPD), english.value(fd::HPD) * 2.99, "kPa");
    near(metric.value(fd::HDPAJ), english.value(fd::HDPAJ) / 0.004, "Pa");
    near(metric.value(fd::FAV), english.value(fd::FAV) * 0.00508, "m/s");
    // The given quantity comes back as it was entered, so a recalculation
    // with the written values rates the same design.
    for (const auto& [p, text] : c.design->values) {
        if ((p == fd::HGPM || p == fd::HDT) && !text.empty()) {
            EXPECT_EQ(metric.dv[p], toMetric(p, text)) << p;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Designs, HotWaterDesign, ::testing::Values(
    IndependentCase{"TerminalTwoRowsFlowGiven", &kTerminalTwoRows,
                    {{fd::HSL, 28138.7506}, {fd::HDBL, 121.892578}, {fd::HGPM, 2.0}, {fd::HDT, 28.8117695},
                     {fd::HPD, 1.55316328}, {fd::HDPAJ, 0.0515681032}, {fd::CFM, 500}, {fd::FAV, 250}}},
    IndependentCase{"FanCoilThreeRowsDropGivenAtAltitude", &kFanCoilThreeRowsDropGiven,
                    {{fd::HSL, 45627.82}, {fd::HDBL, 140.4146}, {fd::HGPM, 4.646976}, {fd::HDT, 20},
                     {fd::HPD, 5.553123}, {fd::HDPAJ, 0.0287309944}, {fd::CFM, 600}, {fd::FAV, 200}}},
    IndependentCase{"FanCoilLetterArrangementPropyleneGlycol", &kFanCoilPropyleneGlycol,
                    {{fd::HSL, 34598.4448}, {fd::HDBL, 141.466554}, {fd::HGPM, 3.0}, {fd::HDT, 24.4219322},
                     {fd::HPD, 2.85737288}, {fd::HDPAJ, 0.0202768153}, {fd::CFM, 446.4}, {fd::FAV, 148.8}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The design with one position changed; a terminal's window shows the rows.
Design with(Design d, std::size_t p, const char* text) {
    if (p == fd::HRow && d.terminalRows) d.terminalRows = text;
    for (auto& [position, value] : d.values)
        if (position == p) {
            value = text;
            return d;
        }
    d.values.emplace_back(p, text);
    return d;
}

// Designs with the flow given, down to a 4-row terminal at a low flow. (A
// 5-row terminal, whose load has no estimate, is no design its window
// makes: refused, design_calculations_test.cpp.)
const Design kFlowGivenDesigns[] = {
    kTerminalTwoRows,
    with(with(kFanCoilThreeRowsDropGiven, fd::HDT, ""), fd::HGPM, "4.5"),
    kFanCoilPropyleneGlycol,
    with(with(kTerminalTwoRows, fd::HRow, "4"), fd::HGPM, "0.8"),
};

class HotWaterBalance : public ::testing::TestWithParam<Design> {};

// Standard air flow of a rated design: the written air flow at its altitude.
double standardCfm(const Rated& r) { return r.value(fd::CFM) * BaroPressureAt(r.value(fd::Alt)) / 14.696; }

TEST_P(HotWaterBalance, AirAndWaterSidesCloseOnTheWrittenResults) {
    const Rated r = rate(GetParam());
    ASSERT_FALSE(r.raised) << r.raised->description;
    const double capacity = r.value(fd::HSL);
    const double airSide = 1.085 * standardCfm(r) * (r.value(fd::HDBL) - r.value(fd::HDBE));
    EXPECT_NEAR(airSide / capacity, 1.0, 0.005);
    const FluidProperties fluid = SetFluidProperties(
        r.dv[fd::HFluid], static_cast<float>(r.value(fd::HWE) - r.value(fd::HDT) / 2), static_cast<float>(r.value(fd::HFluidP)));
    const double waterSide = r.value(fd::HGPM) * r.value(fd::HDT) * 0.1337 * 60 * fluid.FluidDensity * fluid.FluidCp;
    EXPECT_NEAR(waterSide / capacity, 1.0, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Designs, HotWaterBalance, ::testing::ValuesIn(kFlowGivenDesigns));

class HotWaterDirections : public ::testing::TestWithParam<Design> {};

// A flow and the drop it leaves are one operating point, whichever of the
// two is entered and however far the first estimate lies from the rated
// capacity (the 16.2 MBH catalogue basis of the QQT08 row against 34.6 MBH
// rated): rated with the written drop the design gives back the flow and
// the capacity, and rated with that flow again the drop.
TEST_P(HotWaterDirections, DropGivenGivesBackTheFlowGiven) {
    const Design flowGiven = GetParam();
    const Rated first = rate(flowGiven);
    ASSERT_FALSE(first.raised) << first.raised->description;
    const Rated second = rate(with(with(flowGiven, fd::HGPM, ""), fd::HDT, first.dv[fd::HDT].c_str()));
    ASSERT_FALSE(second.raised) << second.raised->description;
    EXPECT_EQ(second.dv[fd::HDT], first.dv[fd::HDT]);
    EXPECT_NEAR(second.value(fd::HGPM) / first.value(fd::HGPM), 1.0, 0.001);
    EXPECT_NEAR(second.value(fd::HSL) / first.value(fd::HSL), 1.0, 0.001);
    const Rated third = rate(with(with(flowGiven, fd::HDT, ""), fd::HGPM, second.dv[fd::HGPM].c_str()));
    ASSERT_FALSE(third.raised) << third.raised->description;
    EXPECT_NEAR(third.value(fd::HDT), second.value(fd::HDT), 0.001 * second.value(fd::HDT));
    EXPECT_NEAR(third.value(fd::HSL) / second.value(fd::HSL), 1.0, 0.001);
}

INSTANTIATE_TEST_SUITE_P(Designs, HotWaterDirections, ::testing::Values(
    kTerminalTwoRows,
    with(kTerminalTwoRows, fd::HGPM, "1.35"),
    with(with(kTerminalTwoRows, fd::HRow, "1"), fd::HGPM, "2.75"),
    with(with(kTerminalTwoRows, fd::HRow, "4"), fd::HGPM, "0.8"),
    with(with(kFanCoilThreeRowsDropGiven, fd::HDT, ""), fd::HGPM, "4.5"),
    with(with(kFanCoilThreeRowsDropGiven, fd::HDT, ""), fd::HGPM, "1.35"),
    kFanCoilPropyleneGlycol,
    with(kFanCoilPropyleneGlycol, fd::Model, "QQT10-C-R-W"),
    with(with(with(kFanCoilPropyleneGlycol, fd::HFluid, "EG"), fd::HFluidP, "40"), fd::HGPM, "2.75")));

struct SensitivityCase {
    const char* name;
    Design base;
    std::size_t position;
    std::vector<const char*> rising;  // values in rising order
    friend std::ostream& operator<<(std::ostream& os, const SensitivityCase& c) { return os << c.name; }
};

class HotWaterSensitivity : public ::testing::TestWithParam<SensitivityCase> {};

// Rows are varied on terminals, which rate the air flow as entered: a fan
// coil's deeper coil also moves less air (its arrangement's air-flow factor,
// 0.93 at 4 rows, 0.86 at 5), so its capacity need not rise with its rows.

TEST_P(HotWaterSensitivity, MoreNeverLowersTheCapacity) {
    const auto& c = GetParam();
    double previous = 0;
    for (const char* value : c.rising) {
        const Rated r = rate(with(c.base, c.position, value));
        ASSERT_FALSE(r.raised) << value << ": " << r.raised->description;
        EXPECT_GE(r.value(fd::HSL), previous) << value;
        previous = r.value(fd::HSL);
    }
}

INSTANTIATE_TEST_SUITE_P(Inputs, HotWaterSensitivity, ::testing::Values(
    SensitivityCase{"TerminalRows", kTerminalTwoRows, fd::HRow, {"1", "2", "3", "4"}},
    SensitivityCase{"TerminalRowsDropGiven", with(with(kTerminalTwoRows, fd::HGPM, ""), fd::HDT, "20"), fd::HRow,
                    {"1", "2", "3", "4"}},
    SensitivityCase{"TerminalEnteringWater", kTerminalTwoRows, fd::HWE, {"120", "140", "160", "180", "200"}},
    SensitivityCase{"TerminalFlow", kTerminalTwoRows, fd::HGPM, {"0.5", "1", "2", "4", "8"}},
    SensitivityCase{"FanCoilEnteringWater", kFanCoilThreeRowsDropGiven, fd::HWE, {"120", "140", "160", "180"}},
    SensitivityCase{"FanCoilFlow", with(kFanCoilPropyleneGlycol, fd::HGPM, "1"), fd::HGPM, {"1", "2", "3", "5"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct ReachCase {
    const char* name;
    Design design;
    friend std::ostream& operator<<(std::ostream& os, const ReachCase& c) { return os << c.name; }
};

class HotWaterReach : public ::testing::TestWithParam<ReachCase> {};

// No coil heats the air beyond the entering water, nor cools the water below
// the entering air: at low flows the first estimate seeds a drop far beyond
// the entering difference (a film coefficient below zero, fluid curves far
// out of range), and near the limit of a deep coil the capacity factor lifts
// the capacity past what the air can take. These designs rated to negative
// capacities, leaving air above the water or below the air, or ended in an
// arithmetic error.
TEST_P(HotWaterReach, StaysWithinWhatTheAirAndTheWaterCanExchange) {
    const Rated r = rate(GetParam().design);
    ASSERT_FALSE(r.raised) << r.raised->description;
    const double air = r.value(fd::HDBE), water = r.value(fd::HWE);
    const double capacity = r.value(fd::HSL);
    EXPECT_GT(capacity, 0);
    EXPECT_GT(r.value(fd::HDBL), air);
    EXPECT_LE(r.value(fd::HDBL), water);
    EXPECT_GT(r.value(fd::HDT), 0);
    EXPECT_GE(water - r.value(fd::HDT), air - 1e-3);
    EXPECT_GT(r.value(fd::HPD), 0);
    EXPECT_NEAR(1.085 * standardCfm(r) * (r.value(fd::HDBL) - air) / capacity, 1.0, 0.005);
}

// A terminal at 170 °F water and a given flow.
Design terminalAt(const char* rows, const char* cfm, const char* air, const char* gpm) {
    return with(with(with(with(with(kTerminalTwoRows, fd::HRow, rows), fd::CFM, cfm), fd::HDBE, air), fd::HWE, "170"),
                fd::HGPM, gpm);
}

INSTANTIATE_TEST_SUITE_P(Designs, HotWaterReach, ::testing::Values(
    ReachCase{"TerminalThreeRowsLowFlow", terminalAt("3", "1200", "70", "0.3")},  // was 10.9 MBtu/h, 8455 °F
    ReachCase{"TerminalTwoRowsTrickleColdAir", terminalAt("2", "500", "48", "0.1")},  // was "Overflow"
    ReachCase{"TerminalOneRowTrickle", terminalAt("1", "500", "70", "0.05")},         // was "Overflow"
    ReachCase{"FanCoilTwoRowsTrickle", with(with(kFanCoilThreeRowsDropGiven, fd::HDT, ""), fd::HGPM, "0.2")},
    ReachCase{"FanCoilGlycolTrickle", with(with(kFanCoilPropyleneGlycol, fd::SPD, "High"), fd::HGPM, "0.05")},
    ReachCase{"FanCoilDeepCoilLowSpeed",
              with(with(with(with(kFanCoilThreeRowsDropGiven, fd::Model, "QQT08-6-R-W"), fd::CRow, "6"), fd::SPD,
                        "Low"), fd::HWE, "180")}),  // was 185.8 °F leaving air
    [](const auto& info) { return std::string(info.param.name); });

// A given drop that would leave the water colder than the entering air.
TEST(HotWaterReach, DropBeyondTheEnteringDifferenceIsRefused) {
    for (const Design& d : {with(kFanCoilThreeRowsDropGiven, fd::HDT, "100"),
                            with(with(kTerminalTwoRows, fd::HGPM, ""), fd::HDT, "111")}) {
        const Rated r = rate(d);
        ASSERT_TRUE(r.raised);
        EXPECT_EQ(r.raised->description, "ERROR :Heating mode: Water Temperature Differrence Too High");
    }
}

// A drop that only a trickle of water leaves (less than the 0.05 GPM the
// windows show as more than "0.0") is refused, naming the largest drop that
// rates in the job's units, rounded down to the digits the box shows: that
// drop rates, at no less than 0.05 GPM, and one shown step more does not.
// Such designs rated a few BTU/Hr at "0.0" GPM.
class HotWaterTrickle : public ::testing::TestWithParam<UnitSystem> {};

TEST_P(HotWaterTrickle, DropThatOnlyATrickleLeavesIsRefusedNamingTheLargestThatRates) {
    const UnitSystem units = GetParam();
    const bool metric = units == UnitSystem::Metric;
    const Design design = with(with(with(with(kTerminalTwoRows, fd::HGPM, ""), fd::HWE, "100.3"), fd::HDBE, "70"),
                               fd::HDT, "29.5");
    const Rated refused = rate(design, units);
    ASSERT_TRUE(refused.raised);
    const std::string& text = refused.raised->description;
    const std::string head = "ERROR :Water Temp Diff for Heating System has to be at most ";
    ASSERT_EQ(text.substr(0, head.size()), head) << text;
    const std::string largest = text.substr(head.size(), text.find(' ', head.size()) - head.size());
    EXPECT_EQ(text.substr(head.size() + largest.size()),
              metric ? " °C with water entering at 37.94 °C and air at 21.11 °C: a larger drop needs less than "
                       "0.0032 L/s of water through this coil. Enter a smaller Water Temp Diff for Heating System, "
                       "or a higher Entering Water Temp for Heating System."
                     : " °F with water entering at 100.3 °F and air at 70.0 °F: a larger drop needs less than 0.05 GPM "
                       "of water through this coil. Enter a smaller Water Temp Diff for Heating System, or a higher "
                       "Entering Water Temp for Heating System.");

    const Rated atLargest = rate(design, units, {{fd::HDT, largest}});
    ASSERT_FALSE(atLargest.raised) << atLargest.raised->description;
    EXPECT_GE(atLargest.value(fd::HGPM), (metric ? 0.0631 : 1.0) * 0.05 * (1 - 1e-6));
    EXPECT_EQ(atLargest.dv[fd::HDT], largest);
    const Rated beyond = rate(design, units, {{fd::HDT, formatNumber(textToNumber(largest) + (metric ? 0.01 : 0.1))}});
    EXPECT_TRUE(beyond.raised);
}

INSTANTIATE_TEST_SUITE_P(Units, HotWaterTrickle, ::testing::Values(UnitSystem::English, UnitSystem::Metric),
                         [](const auto& info) { return std::string(info.param == UnitSystem::Metric ? "Metric" : "English"); });

// A fan coil's steam coil: 2 rows at low speed, 1500 ft, 5 psig, 60 °F air.
const Design kSteamFanCoil{Family::FanCoil,
                           {{fd::Model, "QNT06-2-R-W"}, {fd::SPD, "Low"}, {fd::CRow, "2"}, {fd::System2, "STM"},
                            {fd::SSMTP, "5"}, {fd::HDBE, "60"}, {fd::Alt, "1500"}, {fd::HGPM, "2"}},
                           nullptr};

TEST(SteamDesign, WritesTheSteamLoadAndSaturationTemperature) {
    const Rated r = rate(kSteamFanCoil);
    ASSERT_FALSE(r.raised) << r.raised->description;
    // From an independent calculation of the same steps.
    EXPECT_NEAR(r.value(fd::HSL), 47860.1542, 0.1);
    EXPECT_NEAR(r.value(fd::HDBL), 180.982337, 1e-4);
    EXPECT_NEAR(r.value(fd::TSS), 227.116028, 1e-4);
    EXPECT_NEAR(r.value(fd::HDPAJ), 0.00868648699, 1e-8);
    // The steam load is the capacity over the latent heat at 5 psig, lb/h.
    const double latent = 969.8749 - 1.871414 * 5 + 0.02022419 * 25 - 0.0001577199 * 125 + 6.234473e-07 * 625 -
                          9.383849e-10 * 3125;
    EXPECT_NEAR(r.value(fd::SSTML), r.value(fd::HSL) / latent, 1e-4);
    EXPECT_EQ(r.dv[fd::HPD], "");
    EXPECT_EQ(r.dv[fd::SSMTP], "5");
    EXPECT_EQ(r.dv[fd::HGPM], "2");  // no fluid: the design's flow stays as it is

    const Rated metric = rate(kSteamFanCoil, UnitSystem::Metric);
    ASSERT_FALSE(metric.raised) << metric.raised->description;
    EXPECT_NEAR(metric.value(fd::SSTML), r.value(fd::SSTML) * 0.4536, 1e-4);
    EXPECT_NEAR(metric.value(fd::TSS), (r.value(fd::TSS) - 32) * 5 / 9, 1e-4);
    EXPECT_NEAR(metric.value(fd::HSL), r.value(fd::HSL) / 3413, 1e-5);
    EXPECT_EQ(metric.dv[fd::SSMTP], "34.475");
    EXPECT_EQ(metric.dv[fd::HPD], "0");
}

// A terminal heats with hot water or electric heat: "STM" too is rated as
// electric heat, with no steam results.
TEST(TerminalHeatingCodes, AnyCodeButHotWaterIsElectricHeat) {
    for (const char* code : {"ELE", "STM"}) {
        const Rated r = rate({Family::Terminal,
                              {{fd::CFM, "400"}, {fd::System2, code}, {fd::EKW, "5"}, {fd::HDBE, "70"},
                               {fd::SSMTP, "5"}},
                              ""});
        ASSERT_FALSE(r.raised) << code << ": " << r.raised->description;
        EXPECT_EQ(r.dv[fd::HSL], "17060") << code;
        EXPECT_NEAR(r.value(fd::HDBL), 70 + 17060 / (1.085 * 400), 1e-4) << code;
        EXPECT_EQ(r.dv[fd::TSS], "") << code;
        EXPECT_EQ(r.dv[fd::SSTML], "") << code;
    }
}

} // namespace
} // namespace vanto::engine
