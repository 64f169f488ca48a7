// Fluid pressure drop of a water or glycol coil, the part every coil rating
// shares: friction along one circuit and the connection loss (header loss
// and the velocity heads of the connections), each corrected for the mean
// fluid temperature, then the correction of the fluid. How the friction per
// foot is found differs between the coils: the caller brings it. Feet of
// water, ft/s, US gpm, in.
#pragma once

#include <string_view>

namespace vanto::engine {

struct FluidPressureDropInput {
    double frictionPerFoot = 0;       // ft of water per ft of circuit
    double circuitLengthFt = 0;       // one circuit, return bends included
    double gpm = 0;                   // the coil's flow
    double circuits = 0;
    double connectionIn = 0;          // connection (and header) diameter
    int connectionCount = 2;
    double headerExponent = 4.66;     // of the diameter in the header loss
    bool headerLossFewCircuits = false;  // header loss also for 1 or 2 circuits (otherwise none there)
    bool headerLossSingle = false;    // the header loss kept in single precision
    double connectionLossFactor = 1;  // multiplies the connection loss
    double meanF = 0;                 // mean fluid temperature
    std::string_view fluidCode = "WTR";
    double fluidPct = 0;              // glycol concentration, %
    // A fluid code other than "WTR", "EG", "PG" takes Darcy friction from
    // the tube side instead of frictionPerFoot.
    double reynoldsNumber = 0;
    double velocityFps = 0;
    double densityLbFt3 = 0;
    double tubeIdIn = 0;
    double darcyTurbulent = 0;        // a of the turbulent Darcy factor a × (100 / Re)^0.2097
};

// Header loss 0.03497 × GPM² / (d^exponent × circuits^0.4) (none for 1 or 2
// circuits unless asked), 0.3 of it for a
// connection up to 1 in.; velocity head 0.45 × v² / 64.4 of each connection
// (v of twice the flow shared by the connections); both times the factor.
// The drop: friction × length × ft(t) + connection loss × fh(t); water and
// ethylene glycol as it is, propylene glycol × (1 + 0.00667 %)(1.1 + 0.001 %);
// any other code (Darcy friction 64 / Re up to Re 3100, else the turbulent
// factor; × 12 L ρ V² / (2 g d 144) × 2.307, plus the connection loss) × 1.05.
// Faults: a zero connection diameter or circuits divides by zero.
double FluidPressureDrop(const FluidPressureDropInput& in);

} // namespace vanto::engine
