// The cooling coil's end: the leaving air, fluid side, sensible capacity and
// air pressure drop of a matched wet coil, its sensible heat taken from the
// analysis's split into a dry and a wet part (a refrigerant coil's from the
// shares of its surface) and held to what the coil takes dry; the dry coil rated by effectiveness and NTU until its passes settle
// (and a one-pass test of whether it takes at least a given heat); and the
// dry coil's leaving wet bulb at the entering humidity ratio, its total
// capacity its sensible one. Where a rule limits a result (the leaving wet
// bulb above the fluid, the dry leaving air off saturation) the result is the
// one at the limit, solved, so that it moves continuously with the inputs.
#include "common/checked_math.h"
#include "common/error.h"
#include "engine/core/bracketed_root.h"
#include "engine/core/coil_air_pressure_drop.h"
#include "engine/core/coil_effectiveness.h"
#include "engine/core/cooling_coil_phases.h"
#include "engine/core/fluid_pressure_drop.h"
#include "engine/core/psychrometrics.h"
#include "engine/core/wet_surface.h"
#include "engine/core/fluid_properties.h"

#include <algorithm>
#include <cmath>

namespace vanto::engine::cooling {
namespace {

using checked::div;
using checked::pow;

constexpr double kAirSpecificHeat = 0.241;     // dry rating, Btu/lb·°F

// The leaving wet bulb must lie 0.1 °F above the entering fluid; a capacity
// that would take it lower is cut to the one that leaves it there, within
// this share of the capacity.
constexpr double kLeavingWetBulbAboveFluidF = 0.1;
constexpr double kCapacityTolerance = 1e-10;
// Site wet bulb: of air whose dry bulb lies 1 °F above it, bracketed by
// steps of 1 °F from the sea-level wet bulb and solved within this.
constexpr double kSiteDryBulbAboveWetBulbF = 1.0;
constexpr double kSiteBracketStepF = 1.0;
constexpr double kSiteWetBulbToleranceF = 1e-9;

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
// The leaving dry bulb lies at least 0.35 °F above the wet bulb; the
// sensible capacity is at most the total.
constexpr double kDryBulbAboveWetBulbF = 0.35;

// Fluid pressure drop: friction per foot a × V^b by tube and fluid, header
// exponent 4.66 (4.16 for glycol in 3/8 in. tubes), cooling friction
// velocity exponent 1.65; Darcy turbulent factor 0.0814.
constexpr double kFrictionLargeTube = 0.013502;
constexpr double kFrictionLargeTubeExponent = 1.750513;
constexpr double kFrictionWaterSmallTube = 0.013351;
constexpr double kFrictionWaterSmallTubeExponent = 1.875807;
constexpr double kHeaderExponent = 4.66;
constexpr double kHeaderExponentGlycolSmallTube = 4.16;
constexpr double kCoolingFrictionVelocityExponent = 1.65;
constexpr double kDarcyTurbulent = 0.0814;

// Dry rating: passes until the sensible capacity changes by less than this
// share (the properties, single precision, settle on their last bit: a pass
// may change it by about 1e-9), at most kDryRatingPasses.
constexpr double kDryRatingTolerance = 1e-8;
constexpr int kDryRatingPasses = 100;
// Dry heat transfer with fluid entering below 25 °F: × 0.935 at 15 °F and
// below, evenly between.
constexpr double kColdFluidBelowF = 25.0;
constexpr double kColdestFluidF = 15.0;
constexpr double kColdFluidFactor = 0.935;
// Dry leaving state: the leaving wet bulb must lie 0.2 °F below the dry
// bulb; the dry bulb rises to where it does, found within this.
constexpr double kDryBulbAboveLeavingWetBulbF = 0.2;
constexpr double kDryBulbToleranceF = 1e-9;
// A refrigerant coil's temperature stays in the dry rating while its ratio
// to the mean evaporating temperature lies between 0.9 and 1.1.
constexpr double kDryEvaporatingBandBottom = 0.9;
constexpr double kDryEvaporatingBandTop = 1.1;

double airHeat(const State& s) { return kAirMassPerCfm * kAirSpecificHeat * s.g.StdCFM; }

// The fluid pressure drop at the current flow, velocity and mean temperature.
double fluidPressureDrop(const State& s) {
    const CoolingCoilInput& in = s.in;
    const bool ethyleneGlycol = in.fluidCode == "EG";
    const double v = s.FluidVelocity;
    const auto frictionFactor = [&] {
        return CalcFrictionFactor(s.tube.ReynoldsNumber, v, s.TubeID, in.coil.TubeCode,
                                  kCoolingFrictionVelocityExponent)
            .FrictionPerFoot;
    };
    FluidPressureDropInput pd;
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
    return checked::finite(FluidPressureDrop(pd) * s.rules.coolingPDFactor);
}

// The fluid side of the rated total capacity, the fluid carrying
// heatPerGpmF (Btu/h per GPM and °F): the quantity not given, the pressure
// drop and the leaving fluid.
void fluidSide(State& s, double heatPerGpmF) {
    const double capacity = s.TotalCapacity;
    if (s.dtGiven) s.CoolingDT = s.in.dtF;
    s.solveFlowOrRise(capacity, heatPerGpmF);
    if (s.dtGiven) s.FluidVelocity = div(s.CoolingFlow * kCubicFeetPerGallon, kMinutesPerHour * s.FlowArea);
    s.MeanFluidTemp = s.EnteringFluidTemp + s.CoolingDT / 2.0;
    s.CoolingFluidPD = fluidPressureDrop(s);
    s.LeavingFluidTemp = s.EnteringFluidTemp + div(capacity, s.CoolingFlow * heatPerGpmF);
}

// One rating of the dry coil by effectiveness and NTU at the current film
// coefficient: sensible capacity and leaving air, and a refrigerant's
// pressure drop, which moves its evaporating temperature (a fluid's follows
// once the passes settle).
void rateDryPass(State& s, double enteringDifference, double capacityRatio) {
    const CoolingCoilInput& in = s.in;
    const CoilGeometryValues& g = s.g;
    const double rows = in.designRows;
    const double overall = g.AirFilmResistance + g.FinWallResistance + div(g.SurfaceRatio, s.tube.TubeSideCoefficient) +
                           in.airSideFoulingResistance + in.tubeSideFoulingResistance * g.SurfaceRatio;
    const double ntu = div(g.OutsideSurface * rows * s.FaceArea, airHeat(s) * overall);
    s.SensibleCapacity = airHeat(s) * CoilEffectiveness(in.designRows, capacityRatio, ntu) * enteringDifference *
                         s.rules.coolingDrySensibleFactor;
    s.SensibleCapacity *= ColdFluidDryFactor(s.EnteringFluidTemp);
    s.LeavingDryBulb = in.tdbF - div(s.SensibleCapacity, airHeat(s));
    if (s.feed) s.CoolingFluidPD = s.refrigerantPressureDrop(s.SensibleCapacity, 1.0);
}

// The wet bulb of an enthalpy at the site pressure: the wet bulb of air 1 °F
// above it whose enthalpy that is, from its sea-level value.
double siteWetBulb(const State& s, double seaLevelWetBulbF, double enthalpy) {
    const auto excess = [&](double w) {
        return CalcMoistAirState(w + kSiteDryBulbAboveWetBulbF, w, s.g.BaroPressure).h - enthalpy;
    };
    double a = seaLevelWetBulbF - kSiteDryBulbAboveWetBulbF, fa = excess(a);
    double b = a, fb = fa;
    const double step = fa > 0 ? -kSiteBracketStepF : kSiteBracketStepF;
    LoopBound bound;
    while ((fb > 0) == (fa > 0) && fb != 0) {
        bound.next();
        a = b;
        fa = fb;
        b += step;
        fb = excess(b);
    }
    return BracketedRoot(excess, a, fa, b, fb, kSiteWetBulbToleranceF, 0.0);
}

// The wet bulb the leaving air's enthalpy gives (at the site pressure away
// from sea level), and whether it lies above the fluid as it must: at the
// site the lower of its sea-level and site wet bulbs must (and air whose
// sea-level wet bulb already reaches the fluid is not taken to the site
// relations, where air that cold may hold no water).
struct LeavingWetBulb {
    double wetBulbF;
    double margin;  // of the wet bulb the rule reads over the fluid's limit
};
LeavingWetBulb leavingWetBulbOf(const State& s, double enthalpy) {
    const double limit = s.EnteringFluidTemp + kLeavingWetBulbAboveFluidF;
    const double seaLevel = SaturatedAirTemperature(enthalpy);
    if (s.seaLevel || !(seaLevel > limit)) return {seaLevel, seaLevel - limit};
    const double site = siteWetBulb(s, seaLevel, enthalpy);
    return {site, std::fmin(seaLevel, site) - limit};
}

// The apparatus dew point of an air enthalpy: at sea level the saturation
// fit; at the site the sea-level quadratic (its saturation inverse below
// where the two meet) less the site's pressure correction.
double apparatusDewPointF(const State& s, double adpEnthalpy) {
    if (s.seaLevel) return SaturatedAirTemperature(adpEnthalpy);
    const double seaLevelAdp =
        adpEnthalpy < kQuadraticLowestEnthalpy
            ? SaturatedAirTemperature(adpEnthalpy)
            : (kQuadraticA1 +
               checked::sqrt(kQuadraticA1 * kQuadraticA1 - 4.0 * kQuadraticA2 * (kQuadraticA0 - adpEnthalpy))) /
                  (2.0 * kQuadraticA2);
    return seaLevelAdp - (kStandardInHg - BaroPressureInHg(s.g.BaroPressure)) *
                             (kSiteDewPointBase + kSiteDewPointSlope * adpEnthalpy);
}

// The leaving dry bulb of the matched coil as its analysis splits it, at the
// rated total (whose enthalpy drop the two parts share as at the match):
// dryShare of the drop taken by the dry inlet part, wetShare of the surface
// wet. The dry inlet part takes its share all as sensible heat (1.085 Btu/h
// per CFM and °F), so the air reaches the wet part at the entering humidity
// ratio and that much cooler; the wet part moves it along its condition line
// toward its apparatus dew point by its own bypass factor, 1 / e^(wet surface
// × 60 / (14.58 × air resistance × 4.5 × CFM)); sea level adds 0.25 °F over
// the wet part's share. A fully wet coil's wet part is the whole coil from
// the entering air: the bypass-factor method over the whole coil. The
// apparatus dew point's enthalpy is read apparatusRaise higher than the
// total gives it.
double bypassLeavingDryBulb(const State& s, double dryShare, double wetShare, double apparatusRaise = 0.0) {
    const double dryDrop = dryShare * (s.EnteringEnthalpy - s.LeavingAirEnthalpy);
    const double boundaryEnthalpy = s.EnteringEnthalpy - dryDrop;
    const double boundaryDryBulbF = s.in.tdbF - dryDrop * kAirMassPerCfm / kSensibleHeatFactor;
    const double transferUnits = div(wetShare * s.AvailableSurface * kBypassMinutes,
                                     kBypassDivisor * s.AirSideResistance * kAirMassPerCfm * s.g.StdCFM);
    const double bypass = std::exp(-transferUnits);
    const double adpEnthalpy =
        boundaryEnthalpy - div(boundaryEnthalpy - s.LeavingAirEnthalpy, -std::expm1(-transferUnits)) +
        apparatusRaise;
    const double adp = apparatusDewPointF(s, adpEnthalpy);
    const double seaLevelAdd = s.seaLevel ? kSeaLevelLeavingDryBulbF * (1.0 - dryShare) : 0.0;
    return adp + (boundaryDryBulbF - adp) * bypass + seaLevelAdd;
}

// The same, where the wet part takes at most its heat as sensible heat (air
// is not wetted on its way through a condensing coil). A coil that barely
// condenses leaves its air as its dry part does, so that the sensible heat
// passes continuously from the dry rating's into condensation.
double splitLeavingDryBulb(const State& s, double dryShare, double wetShare, double apparatusRaise = 0.0) {
    const double dryDrop = dryShare * (s.EnteringEnthalpy - s.LeavingAirEnthalpy);
    const double boundaryEnthalpy = s.EnteringEnthalpy - dryDrop;
    const double boundaryDryBulbF = s.in.tdbF - dryDrop * kAirMassPerCfm / kSensibleHeatFactor;
    const double allSensibleF =
        boundaryDryBulbF - (boundaryEnthalpy - s.LeavingAirEnthalpy) * kAirMassPerCfm / kSensibleHeatFactor;
    return std::fmax(bypassLeavingDryBulb(s, dryShare, wetShare, apparatusRaise), allSensibleF);
}

// How much higher a refrigerant coil reads the whole coil wet's apparatus
// dew point enthalpy than its matched total gives it: the share of the
// surface relation's shortfall at the dew point (DewPointSurfaceShortfall)
// that the nearly wet band has moved into that total, the whole of it on a
// wholly wet coil. High up the relation lies tenths of a Btu/lb below the
// air's dew-point enthalpy, and over the band the total of a nearly
// isothermal refrigerant coil can climb faster than the entering air's
// enthalpy: an apparatus read from the total alone then falls as the air
// gets wetter, and the wet share's sensible heat rises (by up to 1 % at
// 7 500 ft). Read back by that shortfall, the apparatus rises with the air.
// Nothing where the relation reads above the dew point: the reading never
// gains sensible heat by it.
double wholeCoilApparatusRaise(const State& s) {
    const double bandShare = std::clamp(1.0 - s.DryShare / kNearlyWetDryShare, 0.0, 1.0);
    // Outside the band there is nothing to read back: no surface to solve.
    if (bandShare == 0.0) return 0.0;
    return bandShare * std::fmax(0.0, DewPointSurfaceShortfall(s));
}

// The wet coil's air pressure drop at its sensible heat ratio.
void wetAirPressureDrop(State& s) {
    const double shr = div(s.SensibleCapacity, s.TotalCapacity);
    s.CoolingAirPD = WetCoilAirPressureDrop(s.in.coil.TubeCode, s.g.FaceVelocity, s.in.coil.FPI, s.in.designRows, shr,
                                            s.rules.coolingWetAirPDFactors);
}

} // namespace

double ColdFluidDryFactor(double enteringFluidF) {
    if (!(enteringFluidF < kColdFluidBelowF)) return 1.0;
    const double depth = std::min(1.0, (kColdFluidBelowF - enteringFluidF) / (kColdFluidBelowF - kColdestFluidF));
    return 1.0 - depth * (1.0 - kColdFluidFactor);
}

void LeavingAirConditions(State& s) {
    const CoolingCoilInput& in = s.in;
    const double stdCfm = s.g.StdCFM;
    s.TotalCapacity = s.WorkingCapacity * s.rules.coolingCapacityFactor;
    s.CapacityLimited = false;
    // No fluid leaves a coil warmer than its air enters: a capacity factor
    // that would carry a given flow's fluid above the air is held there.
    if (!s.feed && !s.dtGiven) {
        const double mostBtuh = s.CoolingFlow * s.heatPerGpmF() * (in.tdbF - s.EnteringFluidTemp);
        if (s.TotalCapacity > mostBtuh) {
            s.TotalCapacity = mostBtuh;
            s.CapacityLimited = true;
        }
    }
    // The leaving air's wet bulb lies above the fluid: a capacity that would
    // take it lower is cut to the one that leaves it there.
    LeavingWetBulb leaving = leavingWetBulbOf(s, s.leavingEnthalpyOf(s.TotalCapacity));
    if (!(leaving.margin > 0)) {
        const auto margin = [&](double q) { return leavingWetBulbOf(s, s.leavingEnthalpyOf(q)).margin; };
        const double atNone = margin(0.0);
        if (!(atNone > 0)) throw Error(kAppError, "RateChilledFluidCoil", std::string(kNotConvergedMessage));
        s.TotalCapacity = BracketedRoot(margin, 0.0, atNone, s.TotalCapacity, leaving.margin,
                                        kCapacityTolerance * s.TotalCapacity, 0.0);
        leaving = leavingWetBulbOf(s, s.leavingEnthalpyOf(s.TotalCapacity));
        s.CapacityLimited = true;
    }
    s.LeavingAirEnthalpy = s.leavingEnthalpyOf(s.TotalCapacity);
    s.LeavingWetBulb = leaving.wetBulbF;
    // A refrigerant coil's air leaves as the whole coil wet would leave it
    // (its surface shares may set its sensible heat afterwards:
    // SensibleBySurfaceShares).
    s.LeavingDryBulb = s.feed ? splitLeavingDryBulb(s, 0.0, 1.0, wholeCoilApparatusRaise(s))
                              : splitLeavingDryBulb(s, s.DryShare, s.WetShare);

    if (s.feed)
        s.CoolingFluidPD = s.refrigerantPressureDrop(s.TotalCapacity, kReportedRefrigerantPDFactor);
    else
        fluidSide(s, s.heatPerGpmF());

    // The least wet bulb a refrigerant coil's is held off lies no higher
    // than its leaving air's own: read only where that one holds it.
    double leastWetBulbF = *s.LeavingWetBulb;
    if (s.feed && s.LeavingDryBulb < leastWetBulbF + kDryBulbAboveWetBulbF)
        leastWetBulbF = LeastLeavingWetBulb(s, s.TotalCapacity);
    s.LeavingDryBulb = std::fmax(s.LeavingDryBulb, leastWetBulbF + kDryBulbAboveWetBulbF);
    s.SensibleCapacity = kSensibleHeatFactor * stdCfm * (in.tdbF - s.LeavingDryBulb);
    if (s.SensibleCapacity > s.TotalCapacity) {
        s.SensibleCapacity = s.TotalCapacity;
        s.LeavingDryBulb = in.tdbF - div(s.SensibleCapacity, stdCfm * kSensibleHeatFactor);
    }
    wetAirPressureDrop(s);
}

double LeastLeavingWetBulb(const State& s, double totalBtuh) {
    const double enthalpy = s.leavingEnthalpyOf(totalBtuh);
    const double own = leavingWetBulbOf(s, enthalpy).wetBulbF;
    const double bandShare = std::clamp(1.0 - s.DryShare / kNearlyWetDryShare, 0.0, 1.0);
    if (bandShare == 1.0) return own;
    const double readDown = (1.0 - bandShare) * std::fmax(0.0, DewPointSurfaceShortfall(s));
    if (!(readDown > 0)) return own;
    // Never so low that the dry bulb would fall below the air's own wet bulb.
    return std::fmax(leavingWetBulbOf(s, enthalpy - readDown).wetBulbF, own - kDryBulbAboveWetBulbF);
}

void SensibleAtTotal(State& s, double totalBtuh) {
    s.SensibleCapacity *= div(totalBtuh, s.TotalCapacity);
    s.LeavingDryBulb = s.in.tdbF - div(s.SensibleCapacity, s.g.StdCFM * kSensibleHeatFactor);
}

void HoldSensibleToDry(State& s, double drySensibleBtuh, double dryLeavingDryBulbF) {
    if (!(s.SensibleCapacity > drySensibleBtuh) && !(s.LeavingDryBulb < dryLeavingDryBulbF)) return;
    s.SensibleCapacity = std::fmin(s.SensibleCapacity, drySensibleBtuh);
    s.LeavingDryBulb = std::fmax(s.LeavingDryBulb, dryLeavingDryBulbF);
    wetAirPressureDrop(s);
}

bool SensibleBySurfaceShares(State& s, double drySensibleBtuh, double dryLeavingDryBulbF, double leastWetBulbF) {
    const double lowestF = leastWetBulbF + kDryBulbAboveWetBulbF;
    const double bypassF = bypassLeavingDryBulb(s, 0.0, 1.0, wholeCoilApparatusRaise(s));
    bool held = !(bypassF > lowestF);
    const double wholeCoilF = std::fmax(bypassF, lowestF);
    const double wetSensible =
        std::fmin(kSensibleHeatFactor * s.g.StdCFM * (s.in.tdbF - wholeCoilF), drySensibleBtuh);
    const double wetLeavingDryBulbF = std::fmax(wholeCoilF, dryLeavingDryBulbF);
    s.SensibleCapacity = drySensibleBtuh + s.WetShare * (wetSensible - drySensibleBtuh);
    s.LeavingDryBulb = dryLeavingDryBulbF + s.WetShare * (wetLeavingDryBulbF - dryLeavingDryBulbF);
    if (s.LeavingDryBulb < lowestF) {
        held = true;
        s.LeavingDryBulb = lowestF;
        s.SensibleCapacity =
            std::fmin(s.SensibleCapacity, kSensibleHeatFactor * s.g.StdCFM * (s.in.tdbF - s.LeavingDryBulb));
    }
    wetAirPressureDrop(s);
    return held;
}

double DryCapacityBound(const State& s) {
    const CoolingCoilInput& in = s.in;
    const CoilGeometryValues& g = s.g;
    const double outside = g.AirFilmResistance + g.FinWallResistance + in.airSideFoulingResistance;
    const double ntu = div(g.OutsideSurface * in.designRows * s.FaceArea, airHeat(s) * outside);
    // The dry rating moves a refrigerant to its mean evaporating temperature,
    // which lies no lower than the suction.
    const double coldestF = s.feed ? std::fmin(in.ewtF, s.feed->suctionF) : in.ewtF;
    return airHeat(s) * (1.0 - checked::exp(-ntu)) * (in.tdbF - coldestF) * s.rules.coolingDrySensibleFactor;
}

double LeavingWetBulbAt(const State& s, double totalBtuh) {
    return leavingWetBulbOf(s, s.leavingEnthalpyOf(totalBtuh)).wetBulbF;
}

void WetLeavingAtTotal(State& s, double totalBtuh, double heatPerGpmF) {
    s.TotalCapacity = totalBtuh;
    s.LeavingAirEnthalpy = s.leavingEnthalpyOf(totalBtuh);
    s.LeavingWetBulb = leavingWetBulbOf(s, s.LeavingAirEnthalpy).wetBulbF;
    if (s.feed)
        s.CoolingFluidPD = s.refrigerantPressureDrop(totalBtuh, kReportedRefrigerantPDFactor);
    else
        fluidSide(s, heatPerGpmF);
}

namespace {

// The dry coil's passes at the current refrigerant temperature until its
// sensible capacity settles: each at the flow, properties and film the
// previous one left (a refrigerant's film from the capacity it rated).
void rateDryPasses(State& s, double enteringDifference) {
    double previous = -1.0;
    for (int pass = 1;; ++pass) {
        double capacityRatio = 0.0;  // an evaporating refrigerant's capacity rate has no bound
        if (!s.feed) {
            s.evaluateTubeSide();
            capacityRatio = div(airHeat(s), s.CoolingFlow * s.heatPerGpmF());
        }
        rateDryPass(s, enteringDifference, capacityRatio);
        if (std::fabs(s.SensibleCapacity - previous) <= kDryRatingTolerance * std::fabs(s.SensibleCapacity) ||
            pass == kDryRatingPasses)
            break;
        previous = s.SensibleCapacity;
        if (s.feed) {
            s.evaluateRefrigerantFlow(s.SensibleCapacity);
            continue;
        }
        s.solveFlowOrRise(s.SensibleCapacity);
        s.MeanFluidTemp = s.EnteringFluidTemp + s.CoolingDT / 2.0;
        s.evaluateProperties();
    }
}

// The dry coil's leaving air keeps the humidity ratio it entered with; it
// must leave 0.2 °F from saturation, its dry bulb raised to where it does
// (and the sensible capacity taken from that dry bulb). Air with no
// enthalpy above 0 has no leaving wet bulb.
void dryLeavingState(State& s) {
    const CoolingCoilInput& in = s.in;
    s.LeavingWetBulb.reset();
    if (!(s.EnteringEnthalpy > 0)) return;
    WetBulbAtAltitudeInput air;
    air.BaroPressure = s.g.BaroPressure;
    air.TargetHumidityRatio = s.seaLevel ? s.HumidityRatio : s.SiteHumidityRatio;
    air.StdCFM = s.g.StdCFM;
    air.EnteringEnthalpy = s.EnteringEnthalpy;
    const auto leavingAt = [&](double dryBulbF) {
        air.LeavingDryBulb = dryBulbF;
        air.StartWetBulb = dryBulbF - 1.0;
        return CalcWetBulbAtAltitude(air);
    };
    // The wet bulb's excess over the dry bulb less 0.2 °F; it falls as the
    // dry bulb rises at a constant humidity ratio.
    const auto excess = [&](double dryBulbF) {
        return leavingAt(dryBulbF).LeavingWetBulb - (dryBulbF - kDryBulbAboveLeavingWetBulbF);
    };
    const double ratedExcess = excess(s.LeavingDryBulb);
    if (ratedExcess > 0) {
        // Air so near saturation that it condenses before a dry coil takes
        // any heat from it.
        const double atEntering = excess(in.tdbF);
        if (!(atEntering < 0))
            throw Error(kAppError, "RateChilledFluidCoil",
                        NoDryCoolingMessage(in.tdbF, in.twbF, in.units));
        s.LeavingDryBulb =
            BracketedRoot(excess, s.LeavingDryBulb, ratedExcess, in.tdbF, atEntering, kDryBulbToleranceF, 0.0);
        s.SensibleCapacity = s.g.StdCFM * kSensibleHeatFactor * (in.tdbF - s.LeavingDryBulb);
    }
    const WetBulbAtAltitudeResult r = leavingAt(s.LeavingDryBulb);
    s.LeavingWetBulb = r.LeavingWetBulb;
    s.LeavingAirEnthalpy = r.LeavingAirEnthalpy;
}

} // namespace

void RateDrySensible(State& s) {
    const CoolingCoilInput& in = s.in;
    // The passes start from the seed's flow where the rise is given, from
    // the given flow's film otherwise; they end where the two agree.
    if (s.feed) {
        s.evaluateRefrigerantFlow(SeedCapacity(s));
    } else if (s.dtGiven) {
        s.CoolingDT = in.dtF;
        s.MeanFluidTemp = s.EnteringFluidTemp + s.CoolingDT / 2.0;
        s.evaluateProperties();
        s.CoolingFlow = div(SeedCapacity(s), s.heatPerGpmF() * s.CoolingDT);
    } else {
        s.MeanFluidTemp = s.EnteringFluidTemp + kFirstMeanAboveEnteringF;
        s.evaluateProperties();
    }
    const double enteringDifference = in.tdbF - s.EnteringFluidTemp;
    rateDryPasses(s, enteringDifference);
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
            rateDryPass(s, enteringDifference, 0.0);
        }
    }
}

bool DrySensibleAtLeast(State& s, double sensibleBtuh, double gpm, double fluidHeatPerGpmF) {
    const double enteringDifference = s.in.tdbF - s.EnteringFluidTemp;
    if (s.feed) {
        s.evaluateRefrigerantFlow(sensibleBtuh);
        rateDryPass(s, enteringDifference, 0.0);
        // The refrigerant's temperature may move to its mean evaporating
        // temperature, which lies no lower than the suction.
        const double coldest = ColdFluidDryFactor(s.feed->suctionF) / ColdFluidDryFactor(s.EnteringFluidTemp);
        return !(s.SensibleCapacity * std::fmin(1.0, coldest) < sensibleBtuh);
    }
    s.CoolingFlow = gpm;
    s.MeanFluidTemp = s.EnteringFluidTemp + div(sensibleBtuh, 2.0 * gpm * fluidHeatPerGpmF);
    s.evaluateProperties();
    s.evaluateTubeSide();
    rateDryPass(s, enteringDifference, div(airHeat(s), gpm * s.heatPerGpmF()));
    return !(s.SensibleCapacity < sensibleBtuh);
}

double DryCoilWetShare(const State& s) {
    const CoolingCoilInput& in = s.in;
    const CoilGeometryValues& g = s.g;
    const double fluidF = in.ewtF;
    if (!(s.DewPoint > fluidF)) return 0.0;
    if (!(in.tdbF > fluidF)) return 1.0;
    const double airSide = g.AirFilmResistance + in.airSideFoulingResistance;
    const double overall = airSide + g.FinWallResistance + div(g.SurfaceRatio, s.tube.TubeSideCoefficient) +
                           in.tubeSideFoulingResistance * g.SurfaceRatio;
    const double ntu = div(g.OutsideSurface * in.designRows * s.FaceArea, airHeat(s) * overall);
    // The surface's share of the air-to-refrigerant difference at any point.
    const double surfaceShare = div(overall - airSide, overall);
    const double dryLength =
        div(checked::log(div(surfaceShare * (in.tdbF - fluidF), s.DewPoint - fluidF)), ntu);
    return std::clamp(1.0 - dryLength, 0.0, 1.0);
}

void RateDryCoil(State& s) {
    RateDrySensible(s);
    CompleteDryCoil(s);
}

void CompleteDryCoil(State& s) {
    const CoolingCoilInput& in = s.in;
    const CoilGeometryValues& g = s.g;
    s.CoolingAirPD = DryCoilAirPressureDrop(in.coil.TubeCode, g.FaceVelocity, in.coil.FPI, in.designRows);

    dryLeavingState(s);
    // No water condenses on a dry coil: all the heat it takes is sensible.
    s.TotalCapacity = s.SensibleCapacity;
    if (s.feed)
        s.CoolingFluidPD = s.refrigerantPressureDrop(s.TotalCapacity, kReportedRefrigerantPDFactor);
    else
        fluidSide(s, s.heatPerGpmF());
}

} // namespace vanto::engine::cooling
