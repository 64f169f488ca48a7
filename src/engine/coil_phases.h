// The coil ratings the driver hands a design to once the air side is known.
// Each works on the calculation's working values (English units) and leaves
// its results there for the result output; each fails by raising.
#pragma once

#include "engine/engine_state.h"
#include "engine/working_values.h"

namespace vanto::engine {

// Chilled-fluid ("CW") or refrigerant ("DX") cooling coil: entering air,
// first estimate, refrigerant sets, fluid set-up, wet-coil analysis and
// surface convergence, leaving air (dry coils through the dry-coil rating).
// Leaves TotalCapacity, SensibleCapacity, the leaving air and fluid, the
// fluid flow or rise, CoolingFluidPD and CoolingAirPD.
void RateCoolingCoil(Working& w, EngineState& state);

// Hot-water heating coil, entered with HeatingLoadEstimate set for a
// terminal. Leaves HeatingCapacity, HeatingLeavingAir, the solved HGPM or
// HDT, HeatingFluidPD and CoolingAirPD.
void HotWaterHeating(Working& w, EngineState& state);

// Steam heating coil (fan coils). Leaves HeatingCapacity, HeatingLeavingAir,
// SteamLatentHeat, CoolingAirPD and state.SteamSatTemp.
void SteamHeating(Working& w, EngineState& state);

} // namespace vanto::engine
