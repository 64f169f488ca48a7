// The fan coil's and the terminal's values at the points where the engines'
// coil ratings differ (see CoilRatingRules). The hot-water coil of a fan
// coil takes 1.15 of its rated capacity; a terminal's takes 1.03 and reports
// 1.5 times its fluid pressure drop plus 0.08 ft of water per GPM.
#pragma once

#include "engine/core/coil_rules.h"

namespace vanto::engine {

inline constexpr CoilRatingRules kFanCoilRules{
    .heatingCapacityFactor = 1.15,
};

inline constexpr CoilRatingRules kTerminalRules{
    .heatingCapacityFactor = 1.03,
    .heatingPDFactor = 1.5,
    .heatingPDPerGpm = 0.08,
};

} // namespace vanto::engine
