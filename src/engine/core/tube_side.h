// Tube side of a water or glycol coil: tube velocity, Reynolds and Prandtl
// numbers and the inside film coefficient; and the friction factor with the
// friction loss per foot of circuit. Tube diameters in inches, flow in US
// gpm, velocity in ft/s, coefficients in Btu/h·ft²·°F, friction loss in ft of
// water per ft. The fluid properties are those of SetFluidProperties at the
// same mean temperature and concentration.
#pragma once

#include "engine/core/fluid_properties.h"

#include <string>

namespace vanto::engine {

struct TubeSideInput {
    double GPM = 0;               // fluid flow of the coil, US gpm
    float CoilCircuits = 0;       // circuits of the coil being rated
    double TubeID = 0;            // in.
    int TubeCode = 0;             // 3 or 4 select the glycol correlation
    double MeanFluidTemp = 0;     // °F
    std::string FluidCode;        // "WTR", "PG"; any other code is rated as ethylene glycol
    FluidProperties Fluid;        // at MeanFluidTemp
};

struct TubeSideValues {
    double FlowArea = 0;             // inside flow area of all circuits, ft²
    double FluidVelocity = 0;        // ft/s
    double TubeSideCoefficient = 0;  // Btu/h·ft²·°F
    double PrandtlNumber = 0;
    double ReynoldsNumber = 0;
    double MassVelocity = 0;         // lb/h·ft²; glycols only, 0 for water
    double ColburnFactor = 0;        // glycols only, 0 for water
};

// Water takes 150 (1 + 0.011 t) V^0.8 / d^0.2 whatever the Reynolds number;
// a glycol takes the Colburn coefficient, × 1.05 unless it is "PG".
// Faults: zero circuits, diameter or viscosity divides by zero; a negative
// flow has no film coefficient (Invalid procedure call). A glycol on a tube
// code other than 3 or 4 raises kAppError (no correlation for it here).
TubeSideValues CalcTubeSideCoefficient(const TubeSideInput& in);

// Colburn j by Reynolds number for tube codes 3 and 4: Re ≤ 2250 laminar fit,
// 2250 < Re ≤ 6000 transition polynomial, Re > 6000 turbulent fit. Other
// tube codes raise kAppError.
double CalcColburnFactor(double reynoldsNumber, int tubeCode);

struct FrictionValues {
    double FrictionFactor = 0;
    double FrictionPerFoot = 0;   // ft of water per ft of circuit
};

// Friction factor by Reynolds number (≤ 2150 laminar fit, above it the
// turbulent fit) and the loss per foot at fluidVelocity (ft/s) raised to
// velocityExponent (1.65 cooling coil, 1.85 heating coil). Tube code 5 has
// bands of its own that are not built: it raises kAppError.
FrictionValues CalcFrictionFactor(double reynoldsNumber, double fluidVelocity, double tubeId, int tubeCode,
                                  double velocityExponent);

} // namespace vanto::engine
