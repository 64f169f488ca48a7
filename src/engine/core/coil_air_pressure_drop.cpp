// Dry coil air pressure drop.
#include "engine/core/coil_air_pressure_drop.h"

#include "common/checked_math.h"

namespace vanto::engine {
namespace {

// Per row, in. of water: a × (face velocity / 100 fpm)^b.
constexpr double kPerRowLargeTube = 0.0056512;  // tube code 4
constexpr double kPerRowLargeTubeExponent = 1.799;
constexpr double kPerRowOtherTube = 0.003168;
constexpr double kPerRowOtherTubeExponent = 1.7843;
// Fin-spacing factor: FPI × slope + intercept.
constexpr double kFinSpacingSlope = 0.06239;
constexpr double kFinSpacingIntercept = 0.25374;

} // namespace

double DryCoilAirPressureDrop(int tubeCode, double faceVelocityFpm, double fpi, double rows) {
    const double v = faceVelocityFpm / 100.0;
    const double perRow = tubeCode == 4 ? kPerRowLargeTube * checked::pow(v, kPerRowLargeTubeExponent)
                                        : kPerRowOtherTube * checked::pow(v, kPerRowOtherTubeExponent);
    return checked::finite(perRow * (fpi * kFinSpacingSlope + kFinSpacingIntercept) * rows);
}

} // namespace vanto::engine
