// Refusals of a TechData row that cannot serve a fan-coil or terminal
// rating: each names the row's key, what the row lacks and the column as
// the engine state holds it (or "is empty" for a Null), such as "The
// technical data of QNT08 has no circuits for a 3-row cooling coil
// (CircuitsStd = 0)." (kAppError, source "TechData"), where the rating
// would otherwise divide by zero or rate without a word. Each runs where
// the driver has chosen what it checks, before the first use.
#pragma once

#include "engine/engine_state.h"
#include "engine/working_values.h"

namespace vanto::engine {

// The coil's finned height and length (every rating takes the face).
void RequireCoilFace(const Working& w, const EngineState& state);

// A fan coil's catalogue air flow at its speed (the high-static motor's
// columns with that motor) where no fan curve replaces it, and the
// high-speed flow that scales a built-in fan curve to medium or low speed.
void RequireCatalogueAirFlow(const Working& w, const EngineState& state);

// The circuits of the cooling coil as the arrangement chose them.
void RequireCoolingCircuits(const Working& w, const EngineState& state);

// The circuits of the hot-water coil.
void RequireHeatingCircuits(const Working& w, const EngineState& state);

} // namespace vanto::engine
