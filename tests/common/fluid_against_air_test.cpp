// A coil's fluid against its air: a cooling fluid at or above the entering
// dry bulb, or a heating fluid at or below it, is on the wrong side, by the
// last digit the boxes hold (single precision), either unit system; the
// words name the fluid's box and the air's, the fluid and what to change.
#include "common/fluid_against_air.h"

#include <gtest/gtest.h>

#include <ostream>

namespace vanto {
namespace {

struct SideCase {
    const char* name;
    CoilDuty duty;
    double fluid, air;
    bool wrongSide;
    friend std::ostream& operator<<(std::ostream& os, const SideCase& c) { return os << c.name; }
};

class FluidSide : public ::testing::TestWithParam<SideCase> {};

TEST_P(FluidSide, IsWrongAtAndPastTheAir) {
    const SideCase& c = GetParam();
    EXPECT_EQ(fluidOnWrongSideOfAir(c.duty, c.fluid, c.air), c.wrongSide);
}

INSTANTIATE_TEST_SUITE_P(
    Sides, FluidSide,
    ::testing::Values(SideCase{"CoolingBelow", CoilDuty::Cooling, 79.9, 80, false},
                      SideCase{"CoolingAt", CoilDuty::Cooling, 80, 80, true},
                      SideCase{"CoolingAbove", CoilDuty::Cooling, 80.1, 80, true},
                      SideCase{"CoolingFarAbove", CoilDuty::Cooling, 85, 80, true},
                      SideCase{"HeatingAbove", CoilDuty::Heating, 70.1, 70, false},
                      SideCase{"HeatingAt", CoilDuty::Heating, 70, 70, true},
                      SideCase{"HeatingBelow", CoilDuty::Heating, 69.9, 70, true},
                      SideCase{"HeatingFarBelow", CoilDuty::Heating, 33, 70, true},
                      // The same °C a box holds, worked out two ways.
                      SideCase{"MetricAtTheAir", CoilDuty::Cooling, 26.67f, 26.67, true},
                      SideCase{"MetricOneDigitAbove", CoilDuty::Heating, 21.12, 21.11, false},
                      // A digit beyond what a box holds does not count.
                      SideCase{"BeyondSinglePrecision", CoilDuty::Heating, 70.000001, 70, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FluidAgainstAir, NamesTheFluidsTemperatureInTheJobsUnits) {
    EXPECT_EQ(fluidAgainstAirMessage(CoilDuty::Heating, "Entering Water Temp", "Entering Dry Bulb Temp", "WTR", 33,
                                     70, UnitSystem::English),
              "Entering Water Temp for Heating System has to be above the Entering Dry Bulb Temp for Heating System "
              "(70.0 °F): water at 33.0 °F cannot heat the air. Enter a higher Entering Water Temp for Heating System");
    EXPECT_EQ(fluidAgainstAirMessage(CoilDuty::Cooling, "Entering Fluid Temp", "Mix Ent Dry Bulb Temp", "PG", 29.44,
                                     26.67, UnitSystem::Metric),
              "Entering Fluid Temp for Cooling System has to be below the Mix Ent Dry Bulb Temp for Cooling System "
              "(26.67 °C): propylene glycol at 29.44 °C cannot cool the air. Enter a lower Entering Fluid Temp for "
              "Cooling System");
    EXPECT_EQ(fluidInWords("EG"), "ethylene glycol");
    EXPECT_EQ(fluidInWords("XYZ"), "the fluid");
}

} // namespace
} // namespace vanto
