// The hot-water heating coil through the engine's entry: the QUN12 fixture's
// heating coil with the drop or the flow given (one operating point either
// way), a glycol rated as the glycol
// it is, the rooftop series' pressure drop, a 2-pipe unit
// heating on its cooling coil as the cooling rating cut it, the drop check
// and what a failing check leaves in the record.
#include "airhandler_engine/coil_phases.h"
#include "airhandler_rows.h"
#include "engine/core/calculation_error.h"
#include "engine/core/fluid_properties.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <utility>

namespace vanto::airhandler {
namespace {

using test::Rating;

// 1200 CFM of 70 °F air through the fixture's heating coil (17.5 × 25 in.,
// 10 FPI, 1/2 in. tubes) with 180 °F water; the 4-row cooling coil in front
// at the standard conditions, as a new design's first rating takes them.
void heatingDesign(Rating& r, const char* model, const char* rows, test::Columns given) {
    r.context.HeatingFluid = true;
    r.context.bCDefault = true;
    r.rs = test::designOf({{"Model", model}, {"CFM", "1200"}, {"Filter", "2in Flat"}, {"CFluid", "WTR"},
                           {"CRow", "4"}, {"HFluid", "WTR"}, {"HRow", rows}, {"HWE", "180"}, {"HDBE", "70"}});
    test::setColumns(r.rs, given);
}

struct HotWaterCase {
    const char* name;
    const char* model;
    const char* rows;
    const char* hgpm;
    const char* hdt;
    double capacity, leavingAir, gpm, drop, fluidPD;
    friend std::ostream& operator<<(std::ostream& os, const HotWaterCase& c) { return os << c.name; }
};

class HotWater : public ::testing::TestWithParam<HotWaterCase> {};

TEST_P(HotWater, RatesTheFixtureCoil) {
    const auto& c = GetParam();
    Rating r;
    heatingDesign(r, c.model, c.rows, {{"HGPM", c.hgpm}, {"HDT", c.hdt}});
    const auto raised = r.rate();
    ASSERT_FALSE(raised) << raised->description;
    auto near = [&](const char* column, double expected) {
        EXPECT_NEAR(r.value(column), expected, expected * 0.005) << column;
    };
    near("HSL", c.capacity);
    near("HDBL", c.leavingAir);
    near("HGPM", c.gpm);
    near("HDT", c.drop);
    near("HPD", c.fluidPD);
    EXPECT_EQ(r.text("HDBE"), "70");
    EXPECT_EQ(r.text("HWE"), "180");
}

// 1 row: 2 circuits on 14 tubes (× 0.94), a 0.875 in. connection (0.3 of the
// header loss, counted for 2 circuits); 2 rows: 4 circuits, 1.125 in.
INSTANTIATE_TEST_SUITE_P(Fixture, HotWater, ::testing::Values(
    HotWaterCase{"OneRowDropGiven", "QUN12C441PR", "1", "0", "30", 37953, 99.16, 2.590, 30, 1.505},
    HotWaterCase{"TwoRowsDropGiven", "QUN12C442PR", "2", "0", "30", 63995, 119.17, 4.367, 30, 1.341},
    HotWaterCase{"OneRowFlowGiven", "QUN12C441PR", "1", "3", "0", 39134, 100.07, 3, 26.72, 1.952}),
    [](const auto& info) { return std::string(info.param.name); });

struct DirectionCase {
    const char* name;
    const char* model;
    const char* rows;
    const char* fluid;
    const char* pct;
    const char* gpm;
    friend std::ostream& operator<<(std::ostream& os, const DirectionCase& c) { return os << c.name; }
};

class HotWaterDirections : public ::testing::TestWithParam<DirectionCase> {};

// A flow and the drop it leaves are one operating point: rated with the
// written drop the coil gives back the flow and the capacity, and rated
// with that flow again the drop.
TEST_P(HotWaterDirections, TheDropOfAFlowGivesBackTheFlow) {
    const auto& c = GetParam();
    Rating byFlow;
    heatingDesign(byFlow, c.model, c.rows, {{"HFluid", c.fluid}, {"HFluidP", c.pct}, {"HGPM", c.gpm}, {"HDT", "0"}});
    ASSERT_FALSE(byFlow.rate());
    Rating byDrop;
    heatingDesign(byDrop, c.model, c.rows,
                  {{"HFluid", c.fluid}, {"HFluidP", c.pct}, {"HGPM", "0"}, {"HDT", byFlow.text("HDT").c_str()}});
    ASSERT_FALSE(byDrop.rate());
    EXPECT_NEAR(byDrop.value("HGPM") / byFlow.value("HGPM"), 1.0, 0.001);
    EXPECT_NEAR(byDrop.value("HSL") / byFlow.value("HSL"), 1.0, 0.001);
    Rating again;
    heatingDesign(again, c.model, c.rows,
                  {{"HFluid", c.fluid}, {"HFluidP", c.pct}, {"HGPM", byDrop.text("HGPM").c_str()}, {"HDT", "0"}});
    ASSERT_FALSE(again.rate());
    EXPECT_NEAR(again.value("HDT"), byDrop.value("HDT"), 0.001 * byDrop.value("HDT"));
    EXPECT_NEAR(again.value("HSL") / byDrop.value("HSL"), 1.0, 0.001);
}

INSTANTIATE_TEST_SUITE_P(Fixture, HotWaterDirections, ::testing::Values(
    DirectionCase{"OneRowLowFlow", "QUN12C441PR", "1", "WTR", "0", "1.35"},
    DirectionCase{"OneRow", "QUN12C441PR", "1", "WTR", "0", "2.75"},
    DirectionCase{"TwoRows", "QUN12C442PR", "2", "WTR", "0", "2.75"},
    DirectionCase{"TwoRowsPropyleneGlycol", "QUN12C442PR", "2", "PG", "35", "1.35"},
    DirectionCase{"OneRowEthyleneGlycol", "QUN12C441PR", "1", "EG", "40", "6.25"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HotWater, AirPressureDropOfTheHeatingCoilInHdpaj) {
    Rating r;
    heatingDesign(r, "QUN12C441PR", "1", {{"HDT", "30"}});
    ASSERT_FALSE(r.rate());
    EXPECT_NEAR(r.value("HDPAJ"), 0.05871, 0.05871 * 0.005);
}

// A glycol is rated with its own properties: it carries less heat per GPM
// and °F and films less well than water, so at the same drop it heats less,
// and its flow and drop carry the capacity at the glycol's properties (at
// water's they would not).
TEST(HotWater, GlycolsHeatWithTheirOwnProperties) {
    Rating water;
    heatingDesign(water, "QUN12C441PR", "1", {{"HDT", "30"}});
    ASSERT_FALSE(water.rate());
    for (auto [fluid, pct] : {std::pair{"EG", "40"}, {"PG", "30"}}) {
        Rating glycol;
        heatingDesign(glycol, "QUN12C441PR", "1", {{"HDT", "30"}, {"HFluid", fluid}, {"HFluidP", pct}});
        ASSERT_FALSE(glycol.rate());
        EXPECT_LT(glycol.value("HSL"), water.value("HSL") * 0.99) << fluid;
        const auto perGpmF = [](const Rating& r) { return r.value("HSL") / (r.value("HGPM") * r.value("HDT")); };
        EXPECT_LT(perGpmF(glycol), perGpmF(water) * 0.97) << fluid;
        const auto carried = [&](const char* code, float concentration) {
            const auto p = engine::SetFluidProperties(code, 180.0f - 15.0f, concentration);
            return glycol.value("HGPM") * glycol.value("HDT") * 0.1337 * 60 * p.FluidDensity * p.FluidCp;
        };
        const float concentration = std::stof(pct);
        EXPECT_NEAR(carried(fluid, concentration) / glycol.value("HSL"), 1.0, 0.005) << fluid;
        EXPECT_GT(std::fabs(carried("WTR", 0) / glycol.value("HSL") - 1.0), 0.03) << fluid;
    }
}

// Water designs rate as they always have (the fixture's pinned one-row coil).
TEST(HotWater, WaterDesignsKeepTheirRating) {
    Rating water;
    heatingDesign(water, "QUN12C441PR", "1", {{"HDT", "30"}, {"HFluidP", "40"}});
    ASSERT_FALSE(water.rate());
    Rating plain;
    heatingDesign(plain, "QUN12C441PR", "1", {{"HDT", "30"}});
    ASSERT_FALSE(plain.rate());
    for (const char* column : {"HSL", "HDBL", "HGPM", "HDT", "HPD", "HDPAJ"})
        EXPECT_EQ(water.text(column), plain.text(column)) << column;
}

TEST(HotWater, RooftopSeriesDividesItsFluidPressureDropBy2_5) {
    Rating qun, yun;
    yun.tech.add("YUN12", test::qun12Row());  // the same size factors as QUN12
    heatingDesign(qun, "QUN12C441PR", "1", {{"HDT", "30"}});
    heatingDesign(yun, "YUN12C441PR", "1", {{"HDT", "30"}});
    ASSERT_FALSE(qun.rate());
    ASSERT_FALSE(yun.rate());
    EXPECT_EQ(yun.text("HSL"), qun.text("HSL"));
    EXPECT_NEAR(yun.value("HPD"), qun.value("HPD") / 2.5, 1e-6);
}

// A 2-pipe unit heats on its cooling coil: its rows, circuits, connection
// and fins, and the height the cooling rating cut to whole tubes (18 in. to
// 17.5 in.), face velocities included. Its figures are those of a 4-pipe
// coil whose heating columns describe that same coil (4 rows, 8 circuits,
// 17.5 in., 12 FPI, a 1.125 in. connection), which no list offers.
TEST(HotWater, TwoPipeUnitHeatsOnItsCutCoolingCoil) {
    Rating r;
    r.tech.add("QUN12", test::qun12Row({{mt::CH, "18"}, {mt::HCH, "17.5"}, {mt::HFPI, "12"}, {mt::HCIR2, "8"},
                                         {mt::CONNS2, "1.125"}}));
    heatingDesign(r, "QUN12C2400R", "4", {{"HDT", "30"}, {"CDBE", "80"}, {"CWBE", "67"}, {"CWE", "45"},
                                           {"CDT", "10"}});
    r.context.bCDefault = false;
    const auto raised = r.rate();
    ASSERT_FALSE(raised) << raised->description;
    for (const auto& [column, text] : {std::pair{"HSL", "109014.2"}, {"HDBL", "153.7669"}, {"HGPM", "7.439862"},
                                       {"HPD", "1.561788"}, {"HDPAJ", "0.2682082"}})
        EXPECT_EQ(r.text(column), text) << column;
}

struct CheckCase {
    const char* name;
    const char* hgpm;
    const char* hdt;
    const char* hweF;
    std::string description;  // empty: rates
    friend std::ostream& operator<<(std::ostream& os, const CheckCase& c) { return os << c.name; }
};

class HeatingCheck : public ::testing::TestWithParam<CheckCase> {};

// The drop check runs when the drop is given: the leaving water must stay
// more than 6 °F above the 70 °F entering air. The cooling results before
// it stay; the heating, electric and fan blocks are not written.
TEST_P(HeatingCheck, RefusesADropThatLeavesTheWaterTooCool) {
    const auto& c = GetParam();
    Rating r;
    heatingDesign(r, "QUN12C441PR", "1", {{"HGPM", c.hgpm}, {"HDT", c.hdt}, {"HWE", c.hweF}, {"CFluid", "WTR"},
                                          {"CRow", "4"}, {"CDBE", "80"}, {"CWBE", "67"}, {"CWE", "45"},
                                          {"CDT", "10"}, {"EVolt", "460/3"}, {"EKW", "10"}});
    const auto raised = r.rate();
    if (c.description.empty()) {
        EXPECT_FALSE(raised) << raised->description;
        EXPECT_GT(r.value("HSL"), 0);
        return;
    }
    ASSERT_TRUE(raised);
    EXPECT_EQ(raised->description, c.description);
    EXPECT_GT(r.value("CTL"), 0);
    for (const char* column : {"HSL", "HDBL", "HDPAJ", "EHSHA", "RPM"}) EXPECT_EQ(r.text(column), "0") << column;
}

const std::string kDropTooHigh = "ERROR :" + std::string(kHeatingDropTooHigh);

INSTANTIATE_TEST_SUITE_P(Drops, HeatingCheck, ::testing::Values(
    CheckCase{"LeavesExactly6Above", "0", "104", "180", kDropTooHigh},
    CheckCase{"LeavesJustMoreThan6Above", "0", "103.9", "180", ""},
    CheckCase{"FlowGivenIsNotChecked", "0.5", "104", "180", ""},
    // Water entering 6 °F above the air leaves no drop that rates: named as
    // the water's temperature.
    CheckCase{"DropGivenWithWaterTooCool", "0", "5", "76",
              "ERROR :Entering Fluid Temp for Heating System has to be more than 6.0 °F above the Entering Dry Bulb "
              "Temp for Heating System (70.0 °F) for a Water Temp Diff for Heating System to rate: water entering at "
              "76.0 °F leaves no drop that does. Enter a higher Entering Fluid Temp for Heating System, or give the "
              "Water Flow Rate for Heating System instead"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HeatingCheck, MetricMarginIsTheSame6F) {
    for (auto [hdtK, refused] : {std::pair{"57.77778", true}, {"57.72", false}}) {  // 104 °F and 103.9 °F
        Rating r;
        heatingDesign(r, "QUN12C441PR", "1", {{"CFM", "566.28"}, {"HWE", "82.22222"}, {"HDBE", "21.11111"},
                                              {"HDT", hdtK}});
        r.context.CmbSIUnit = "Metric";
        const auto raised = r.rate();
        EXPECT_EQ(raised.has_value(), refused) << hdtK;
        if (raised) {
            EXPECT_EQ(raised->description, kDropTooHigh);
        }
    }
}

} // namespace
} // namespace vanto::airhandler
