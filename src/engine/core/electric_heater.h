// An electric heater in the air stream: its output and the air it leaves.
// No pressure drop of its own. The caller chooses the air flow the heater
// warms (the fan-coil and terminal engine its standard air flow).
#pragma once

namespace vanto::engine {

struct ElectricHeaterResult {
    double capacityBtuh = 0;  // kW × 3412
    double leavingAirF = 0;   // tdbF + capacity / (1.085 × cfm)
};

// Heater of kw at cfm with entering air tdbF. A zero air flow fails with a
// division by zero.
ElectricHeaterResult RateElectricHeater(double kw, double tdbF, double cfm);

} // namespace vanto::engine
