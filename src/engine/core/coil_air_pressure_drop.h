// Air pressure drop across a plate-fin coil: a per-row drop by tube size at
// the face velocity, scaled by the fin spacing, times the rows. A dry coil
// (the heating coils, a dry cooling coil) takes one fin-spacing rule; a wet
// cooling coil another, and a factor by its sensible heat ratio.
#pragma once

#include <array>

namespace vanto::engine {

// In. of water at faceVelocityFpm: per row 0.0056512 × (v/100)^1.799 for
// 1/2 in. tubes (code 4), 0.003168 × (v/100)^1.7843 for any other code;
// × (FPI × 0.06239 + 0.25374) × rows.
double DryCoilAirPressureDrop(int tubeCode, double faceVelocityFpm, double fpi, double rows);

// In. of water: the same per-row drop × (0.005535 × FPI² + 0.017447 × FPI +
// 0.5117) × rows × the factor of the sensible heat ratio: shrFactors[0] up
// to 0.6, [1] up to 0.7, [2] up to 0.8, [3] above.
double WetCoilAirPressureDrop(int tubeCode, double faceVelocityFpm, double fpi, double rows, double shr,
                              const std::array<double, 4>& shrFactors);

} // namespace vanto::engine
