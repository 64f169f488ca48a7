// Inside film coefficient and friction of water and glycol in the coil
// tubes. Viscosity arrives in cP and is turned into lb/ft·h with 2.42.
#include "engine/core/tube_side.h"

#include "common/checked_math.h"
#include "common/error.h"

#include <algorithm>
#include <array>
#include <string>

namespace vanto::engine {
namespace {

constexpr double kLbPerFtHourPerCentipoise = 2.42;
constexpr double kFlowAreaPerSquareInch = 0.00545;  // ft² per in.² of diameter squared, per circuit

// Water: h = 150 × (1 + 0.011 t) × V^0.8 / d^0.2.
constexpr double kWaterFilm = 150.0;
constexpr double kWaterFilmPerDegree = 0.011;
constexpr double kWaterVelocityExponent = 0.8;
constexpr double kWaterDiameterExponent = 0.2;

// Colburn j, tube codes 3 and 4: laminar a·(100/Re)^b up to the first band
// edge, the transition polynomial up to the second, turbulent a·(100/Re)^b
// above. The transition polynomial starts 3.5 % below the laminar fit at the
// first edge; until it passes the laminar fit (Re about 2320) the laminar fit
// stands, so that j × Re, and the film, never falls as the flow rises.
constexpr double kColburnLaminarTopRe = 2250.0;
constexpr double kColburnTransitionTopRe = 6000.0;
constexpr double kColburnLaminar = 0.011285;
constexpr double kColburnLaminarExponent = 0.36353;
// Transition: c1·Re − c2·log10(Re) − c3·Re² + c4·Re³ − c5·Re⁴.
constexpr std::array<double, 5> kColburnTransition{6.526e-06, 0.001412, 1.645e-09, 1.823e-13, 7.321e-18};
constexpr double kColburnTurbulent = 0.01435;
constexpr double kColburnTurbulentExponent = 0.28317;

// Glycol film: j / (Pr^0.66667 × 0.99) × G × cp; ethylene glycol (and any
// code that is neither water nor propylene glycol) × 1.05.
constexpr double kPrandtlExponent = 0.66667;
constexpr double kColburnDivisor = 0.99;
constexpr double kEthyleneGlycolFilmFactor = 1.05;

// Friction factor, tube codes other than 5: a·(1000/Re)^b, laminar fit up to
// and including the band edge, turbulent above.
constexpr double kFrictionLaminarTopRe = 2150.0;
constexpr double kFrictionLaminar = 0.02789;
constexpr double kFrictionLaminarExponent = 0.86344;
constexpr double kFrictionTurbulent = 0.01632;
constexpr double kFrictionTurbulentExponent = 0.1635;
// Loss per foot: 1.01 × f × V^n / (1.34 × d × 0.98).
constexpr double kFrictionLossFactor = 1.01;
constexpr double kFrictionLossDivisor = 1.34;
constexpr double kFrictionLossDiameterFactor = 0.98;
constexpr int kTubeCodeWithOwnFrictionBands = 5;

[[noreturn]] void raiseNoCorrelation(const char* source, int tubeCode) {
    throw Error(kAppError, source, "No correlation for tube code " + std::to_string(tubeCode));
}

double laminarColburn(double Re) {
    return kColburnLaminar * checked::pow(checked::div(100.0, Re), kColburnLaminarExponent);
}

} // namespace

double CalcColburnFactor(double reynoldsNumber, int tubeCode) {
    if (tubeCode != 3 && tubeCode != 4) raiseNoCorrelation("CalcTubeSideCoefficient", tubeCode);
    const double Re = reynoldsNumber;
    if (Re <= kColburnLaminarTopRe) return laminarColburn(Re);
    if (Re <= kColburnTransitionTopRe) {
        const auto& c = kColburnTransition;
        const double transition = checked::finite(c[0] * Re - c[1] * checked::log10(Re) - c[2] * Re * Re +
                                                  c[3] * Re * Re * Re - c[4] * Re * Re * Re * Re);
        return std::max(transition, laminarColburn(Re));
    }
    return kColburnTurbulent * checked::pow(checked::div(100.0, Re), kColburnTurbulentExponent);
}

TubeSideValues CalcTubeSideCoefficient(const TubeSideInput& in) {
    using checked::div;
    using checked::pow;
    TubeSideValues r;
    const double cp = in.Fluid.FluidCp;
    const double density = in.Fluid.FluidDensity;
    const double conductivity = in.Fluid.FluidConductivity;
    const double viscosity = in.Fluid.FluidViscosity;

    r.FlowArea = checked::finite(kFlowAreaPerSquareInch * in.TubeID * in.TubeID * in.CoilCircuits);
    r.FluidVelocity = div(in.GPM * kCubicFeetPerGallon, 60.0 * r.FlowArea);
    r.TubeSideCoefficient = div(kWaterFilm * (1.0 + kWaterFilmPerDegree * in.MeanFluidTemp) *
                                    pow(r.FluidVelocity, kWaterVelocityExponent),
                                pow(in.TubeID, kWaterDiameterExponent));
    r.PrandtlNumber = div(cp * viscosity * kLbPerFtHourPerCentipoise, conductivity);
    r.ReynoldsNumber = div(density * r.FluidVelocity * in.TubeID * 3600.0, viscosity * kLbPerFtHourPerCentipoise * 12.0);
    if (in.FluidCode == "WTR") return r;

    r.MassVelocity = div(in.GPM * kCubicFeetPerGallon * density * 60.0, r.FlowArea);
    r.ColburnFactor = CalcColburnFactor(r.ReynoldsNumber, in.TubeCode);
    r.TubeSideCoefficient = checked::finite(
        div(r.ColburnFactor, pow(r.PrandtlNumber, kPrandtlExponent) * kColburnDivisor) * r.MassVelocity * cp);
    if (in.FluidCode != "PG") r.TubeSideCoefficient = checked::finite(r.TubeSideCoefficient * kEthyleneGlycolFilmFactor);
    return r;
}

FrictionValues CalcFrictionFactor(double reynoldsNumber, double fluidVelocity, double tubeId, int tubeCode,
                                  double velocityExponent) {
    if (tubeCode == kTubeCodeWithOwnFrictionBands) raiseNoCorrelation("CalcFrictionFactor", tubeCode);
    FrictionValues r;
    const double ratio = checked::div(1000.0, reynoldsNumber);
    r.FrictionFactor = reynoldsNumber <= kFrictionLaminarTopRe
                           ? kFrictionLaminar * checked::pow(ratio, kFrictionLaminarExponent)
                           : kFrictionTurbulent * checked::pow(ratio, kFrictionTurbulentExponent);
    r.FrictionPerFoot = checked::div(kFrictionLossFactor * r.FrictionFactor * checked::pow(fluidVelocity, velocityExponent),
                                     kFrictionLossDivisor * tubeId * kFrictionLossDiameterFactor);
    return r;
}

} // namespace vanto::engine
