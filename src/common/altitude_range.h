// The site altitudes a design is rated at, and the words that refuse
// another. The rating takes the site's air pressure from the standard
// atmosphere; above the highest altitude the air is so thin (below the
// lowest, so dense) that its moist-air states, and the coils rated in them,
// stop converging for ordinary entering air, and near 145 000 ft the fit has
// no pressure left at all. The engines refuse such a rating; the design
// windows refuse it first, naming the box. Plain C++: no Qt.
#pragma once

#include "common/unit_system.h"

#include <string>
#include <string_view>

namespace vanto {

// ft: every window rates entering air up to 120 °F dry bulb, of any wet
// bulb, up to the highest; the lowest lies as far below sea level as the
// ratings still work.
inline constexpr double kHighestAltitudeFt = 15000.0;
inline constexpr double kLowestAltitudeFt = -20000.0;

// The highest and lowest altitude in the job's units (ft or m), as the
// refusal shows them: 15000.0 ft, 4572.00 m.
double highestAltitude(UnitSystem units);
double lowestAltitude(UnitSystem units);

// Whether a design may be rated at this altitude (in the job's units).
// Compared in single precision, as the design holds its values, so that the
// altitudes the refusal names are accepted.
bool altitudeRated(double altitude, UnitSystem units);

// The refusal of an altitude outside the range, naming the box by its
// caption: "Altitude has to be at most 15000.0 ft: the air above it is too
// thin to rate the coils", "Altitude has to be at least -6096.00 m: the air
// below it is too dense to rate the coils"; "" for an altitude that rates.
std::string altitudeRefusal(std::string_view caption, double altitude, UnitSystem units);

} // namespace vanto
