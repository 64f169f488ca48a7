// The coil ratings not built yet. Reaching one ends the calculation with a
// message that says so, never with numbers.
#include "common/error.h"
#include "engine/core/hot_water_coil.h"
#include "engine/core/steam_coil.h"

namespace vanto::engine {

HotWaterCoilResult RateHotWaterCoil(const HotWaterCoilInput&, const CoilRatingRules&) {
    throw Error(kAppError, "RateHotWaterCoil", "Hot-water coil rating is not available yet");
}

SteamCoilResult RateSteamCoil(const SteamCoilInput&) {
    throw Error(kAppError, "RateSteamCoil", "Steam coil rating is not available yet");
}

} // namespace vanto::engine
