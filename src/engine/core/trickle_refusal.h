// The refusal of a given fluid temperature difference that only a trickle
// below the rules' least flow leaves, as the chilled-fluid and hot-water
// coils word it. It only words the refusal: whether a difference needs a
// trickle, and whether another entering temperature helps, each coil finds.
#pragma once

#include "common/unit_system.h"

#include <string>
#include <string_view>

namespace vanto::engine {

// The words in which the two coils' refusals differ.
struct TrickleWords {
    std::string_view system;      // "Cooling", "Heating"
    std::string_view fluid;       // "fluid", "water"
    std::string_view difference;  // "rise", "drop"
};

// The description: the largest difference that the least flow leaves
// (rounded down to the shown digits, so that entering it rates), the
// entering fluid and air, and what to change, in the job's units: a smaller
// Water Temp Diff where one rates, and temperatureAdvice (such as "a lower
// Entering Fluid Temp for Cooling System") where temperatureHelps.
std::string DifferenceNeedsTrickleMessage(const TrickleWords& words, double enteringFluidF, double tdbF,
                                          double largestDifferenceF, float leastGpm, bool temperatureHelps,
                                          std::string_view temperatureAdvice, UnitSystem units);

} // namespace vanto::engine
