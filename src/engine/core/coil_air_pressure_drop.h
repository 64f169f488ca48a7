// Air pressure drop across a dry plate-fin coil: a per-row drop by tube size
// at the face velocity, scaled by the fin spacing, times the rows. The
// heating coils take it as it is; a wet cooling coil scales it further.
#pragma once

namespace vanto::engine {

// In. of water at faceVelocityFpm: per row 0.0056512 × (v/100)^1.799 for
// 1/2 in. tubes (code 4), 0.003168 × (v/100)^1.7843 for any other code;
// × (FPI × 0.06239 + 0.25374) × rows.
double DryCoilAirPressureDrop(int tubeCode, double faceVelocityFpm, double fpi, double rows);

} // namespace vanto::engine
