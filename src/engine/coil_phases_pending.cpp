// The coil ratings not built yet. Reaching one ends the calculation with a
// message that says so, never with numbers.
#include "engine/coil_phases.h"

#include "common/error.h"

namespace vanto::engine {

void RateCoolingCoil(Working&, EngineState&) {
    throw Error(kAppError, "RateCoolingCoil", "Cooling coil rating is not available yet");
}

void HotWaterHeating(Working&, EngineState&) {
    throw Error(kAppError, "HotWaterHeating", "Hot-water coil rating is not available yet");
}

void SteamHeating(Working&, EngineState&) {
    throw Error(kAppError, "SteamHeating", "Steam coil rating is not available yet");
}

} // namespace vanto::engine
