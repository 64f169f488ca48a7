// Dry and wet coil air pressure drops.
#include "engine/core/coil_air_pressure_drop.h"

#include "common/checked_math.h"

namespace vanto::engine {
namespace {

// Per row, in. of water: a × (face velocity / 100 fpm)^b.
constexpr double kPerRowLargeTube = 0.0056512;  // tube code 4
constexpr double kPerRowLargeTubeExponent = 1.799;
constexpr double kPerRowOtherTube = 0.003168;
constexpr double kPerRowOtherTubeExponent = 1.7843;
// Dry fin-spacing factor: FPI × slope + intercept.
constexpr double kFinSpacingSlope = 0.06239;
constexpr double kFinSpacingIntercept = 0.25374;
// Wet fin-spacing factor: a2 × FPI² + a1 × FPI + a0.
constexpr double kWetFinSpacing[3]{0.5117, 0.017447, 0.005535};
// Sensible heat ratios that end the bands of the wet factors.
constexpr double kShrBandTops[3]{0.6, 0.7, 0.8};

double perRow(int tubeCode, double faceVelocityFpm) {
    const double v = faceVelocityFpm / 100.0;
    return tubeCode == 4 ? kPerRowLargeTube * checked::pow(v, kPerRowLargeTubeExponent)
                         : kPerRowOtherTube * checked::pow(v, kPerRowOtherTubeExponent);
}

} // namespace

double DryCoilAirPressureDrop(int tubeCode, double faceVelocityFpm, double fpi, double rows) {
    return checked::finite(perRow(tubeCode, faceVelocityFpm) * (fpi * kFinSpacingSlope + kFinSpacingIntercept) * rows);
}

double WetCoilAirPressureDrop(int tubeCode, double faceVelocityFpm, double fpi, double rows, double shr,
                              const std::array<double, 4>& shrFactors) {
    std::size_t band = 0;
    while (band < 3 && shr > kShrBandTops[band]) ++band;
    const double finSpacing = kWetFinSpacing[2] * fpi * fpi + kWetFinSpacing[1] * fpi + kWetFinSpacing[0];
    return checked::finite(perRow(tubeCode, faceVelocityFpm) * finSpacing * rows * shrFactors[band]);
}

} // namespace vanto::engine
