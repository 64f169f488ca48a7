// The range of entering air a rating takes, in either unit system.
#include "common/entering_air_range.h"

#include "common/metric_units.h"
#include "common/number_pattern.h"
#include "common/numtext.h"

namespace vanto {
namespace {

// A limit held in °F, in the job's units as the refusal shows it.
double inUnits(double fahrenheit, UnitSystem units) {
    const double value = convertQuantity(fahrenheit, Quantity::Temperature, UnitSystem::English, units);
    return strictNumber(formatPattern(value, temperaturePattern(units)));
}

} // namespace

// Every rating asks for the limits: each is worked out once per unit system.
double highestEnteringAir(UnitSystem units) {
    static const double english = inUnits(kHighestEnteringAirF, UnitSystem::English);
    static const double metric = inUnits(kHighestEnteringAirF, UnitSystem::Metric);
    return units == UnitSystem::Metric ? metric : english;
}

double lowestEnteringAir(UnitSystem units) {
    static const double english = inUnits(kLowestEnteringAirF, UnitSystem::English);
    static const double metric = inUnits(kLowestEnteringAirF, UnitSystem::Metric);
    return units == UnitSystem::Metric ? metric : english;
}

bool enteringAirRated(double temperature, UnitSystem units) {
    const auto value = static_cast<float>(temperature);
    return value <= static_cast<float>(highestEnteringAir(units)) &&
           value >= static_cast<float>(lowestEnteringAir(units));
}

std::string enteringAirRefusal(std::string_view caption, double temperature, UnitSystem units) {
    if (enteringAirRated(temperature, units)) return {};
    const bool tooHot = !(static_cast<float>(temperature) <= static_cast<float>(highestEnteringAir(units)));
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
