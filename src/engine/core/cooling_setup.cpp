// The cooling coil up to its hand-off: the entering air's state and the
// early dry tests, the first capacity estimate, and the chilled-fluid
// set-up with the tube steps that every new pass re-enters (a refrigerant
// coil's steps stand in cooling_refrigerant.cpp).
#include "common/checked_math.h"
#include "common/error.h"
#include "engine/core/cooling_coil_phases.h"
#include "engine/core/psychrometrics.h"

#include <cmath>
#include <string>

namespace vanto::engine::cooling {
namespace {

// The coil is dry from the start with an entering wet bulb at or below 0 °F,
// entering fluid at or below 10 °F, or entering air below 25 °F.
constexpr double kDryWetBulbF = 0.0;
constexpr double kDryFluidF = kDryCoilFluidF;
constexpr double kDryAirBelowF = 25.0;

// Sea-level entering air: dry-air enthalpy (a + b × (t − 50)) × t, vapour
// enthalpy 0.444 t + 1061 per lb of water; vapour pressure W × 29.92 /
// (0.622 + W) in. Hg; dew point c0 + c1·x + c2·x², x = ln(100 p).
constexpr double kDryAirHeat = 0.2402;
constexpr double kDryAirHeatSlope = 1.4e-06;
constexpr double kDryAirHeatBaseF = 50.0;
constexpr double kVapourHeatPerF = 0.444;
constexpr double kVapourHeat = 1061.0;
constexpr double kSeaLevelInHg = 29.92;
constexpr double kMolarRatio = 0.622;
constexpr double kDewPoint[3]{-25.07032, 14.90605, 1.670684};
// The early dew-point test applies to dew points up to this.
constexpr double kEarlyDewPointTopF = 55.0;

// First estimate: the leaving air's wet bulb, c0 + c1·h + c2·h² + c3·h³,
// must reach the entering fluid + 4 °F; each pass takes 0.9 of the capacity.
constexpr double kEstimateWetBulb[4]{5.067928, 2.784329, -0.03075813, 0.0001450519};
constexpr double kEstimateWetBulbAboveFluidF = 4.0;
constexpr double kEstimateReduction = 0.9;
// The seed of a rating again from the air: this share of the heat that
// cooling the air to the fluid's temperature would take.
constexpr double kSeedShareOfAirToFluid = 0.5;

// Glycol derates of the estimate.
constexpr double kEthyleneGlycolDerate = 0.87;
constexpr double kPropyleneGlycolDerate = 0.75;
// With the flow given the first mean fluid temperature is the entering + 5 °F.
constexpr double kFirstMeanAboveEnteringF = 5.0;
// The leaving fluid less 2 °F may not lie above the entering wet bulb; each
// pass takes 0.98 of the capacity.
constexpr double kLeavingFluidMarginF = 2.0;
constexpr double kLeavingFluidReduction = 0.98;

// Entering air whose humidity ratio is 0 or less holds less than no water:
// no air is in that state. Its wet bulb lies below the lowest one of its dry
// bulb, which the search finds within this.
constexpr double kLowestWetBulbToleranceF = 1e-4;

// Humidity ratio at sea level from the air's enthalpy: its dry air's heat
// taken out, over the vapour's heat per lb of water.
double seaLevelHumidityRatio(double tdbF, double enthalpy) {
    const double dryAir = (kDryAirHeat + kDryAirHeatSlope * (tdbF - kDryAirHeatBaseF)) * tdbF;
    const double vapour = kVapourHeatPerF * tdbF + kVapourHeat;
    return checked::div(enthalpy - dryAir, vapour);
}

// Humidity ratio of entering air as the rating takes it: at sea level from
// the saturation fit of its wet bulb, away from it by the moist-air
// relations at the site pressure.
double enteringHumidityRatio(const State& s, double tdbF, double twbF) {
    return s.seaLevel ? seaLevelHumidityRatio(tdbF, SaturatedAirEnthalpy(twbF))
                      : CalcMoistAirState(tdbF, twbF, s.g.BaroPressure).W;
}

// Refuses entering air drier than dry air, naming it and the lowest wet
// bulb of its dry bulb (where the humidity ratio, rising with the wet bulb,
// passes 0).
void requireAirThatExists(const State& s) {
    const double tdbF = s.in.tdbF, twbF = s.in.twbF;
    if (enteringHumidityRatio(s, tdbF, twbF) > 0) return;
    double below = twbF, above = tdbF;
    if (!(enteringHumidityRatio(s, tdbF, above) > 0)) below = above;
    while (above - below > kLowestWetBulbToleranceF) {
        const double middle = 0.5 * (below + above);
        (enteringHumidityRatio(s, tdbF, middle) > 0 ? above : below) = middle;
    }
    throw Error(kAppError, "RateChilledFluidCoil", NoSuchEnteringAirMessage(tdbF, twbF, above, s.in.units));
}

} // namespace

Step EnteringAirState(State& s) {
    const CoolingCoilInput& in = s.in;
    requireAirThatExists(s);
    if (in.twbF <= kDryWetBulbF || in.ewtF <= kDryFluidF || in.tdbF < kDryAirBelowF) s.DryCoil = true;
    if (!s.seaLevel) {
        const PsychrometricState air = CalcPsychrometrics(in.tdbF, in.twbF, s.g.BaroPressure);
        s.EnteringEnthalpy = air.h;
        s.DewPoint = air.tdew;
        s.DewPointEnthalpy = air.hdew;
        s.SiteHumidityRatio = air.W;
    } else {
        s.EnteringEnthalpy = SaturatedAirEnthalpy(in.twbF);
        s.HumidityRatio = seaLevelHumidityRatio(in.tdbF, s.EnteringEnthalpy);
        const double vapourInHg = checked::div(s.HumidityRatio * kSeaLevelInHg, kMolarRatio + s.HumidityRatio);
        const double x = checked::log(100.0 * vapourInHg);
        s.DewPoint = kDewPoint[0] + kDewPoint[1] * x + kDewPoint[2] * x * x;
        s.DewPointEnthalpy = SaturatedAirEnthalpy(s.DewPoint);
        if (s.rules.coolingEarlyDewPointTest && s.DewPoint <= kEarlyDewPointTopF && s.DewPoint <= in.ewtF)
            s.DryCoil = true;
    }
    s.RatingPass = 0;
    return Step::FirstEstimate;
}

Step FirstCapacityEstimate(State& s) {
    const Step next = s.feed ? Step::RefrigerantSetup : Step::FluidSetup;
    s.WorkingCapacity = s.in.firstEstimateBtuh;
    if (s.seedFromAir) {
        s.WorkingCapacity = kSeedShareOfAirToFluid * kSensibleHeatFactor * s.g.StdCFM * (s.in.tdbF - s.in.ewtF);
        // The leaving wet bulb matters to a coil that may run wet only.
        if (s.dryByDewPoint()) return next;
    }
    if (s.DryCoil) return next;
    LoopBound bound;
    for (;;) {
        s.LeavingEnthalpy = s.leavingEnthalpyOf(s.WorkingCapacity);
        const double h = s.LeavingEnthalpy;
        const auto& c = kEstimateWetBulb;
        const double wetBulb = c[0] + c[1] * h + c[2] * h * h + c[3] * h * h * h;
        if (!(wetBulb < s.in.ewtF + kEstimateWetBulbAboveFluidF)) break;
        bound.next();
        s.WorkingCapacity *= kEstimateReduction;
    }
    return next;
}

Step ChilledFluidSetup(State& s) {
    const CoolingCoilInput& in = s.in;
    s.MeanFluidTemp = in.ewtF + (s.dtGiven ? s.CoolingDT / 2.0 : kFirstMeanAboveEnteringF);
    s.evaluateProperties();
    if (in.fluidCode == "EG")
        s.WorkingCapacity *= kEthyleneGlycolDerate;
    else if (in.fluidCode == "PG")
        s.WorkingCapacity *= kPropyleneGlycolDerate;

    LoopBound bound;
    for (;;) {
        s.solveFlowOrRise(s.WorkingCapacity);
        s.SurfaceIteration = 0;
        // Again with the properties at the mean of the rise just found.
        s.MeanFluidTemp = in.ewtF + s.CoolingDT / 2.0;
        s.evaluateProperties();
        s.solveFlowOrRise(s.WorkingCapacity);
        if (!((in.ewtF + s.CoolingDT) - kLeavingFluidMarginF > in.twbF)) break;
        // The leaving fluid bounds a coil that may run wet only; and a given
        // rise keeps its leaving fluid whatever the capacity, so no lowering
        // can pass the check: such a coil is rated seeded from the air, as it is.
        if (s.seedFromAir && (s.dtGiven || s.dryByDewPoint())) break;
        if (s.dtGiven) throw ReseedFromAir{};
        bound.next();
        s.WorkingCapacity *= kLeavingFluidReduction;
    }
    return Step::TubeSetup;
}

Step TubeSetup(State& s) {
    const CoolingCoilInput& in = s.in;
    s.TubeID = s.g.TubeOD - 2.0 * in.coil.TubeWall;
    s.WorkingLeavingFluidTemp = in.ewtF + s.CoolingDT;
    // The coil's height is whole tubes, for the rest of the rating.
    const double tubesPerRow = std::floor(checked::div(s.CoilHeight, s.g.TubeSpacing));
    s.CoilHeight = checked::single(tubesPerRow * s.g.TubeSpacing);
    s.FaceArea = static_cast<double>(s.CoilHeight) * in.coil.CoilLength / 144.0;
    return Step::TubeSide;
}

Step TubeSide(State& s) {
    const CoolingCoilInput& in = s.in;
    s.MeanFluidTemp = in.ewtF + s.CoolingDT / 2.0;
    s.evaluateTubeSide();
    if (s.DewPoint <= in.ewtF) s.DryCoil = true;
    return s.DryCoil ? Step::RateDry : Step::WetAnalysis;
}

} // namespace vanto::engine::cooling
