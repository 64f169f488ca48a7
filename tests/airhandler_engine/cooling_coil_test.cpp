// The chilled-fluid cooling coil of the air handler: its own first
// estimate, the rise check and the conditions on which the iterations never
// settle, the energy balances on the written results of wet, partly dry and
// dry designs, a flow and the rise it leaves rating the same coil, the air
// pressure drop the fan sees, and the values it hands
// the core (capacity and connection-loss factors, wet air pressure-drop
// factors by sensible heat ratio).
#include "airhandler_engine/coil_phases.h"
#include "airhandler_engine/rating_rules.h"
#include "airhandler_rows.h"
#include "engine/core/calculation_error.h"
#include "engine/core/coil_air_pressure_drop.h"
#include "engine/core/coil_geometry.h"
#include "engine/core/fluid_properties.h"
#include "engine/core/psychrometrics.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <ostream>
#include <string>

namespace vanto::airhandler {
namespace {

using test::Rating;

// The QUN12 fixture's 4-row coil cooling 1200 CFM of 80/67 °F air with
// 45 °F water rising 10 °F, then the given columns.
void coolingDesign(Rating& r, const test::ColumnList& given = {}) {
    r.rs = test::designOf({{"Model", "QUN12C441PR"}, {"CFM", "1200"}, {"Filter", "2in Flat"}, {"CFluid", "WTR"},
                           {"CRow", "4"}, {"CDBE", "80"}, {"CWBE", "67"}, {"CWE", "45"}, {"CDT", "10"}});
    test::setColumns(r.rs, given);
}

// The same design as the cooling phase takes it, for what the record does
// not show (the seed, the coil's air pressure drop).
Working fixtureCoil(float rows, double tdbF, double twbF, double ewtF) {
    Working w;
    w.model = ReadModel(rows == 6 ? "QUN12C461PR" : "QUN12C441PR");
    w.in.cfm = 1200;
    w.in.cRow = rows;
    w.in.cdbeF = tdbF;
    w.in.cwbeF = twbF;
    w.in.cweF = ewtF;
    w.in.cdtF = 10;
    w.in.cFluid = "WTR";
    w.coil = ConfigureCoolingCoil(test::techOf(test::qun12Row()), w.model, rows, 1200, 0);
    return w;
}

TEST(FirstEstimate, PerSquareFootOfFaceByFluid) {
    // 4 rows, 80/67 °F air at 500 fpm, 45 °F fluid; the glycol codes compare exactly.
    for (auto [fluid, mbh] : {std::pair{"WTR", 15.8323}, {"EG", 11.0826}, {"PG", 9.4994}, {"eg", 15.8323}})
        EXPECT_NEAR(FaceCapacityEstimateMBH(4, 80, 500, 45, 67, fluid), mbh, 1e-4) << fluid;
}

TEST(FirstEstimate, OverTheFixturesFaceAtItsVelocity) {
    EXPECT_NEAR(CoolingFirstEstimateBtuh(fixtureCoil(4, 80, 67, 45)), 41949, 1);
    EXPECT_NEAR(CoolingFirstEstimateBtuh(fixtureCoil(6, 80, 67, 45)), 60725, 1);
}

struct OutcomeCase {
    const char* name;
    test::ColumnList given;
    std::string description;  // empty: rates
    friend std::ostream& operator<<(std::ostream& os, const OutcomeCase& c) { return os << c.name; }
};

class CoolingOutcome : public ::testing::TestWithParam<OutcomeCase> {};

// The rise check, inputs on which the set-up or the first estimate could
// never settle (the coil now rated as it is, a dry one by its flow), and an
// input on which an iteration still never ends: a rated coil cools the air
// towards the fluid, its fluid leaving at the entering temperature plus its
// rise; an error writes nothing.
TEST_P(CoolingOutcome, RatesOrEndsWithItsError) {
    const auto& c = GetParam();
    Rating r;
    coolingDesign(r, c.given);
    const auto before = r.snapshot();
    const auto raised = r.rate();
    if (c.description.empty()) {
        ASSERT_FALSE(raised) << raised->description;
        EXPECT_GT(r.value("CTL"), 0);
        EXPECT_GT(r.value("CSL"), 0);
        EXPECT_LE(r.value("CSL"), r.value("CTL"));
        EXPECT_GT(r.value("CDBL"), r.value("CWE"));
        EXPECT_LT(r.value("CDBL"), r.value("CDBE"));
        EXPECT_NEAR(r.value("CWL"), r.value("CWE") + r.value("CDT"), 1e-4);
        return;
    }
    ASSERT_TRUE(raised);
    EXPECT_EQ(raised->description, c.description);
    EXPECT_EQ(r.snapshot(), before);
}

const std::string kRiseTooHigh = "ERROR :" + std::string(kCoolingRiseTooHigh);

INSTANTIATE_TEST_SUITE_P(Conditions, CoolingOutcome, ::testing::Values(
    // 45 + 29 is not below 80 − 6.
    OutcomeCase{"RiseLeavesFluidAt6BelowAir", {{"CDT", "29"}}, kRiseTooHigh},
    // Passes the check; no capacity brings 45 + 28.9 − 2 below the 67 °F
    // wet bulb (the set-up lowered it for ever): rated as it is.
    OutcomeCase{"RisePassingTheCheckAboveTheWetBulb", {{"CDT", "28.9"}}, ""},
    OutcomeCase{"RisePassingTheCheckBelowTheWetBulb", {{"CDT", "28.9"}, {"CWBE", "72"}}, ""},
    // Dry air: its dew point lies far below the fluid, so neither the
    // estimate's leaving wet bulb (50 + 4 °F) nor the set-up's leaving fluid
    // bounds it; it rates dry.
    OutcomeCase{"WetBulbBelowFluidPlus4", {{"CWBE", "52"}, {"CWE", "50"}}, ""},
    OutcomeCase{"RiseAboveTheWetBulb", {{"CWBE", "55"}, {"CDT", "15"}}, ""},
    // 66 °F fluid lies above the air's dew point: a dry coil, by its flow.
    OutcomeCase{"FluidAboveTheDewPointFlowGiven", {{"CWE", "66"}, {"CDT", "0"}, {"CGPM", "5"}}, ""},
    // Nearly saturated air 2 °F above the fluid: no estimate leaves it 50 +
    // 4 °F (the estimate once fell without end); the estimate only seeds the
    // search, and the coil rates.
    OutcomeCase{"WetBulbBelowFluidPlus4FlowGiven",
                {{"CDBE", "53"}, {"CWBE", "52"}, {"CWE", "50"}, {"CDT", "0"}, {"CGPM", "5"}}, ""},
    // No list offers it: refused in the window's words before anything rates.
    OutcomeCase{"UnknownFluid", {{"CFluid", "BRINE"}},
                "ERROR :Cooling Fluid \"BRINE\" is not one the list offers: choose Water, Ethylene Glycol or "
                "Propylene Glycol"},
    OutcomeCase{"WetBulbAboveDryBulb", {{"CWBE", "85"}},
                "ERROR :" + std::string(engine::kWetBulbAboveDryBulbMessage)},
    // Brine at 10 °F: a coil below the air's dew point condenses, whatever
    // the fluid's temperature.
    OutcomeCase{"BrineAt10FRiseGiven", {{"CFluid", "EG"}, {"CFluidP", "30"}, {"CWE", "10"}, {"CWBE", "60"}}, ""},
    OutcomeCase{"BrineAt10FFlowGiven",
                {{"CFluid", "EG"}, {"CFluidP", "30"}, {"CWE", "10"}, {"CWBE", "60"}, {"CDT", "0"}, {"CGPM", "6"}},
                ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CoolingOutcome, FlowGivenIsNotCheckedWhateverRiseItSolves) {
    Rating r;
    coolingDesign(r, {{"CDT", "0"}, {"CGPM", "0.2"}, {"CWBE", "72"}});
    ASSERT_FALSE(r.rate());
    EXPECT_EQ(r.text("CGPM"), "0.2");
    EXPECT_GE(r.value("CWE") + r.value("CDT"), r.value("CDBE") - 6);
}

struct DirectionCase {
    const char* name;
    test::ColumnList given;  // with the flow given
    friend std::ostream& operator<<(std::ostream& os, const DirectionCase& c) { return os << c.name; }
};

class CoolingDirections : public ::testing::TestWithParam<DirectionCase> {};

// A flow and the rise it leaves are one operating point: rated with the
// written rise the coil gives back the flow and the capacity.
TEST_P(CoolingDirections, TheRiseOfAFlowGivesBackTheFlow) {
    const auto& c = GetParam();
    Rating byFlow;
    coolingDesign(byFlow, c.given);
    ASSERT_FALSE(byFlow.rate());
    Rating byRise;
    const std::string rise = byFlow.text("CDT");
    test::ColumnList riseGiven = c.given;
    for (auto& [column, text] : riseGiven) {
        if (std::string(column) == "CGPM") text = "0";
        if (std::string(column) == "CDT") text = rise.c_str();
    }
    coolingDesign(byRise, riseGiven);
    ASSERT_FALSE(byRise.rate());
    EXPECT_NEAR(byRise.value("CGPM") / byFlow.value("CGPM"), 1.0, 0.001)
        << "rise " << rise << ": " << byFlow.text("CTL") << " / " << byFlow.text("CSL") << " Btu/h by the flow, "
        << byRise.text("CTL") << " / " << byRise.text("CSL") << " Btu/h by the rise";
    EXPECT_NEAR(byRise.value("CTL") / byFlow.value("CTL"), 1.0, 0.001);
    EXPECT_NEAR(byRise.value("CSL") / byFlow.value("CSL"), 1.0, 0.001);
}

INSTANTIATE_TEST_SUITE_P(Designs, CoolingDirections, ::testing::Values(
    DirectionCase{"Wet", {{"CDT", "0"}, {"CGPM", "2.75"}}},
    DirectionCase{"WetHighFlow", {{"CDT", "0"}, {"CGPM", "6.25"}}},
    DirectionCase{"PropyleneGlycol", {{"CFluid", "PG"}, {"CFluidP", "35"}, {"CDT", "0"}, {"CGPM", "4.75"}}},
    DirectionCase{"PartlyDry", {{"CWBE", "60"}, {"CDT", "0"}, {"CGPM", "2.75"}}},
    DirectionCase{"SixRows", {{"Model", "QUN12C461PR"}, {"CRow", "6"}, {"CDT", "0"}, {"CGPM", "8"}}}),
    [](const auto& info) { return std::string(info.param.name); });

struct BalanceCase {
    const char* name;
    test::ColumnList given;
    bool dry;
    friend std::ostream& operator<<(std::ostream& os, const BalanceCase& c) { return os << c.name; }
};

class CoolingBalance : public ::testing::TestWithParam<BalanceCase> {};

// Air enthalpy of a written state: at sea level a wet coil's from the wet
// bulb by the saturation fit; a dry coil's, and any away from sea level,
// from moist-air relations at the site.
double enthalpyOf(const Rating& r, const char* dryBulb, const char* wetBulb, bool moistAir) {
    const double psia = engine::BaroPressureAt(r.value("Alt"));
    return r.value("Alt") == 0 && !moistAir ? engine::SaturatedAirEnthalpy(r.value(wetBulb))
                                            : engine::CalcPsychrometrics(r.value(dryBulb), r.value(wetBulb), psia).h;
}

TEST_P(CoolingBalance, WaterAndAirSidesCloseOnTheWrittenResults) {
    const auto& c = GetParam();
    Rating r;
    coolingDesign(r, c.given);
    const auto raised = r.rate();
    ASSERT_FALSE(raised) << raised->description;

    const double total = r.value("CTL");
    const double meanF = (r.value("CWE") + r.value("CWL")) / 2;
    const engine::FluidProperties fluid = engine::SetFluidProperties(
        r.text("CFluid"), static_cast<float>(meanF), static_cast<float>(r.value("CFluidP")));
    EXPECT_NEAR(r.value("CGPM") * r.value("CDT") * 0.1337 * 60 * fluid.FluidDensity * fluid.FluidCp / total, 1, 0.005);

    const double cfmStd = r.value("CFM") * engine::BaroPressureAt(r.value("Alt")) / engine::kSeaLevelPsia;
    const double airSide = 4.5 * cfmStd *
                           (enthalpyOf(r, "CDBE", "CWBE", false) - enthalpyOf(r, "CDBL", "CWBL", c.dry));
    // A dry coil's total is its sensible heat at 1.085 Btu/h per CFM·°F,
    // which leaves out the heat of the vapour the air carries (about 1 %).
    EXPECT_NEAR(airSide / total, 1, c.dry ? 0.015 : 0.01);

    const double sensible = r.value("CSL");
    EXPECT_LE(sensible, total);
    EXPECT_NEAR(1.085 * cfmStd * (r.value("CDBE") - r.value("CDBL")) / sensible, 1, 0.005);
    if (c.dry) {
        EXPECT_EQ(r.text("CSL"), r.text("CTL"));
    }
    EXPECT_NEAR(r.value("CWL"), r.value("CWE") + r.value("CDT"), 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Designs, CoolingBalance, ::testing::Values(
    BalanceCase{"WetRiseGiven", {}, false},
    BalanceCase{"SixRowsFlowGiven", {{"Model", "QUN12C461PR"}, {"CRow", "6"}, {"CDT", "0"}, {"CGPM", "8"}}, false},
    BalanceCase{"FullyWetPropyleneGlycol", {{"CDBE", "95"}, {"CWBE", "78"}, {"CFluid", "PG"}, {"CFluidP", "40"},
                                            {"CDT", "12"}}, false},
    BalanceCase{"EthyleneGlycolAt5000Ft", {{"CFluid", "EG"}, {"CFluidP", "30"}, {"Alt", "5000"}}, false},
    BalanceCase{"PartlyDry", {{"CWBE", "60"}}, false},
    BalanceCase{"SizeEighty", {{"Model", "QUN80C441PR"}, {"CDT", "0"}, {"CGPM", "6"}}, false},
    BalanceCase{"MixedAir", {{"CFMR", "25"}, {"ODBE", "95"}, {"OWBE", "78"}, {"RDBE", "75"}, {"RWBE", "62.5"}},
                false},
    BalanceCase{"Dry", {{"CWBE", "57"}, {"CWE", "48"}}, true},
    BalanceCase{"DryFlowGivenAt5000Ft", {{"CDBE", "75"}, {"CWBE", "55"}, {"CWE", "50"}, {"CDT", "0"},
                                         {"CGPM", "2.5"}, {"Alt", "5000"}}, true},
    BalanceCase{"BrineAt10FCondenses", {{"CFluid", "EG"}, {"CFluidP", "30"}, {"CWE", "10"}, {"CWBE", "60"}}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CoolingSensitivity, RowsColderFluidAndMoisterAirCoolMore) {
    auto total = [](const test::ColumnList& given) {
        Rating r;
        coolingDesign(r, given);
        const auto raised = r.rate();
        EXPECT_FALSE(raised) << raised->description;
        return r.value("CTL");
    };
    const double base = total({});
    EXPECT_GT(total({{"Model", "QUN12C461PR"}, {"CRow", "6"}}), base);
    EXPECT_GT(total({{"CWE", "42"}}), base);
    EXPECT_GT(total({{"CWBE", "70"}}), base);
    EXPECT_LT(total({{"CFluid", "PG"}, {"CFluidP", "40"}}), base);
}

// The coil's air pressure drop as the fan sees it: a wet coil's by its
// sensible heat ratio, a dry coil's by the dry rule, with no ratio factor.
TEST(CoolingAirPressureDrop, WetByItsSensibleHeatRatioDryWithout) {
    const std::array<double, 4> wetFactors{1.0, 0.95, 0.9, 0.87};
    struct {
        double tdbF, twbF, ewtF;
        bool dry;
    } cases[] = {{80, 67, 45, false}, {95, 78, 45, false}, {80, 57, 48, true}};
    for (const auto& c : cases) {
        Working w = fixtureCoil(4, c.tdbF, c.twbF, c.ewtF);
        RateCoolingCoil(w);
        const double faceVelocity = w.coil.geometry.FaceVelocity;
        const double expected =
            c.dry ? engine::DryCoilAirPressureDrop(4, faceVelocity, 12, 4)
                  : engine::WetCoilAirPressureDrop(4, faceVelocity, 12, 4,
                                                   w.cooling.sensibleBtuh / w.cooling.totalBtuh, wetFactors);
        EXPECT_NEAR(w.cooling.airPDInWater, expected, 1e-12) << c.tdbF << "/" << c.twbF;
    }
}

struct RulesCase {
    const char* model;
    float rows;
    double capacityFactor, connectionLossFactor;
};

class CoolingRules : public ::testing::TestWithParam<RulesCase> {};

TEST_P(CoolingRules, BySizeAndRows) {
    const auto& c = GetParam();
    const ModelPieces model = ReadModel(c.model);
    CoolingCoil coil;
    coil.rows = c.rows;
    coil.sizeFactors = LoadSizeFactors(model);
    const engine::CoilRatingRules r = CoolingRatingRules(model, coil);
    EXPECT_FALSE(r.coolingEarlyDewPointTest);
    EXPECT_DOUBLE_EQ(r.coolingCapacityFactor, c.capacityFactor);
    EXPECT_EQ(r.coolingDrySensibleFactor, coil.sizeFactors.capacity);  // never the 6-row factor
    EXPECT_EQ(r.coolingPDFactor, coil.sizeFactors.pressureDrop);
    EXPECT_EQ(r.coolingConnectionLossFactor, c.connectionLossFactor);
}

INSTANTIATE_TEST_SUITE_P(Units, CoolingRules, ::testing::Values(
    RulesCase{"QUN12C441PR", 4, 0.88, 1}, RulesCase{"QUN12C461PR", 6, 0.88 * 1.05, 1},
    RulesCase{"QUN12C2300R", 3, 0.88, 1}, RulesCase{"ZUN60C461PR", 6, 0.93 * 1.05, 1},
    RulesCase{"QUN80C441PR", 4, 0.94, 0.7}, RulesCase{"YUN80C461PR", 6, 0.87 * 1.05, 0.7}));

// The wet factor at the band edges of the sensible heat ratio.
TEST(CoolingRules, WetAirPressureDropFactorsBySensibleHeatRatio) {
    CoolingCoil coil;
    coil.sizeFactors = {0.88, 1.38};
    const auto factors = CoolingRatingRules(ReadModel("QUN12C441PR"), coil).coolingWetAirPDFactors;
    const double unit = engine::WetCoilAirPressureDrop(4, 400, 12, 4, 0.5, factors);
    for (auto [shr, factor] : {std::pair{0.6, 1.0}, {0.7, 0.95}, {0.8, 0.9}, {0.81, 0.87}})
        EXPECT_NEAR(engine::WetCoilAirPressureDrop(4, 400, 12, 4, shr, factors) / unit, factor, 1e-12) << shr;
}

} // namespace
} // namespace vanto::airhandler
