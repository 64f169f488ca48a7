// The coil-geometry phase of a fan-coil or terminal calculation: feeds the
// coil-rating core's geometry from the configured coil and the air flow,
// and resets the counters the coil ratings start from.
#pragma once

#include "engine/working_values.h"

namespace vanto::engine {

// Rates the air flow w.in.CFM × AirFlowFactor × FpiFactor (written back into
// w.in.CFM) at w.Altitude on the configured coil: w.geometry. Also sets the
// cooling concentration to 100 for water and RatingPass, SurfaceIteration,
// DryRetryCount and DryCoilFlag to 0. A zero coil height, length or air flow
// fails with a division by zero.
void CoilGeometryPhase(Working& w);

} // namespace vanto::engine
