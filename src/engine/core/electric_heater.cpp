// Electric heater output and leaving air.
#include "engine/core/electric_heater.h"

#include "common/checked_math.h"
#include "engine/core/psychrometrics.h"

namespace vanto::engine {
namespace {

// Heater output per kW, Btu/h (the Metric output divides capacities by 3413).
constexpr double kBtuhPerKwHeater = 3412.0;

} // namespace

ElectricHeaterResult RateElectricHeater(double kw, double tdbF, double cfm) {
    ElectricHeaterResult r;
    r.capacityBtuh = checked::finite(kw * kBtuhPerKwHeater);
    r.leavingAirF = checked::finite(tdbF + checked::div(r.capacityBtuh, cfm * kSensibleHeatFactor));
    return r;
}

} // namespace vanto::engine
