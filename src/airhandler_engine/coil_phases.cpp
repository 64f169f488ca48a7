// The coil ratings not built yet.
#include "airhandler_engine/coil_phases.h"

#include "common/error.h"

namespace vanto::airhandler {

void RateCoolingCoil(Working&) {
    throw Error(kAppError, "RateCoolingCoil", "Cooling coil rating is not available yet");
}

void HotWaterHeating(Working&, const HeatingCoilChoice&) {
    throw Error(kAppError, "HotWaterHeating", "Hot-water coil rating is not available yet");
}

} // namespace vanto::airhandler
