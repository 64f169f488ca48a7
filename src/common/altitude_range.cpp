// The range of site altitudes a rating takes, in either unit system.
#include "common/altitude_range.h"

#include "common/metric_units.h"
#include "common/number_pattern.h"
#include "common/numtext.h"

namespace vanto {
namespace {

// An altitude as the Altitude boxes show it: one decimal in feet, two in metres.
std::string shown(double altitude, UnitSystem units) {
    return formatPattern(altitude, units == UnitSystem::Metric ? "0.00" : "0.0");
}

// A limit held in feet, in the job's units as the refusal shows it.
double inUnits(double feet, UnitSystem units) {
    return strictNumber(shown(convertQuantity(feet, Quantity::Length, UnitSystem::English, units), units));
}

} // namespace

// Every rating asks for the limits: each is worked out once per unit system.
double highestAltitude(UnitSystem units) {
    static const double english = inUnits(kHighestAltitudeFt, UnitSystem::English);
    static const double metric = inUnits(kHighestAltitudeFt, UnitSystem::Metric);
    return units == UnitSystem::Metric ? metric : english;
}

double lowestAltitude(UnitSystem units) {
    static const double english = inUnits(kLowestAltitudeFt, UnitSystem::English);
    static const double metric = inUnits(kLowestAltitudeFt, UnitSystem::Metric);
    return units == UnitSystem::Metric ? metric : english;
}

bool altitudeRated(double altitude, UnitSystem units) {
    const auto value = static_cast<float>(altitude);
    return value <= static_cast<float>(highestAltitude(units)) && value >= static_cast<float>(lowestAltitude(units));
}

std::string altitudeRefusal(std::string_view caption, double altitude, UnitSystem units) {
    if (altitudeRated(altitude, units)) return {};
    const bool tooHigh = !(static_cast<float>(altitude) <= static_cast<float>(highestAltitude(units)));
    const std::string unit = units == UnitSystem::Metric ? " m" : " ft";
    if (tooHigh)
        return std::string(caption) + " has to be at most " + shown(highestAltitude(units), units) + unit +
               ": the air above it is too thin to rate the coils";
    return std::string(caption) + " has to be at least " + shown(lowestAltitude(units), units) + unit +
           ": the air below it is too dense to rate the coils";
}

} // namespace vanto
