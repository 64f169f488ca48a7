// Electric heating at the standard air flow.
#include "engine/electric_heat.h"

#include "common/checked_math.h"

namespace vanto::engine {
namespace {

// Heater output per kW, Btu/h (the Metric output divides capacities by 3413).
constexpr double kBtuhPerKwHeater = 3412.0;
// Sensible heat of standard air, Btu/h per CFM·°F.
constexpr double kSensibleHeatFactor = 1.085;

} // namespace

void ElectricHeating(Working& w) {
    w.HeatingCapacity = checked::finite(w.ElectricKW * kBtuhPerKwHeater);
    w.HeatingLeavingAir =
        checked::finite(w.in.HDBE + checked::div(w.HeatingCapacity, w.geometry.StdCFM * kSensibleHeatFactor));
}

} // namespace vanto::engine
