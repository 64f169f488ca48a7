// The cooling coil's end: the leaving air, fluid side, sensible capacity and
// air pressure drop of a converged wet coil; the dry coil rated by
// effectiveness and NTU; and the dry coil's leaving wet bulb at the entering
// humidity ratio, its total capacity its sensible one.
#include "common/checked_math.h"
#include "common/error.h"
#include "engine/core/coil_air_pressure_drop.h"
#include "engine/core/coil_effectiveness.h"
#include "engine/core/cooling_coil_phases.h"
#include "engine/core/fluid_pressure_drop.h"
#include "engine/core/psychrometrics.h"
#include "engine/core/wet_surface.h"
#include "engine/core/fluid_properties.h"

#include <cmath>

namespace vanto::engine::cooling {
namespace {

using checked::div;
using checked::pow;

constexpr double kAirSpecificHeat = 0.241;     // dry rating, Btu/lb·°F

// The leaving wet bulb must lie 0.1 °F above the entering fluid; the
// capacity is divided by 1.01 until it does.
constexpr double kLeavingWetBulbAboveFluidF = 0.1;
constexpr double kLeavingCapacityDivisor = 1.01;
// Site wet bulb: trial dry bulb and wet bulb 1 °F apart, matched to the
// enthalpy within 0.15 % by steps of −0.15 °F and +0.1 °F.
constexpr double kSiteWetBulbBelowDryBulbF = 1.0;
constexpr double kSiteEnthalpyTolerance = 0.0015;
constexpr double kSiteStepDownF = 0.15;
constexpr double kSiteStepUpF = 0.1;

// Bypass factor 1 / e^(surface × 60 / (14.58 × air resistance × 4.5 × CFM)).
constexpr double kBypassMinutes = 60.0;
constexpr double kBypassDivisor = 14.58;
// Apparatus dew point at site pressure: the sea-level quadratic on the
// enthalpy, less (29.92 − P) × (0.16 + 0.02000001 × h). The quadratic holds
// down to where it meets the sea-level saturation inverse (40.26 °F); below
// it falls away from saturated air (2 °F low at 31 °F, no root at all below
// 9.6 Btu/lb), and the saturation inverse gives the sea-level point.
constexpr double kQuadraticA0 = 10.78;
constexpr double kQuadraticA1 = 0.1885;
constexpr double kQuadraticA2 = 0.0075;
constexpr double kQuadraticLowestEnthalpy = 15.3474;
constexpr double kStandardInHg = 29.92;
constexpr double kSiteDewPointBase = 0.16;
constexpr double kSiteDewPointSlope = 0.02000001;
// Sea level adds 0.25 °F to the leaving dry bulb.
constexpr double kSeaLevelLeavingDryBulbF = 0.25;
// A leaving dry bulb not above the wet bulb is set 0.35 °F above it; a
// sensible capacity above the total is cut to 0.9 of it.
constexpr double kDryBulbAboveWetBulbF = 0.35;
constexpr double kSensibleCap = 0.9;

// Fluid pressure drop: friction per foot a × V^b by tube and fluid, header
// exponent 4.66 (4.16 for glycol in 3/8 in. tubes), cooling friction
// velocity exponent 1.65; the dry rating's friction 1.1 × 0.012065 ×
// V^1.494676, its header exponent 4.16 (4.66 for 0.396 in. tubes), its
// connection loss × 0.8; Darcy turbulent factor 0.0814.
constexpr double kFrictionLargeTube = 0.013502;
constexpr double kFrictionLargeTubeExponent = 1.750513;
constexpr double kFrictionWaterSmallTube = 0.013351;
constexpr double kFrictionWaterSmallTubeExponent = 1.875807;
constexpr double kHeaderExponent = 4.66;
constexpr double kHeaderExponentGlycolSmallTube = 4.16;
constexpr double kCoolingFrictionVelocityExponent = 1.65;
constexpr double kDryFriction = 1.1 * 0.012065;
constexpr double kDryFrictionExponent = 1.494676;
constexpr double kDryHeaderExponent = 4.16;
constexpr double kDryHeaderExponentSmallTube = 4.66;
constexpr double kSmallTubeOD = 0.396;
constexpr double kDryConnectionLossFactor = 0.8;
constexpr double kDarcyTurbulent = 0.0814;

// Dry rating: 4 passes; below 25 °F entering fluid the sensible capacity × 0.935.
constexpr int kLastRatingPass = 3;
constexpr double kColdFluidBelowF = 25.0;
constexpr double kColdFluidFactor = 0.935;
constexpr double kFeetPerInch = 0.0833;
// Dry leaving state: the leaving wet bulb must lie 0.2 °F below the dry
// bulb, which rises by 0.1 °F until it does.
constexpr double kDryBulbAboveLeavingWetBulbF = 0.2;
constexpr double kDryBulbStepF = 0.1;
// A refrigerant coil's temperature stays while its ratio to the mean
// evaporating temperature lies in the band: 0.75 to 1.25 after the wet
// coil's leaving air (for up to 8 rows), 0.9 to 1.1 in the dry rating.
constexpr float kMostRowsMovingEvaporatingTemp = 8.0f;
constexpr double kLeavingEvaporatingBandBottom = 0.75;
constexpr double kLeavingEvaporatingBandTop = 1.25;
constexpr double kDryEvaporatingBandBottom = 0.9;
constexpr double kDryEvaporatingBandTop = 1.1;

double airHeat(const State& s) { return kAirMassPerCfm * kAirSpecificHeat * s.g.StdCFM; }

// The fluid pressure drop at the current flow, velocity and mean temperature.
double fluidPressureDrop(const State& s, bool dryRating) {
    const CoolingCoilInput& in = s.in;
    const bool ethyleneGlycol = in.fluidCode == "EG";
    const double v = s.FluidVelocity;
    const auto frictionFactor = [&] {
        return CalcFrictionFactor(s.tube.ReynoldsNumber, v, s.TubeID, in.coil.TubeCode,
                                  kCoolingFrictionVelocityExponent)
            .FrictionPerFoot;
    };
    FluidPressureDropInput pd;
    if (dryRating) {
        if (ethyleneGlycol) {
            pd.frictionPerFoot = frictionFactor();
            pd.headerExponent = kHeaderExponent;
        } else {
            pd.frictionPerFoot = kDryFriction * pow(v, kDryFrictionExponent);
            pd.headerExponent = s.g.TubeOD == kSmallTubeOD ? kDryHeaderExponentSmallTube : kDryHeaderExponent;
        }
        pd.connectionLossFactor = kDryConnectionLossFactor;
    } else {
        pd.headerExponent = kHeaderExponent;
        if (in.coil.TubeCode == 4)
            pd.frictionPerFoot = ethyleneGlycol ? frictionFactor() : kFrictionLargeTube * pow(v, kFrictionLargeTubeExponent);
        else if (in.fluidCode == "WTR")
            pd.frictionPerFoot = kFrictionWaterSmallTube * pow(v, kFrictionWaterSmallTubeExponent);
        else {
            pd.frictionPerFoot = frictionFactor();
            pd.headerExponent = kHeaderExponentGlycolSmallTube;
        }
        pd.connectionLossFactor = s.rules.coolingConnectionLossFactor;
    }
    pd.headerLossSingle = true;
    pd.circuitLengthFt = s.CircuitLength;
    pd.gpm = s.CoolingFlow;
    pd.circuits = in.circuits;
    pd.connectionIn = in.connectionIn;
    pd.connectionCount = s.g.ConnectionCount;
    pd.meanF = s.MeanFluidTemp;
    pd.fluidCode = in.fluidCode;
    pd.fluidPct = in.fluidPct;
    pd.reynoldsNumber = s.tube.ReynoldsNumber;
    pd.velocityFps = v;
    pd.densityLbFt3 = s.fluid.FluidDensity;
    pd.tubeIdIn = s.TubeID;
    pd.darcyTurbulent = kDarcyTurbulent;
    const double drop = FluidPressureDrop(pd);
    return dryRating ? drop : checked::finite(drop * s.rules.coolingPDFactor);
}

// The fluid side of the rated total capacity: the quantity not given, the
// pressure drop and the leaving fluid.
void fluidSide(State& s) {
    const double capacity = s.TotalCapacity;
    s.solveFlowOrRise(capacity);
    if (s.dtGiven)
        s.FluidVelocity = div(s.CoolingFlow * kCubicFeetPerGallon, kMinutesPerHour * s.FlowArea);
    else
        s.MeanFluidTemp = s.EnteringFluidTemp + s.CoolingDT / 2.0;
    s.CoolingFluidPD = fluidPressureDrop(s, false);
    s.LeavingFluidTemp = s.EnteringFluidTemp + div(capacity, s.CoolingFlow * s.heatPerGpmF());
}

// One rating of the dry coil by effectiveness and NTU at the current film
// coefficient: sensible capacity, leaving air, circuit length and the
// fluid's or refrigerant's pressure drop.
void rateDryPass(State& s, double enteringDifference, double capacityRatio) {
    const CoolingCoilInput& in = s.in;
    const CoilGeometryValues& g = s.g;
    const double rows = in.designRows;
    const double overall = g.AirFilmResistance + g.FinWallResistance + div(g.SurfaceRatio, s.tube.TubeSideCoefficient) +
                           in.airSideFoulingResistance + in.tubeSideFoulingResistance * g.SurfaceRatio;
    const double ntu = div(g.OutsideSurface * rows * s.FaceArea, airHeat(s) * overall);
    s.SensibleCapacity = airHeat(s) * CoilEffectiveness(in.designRows, capacityRatio, ntu) * enteringDifference *
                         s.rules.coolingDrySensibleFactor;
    if (s.EnteringFluidTemp < kColdFluidBelowF) s.SensibleCapacity *= kColdFluidFactor;
    s.LeavingDryBulb = in.tdbF - div(s.SensibleCapacity, airHeat(s));

    const double totalTubes = rows * s.CoilHeight / g.TubeSpacing;
    if (!s.feed) {
        s.LeavingFluidTemp = s.EnteringFluidTemp + div(s.SensibleCapacity, s.CoolingFlow * s.heatPerGpmF());
        s.MeanFluidTemp = (s.EnteringFluidTemp + s.LeavingFluidTemp) / 2.0;
    }
    const double tubesPerCircuit = div(totalTubes, s.CoilCircuits);
    s.CircuitLength = kFeetPerInch * (in.coil.CoilLength * tubesPerCircuit + g.BendAllowance * (tubesPerCircuit - 1.0));
    s.CoolingFluidPD = s.feed ? s.refrigerantPressureDrop(s.SensibleCapacity, 1.0) : fluidPressureDrop(s, true);
}

// The wet bulb of an enthalpy corrected to the site pressure, from its
// sea-level value.
double siteWetBulb(const State& s, double seaLevelWetBulbF, double enthalpy) {
    double t = seaLevelWetBulbF;
    double w = seaLevelWetBulbF - kSiteWetBulbBelowDryBulbF;
    LoopBound bound;
    for (;;) {
        const double h = CalcPsychrometrics(t, w, s.g.BaroPressure).h;
        if (std::fabs(h - enthalpy) <= kSiteEnthalpyTolerance * enthalpy) return w;
        bound.next();
        const double step = h > enthalpy ? -kSiteStepDownF : kSiteStepUpF;
        t += step;
        w += step;
    }
}

} // namespace

Step LeavingAirConditions(State& s) {
    const CoolingCoilInput& in = s.in;
    const double he = s.EnteringEnthalpy;
    const double stdCfm = s.g.StdCFM;
    s.TotalCapacity = s.WorkingCapacity * s.rules.coolingCapacityFactor;
    LoopBound bound;
    for (;;) {
        s.LeavingAirEnthalpy = s.leavingEnthalpyOf(s.TotalCapacity);
        double wetBulb = SaturatedAirTemperature(s.LeavingAirEnthalpy);
        // The site's wet bulb of an enthalpy lies below its sea-level one: a
        // capacity whose sea-level wet bulb already reaches the fluid is cut
        // without it (air that cold, from a capacity far beyond the coil's,
        // lies where the site relations hold no water).
        const bool reachesFluid = !(wetBulb > s.EnteringFluidTemp + kLeavingWetBulbAboveFluidF);
        if (!s.seaLevel && !reachesFluid) wetBulb = siteWetBulb(s, wetBulb, s.LeavingAirEnthalpy);
        s.LeavingWetBulb = wetBulb;
        if (wetBulb > s.EnteringFluidTemp + kLeavingWetBulbAboveFluidF) break;
        bound.next();
        s.TotalCapacity /= kLeavingCapacityDivisor;
    }

    const double bypass = div(1.0, checked::exp(div(s.AvailableSurface * kBypassMinutes,
                                                     kBypassDivisor * s.AirSideResistance * kAirMassPerCfm * stdCfm)));
    const double adpEnthalpy = he - div(he - s.LeavingAirEnthalpy, 1.0 - bypass);
    if (!s.seaLevel) {
        const double seaLevelAdp =
            adpEnthalpy < kQuadraticLowestEnthalpy
                ? SaturatedAirTemperature(adpEnthalpy)
                : (kQuadraticA1 +
                   checked::sqrt(kQuadraticA1 * kQuadraticA1 - 4.0 * kQuadraticA2 * (kQuadraticA0 - adpEnthalpy))) /
                      (2.0 * kQuadraticA2);
        const double adp = seaLevelAdp - (kStandardInHg - BaroPressureInHg(s.g.BaroPressure)) *
                                             (kSiteDewPointBase + kSiteDewPointSlope * adpEnthalpy);
        s.LeavingDryBulb = adp + (in.tdbF - adp) * bypass;
    } else {
        const double adp = SaturatedAirTemperature(adpEnthalpy);
        s.LeavingDryBulb = adp + (in.tdbF - adp) * bypass + kSeaLevelLeavingDryBulbF;
    }

    if (s.feed) {
        s.CoolingFluidPD = s.refrigerantPressureDrop(s.TotalCapacity, kReportedRefrigerantPDFactor);
        // A refrigerant temperature too far from the evaporating temperature
        // its pressure drop gives moves there, and the coil is analysed again
        // from this capacity (the wet-coil analysis counts these passes).
        if (in.designRows <= kMostRowsMovingEvaporatingTemp) {
            const double evaporatingF = s.meanEvaporatingTemp(s.CoolingFluidPD);
            const double ratio = div(s.EnteringFluidTemp, evaporatingF);
            if (ratio > kLeavingEvaporatingBandTop || ratio < kLeavingEvaporatingBandBottom) {
                s.SurfaceIteration = 1;
                s.EnteringFluidTemp = evaporatingF;
                s.WorkingCapacity = s.TotalCapacity;
                return Step::RefrigerantFlow;
            }
        }
    } else {
        fluidSide(s);
    }

    if (s.LeavingDryBulb <= *s.LeavingWetBulb) s.LeavingDryBulb = *s.LeavingWetBulb + kDryBulbAboveWetBulbF;
    s.SensibleCapacity = kSensibleHeatFactor * stdCfm * (in.tdbF - s.LeavingDryBulb);
    if (s.SensibleCapacity > s.TotalCapacity) {
        s.SensibleCapacity = kSensibleCap * s.TotalCapacity;
        s.LeavingDryBulb = in.tdbF - div(s.SensibleCapacity, stdCfm * kSensibleHeatFactor);
    }
    const double shr = div(s.SensibleCapacity, s.TotalCapacity);
    s.CoolingAirPD = WetCoilAirPressureDrop(in.coil.TubeCode, s.g.FaceVelocity, in.coil.FPI, in.designRows, shr,
                                            s.rules.coolingWetAirPDFactors);
    return Step::Done;
}

Step RateDryCoil(State& s) {
    const CoolingCoilInput& in = s.in;
    const CoilGeometryValues& g = s.g;
    double enteringDifference = 0, capacityRatio = 0;
    for (;;) {
        enteringDifference = in.tdbF - s.EnteringFluidTemp;
        // An evaporating refrigerant's capacity rate has no bound.
        capacityRatio = s.feed ? 0.0 : div(airHeat(s), s.CoolingFlow * s.heatPerGpmF());
        rateDryPass(s, enteringDifference, capacityRatio);
        if (s.RatingPass == kLastRatingPass) break;

        // Another pass with the fluid of this one (a refrigerant's flow
        // follows the wet capacity, so its film stays).
        ++s.RatingPass;
        if (s.feed) {
            s.evaluateRefrigerantFlow();
            continue;
        }
        s.solveFlowOrRise(s.SensibleCapacity);
        s.MeanFluidTemp = s.EnteringFluidTemp + s.CoolingDT / 2.0;
        s.evaluateProperties();
        s.evaluateTubeSide();
    }
    if (s.feed) {
        // The refrigerant temperature moves to the evaporating temperature
        // while the two part too far, and the coil rates again at the
        // entering difference it had.
        LoopBound bound;
        for (;;) {
            const double evaporatingF = s.meanEvaporatingTemp(s.CoolingFluidPD);
            const double ratio = div(s.EnteringFluidTemp, evaporatingF);
            if (ratio <= kDryEvaporatingBandTop && ratio >= kDryEvaporatingBandBottom) break;
            bound.next();
            s.EnteringFluidTemp = evaporatingF;
            s.evaluateRefrigerantFlow();
            rateDryPass(s, enteringDifference, capacityRatio);
        }
        s.CoolingFluidPD = s.refrigerantPressureDrop(s.SensibleCapacity, kReportedRefrigerantPDFactor);
    } else {
        s.solveFlowOrRise(s.SensibleCapacity);
        if (s.dtGiven) s.FluidVelocity = div(s.CoolingFlow * kCubicFeetPerGallon, kMinutesPerHour * s.FlowArea);
    }
    s.CoolingAirPD = DryCoilAirPressureDrop(in.coil.TubeCode, g.FaceVelocity, in.coil.FPI, in.designRows);
    return Step::DryLeaving;
}

Step DryLeavingState(State& s) {
    const CoolingCoilInput& in = s.in;
    // The leaving wet bulb of air that keeps the humidity ratio it entered
    // with; air with no enthalpy above 0 has none.
    s.LeavingWetBulb.reset();
    if (s.EnteringEnthalpy > 0) {
        WetBulbAtAltitudeInput air;
        air.BaroPressure = s.g.BaroPressure;
        air.TargetHumidityRatio = s.seaLevel ? s.HumidityRatio : s.SiteHumidityRatio;
        air.StdCFM = s.g.StdCFM;
        air.EnteringEnthalpy = s.EnteringEnthalpy;
        LoopBound bound;
        for (;;) {
            air.LeavingDryBulb = s.LeavingDryBulb;
            air.StartWetBulb = s.LeavingDryBulb - 1.0;
            const WetBulbAtAltitudeResult r = CalcWetBulbAtAltitude(air);
            s.LeavingWetBulb = r.LeavingWetBulb;
            s.LeavingAirEnthalpy = r.LeavingAirEnthalpy;
            if (!(r.LeavingWetBulb > s.LeavingDryBulb - kDryBulbAboveLeavingWetBulbF)) break;
            bound.next();
            s.LeavingDryBulb += kDryBulbStepF;
            // Air so near saturation that it condenses before a dry coil
            // takes any heat from it.
            if (!(s.LeavingDryBulb < in.tdbF))
                throw Error(kAppError, "RateChilledFluidCoil",
                            NoDryCoolingMessage(in.tdbF, in.twbF, s.EnteringFluidTemp, in.units));
            s.SensibleCapacity = s.g.StdCFM * kSensibleHeatFactor * (in.tdbF - s.LeavingDryBulb);
        }
    }
    // No water condenses on a dry coil: all the heat it takes is sensible.
    s.TotalCapacity = s.SensibleCapacity;
    if (s.feed)
        s.CoolingFluidPD = s.refrigerantPressureDrop(s.TotalCapacity, kReportedRefrigerantPDFactor);
    else
        fluidSide(s);
    return Step::Done;
}

} // namespace vanto::engine::cooling
