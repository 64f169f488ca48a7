// The smallest fluid temperature difference a coil is rated with.
#include "common/fluid_difference.h"

#include "common/metric_units.h"
#include "common/number_pattern.h"
#include "common/numtext.h"

namespace vanto {

double lowestFluidDifference(UnitSystem units) {
    // Worked out once per unit system: every check asks for it.
    static const double lowest[2] = {
        strictNumber(formatPattern(kLowestFluidDifferenceF, temperaturePattern(UnitSystem::English))),
        strictNumber(formatPattern(convertQuantity(kLowestFluidDifferenceF, Quantity::TemperatureDifference,
                                                   UnitSystem::English, UnitSystem::Metric),
                                   temperaturePattern(UnitSystem::Metric))),
    };
    return lowest[units == UnitSystem::Metric ? 1 : 0];
}

bool fluidDifferenceRated(double difference, UnitSystem units) {
    const auto value = static_cast<float>(difference);
    return value > 0 && value >= static_cast<float>(lowestFluidDifference(units));
}

std::string fluidDifferenceRefusal(std::string_view caption, double difference, UnitSystem units) {
    if (fluidDifferenceRated(difference, units)) return {};
    if (!(static_cast<float>(difference) > 0)) return std::string(caption) + " has to be greater than 0";
    return std::string(caption) + " has to be at least " + temperatureText(lowestFluidDifference(units), units) +
           ": a smaller difference asks for more fluid than a coil takes";
}

} // namespace vanto
