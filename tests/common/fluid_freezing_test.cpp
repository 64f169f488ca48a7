// The lowest entering temperature of each fluid and the words that refuse a
// colder one: water, the glycols' published rows and the points between
// them, both unit systems, the freezing point itself accepted.
#include "common/fluid_freezing.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace vanto {
namespace {

struct FreezingCase {
    const char* name;
    const char* code;
    double pct;
    UnitSystem units;
    double lowest;        // the lowest temperature accepted, as the refusal shows it
    double below;         // the next shown step down: refused
    const char* message;  // for the cooling system
    friend std::ostream& operator<<(std::ostream& os, const FreezingCase& c) { return os << c.name; }
};

class FluidFreezing : public ::testing::TestWithParam<FreezingCase> {};

TEST_P(FluidFreezing, RefusesBelowTheFreezingPointAndAcceptsIt) {
    const auto& c = GetParam();
    ASSERT_EQ(lowestFluidTemperature(c.code, c.pct, c.units), std::optional<double>(c.lowest));
    EXPECT_FALSE(fluidFreezesAt(c.code, c.pct, c.lowest, c.units));
    EXPECT_FALSE(fluidFreezesAt(c.code, c.pct, c.lowest + 0.05, c.units));
    EXPECT_TRUE(fluidFreezesAt(c.code, c.pct, c.below, c.units));
    EXPECT_EQ(fluidFreezingMessage("Entering Fluid Temp", "Cooling", c.code, c.pct, c.units), c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Fluids, FluidFreezing,
    ::testing::Values(
        FreezingCase{"Water", "WTR", 0, UnitSystem::English, 32.0, 31.9,
                     "Entering Fluid Temp for Cooling System has to be at least 32.0 °F: Water freezes below "
                     "it"},
        // Water has no concentration: one left in the box changes nothing.
        FreezingCase{"WaterWithAStrayConcentration", "WTR", 35, UnitSystem::English, 32.0, 31.9,
                     "Entering Fluid Temp for Cooling System has to be at least 32.0 °F: Water freezes below "
                     "it"},
        FreezingCase{"WaterMetric", "WTR", 0, UnitSystem::Metric, 0.0, -0.1,
                     "Entering Fluid Temp for Cooling System has to be at least 0.0 °C: Water freezes below "
                     "it"},
        // -7.1 °C, 19.22 °F.
        FreezingCase{"PropyleneGlycol20", "PG", 20, UnitSystem::English, 19.2, 19.1,
                     "Entering Fluid Temp for Cooling System has to be at least 19.2 °F: Propylene Glycol 20 % "
                     "freezes below it"},
        FreezingCase{"PropyleneGlycol20Metric", "PG", 20, UnitSystem::Metric, -7.1, -7.2,
                     "Entering Fluid Temp for Cooling System has to be at least -7.1 °C: Propylene Glycol 20 % "
                     "freezes below it"},
        // Between the 35 % (-17.9 °C) and 40 % (-22.3 °C) rows: -20.1 °C, -4.18 °F.
        FreezingCase{"EthyleneGlycolBetweenTheRows", "EG", 37.5, UnitSystem::English, -4.2, -4.3,
                     "Entering Fluid Temp for Cooling System has to be at least -4.2 °F: Ethylene Glycol 37.5 % "
                     "freezes below it"},
        FreezingCase{"EthyleneGlycolAtTheTopOfTheTables", "EG", 60, UnitSystem::Metric, -48.3, -48.4,
                     "Entering Fluid Temp for Cooling System has to be at least -48.3 °C: Ethylene Glycol 60 % "
                     "freezes below it"},
        // -51.1 °C, -59.98 °F.
        FreezingCase{"PropyleneGlycolAtTheTopOfTheTables", "PG", 60, UnitSystem::English, -60.0, -60.1,
                     "Entering Fluid Temp for Cooling System has to be at least -60.0 °F: Propylene Glycol "
                     "60 % freezes below it"}),
    [](const auto& info) { return std::string(info.param.name); });

// Along the tables in small steps the freezing point falls as the glycol
// rises, from water's own at 0 %, without a jump at a row.
TEST(FluidFreezingPoint, FallsSteadilyWithTheConcentration) {
    for (const char* code : {"EG", "PG"}) {
        double previous = *fluidFreezingPointF(code, 0);
        EXPECT_DOUBLE_EQ(previous, 32.0) << code;
        for (double pct = 0.25; pct <= 60.0; pct += 0.25) {
            const double freezingF = *fluidFreezingPointF(code, pct);
            EXPECT_LT(freezingF, previous) << code << ' ' << pct;
            EXPECT_LT(previous - freezingF, 1.0) << code << ' ' << pct;
            previous = freezingF;
        }
    }
}

// What the glycol range refuses, and a code that is no fluid, are not
// judged here.
TEST(FluidFreezingPoint, NoneOutsideTheTablesNorForOtherCodes) {
    for (double pct : {-0.25, 60.5, 150.0}) {
        EXPECT_FALSE(fluidFreezingPointF("PG", pct)) << pct;
        EXPECT_FALSE(fluidFreezesAt("EG", pct, -200, UnitSystem::English)) << pct;
    }
    EXPECT_FALSE(fluidFreezingPointF("R-22", 0));
    EXPECT_FALSE(fluidFreezingPointF("", 0));
    EXPECT_FALSE(fluidFreezesAt("R-410A", 0, -40, UnitSystem::English));
}

} // namespace
} // namespace vanto
