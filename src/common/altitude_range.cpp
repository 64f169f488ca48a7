// The range of site altitudes a rating takes, in either unit system.
#include "common/altitude_range.h"

#include "common/number_pattern.h"
#include "common/rated_range.h"

namespace vanto {
namespace {

// An altitude as the Altitude boxes show it: one decimal in feet, two in metres.
std::string shown(double altitude, UnitSystem units) {
    return formatPattern(altitude, units == UnitSystem::Metric ? "0.00" : "0.0");
}

// Every rating asks for the limits: they are worked out once per unit system.
const RatedRange& altitudes() {
    static const RatedRange range(kLowestAltitudeFt, kHighestAltitudeFt, Quantity::Length, shown);
    return range;
}

} // namespace

double highestAltitude(UnitSystem units) { return altitudes().highest(units); }
double lowestAltitude(UnitSystem units) { return altitudes().lowest(units); }
bool altitudeRated(double altitude, UnitSystem units) { return altitudes().holds(altitude, units); }

std::string altitudeRefusal(std::string_view caption, double altitude, UnitSystem units) {
    if (altitudeRated(altitude, units)) return {};
    const bool tooHigh = altitudes().aboveHighest(altitude, units);
    const std::string unit = units == UnitSystem::Metric ? " m" : " ft";
    if (tooHigh)
        return std::string(caption) + " has to be at most " + shown(highestAltitude(units), units) + unit +
               ": the air above it is too thin to rate the coils";
    return std::string(caption) + " has to be at least " + shown(lowestAltitude(units), units) + unit +
           ": the air below it is too dense to rate the coils";
}

} // namespace vanto
