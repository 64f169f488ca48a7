// The fan coil's and the terminal's values at the points where the engines'
// coil ratings differ (see CoilRatingRules). The hot-water coil of a fan
// coil takes 1.15 of its rated capacity; a terminal's takes 1.03 and reports
// 1.5 times its fluid pressure drop plus 0.08 ft of water per GPM. A fan
// coil's cooling coil takes the defaults: the early dew-point test, no
// factor on capacities and pressure drops, wet air pressure-drop factors 1,
// 0.9, 0.85 and 0.82; a refrigerant coil reports 0.95 of its converged
// capacity; the low-profile series reports 0.92 of its converged
// chilled-fluid capacity and 0.95 of a refrigerant coil's reported one.
// Both hold a given flow's seeded drop where the set-up's mean fluid
// temperature would fall below the entering air, and rate a given drop at no
// less than 0.05 GPM, the least flow their windows show as more than "0.0";
// a fan coil rates a given cooling rise at no less than it too.
#pragma once

#include "engine/core/coil_rules.h"

namespace vanto::engine {

// The least flow a given fluid temperature difference is rated at, GPM: a
// heating drop, and a fan coil's cooling rise.
inline constexpr float kLeastSolvedGpm = 0.05f;

inline constexpr CoilRatingRules kFanCoilRules{
    .heatingCapacityFactor = 1.15,
    .heatingSeedMeanAtLeastAir = true,
    .heatingLeastSolvedGpm = kLeastSolvedGpm,
    .coolingLeastSolvedGpm = kLeastSolvedGpm,
};

inline constexpr double kLowProfileCoolingFactor = 0.92;      // series ZND, chilled fluid
inline constexpr double kRefrigerantCoolingFactor = 0.95;     // every refrigerant coil
inline constexpr double kLowProfileRefrigerantFactor = 0.95;  // series ZND, on top of it

inline constexpr CoilRatingRules kTerminalRules{
    .heatingCapacityFactor = 1.03,
    .heatingSeedMeanAtLeastAir = true,
    .heatingLeastSolvedGpm = kLeastSolvedGpm,
    .heatingPDFactor = 1.5,
    .heatingPDPerGpm = 0.08,
};

} // namespace vanto::engine
