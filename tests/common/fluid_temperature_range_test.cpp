// The highest entering fluid temperature and the words that refuse a hotter
// one: both unit systems, the limit itself taken and the next shown step
// refused, every fluid whose properties are known and no other.
#include "common/fluid_temperature_range.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace vanto {
namespace {

struct TopCase {
    const char* name;
    const char* code;
    UnitSystem units;
    double highest;  // taken, as the refusal shows it
    double above;    // the next shown step up: refused
    const char* message;
    friend std::ostream& operator<<(std::ostream& os, const TopCase& c) { return os << c.name; }
};

class FluidTemperatureTop : public ::testing::TestWithParam<TopCase> {};

TEST_P(FluidTemperatureTop, TakesTheTopAndRefusesAboveItNamingTheBox) {
    const TopCase& c = GetParam();
    EXPECT_EQ(highestFluidTemperature(c.units), c.highest);
    EXPECT_FALSE(fluidTooHotAt(c.code, c.highest, c.units));
    EXPECT_FALSE(fluidTooHotAt(c.code, -40, c.units));
    EXPECT_TRUE(fluidTooHotAt(c.code, c.above, c.units));
    EXPECT_TRUE(fluidTooHotAt(c.code, 1e6, c.units));
    EXPECT_EQ(fluidTooHotMessage("Entering Fluid Temp", "Heating", c.code, c.units), c.message);
}

INSTANTIATE_TEST_SUITE_P(Fluids, FluidTemperatureTop, ::testing::Values(
    TopCase{"Water", "WTR", UnitSystem::English, 200.0, 200.1,
            "Entering Fluid Temp for Heating System has to be at most 200.0 °F: the properties of Water are known "
            "only up to it"},
    TopCase{"WaterMetric", "WTR", UnitSystem::Metric, 93.33, 93.34,
            "Entering Fluid Temp for Heating System has to be at most 93.33 °C: the properties of Water are known "
            "only up to it"},
    TopCase{"EthyleneGlycol", "EG", UnitSystem::English, 200.0, 200.1,
            "Entering Fluid Temp for Heating System has to be at most 200.0 °F: the properties of Ethylene Glycol "
            "are known only up to it"},
    TopCase{"PropyleneGlycolMetric", "PG", UnitSystem::Metric, 93.33, 93.34,
            "Entering Fluid Temp for Heating System has to be at most 93.33 °C: the properties of Propylene Glycol "
            "are known only up to it"}),
    [](const auto& info) { return std::string(info.param.name); });

// A fluid whose properties are not known is no fluid's to judge: the
// engines refuse its code as such.
TEST(FluidTemperatureTop, OtherCodesAreNotJudged) {
    for (const char* code : {"", "wtr", "XYZ"}) EXPECT_FALSE(fluidTooHotAt(code, 1e6, UnitSystem::English)) << code;
}

} // namespace
} // namespace vanto
