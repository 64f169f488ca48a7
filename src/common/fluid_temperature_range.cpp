// The highest entering fluid temperature, in either unit system.
#include "common/fluid_temperature_range.h"

#include "common/fluid_names.h"
#include "common/metric_units.h"
#include "common/number_pattern.h"
#include "common/numtext.h"

#include <cmath>

namespace vanto {

bool fluidPropertiesKnown(std::string_view fluidCode) {
    return fluidCode == "WTR" || fluidCode == "EG" || fluidCode == "PG";
}

namespace {

// The limit as shown in a unit system: one decimal in °F, two in °C, rounded down.
double shownHighest(UnitSystem units) {
    const bool metric = units == UnitSystem::Metric;
    const double inUnits =
        metric ? metric::celsiusFromFahrenheit(kHighestFluidTemperatureF) : kHighestFluidTemperatureF;
    const double scale = metric ? 100.0 : 10.0;
    return strictNumber(formatPattern(std::floor(inUnits * scale + 1e-9) / scale, temperaturePattern(units)));
}

} // namespace

double highestFluidTemperature(UnitSystem units) {
    // Every heating rating asks: worked out once per unit system.
    static const double english = shownHighest(UnitSystem::English);
    static const double metric = shownHighest(UnitSystem::Metric);
    return units == UnitSystem::Metric ? metric : english;
}

bool fluidTooHotAt(std::string_view fluidCode, double temperature, UnitSystem units) {
    if (!fluidPropertiesKnown(fluidCode)) return false;
    return !(static_cast<float>(temperature) <= static_cast<float>(highestFluidTemperature(units)));
}

std::string fluidTooHotMessage(std::string_view caption, std::string_view system, std::string_view fluidCode,
                               UnitSystem units) {
    return std::string(caption) + " for " + std::string(system) + " System has to be at most " +
           temperatureText(highestFluidTemperature(units), units) + ": the properties of " + fluidName(fluidCode) +
           " are known only up to it";
}

} // namespace vanto
