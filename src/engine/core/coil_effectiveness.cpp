// Cross-flow and counter-flow coil effectiveness.
#include "engine/core/coil_effectiveness.h"

#include "common/checked_math.h"

namespace vanto::engine {

double CoilEffectiveness(float rows, double capacityRatio, double ntu) {
    const double c = capacityRatio;
    // A fluid whose capacity rate has no bound (an evaporating refrigerant):
    // both arrangements meet 1 − e^(−NTU).
    if (c == 0.0) return 1.0 - checked::exp(-ntu);
    if (rows <= 2.0f) return checked::div(1.0 - checked::exp(-c * (1.0 - checked::exp(-ntu))), c);
    if (c == 1.0) return checked::div(ntu, 1.0 + ntu);
    const double e = checked::exp(-ntu * (1.0 - c));
    return checked::div(1.0 - e, 1.0 - c * e);
}

} // namespace vanto::engine
