// The coil-geometry phase of a fan-coil or terminal calculation: the core's
// geometry of the configured coil at the unit's air flow.
#pragma once

#include "engine/working_values.h"

namespace vanto::engine {

// Rates the air flow w.AirFlowCfm × AirFlowFactor × FpiFactor at the
// design's altitude on the configured coil: w.geometry, whose CFM is the air
// flow rated and written. A zero coil height, length or air flow fails with
// a division by zero.
void CoilGeometryPhase(Working& w);

} // namespace vanto::engine
