// Temperatures of an English working value as a refusal shows them: in the
// job's units, in the decimals of the boxes the user types them into
// (number_pattern.h), so that a figure a refusal names can be typed back.
#pragma once

#include "common/metric_units.h"
#include "common/number_pattern.h"
#include "common/unit_system.h"

#include <string>

namespace vanto::engine {

struct ShownTemperature {
    explicit ShownTemperature(UnitSystem units) : units(units) {}
    bool metric() const { return units == UnitSystem::Metric; }
    // A temperature, and a temperature difference, as numbers in the job's units.
    double shown(double f) const { return metric() ? metric::celsiusFromFahrenheit(f) : f; }
    double shownDifference(double dF) const { return metric() ? metric::kelvinDifference(dF) : dF; }
    // The same with their unit: "45.0 °F", "7.22 °C".
    std::string operator()(double f) const { return temperatureText(shown(f), units); }
    std::string difference(double dF) const { return temperatureText(shownDifference(dF), units); }
    // Steps of the last decimal a box shows: 10 in °F, 100 in °C.
    double scale() const { return metric() ? 100.0 : 10.0; }
    UnitSystem units;
};

} // namespace vanto::engine
