// The limits of what the coils are rated with beyond the air: a steam
// pressure and a refrigerant's suction and liquid temperatures within what
// their property fits hold, and a rise or drop of at least a whole degree.
// Each limit is taken in both unit systems, the next step beyond it refused
// with the words that name the box and the limit.
#include "common/fluid_difference.h"
#include "common/refrigerant_range.h"
#include "common/steam_range.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

namespace vanto {
namespace {

using Refusal = std::string (*)(std::string_view, double, UnitSystem);

struct LimitCase {
    const char* name;
    Refusal refusal;
    const char* caption;
    UnitSystem units;
    double value;
    const char* message;  // "": taken
    friend std::ostream& operator<<(std::ostream& os, const LimitCase& c) { return os << c.name; }
};

class PropertyLimit : public ::testing::TestWithParam<LimitCase> {};

TEST_P(PropertyLimit, TakesTheLimitAndRefusesBeyondIt) {
    const LimitCase& c = GetParam();
    EXPECT_EQ(c.refusal(c.caption, c.value, c.units), c.message);
}

constexpr auto E = UnitSystem::English;
constexpr auto M = UnitSystem::Metric;
constexpr const char* kSteam = "Steam Pressure for Heating System";
constexpr const char* kSuction = "Suction Temp for Cooling System";
constexpr const char* kLiquid = "Liquid Temp for Cooling System";
constexpr const char* kRise = "Water Temp Diff for Cooling System";

std::string difference(std::string_view caption, double value, UnitSystem units) {
    return fluidDifferenceRefusal(caption, value, units);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, PropertyLimit,
    ::testing::Values(
        LimitCase{"SteamAtTheTop", steamPressureRefusal, kSteam, E, 200.0, ""},
        LimitCase{"SteamAtAtmosphere", steamPressureRefusal, kSteam, E, 0.0, ""},
        LimitCase{"SteamJustAbove", steamPressureRefusal, kSteam, E, 200.05,
                  "Steam Pressure for Heating System has to be at most 200.0 psig: the steam properties hold only up "
                  "to it"},
        LimitCase{"SteamOfTheFault", steamPressureRefusal, kSteam, E, 1e6,
                  "Steam Pressure for Heating System has to be at most 200.0 psig: the steam properties hold only up "
                  "to it"},
        LimitCase{"SteamVacuum", steamPressureRefusal, kSteam, E, -0.1,
                  "Steam Pressure for Heating System has to be at least 0.0 psig: the steam properties hold only "
                  "from it"},
        LimitCase{"SteamMetricTop", steamPressureRefusal, kSteam, M, 1379.0, ""},
        LimitCase{"SteamMetricAbove", steamPressureRefusal, kSteam, M, 1379.01,
                  "Steam Pressure for Heating System has to be at most 1379.00 kPa: the steam properties hold only "
                  "up to it"},
        LimitCase{"SteamNotANumber", steamPressureRefusal, kSteam, E, std::numeric_limits<double>::quiet_NaN(),
                  "Steam Pressure for Heating System has to be at most 200.0 psig: the steam properties hold only up "
                  "to it"},
        LimitCase{"SuctionAtTheTop", suctionTemperatureRefusal, kSuction, E, 60.0, ""},
        LimitCase{"SuctionAtTheBottom", suctionTemperatureRefusal, kSuction, E, -40.0, ""},
        LimitCase{"SuctionAbove", suctionTemperatureRefusal, kSuction, E, 60.05,
                  "Suction Temp for Cooling System has to be at most 60.0 °F: the refrigerant properties hold only up "
                  "to it"},
        LimitCase{"SuctionOfTheFault", suctionTemperatureRefusal, kSuction, E, 1e6,
                  "Suction Temp for Cooling System has to be at most 60.0 °F: the refrigerant properties hold only up "
                  "to it"},
        LimitCase{"SuctionBelowMetric", suctionTemperatureRefusal, kSuction, M, -40.01,
                  "Suction Temp for Cooling System has to be at least -40.00 °C: the refrigerant properties hold only "
                  "from it"},
        LimitCase{"LiquidAtTheTop", liquidTemperatureRefusal, kLiquid, E, 150.0, ""},
        LimitCase{"LiquidOfTheFault", liquidTemperatureRefusal, kLiquid, E, 1e6,
                  "Liquid Temp for Cooling System has to be at most 150.0 °F: the refrigerant properties hold only up "
                  "to it"},
        LimitCase{"LiquidMetricTop", liquidTemperatureRefusal, kLiquid, M, 65.56, ""},
        LimitCase{"LiquidMetricAbove", liquidTemperatureRefusal, kLiquid, M, 65.57,
                  "Liquid Temp for Cooling System has to be at most 65.56 °C: the refrigerant properties hold only up "
                  "to it"},
        LimitCase{"RiseOfAWholeDegree", difference, kRise, E, 1.0, ""},
        LimitCase{"RiseJustBelow", difference, kRise, E, 0.99,
                  "Water Temp Diff for Cooling System has to be at least 1.0 °F: a smaller difference asks for more "
                  "fluid than a coil takes"},
        LimitCase{"RiseOfTheFault", difference, kRise, E, 0.01,
                  "Water Temp Diff for Cooling System has to be at least 1.0 °F: a smaller difference asks for more "
                  "fluid than a coil takes"},
        LimitCase{"NoRise", difference, kRise, E, 0.0, "Water Temp Diff for Cooling System has to be greater than 0"},
        LimitCase{"NegativeRise", difference, kRise, E, -5.0,
                  "Water Temp Diff for Cooling System has to be greater than 0"},
        LimitCase{"RiseMetric", difference, kRise, M, 0.56, ""},
        LimitCase{"RiseMetricBelow", difference, kRise, M, 0.55,
                  "Water Temp Diff for Cooling System has to be at least 0.56 °C: a smaller difference asks for more "
                  "fluid than a coil takes"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vanto
