// Coil geometry of the configured coil at the rated air flow.
#include "engine/geometry_phase.h"

#include "engine/coil_geometry.h"

namespace vanto::engine {

void CoilGeometryPhase(Working& w) {
    CoilDescription coil;
    coil.TubeCode = w.TubeCode;
    coil.TubeWall = w.TubeWall;
    coil.FinThickness = w.FinThickness;
    coil.FPI = w.tech.FPI;
    coil.CoilHeight = w.tech.CoilHeight;
    coil.CoilLength = w.tech.CoilLength;
    coil.FinMaterial = w.FinMaterial;
    coil.TubeMaterial = w.TubeMaterial;

    CoilAirState air;
    air.CFM = w.in.CFM;
    air.AirFlowFactor = w.AirFlowFactor;
    air.FpiFactor = w.FpiFactor;
    air.Altitude = w.Altitude;

    w.geometry = CoilGeometry(coil, air);
    w.in.CFM = w.geometry.CFM;

    if (w.CoolingFluid == "WTR") w.CoolingFluidPct = 100;
    w.RatingPass = 0;
    w.SurfaceIteration = 0;
    w.DryRetryCount = 0;
    w.DryCoilFlag = 0;
}

} // namespace vanto::engine
