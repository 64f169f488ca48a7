// A range of one quantity the coils are rated in (the site's altitude, the
// entering air): its limits held in English units and, once per unit system,
// as the job's units show them, so that a limit a refusal names is itself
// taken. It says nothing of why a value is refused: each range words its own
// refusal. Plain C++: no Qt.
#pragma once

#include "common/metric_units.h"
#include "common/unit_system.h"

#include <string>

namespace vanto {

class RatedRange {
public:
    // How a limit shows in a unit system: its number as the boxes show it.
    using Shown = std::string (*)(double value, UnitSystem units);

    RatedRange(double lowestEnglish, double highestEnglish, Quantity quantity, Shown shown);

    // The limits in the job's units, as shown.
    double lowest(UnitSystem units) const { return lowest_[index(units)]; }
    double highest(UnitSystem units) const { return highest_[index(units)]; }

    // Whether the range takes a value (the job's units), and whether a value
    // lies beyond its highest. Compared in single precision, as the design
    // holds its values.
    bool holds(double value, UnitSystem units) const;
    bool aboveHighest(double value, UnitSystem units) const;

private:
    static int index(UnitSystem units) { return units == UnitSystem::Metric ? 1 : 0; }

    double lowest_[2];
    double highest_[2];
};

} // namespace vanto
