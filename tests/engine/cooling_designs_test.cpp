// Chilled-fluid cooling designs end to end through DesignCalculations: wet,
// partly dry, dry, glycols, altitude, a coil rated before its heating coil,
// Metric, with their results pinned; the energy balances on the written
// results; the catalogue capacity as a mere seed; capacities that move the
// right way with fluid, air and rows; the flow given and the rise given
// agreeing; designs whose first estimate cannot seed a wet coil rating dry;
// and a sweep over a grid of plausible designs.
#include "cooling_designs.h"
#include "engine/core/cooling_coil.h"
#include "engine/core/fluid_properties.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace vanto::engine {
namespace {

using test::air;
using test::Design;
using test::enteringEnthalpy;
using test::leavingEnthalpy;
using test::Rated;
using test::sitePsia;
using test::standardCfm;
using test::with;

Rated rate(const Design& d) { return test::rateDesign(d); }

// A QNT06 fan coil at high speed cooling 80/67 °F air with 45 °F water
// rising 10 °F, at sea level, with the rows of its model.
Design chilledWater(const std::string& model = "QNT06-3-R-W", const std::string& rows = "3") {
    return {{{fd::Model, model}, {fd::SPD, "High"}, {fd::CRow, rows}, {fd::System1, "CW"}, {fd::CFluid, "WTR"},
             {fd::CDBE, "80"}, {fd::CWBE, "67"}, {fd::CWE, "45"}, {fd::CDT, "10"}}};
}

// The flow given instead of the rise.
Design flowGiven(Design d, const std::string& gpm) { return with(with(d, fd::CDT, ""), fd::CGPM, gpm); }

Design glycol(Design d, const std::string& code, const std::string& pct) {
    return with(with(d, fd::CFluid, code), fd::CFluidP, pct);
}

const Design kWetRiseGiven = chilledWater();
const Design kWetFlowGivenEthyleneGlycolAt5000Ft =
    with(with(glycol(flowGiven(chilledWater(), "3"), "EG", "30"), fd::SPD, "Medium"), fd::Alt, "5000");
const Design kPartlyDryFlowGiven = air(flowGiven(chilledWater(), "3"), "80", "60");
const Design kDryRiseGiven = with(air(chilledWater(), "80", "58"), fd::CWE, "50");
const Design kDryFlowGivenAt5000Ft =
    with(with(with(air(flowGiven(chilledWater("QNT06-4-R-W", "4"), "2.5"), "75", "55"), fd::CWE, "50"), fd::SPD, "Low"),
         fd::Alt, "5000");
const Design kFullyWetPropyleneGlycolThenHotWater = [] {
    Design d = glycol(with(air(chilledWater("QQT08-C-R-W"), "95", "78"), fd::CDT, "12"), "PG", "40");
    for (auto [p, text] : {std::pair<std::size_t, const char*>{fd::System2, "HW"}, {fd::HFluid, "WTR"},
                           {fd::HWE, "180"}, {fd::HDBE, "70"}, {fd::HGPM, "3"}})
        d = with(d, p, text);
    return d;
}();
const Design kColdEthyleneGlycolSolvedSurface =
    with(air(glycol(flowGiven(chilledWater("QQT08-5-R-W", "5"), "4"), "EG", "40"), "75", "62"), fd::CWE, "28");
const Design kLowProfileSeriesThenElectric = with(
    with(with(with(chilledWater("ZND04-3-R-W"), fd::System2, "ELE"), fd::EVolt, "208"), fd::EKW, "3"), fd::HDBE,
    "70");
// A new Metric design: the standard conditions in °C, the air flow of its speed.
const Design kMetricNewDesign{{{fd::Model, "QNT06-2-R-W"}, {fd::SPD, "Low"}, {fd::CRow, "2"}, {fd::System1, "CW"},
                               {fd::CFluid, "WTR"}, {fd::CGPM, "0.2"}, {fd::System2, "HW"}, {fd::HFluid, "WTR"},
                               {fd::HGPM, "0.1"}},
                              UnitSystem::Metric,
                              true};

struct IndependentCase {
    const char* name;
    const Design* design;
    // The rating's results, pinned (the wet coils' from the capacity whose
    // analysis requires the coil's own surface, within 1e-7; with the rise
    // given, the rated values of the flow that leaves that rise).
    std::map<std::size_t, double> expected;
    friend std::ostream& operator<<(std::ostream& os, const IndependentCase& c) { return os << c.name; }
};

class CoolingDesign : public ::testing::TestWithParam<IndependentCase> {};

TEST_P(CoolingDesign, WritesItsPinnedResults) {
    const auto& c = GetParam();
    const Rated r = rate(*c.design);
    ASSERT_FALSE(r.raised) << r.raised->description;
    for (const auto& [p, expected] : c.expected)
        EXPECT_NEAR(r.value(p), expected, 2e-6 * std::fabs(expected)) << "position " << p;
}

INSTANTIATE_TEST_SUITE_P(Designs, CoolingDesign, ::testing::Values(
    IndependentCase{"WetRiseGiven", &kWetRiseGiven,
                    {{fd::CTL, 20982.06}, {fd::CSL, 14278.24}, {fd::CDBL, 58.06722}, {fd::CWBL, 56.00335},
                     {fd::CPD, 5.416258}, {fd::CGPM, 4.189908}, {fd::CDT, 10}, {fd::CWL, 55}, {fd::CFM, 600},
                     {fd::FAV, 200}}},
    IndependentCase{"WetFlowGivenEthyleneGlycolAt5000Ft", &kWetFlowGivenEthyleneGlycolAt5000Ft,
                    {{fd::CTL, 14297.69}, {fd::CSL, 9337.491}, {fd::CDBL, 58.45178}, {fd::CWBL, 57.11668},
                     {fd::CPD, 4.712195}, {fd::CGPM, 3}, {fd::CDT, 10.28059}, {fd::CWL, 55.28059},
                     {fd::CFM, 480}, {fd::FAV, 160}}},
    IndependentCase{"PartlyDryFlowGiven", &kPartlyDryFlowGiven,
                    {{fd::CTL, 15420.3874}, {fd::CSL, 15420.3874}, {fd::CDBL, 56.3018482}, {fd::CWBL, 50.7985982},
                     {fd::CPD, 2.866842}, {fd::CGPM, 3}, {fd::CDT, 10.26437}, {fd::CWL, 55.26437}}},
    IndependentCase{"DryRiseGiven", &kDryRiseGiven,
                    {{fd::CTL, 12891.22}, {fd::CSL, 12891.22}, {fd::CDBL, 60.18869}, {fd::CWBL, 50.1576},
                     {fd::CPD, 2.112394}, {fd::CGPM, 2.574868}, {fd::CDT, 10}, {fd::CWL, 60}}},
    IndependentCase{"DryFlowGivenAt5000Ft", &kDryFlowGivenAt5000Ft,
                    {{fd::CTL, 6727.46282}, {fd::CSL, 6727.46282}, {fd::CDBL, 52.7316268}, {fd::CWBL, 46.3011599},
                     {fd::CPD, 1.513341}, {fd::CGPM, 2.5}, {fd::CDT, 5.374217}, {fd::CWL, 55.37422},
                     {fd::CFM, 334.8}, {fd::FAV, 111.599996}}},
    // The cooling coil cuts the 12 in. height to 11.25 in. of whole tubes;
    // the hot-water coil rates on that face.
    IndependentCase{"FullyWetPropyleneGlycolThenHotWater", &kFullyWetPropyleneGlycolThenHotWater,
                    {{fd::CTL, 17238.85}, {fd::CSL, 13195.05}, {fd::CDBL, 73.20548}, {fd::CWBL, 70.69489},
                     {fd::CPD, 0.6888002}, {fd::CGPM, 3.116888}, {fd::CDT, 12}, {fd::CWL, 57},
                     {fd::HSL, 40828.8707}, {fd::HDBL, 137.468897}, {fd::HPD, 2.1108629}, {fd::HDPAJ, 0.0302929012},
                     {fd::CFM, 558}, {fd::FAV, 186}}},
    IndependentCase{"ColdEthyleneGlycolSolvedSurface", &kColdEthyleneGlycolSolvedSurface,
                    {{fd::CTL, 23609.74}, {fd::CSL, 16859.3}, {fd::CDBL, 47.15318}, {fd::CWBL, 46.61226},
                     {fd::CPD, 2.439711}, {fd::CGPM, 4}, {fd::CDT, 13.71309}, {fd::CWL, 41.71309}}},
    // 0.92 of the converged capacity, and the flow that carries it at the
    // given rise; the electric heat reports the cooling coil's air pressure drop.
    IndependentCase{"LowProfileSeriesThenElectric", &kLowProfileSeriesThenElectric,
                    {{fd::CTL, 21714.95}, {fd::CSL, 15142.92}, {fd::CDBL, 56.73899}, {fd::CWBL, 55.56766},
                     {fd::CPD, 5.782243}, {fd::CGPM, 4.336322}, {fd::CDT, 10}, {fd::CWL, 55}, {fd::HSL, 10236},
                     {fd::HDPAJ, 0.0542359948}}},
    IndependentCase{"MetricNewDesign", &kMetricNewDesign,
                    {{fd::CTL, 4.880376}, {fd::CSL, 3.47295}, {fd::CDBL, 17.21306}, {fd::CWBL, 15.05867},
                     {fd::CPD, 14.88638}, {fd::CGPM, 0.2098821}, {fd::CDT, 5.555555}, {fd::CWL, 12.777777},
                     {fd::HSL, 11.092987}, {fd::HDBL, 51.3209009}, {fd::HPD, 2.99220258}, {fd::HDPAJ, 5.40292429},
                     {fd::CFM, 302.9598}, {fd::FAV, 1.08712}}}),
    [](const auto& info) { return std::string(info.param.name); });

struct BalanceCase {
    const Design* design;
    bool dry;
};

class CoolingBalance : public ::testing::TestWithParam<BalanceCase> {};

TEST_P(CoolingBalance, WaterAndAirSidesCloseOnTheWrittenResults) {
    const Rated r = rate(*GetParam().design);
    ASSERT_FALSE(r.raised) << r.raised->description;
    const double total = r.value(fd::CTL);
    const double meanF = (r.value(fd::CWE) + r.value(fd::CWL)) / 2;
    const FluidProperties fluid =
        SetFluidProperties(r.dv[fd::CFluid], static_cast<float>(meanF), static_cast<float>(r.value(fd::CFluidP)));
    const double waterSide =
        r.value(fd::CGPM) * r.value(fd::CDT) * 0.1337 * 60 * fluid.FluidDensity * fluid.FluidCp;
    EXPECT_NEAR(waterSide / total, 1.0, 0.005);

    const double airSide = 4.5 * standardCfm(r) * (enteringEnthalpy(r) - leavingEnthalpy(r, GetParam().dry));
    EXPECT_NEAR(airSide / total, 1.0, 0.01);

    const double sensible = r.value(fd::CSL);
    EXPECT_LE(sensible, total);
    EXPECT_NEAR(1.085 * standardCfm(r) * (r.value(fd::CDBE) - r.value(fd::CDBL)) / sensible, 1.0, 0.005);
    EXPECT_NEAR(r.value(fd::CWL), r.value(fd::CWE) + r.value(fd::CDT), 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Designs, CoolingBalance, ::testing::Values(
    BalanceCase{&kWetRiseGiven, false}, BalanceCase{&kWetFlowGivenEthyleneGlycolAt5000Ft, false},
    BalanceCase{&kPartlyDryFlowGiven, false}, BalanceCase{&kDryRiseGiven, true}, BalanceCase{&kDryFlowGivenAt5000Ft, true},
    BalanceCase{&kFullyWetPropyleneGlycolThenHotWater, false}, BalanceCase{&kColdEthyleneGlycolSolvedSurface, false},
    BalanceCase{&kLowProfileSeriesThenElectric, false}));

// Humidity ratio of the entering air as the engine takes it: at sea level
// from its enthalpy fit less the dry air's heat, over the vapour's.
double enteringHumidityRatio(const Rated& r) {
    const double tdb = r.value(fd::CDBE);
    if (r.value(fd::Alt) != 0) return CalcPsychrometrics(tdb, r.value(fd::CWBE), sitePsia(r)).W;
    return (enteringEnthalpy(r) - (0.2402 + 1.4e-06 * (tdb - 50)) * tdb) / (0.444 * tdb + 1061);
}

// A dry coil takes out no water: the air leaves with the humidity ratio it
// entered with, and all of its heat is sensible.
TEST(DryCoil, LeavesTheHumidityRatioAsItWas) {
    for (const Design* d : {&kDryRiseGiven, &kDryFlowGivenAt5000Ft}) {
        const Rated r = rate(*d);
        ASSERT_FALSE(r.raised) << r.raised->description;
        const double leaving = CalcPsychrometrics(r.value(fd::CDBL), r.value(fd::CWBL), sitePsia(r)).W;
        EXPECT_NEAR(leaving / enteringHumidityRatio(r), 1.0, 0.002);
        EXPECT_EQ(r.dv[fd::CSL], r.dv[fd::CTL]);
    }
}

// The catalogue capacity only seeds the search: a unit listed at 12 or 30
// MBH instead of 20 rates the same, to a millionth.
TEST(FirstEstimate, OnlySeedsTheRating) {
    for (const Design& base : {kWetRiseGiven, kWetFlowGivenEthyleneGlycolAt5000Ft, kPartlyDryFlowGiven,
                               air(flowGiven(chilledWater(), "4"), "95", "78")}) {
        const Rated listed = rate(base);
        ASSERT_FALSE(listed.raised) << listed.raised->description;
        for (const char* model : {"QNT03-3-R-W", "QNT10-3-R-W"}) {
            const Rated other = rate(with(base, fd::Model, model));
            ASSERT_FALSE(other.raised) << other.raised->description;
            EXPECT_NEAR(other.value(fd::CTL) / listed.value(fd::CTL), 1.0, 1e-6) << model;
        }
    }
}

struct SensitivityCase {
    const char* name;
    std::vector<Design> rising;  // designs in the order their capacity rises
    friend std::ostream& operator<<(std::ostream& os, const SensitivityCase& c) { return os << c.name; }
};

class CoolingSensitivity : public ::testing::TestWithParam<SensitivityCase> {};

TEST_P(CoolingSensitivity, CapacityRisesInTheirOrder) {
    double previous = 0;
    for (const Design& d : GetParam().rising) {
        const Rated r = rate(d);
        ASSERT_FALSE(r.raised) << r.raised->description;
        EXPECT_GT(r.value(fd::CTL), previous) << r.dv[fd::Model] << " " << r.dv[fd::CWE] << " " << r.dv[fd::CWBE];
        previous = r.value(fd::CTL);
    }
}

std::vector<Design> each(const Design& base, std::size_t p, std::vector<std::string> values) {
    std::vector<Design> designs;
    for (const auto& v : values) designs.push_back(with(base, p, v));
    return designs;
}

INSTANTIATE_TEST_SUITE_P(Inputs, CoolingSensitivity, ::testing::Values(
    SensitivityCase{"LowerEnteringFluid", each(flowGiven(chilledWater(), "4"), fd::CWE, {"50", "48", "45", "42", "40"})},
    SensitivityCase{"HigherEnteringWetBulb", each(flowGiven(chilledWater(), "4"), fd::CWBE, {"60", "63", "67", "70", "74"})},
    SensitivityCase{"MoreRows", {flowGiven(chilledWater("QNT06-2-R-W", "2"), "4"), flowGiven(chilledWater(), "4"),
                                 flowGiven(chilledWater("QNT06-4-R-W", "4"), "4"),
                                 flowGiven(chilledWater("QNT06-5-R-W", "5"), "4")}},
    SensitivityCase{"MoreRowsLargeTubes", {chilledWater("QQT08-3-R-W", "3"),
                                           chilledWater("QQT08-4-R-W", "4"), chilledWater("QQT08-5-R-W", "5"),
                                           chilledWater("QQT08-6-R-W", "6")}},
    SensitivityCase{"WaterOverGlycols", {glycol(flowGiven(chilledWater(), "4"), "PG", "40"),
                                         glycol(flowGiven(chilledWater(), "4"), "EG", "30"),
                                         flowGiven(chilledWater(), "4")}}),
    [](const auto& info) { return std::string(info.param.name); });

// Rating again with the solved flow given returns the rise that was given:
// the flow of a given rise is the one whose rating leaves that rise.
TEST(FlowAndRise, GivingTheSolvedFlowReturnsTheRise) {
    for (const Design& riseGiven : {kWetRiseGiven, glycol(kWetRiseGiven, "EG", "30"), with(kWetRiseGiven, fd::Alt, "5000"),
                                    air(kWetRiseGiven, "95", "78"), kDryRiseGiven}) {
        const Rated first = rate(riseGiven);
        ASSERT_FALSE(first.raised) << first.raised->description;
        const Rated second = rate(flowGiven(riseGiven, first.dv[fd::CGPM]));
        ASSERT_FALSE(second.raised) << second.raised->description;
        EXPECT_NEAR(second.value(fd::CDT), first.value(fd::CDT), 1e-4 * first.value(fd::CDT));
        EXPECT_NEAR(second.value(fd::CTL) / first.value(fd::CTL), 1.0, 1e-4);
    }
}

class RiseOfAFlow : public ::testing::TestWithParam<Design> {};

// The other way round: rated with the rise a given flow left, the coil gives
// back that flow and its capacity.
TEST_P(RiseOfAFlow, GivingTheRiseReturnsTheFlow) {
    const Design& byFlow = GetParam();
    const Rated first = rate(byFlow);
    ASSERT_FALSE(first.raised) << first.raised->description;
    const Rated second = rate(with(with(byFlow, fd::CGPM, ""), fd::CDT, first.dv[fd::CDT]));
    ASSERT_FALSE(second.raised) << second.raised->description;
    EXPECT_NEAR(second.value(fd::CGPM) / first.value(fd::CGPM), 1.0, 0.001);
    EXPECT_NEAR(second.value(fd::CTL) / first.value(fd::CTL), 1.0, 0.001);
    EXPECT_NEAR(second.value(fd::CSL) / first.value(fd::CSL), 1.0, 0.001);
}

INSTANTIATE_TEST_SUITE_P(Designs, RiseOfAFlow, ::testing::Values(
    flowGiven(chilledWater(), "1.35"), flowGiven(chilledWater(), "2.75"),
    glycol(flowGiven(chilledWater(), "2.75"), "PG", "35"), kPartlyDryFlowGiven, kDryFlowGivenAt5000Ft,
    kWetFlowGivenEthyleneGlycolAt5000Ft, flowGiven(kLowProfileSeriesThenElectric, "4.48")));

struct UnseededCase {
    const char* name;
    Design design;
    friend std::ostream& operator<<(std::ostream& os, const UnseededCase& c) { return os << c.name; }
};

class DesignsNoEstimateSeedsWet : public ::testing::TestWithParam<UnseededCase> {};

// Designs whose first estimate could never leave the air 4 °F above the
// fluid (the estimate once fell without end on them) rate: their dew point
// lies below the fluid, so the coil is dry and all its heat sensible.
TEST_P(DesignsNoEstimateSeedsWet, RateDry) {
    const Rated r = rate(GetParam().design);
    ASSERT_FALSE(r.raised) << r.raised->description;
    EXPECT_GT(r.value(fd::CTL), 0);
    EXPECT_EQ(r.dv[fd::CSL], r.dv[fd::CTL]);
}

INSTANTIATE_TEST_SUITE_P(Designs, DesignsNoEstimateSeedsWet, ::testing::Values(
    UnseededCase{"FluidJustBelowTheWetBulbFlowGiven", with(flowGiven(chilledWater(), "3"), fd::CWE, "66")},
    UnseededCase{"WetBulbTwoAboveTheFluidAtAltitude",
                 with(with(air(flowGiven(chilledWater(), "3"), "80", "52"), fd::CWE, "50"), fd::Alt, "1000")}),
    [](const auto& info) { return std::string(info.param.name); });

// A given rise whose leaving fluid less 2 °F stays above the entering wet
// bulb whatever the capacity (45 + 15 − 2 °F against 55 °F; the set-up
// lowered the capacity for ever) is rated as it is: the air cools towards
// the fluid, both sides balance, and giving the solved flow returns the rise.
TEST(RiseAboveTheWetBulb, RatesAsItIs) {
    const Design riseGiven = with(air(chilledWater(), "80", "55"), fd::CDT, "15");
    const Rated r = rate(riseGiven);
    ASSERT_FALSE(r.raised) << r.raised->description;
    EXPECT_GT(r.value(fd::CDBL), 45);
    EXPECT_LT(r.value(fd::CDBL), 80);
    EXPECT_NEAR(r.value(fd::CWL), 60, 1e-4);
    const double total = r.value(fd::CTL);
    EXPECT_NEAR(r.value(fd::CGPM) * 15 * 500 / total, 1.0, 0.01);
    EXPECT_NEAR(4.5 * standardCfm(r) * (enteringEnthalpy(r) - leavingEnthalpy(r, true)) / total, 1.0, 0.02);
    const Rated flow = rate(flowGiven(riseGiven, r.dv[fd::CGPM]));
    ASSERT_FALSE(flow.raised) << flow.raised->description;
    EXPECT_NEAR(flow.value(fd::CDT), 15, 0.5);
}

// Entering air drier than dry air (a wet bulb below the one dry air has at
// that dry bulb) does not exist: it is refused naming the air and the
// lowest wet bulb the user can enter, in the job's units; air just above
// that wet bulb rates. At 0 ft as at 1 ft: the sea-level fits rated 90 /
// 52.3 °F, air that exists only from 52.58 °F.
TEST(ImpossibleEnteringAir, DrierThanDryAirIsRefusedNamingTheAir) {
    struct Case {
        Design design;
        std::string description;
    };
    const Design dry = air(flowGiven(chilledWater(), "3"), "90", "52");
    const Design metric{{{fd::Model, "QNT06-3-R-W"}, {fd::SPD, "High"}, {fd::CRow, "3"}, {fd::System1, "CW"},
                         {fd::CFluid, "WTR"}, {fd::CDBE, "32.22222"}, {fd::CWBE, "11.11111"}, {fd::CWE, "7.222222"},
                         {fd::CGPM, "0.2"}},
                        UnitSystem::Metric};
    for (const Case& c : {
             Case{dry, "ERROR :The entering air of 90.0 \u00B0F dry bulb and 52.0 \u00B0F wet bulb cannot exist: at that "
                       "dry bulb even perfectly dry air has a higher wet bulb. Enter an Entering Wet Bulb "
                       "Temperature of at least 52.6 \u00B0F."},
             Case{with(air(dry, "110", "56"), fd::CDT, "10"),
                  "ERROR :The entering air of 110.0 \u00B0F dry bulb and 56.0 \u00B0F wet bulb cannot exist: at that "
                  "dry bulb even perfectly dry air has a higher wet bulb. Enter an Entering Wet Bulb Temperature "
                  "of at least 60.4 \u00B0F."},
             Case{metric, "ERROR :The entering air of 32.22 \u00B0C dry bulb and 11.11 \u00B0C wet bulb cannot exist: "
                          "at that dry bulb even perfectly dry air has a higher wet bulb. Enter an Entering Wet Bulb "
                          "Temperature of at least 11.44 \u00B0C."},
             // At 5000 ft by the moist-air relations at the site pressure,
             // where dry air of 90 °F has a lower wet bulb.
             Case{with(air(dry, "90", "49"), fd::Alt, "5000"),
                  "ERROR :The entering air of 90.0 \u00B0F dry bulb and 49.0 \u00B0F wet bulb cannot exist: at that "
                  "dry bulb even perfectly dry air has a higher wet bulb. Enter an Entering Wet Bulb Temperature "
                  "of at least 49.7 \u00B0F."},
         }) {
        const Rated r = rate(c.design);
        ASSERT_TRUE(r.raised);
        EXPECT_EQ(r.raised->number, kRoutineError);
        EXPECT_EQ(r.raised->description, c.description);
        EXPECT_EQ(r.dv[fd::CTL], "");
    }
    // Just below the lowest wet bulb at 0 ft and at 1 ft, the same refusal.
    for (const char* altitude : {"0", "1"}) {
        const Rated r = rate(with(air(dry, "90", "52.55"), fd::Alt, altitude));
        ASSERT_TRUE(r.raised) << altitude << " ft";
        EXPECT_NE(r.raised->description.find("at least 52.6 \u00B0F."), std::string::npos) << r.raised->description;
    }
    for (const Design& justAbove : {air(dry, "90", "52.6"), with(air(dry, "90", "52.6"), fd::Alt, "1"),
                                    with(air(dry, "90", "49.7"), fd::Alt, "5000")}) {
        const Rated r = rate(justAbove);
        ASSERT_FALSE(r.raised) << r.raised->description;
        EXPECT_GT(r.value(fd::CTL), 0);
    }
}

// No air has a wet bulb above its dry bulb: such entering air is refused
// (it rated to capacities several times the coil's, or a negative sensible
// one); saturated air rates.
TEST(ImpossibleEnteringAir, WetBulbAboveDryBulbIsRefused) {
    for (const Design& d : {air(chilledWater(), "80", "85"), air(flowGiven(chilledWater(), "3"), "70", "70.1")}) {
        const Rated r = rate(d);
        ASSERT_TRUE(r.raised);
        EXPECT_EQ(r.raised->description, "ERROR :" + std::string(kWetBulbAboveDryBulbMessage));
        EXPECT_EQ(r.dv[fd::CTL], "");
    }
    const Rated saturated = rate(air(chilledWater(), "75", "75"));
    ASSERT_FALSE(saturated.raised) << saturated.raised->description;
    EXPECT_GT(textToNumber(saturated.dv[fd::CTL]), 0);
}

// Very hot air near saturation, high up, on which the coil's loops do not
// settle, is refused naming the air and fluid and what to change, as a coil
// no capacity matches, never only "did not converge".
TEST(ImpossibleEnteringAir, AnUnsettledRatingNamesTheAirAndWhatToChange) {
    const auto at = [](Design d, const char* ewtF, const char* altFt) {
        return with(with(d, fd::CWE, ewtF), fd::Alt, altFt);
    };
    for (const Design& d : {at(air(flowGiven(chilledWater(), "3"), "125", "124.5"), "55", "5000"),
                            at(air(chilledWater(), "140", "140"), "55", "14000")}) {
        const Rated r = rate(d);
        ASSERT_TRUE(r.raised);
        EXPECT_EQ(r.raised->number, kRoutineError);
        EXPECT_NE(r.raised->description.find("The cooling coil's rating does not settle with the entering air of 1"),
                  std::string::npos)
            << r.raised->description;
        EXPECT_NE(r.raised->description.find("Enter a lower Entering Wet Bulb Temperature"), std::string::npos);
        EXPECT_EQ(r.dv[fd::CTL], "");
    }
}

// Every design of a grid of plausible ones (2 to 6 rows, 75-95 °F air at
// 60-78 °F wet bulb, 40-50 °F fluid, a rise of 8 or 14 °F or a flow of 2 or
// 8 GPM, water, 30 % ethylene or 40 % propylene glycol, at sea level and
// 5000 ft) rates, also where the rise given keeps the leaving fluid less
// 2 °F above the entering wet bulb (rated as it is). The results are finite
// numbers; the air leaves between the fluid and its entering temperature.
TEST(CoolingSweep, EveryPlausibleDesignRates) {
    int designs = 0, notConverged = 0;
    for (const auto& [model, rows] : std::vector<std::pair<const char*, int>>{
             {"QNT06", 2}, {"QNT06", 3}, {"QNT06", 4}, {"QNT06", 5},
             {"QQT08", 2}, {"QQT08", 3}, {"QQT08", 4}, {"QQT08", 5}, {"QQT08", 6}})
        for (int tdb : {75, 85, 95})
            for (int twb : {60, 67, 72, 78}) {
                if (twb > tdb) continue;
                for (int ewt : {40, 45, 50})
                    for (const auto& [given, amount] : std::vector<std::pair<std::size_t, int>>{
                             {fd::CDT, 8}, {fd::CDT, 14}, {fd::CGPM, 2}, {fd::CGPM, 8}})
                        for (const auto& [fluid, pct] : std::vector<std::pair<const char*, const char*>>{
                                 {"WTR", "0"}, {"EG", "30"}, {"PG", "40"}})
                            for (const char* alt : {"0", "5000"}) {
                                const std::string r = std::to_string(rows);
                                Design d = chilledWater(std::string(model) + "-" + test::arrangementOf(model, rows) + "-R-W", r);
                                d = with(with(air(d, std::to_string(tdb), std::to_string(twb)), fd::CWE,
                                              std::to_string(ewt)),
                                         fd::Alt, alt);
                                d = glycol(with(with(d, fd::CDT, ""), given, std::to_string(amount)), fluid, pct);
                                const Rated rated = rate(d);
                                const std::string where = std::string(model) + "-" + r + " " +
                                                          std::to_string(tdb) + "/" + std::to_string(twb) + " " +
                                                          std::to_string(ewt) + " " + std::to_string(amount) + " " +
                                                          fluid + " " + alt;
                                ++designs;
                                if (rated.raised) {
                                    ++notConverged;
                                    ADD_FAILURE() << where << ": " << rated.raised->description;
                                    continue;
                                }
                                for (std::size_t p : {fd::CTL, fd::CSL, fd::CDBL, fd::CWBL, fd::CPD, fd::CGPM, fd::CWL,
                                                      fd::CDT})
                                    EXPECT_TRUE(std::isfinite(rated.value(p)) && !rated.dv[p].empty()) << where << " " << p;
                                EXPECT_GT(rated.value(fd::CTL), 0) << where;
                                EXPECT_GT(rated.value(fd::CDBL), ewt) << where;
                                EXPECT_LT(rated.value(fd::CDBL), tdb) << where;
                            }
            }
    EXPECT_EQ(designs, 7128);
    EXPECT_EQ(notConverged, 0);
}

} // namespace
} // namespace vanto::engine
