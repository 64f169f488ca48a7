// Coil geometry of the configured coil at the rated air flow.
#include "engine/geometry_phase.h"

#include "engine/coil_configuration.h"

namespace vanto::engine {

void CoilGeometryPhase(Working& w) {
    CoilAirState air;
    air.CFM = w.AirFlowCfm;
    air.AirFlowFactor = w.AirFlowFactor;
    air.FpiFactor = w.FpiFactor;
    air.Altitude = w.in.altFt;
    w.geometry = CoilGeometry(DescribeCoil(w), air);
}

} // namespace vanto::engine
