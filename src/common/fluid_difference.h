// The smallest fluid temperature difference (a cooling coil's rise, a
// heating coil's drop) a coil is rated with, and the words that refuse a
// smaller one. As the difference shrinks the rating's flow grows as its
// inverse while the capacity hardly moves: a fan coil rising 1 °F takes
// 64 GPM at 561 ft of water for 4 % less than at 0.01 °F, where it takes
// 6 648 GPM at 4.7 million ft. Below a whole degree a difference is also
// below what a coil's thermometers tell apart, so no coil is selected at
// it. Every design window refuses a smaller one, typed or stored, and so
// does the batch override. Plain C++: no Qt.
#pragma once

#include "common/unit_system.h"

#include <string>
#include <string_view>

namespace vanto {

// °F.
inline constexpr double kLowestFluidDifferenceF = 1.0;

// The smallest difference in the job's units as the refusal shows it: 1.0 °F,
// 0.56 °C (a difference shown as °C, like the windows' boxes).
double lowestFluidDifference(UnitSystem units);

// Whether a difference (the job's units) is one the coils are rated with:
// more than 0 and at least the smallest, in single precision.
bool fluidDifferenceRated(double difference, UnitSystem units);

// The refusal of a difference (the job's units) the coils are not rated
// with, naming the box by its caption: "Water Temp Diff for Cooling System
// has to be greater than 0" for none or a negative one, "… has to be at
// least 1.0 °F: a smaller difference asks for more fluid than a coil takes"
// for a positive one below the smallest; "" for one that is rated.
// Compared in single precision, as the design holds its values.
std::string fluidDifferenceRefusal(std::string_view caption, double difference, UnitSystem units);

} // namespace vanto
