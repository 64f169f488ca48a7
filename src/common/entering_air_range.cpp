// The range of entering air a rating takes, in either unit system.
#include "common/entering_air_range.h"

#include "common/number_pattern.h"
#include "common/rated_range.h"

namespace vanto {
namespace {

// A temperature as the entering-air boxes show it: one decimal in °F, two in °C.
std::string shown(double temperature, UnitSystem units) {
    return formatPattern(temperature, temperaturePattern(units));
}

// Every rating asks for the limits: they are worked out once per unit system.
const RatedRange& enteringAir() {
    static const RatedRange range(kLowestEnteringAirF, kHighestEnteringAirF, Quantity::Temperature, shown);
    return range;
}

} // namespace

double highestEnteringAir(UnitSystem units) { return enteringAir().highest(units); }
double lowestEnteringAir(UnitSystem units) { return enteringAir().lowest(units); }
bool enteringAirRated(double temperature, UnitSystem units) { return enteringAir().holds(temperature, units); }

std::string enteringAirRefusal(std::string_view caption, double temperature, UnitSystem units) {
    if (enteringAirRated(temperature, units)) return {};
    const bool tooHot = enteringAir().aboveHighest(temperature, units);
    if (tooHot)
        return std::string(caption) + " has to be at most " + temperatureText(highestEnteringAir(units), units) +
               ": hotter air is beyond the moist-air relations the coils are rated with";
    return std::string(caption) + " has to be at least " + temperatureText(lowestEnteringAir(units), units) +
           ": colder air is beyond the moist-air relations the coils are rated with";
}

std::string enteringAirCaption(std::string_view caption, std::string_view system) {
    if (system.empty()) return std::string(caption);
    return std::string(caption) + " for " + std::string(system) + " System";
}

} // namespace vanto
