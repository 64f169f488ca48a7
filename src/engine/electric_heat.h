// Electric heating: the heater's output and the air it leaves, at the
// standard air flow. No pressure drop of its own.
#pragma once

#include "engine/working_values.h"

namespace vanto::engine {

// HeatingCapacity = ElectricKW × 3412 Btu/h; HeatingLeavingAir = HDBE +
// HeatingCapacity / (1.085 × StdCFM), °F. A zero standard air flow fails with
// a division by zero.
void ElectricHeating(Working& w);

} // namespace vanto::engine
