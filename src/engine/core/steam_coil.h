// The steam heating coil: condensing steam at the saturation temperature of
// its pressure on the coil's air side, rated by NTU with a fixed steam-side
// film; the steam's latent heat gives the steam the coil condenses. No fluid
// flow and no fluid pressure drop. English units throughout.
#pragma once

#include "engine/core/coil_geometry.h"

namespace vanto::engine {

struct SteamCoilInput {
    // The coil: its description and its geometry at the air flow. The face
    // area is the geometry's FaceArea as the caller has it (a coil rated
    // before may have cut the height to whole tubes); the steam coil cuts
    // nothing itself.
    CoilDescription coil;
    CoilGeometryValues geometry;
    float rows = 0;

    double steamPsig = 0;             // steam pressure, psi gauge
    double tdbF = 0;                  // entering air dry bulb
};

struct SteamCoilResult {
    double capacityBtuh = 0;
    double leavingAirF = 0;
    float saturationTempF = 0;        // at the steam pressure
    double latentHeatBtuLb = 0;       // at the steam pressure
    double steamLbH = 0;              // steam condensed: capacity / latent heat
    double airPDInWater = 0;
};

// Rates the coil. Faults (a zero air flow, surface or resistance) end it
// through the checked arithmetic.
SteamCoilResult RateSteamCoil(const SteamCoilInput& in);

} // namespace vanto::engine
