// Fluid pressure drop shared by the coil ratings.
#include "engine/core/fluid_pressure_drop.h"

#include "common/checked_math.h"
#include "engine/core/fluid_properties.h"

#include <array>

namespace vanto::engine {
namespace {

using checked::div;
using checked::pow;

// Header loss, ft of water: 0.03497 × GPM² / (d^n × circuits^0.4); 0.3 of it for a connection up to 1 in.
constexpr double kHeaderLossFactor = 0.03497;
constexpr double kHeaderCircuitsExponent = 0.4;
constexpr double kSmallConnectionIn = 1.0;
constexpr double kSmallConnectionHeaderShare = 0.3;
// Connection: area 0.785 × d² / 144 ft²; velocity head 0.45 × v² / 64.4 ft of water.
constexpr double kCircleAreaFactor = 0.785;
constexpr double kVelocityHeadFactor = 0.45;
constexpr double kTwoG = 64.4;
// Temperature corrections of the friction and of the connection loss, a0 + a1·t + ... + a4·t⁴.
constexpr std::array<double, 5> kFrictionTempFactor{1.325393, -0.007682487, 4.509911e-05, -1.361434e-07, 1.689011e-10};
constexpr std::array<double, 5> kHeadTempFactor{1.007314, -0.0004507759, 6.611845e-06, -1.905895e-08, 2.941387e-11};
// Propylene glycol: × (1 + a × %) × (b + c × %).
constexpr double kPgFirstSlope = 0.00667;
constexpr double kPgSecondBase = 1.1;
constexpr double kPgSecondSlope = 0.001;
// Another fluid: Darcy friction, laminar 64 / Re up to the edge, else a × (100 / Re)^b;
// tube loss 12 f L ρ V² / (2 g d 144) × 2.307 ft of water per psi; the whole drop × 1.05.
constexpr double kDarcyLaminarTopRe = 3100.0;
constexpr double kDarcyLaminar = 64.0;
constexpr double kDarcyTurbulentExponent = 0.2097;
constexpr double kGravity = 32.2;
constexpr double kFeetOfWaterPerPsi = 2.307;
constexpr double kOtherFluidFactor = 1.05;

double polynomial(const std::array<double, 5>& a, double t) {
    return checked::finite(a[0] + a[1] * t + a[2] * t * t + a[3] * t * t * t + a[4] * t * t * t * t);
}

} // namespace

double FluidPressureDrop(const FluidPressureDropInput& in) {
    const double gpm = in.gpm;
    const double d = in.connectionIn;
    double headerLoss =
        div(kHeaderLossFactor * gpm * gpm, pow(d, in.headerExponent) * pow(in.circuits, kHeaderCircuitsExponent));
    if (in.headerLossSingle) headerLoss = checked::single(headerLoss);
    if (!in.headerLossFewCircuits && (in.circuits == 1.0 || in.circuits == 2.0)) headerLoss = 0;
    const double connectionArea = kCircleAreaFactor * d * d / 144.0;
    const double connectionVelocity =
        div(2.0 * gpm * kCubicFeetPerGallon, kMinutesPerHour * connectionArea * in.connectionCount);
    const double velocityHead = kVelocityHeadFactor * connectionVelocity * connectionVelocity / kTwoG;
    if (d <= kSmallConnectionIn) headerLoss *= kSmallConnectionHeaderShare;
    const double connectionLoss = (headerLoss + velocityHead * in.connectionCount) * in.connectionLossFactor;

    const std::string_view code = in.fluidCode;
    if (code == "WTR" || code == "EG" || code == "PG") {
        double pd = in.frictionPerFoot * in.circuitLengthFt * polynomial(kFrictionTempFactor, in.meanF) +
                    connectionLoss * polynomial(kHeadTempFactor, in.meanF);
        if (code == "PG") pd *= (1.0 + kPgFirstSlope * in.fluidPct) * (kPgSecondBase + kPgSecondSlope * in.fluidPct);
        return checked::finite(pd);
    }
    const double re = in.reynoldsNumber;
    const double friction = re <= kDarcyLaminarTopRe ? div(kDarcyLaminar, re)
                                                     : in.darcyTurbulent * pow(div(100.0, re), kDarcyTurbulentExponent);
    const double tubeLoss = div(12.0 * friction * in.circuitLengthFt * in.densityLbFt3 * in.velocityFps * in.velocityFps,
                                2.0 * kGravity * in.tubeIdIn * 144.0) *
                            kFeetOfWaterPerPsi;
    return checked::finite((tubeLoss + connectionLoss) * kOtherFluidFactor);
}

} // namespace vanto::engine
