// The coil ratings of the air handler, each on the coil-rating core with the
// air handler's own values. Not built yet: reaching one ends the
// calculation with a message that says so, never with numbers.
#pragma once

#include "airhandler_engine/working_values.h"

namespace vanto::airhandler {

// Chilled-fluid cooling coil on w.coil. Would leave w.cooling and the solved
// flow or rise in w.in.
void RateCoolingCoil(Working& w);

// Hot-water heating coil on the chosen coil. Would leave w.heating and the
// solved flow or drop in w.in.
void HotWaterHeating(Working& w, const HeatingCoilChoice& coil);

} // namespace vanto::airhandler
