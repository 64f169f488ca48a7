// One pass of the wet-coil analysis (a dry inlet part up to where the
// surface reaches the dew point, and the wet rest, by the enthalpy-potential
// method) and the correction of the capacity from the outside surface the
// pass requires against the surface the coil has.
#include "common/checked_math.h"
#include "engine/core/cooling_coil_phases.h"
#include "engine/core/psychrometrics.h"
#include "engine/core/wet_surface.h"

#include <cmath>

namespace vanto::engine::cooling {
namespace {

using checked::div;

// Specific heat of moist air in the enthalpy potential, Btu/lb·°F.
constexpr double kAirSpecificHeat = 0.243;

// Wet-fin correction above 30 °F entering fluid: factor (a0 + a1·t + a2·t²)
// / 0.243 at the mean surface temperature, resistance − 3.2e-05 × factor /
// air-side resistance. At or below 30 °F the surface is solved throughout.
constexpr double kWetFinTopOfSolvedFluidF = 30.0;
constexpr double kWetFin[3]{0.466207, -0.00749106, 0.000184283};
constexpr double kWetFinResistance = -3.2e-05;
// Newton starts 5 °F above the fluid.
constexpr double kSurfaceStartAboveFluidF = 5.0;
// A boundary at or below the dew-point enthalpy moves 0.5 Btu/lb above it.
constexpr double kBoundaryAboveDewPoint = 0.5;
// Reductions of the capacity while a surface lies above its air.
constexpr double kSurfaceReduction = 0.9;

// Dry retry: up to 5 raises for 3 rows or fewer, 100 otherwise, of 5 % each.
constexpr int kDryRetriesFewRows = 5;
constexpr float kFewRows = 3.0f;
constexpr int kDryRetries = 100;
constexpr double kDryRetryRaise = 1.05;

// Surface convergence: within 0.75 % of the available surface; a
// proportional step of more than 25 % of its result is limited to 10 %; the
// secant steps end after the fourth; a negative result falls back to 0.7 or
// 0.8 of the previous capacity.
constexpr double kFeetPerInch = 0.0833;
constexpr double kConvergedShare = 0.0075;
constexpr double kLargestStepShare = 0.25;
constexpr double kLimitedRise = 1.1;
constexpr double kLimitedFall = 0.9;
constexpr int kLastSecantStep = 4;
constexpr double kFallbackAfterLastStep = 0.7;
constexpr double kFallbackAfterSecant = 0.8;
// A leaving fluid above the entering air is set this far below it, + 0.15 °F
// per row above 4 (less below).
constexpr double kLeavingFluidBelowAirF = 15.0;
constexpr double kLeavingFluidPerRowF = 0.15;
constexpr float kLeavingFluidRowsBase = 4.0f;
// A pass whose fluid would leave above the entering air restarts from this
// share of the way from the entering fluid to the air.
constexpr double kHalfwayToAir = 0.5;
// A refrigerant coil's pressure drop, psi, before it takes another circuit.
constexpr double kMostRefrigerantPDPsi = 10.0;

double surfaceEnthalpy(const State& s, double startF, double fluidF, double airEnthalpy) {
    WetSurfaceInput w;
    w.startF = startF;
    w.fluidF = fluidF;
    w.airEnthalpy = airEnthalpy;
    w.ratio = s.WetPotentialRatio;
    w.altitudeFt = s.in.altitudeFt;
    w.baroPsia = s.g.BaroPressure;
    return SolveWetSurface(w);
}

// Log-mean of two end differences.
double logMean(double a, double b) { return div(a - b, checked::log(div(a, b))); }

// The coil gives up its wet part: dry from here.
Step rateDry(State& s) {
    s.DryRetryCount = 0;
    s.DryCoil = true;
    return Step::RateDry;
}

// No wet part: raise the capacity and try another pass, a few times.
Step dryRetry(State& s) {
    const bool exhausted = (s.DryRetryCount > kDryRetriesFewRows && s.in.designRows <= kFewRows) ||
                           s.DryRetryCount > kDryRetries;
    if (exhausted) return rateDry(s);
    ++s.DryRetryCount;
    s.WorkingCapacity *= kDryRetryRaise;
    s.solveFlowOrRise(s.WorkingCapacity);
    s.WorkingLeavingFluidTemp = s.EnteringFluidTemp + s.CoolingDT;
    if (s.WorkingLeavingFluidTemp > s.in.tdbF) return rateDry(s);
    return Step::TubeSide;
}

Step partlyDry(State& s, double fluidRiseRatio) {
    const CoolingCoilInput& in = s.in;
    // No fluid leaves a coil warmer than its air enters (the dry part's
    // log-mean would have none): such a pass, from a first estimate the coil
    // cannot reach, starts again with the fluid leaving halfway between its
    // entering temperature and the air's, and the capacity that takes.
    if (!(in.tdbF > s.WorkingLeavingFluidTemp)) {
        s.WorkingLeavingFluidTemp = s.EnteringFluidTemp + kHalfwayToAir * (in.tdbF - s.EnteringFluidTemp);
        s.WorkingCapacity = s.CoolingFlow * s.heatPerGpmF() * (s.WorkingLeavingFluidTemp - s.EnteringFluidTemp);
        s.LeavingEnthalpy = s.leavingEnthalpyOf(s.WorkingCapacity);
        s.solveFlowOrRise(s.WorkingCapacity);
        return Step::TubeSide;
    }
    const double he = s.EnteringEnthalpy;
    const double stdCfm = s.g.StdCFM;
    const double dryPartCapacity = stdCfm * kAirMassPerCfm * (he - s.BoundaryEnthalpy);
    double boundaryAirF = in.tdbF - div(dryPartCapacity, kAirSpecificHeat * stdCfm * kAirMassPerCfm);
    const double boundaryFluidF = s.WorkingLeavingFluidTemp - fluidRiseRatio * (he - s.BoundaryEnthalpy);
    if (boundaryAirF <= boundaryFluidF) boundaryAirF = boundaryFluidF + 1.0;
    const double dryLmtd = logMean(in.tdbF - s.WorkingLeavingFluidTemp, boundaryAirF - boundaryFluidF);
    const double drySurface =
        div(dryPartCapacity * (s.InsideResistance + s.AirSideResistance + s.g.FinWallResistance), dryLmtd);
    const double wetPartCapacity = s.WorkingCapacity - dryPartCapacity;
    // A refrigerant coil is dry at once; a chilled-fluid coil retries.
    if (wetPartCapacity <= 0) return s.feed ? rateDry(s) : dryRetry(s);

    // The air-leaving end.
    double leavingSurfaceEnthalpy = 0;
    if (!s.seaLevel || s.EnteringFluidTemp <= kWetFinTopOfSolvedFluidF) {
        leavingSurfaceEnthalpy = surfaceEnthalpy(s, s.EnteringFluidTemp + kSurfaceStartAboveFluidF,
                                                 s.EnteringFluidTemp, s.LeavingEnthalpy);
    } else {
        s.LeavingSurfaceTemp =
            SurfaceTemperatureAtSeaLevel(s.WetPotentialRatio, s.EnteringFluidTemp, s.LeavingEnthalpy);
        leavingSurfaceEnthalpy = SaturatedAirEnthalpy(s.LeavingSurfaceTemp);
        if (s.LeavingEnthalpy - leavingSurfaceEnthalpy <= 0)
            leavingSurfaceEnthalpy = surfaceEnthalpy(s, s.LeavingSurfaceTemp, s.EnteringFluidTemp, s.LeavingEnthalpy);
    }
    LoopBound bound;
    for (;;) {
        if (s.BoundaryEnthalpy <= s.DewPointEnthalpy) s.BoundaryEnthalpy = s.DewPointEnthalpy + kBoundaryAboveDewPoint;
        if (s.LeavingEnthalpy > leavingSurfaceEnthalpy) break;
        bound.next();
        s.WorkingCapacity *= kSurfaceReduction;
        s.LeavingEnthalpy = s.leavingEnthalpyOf(s.WorkingCapacity);
        leavingSurfaceEnthalpy = surfaceEnthalpy(s, s.LeavingSurfaceTemp, s.EnteringFluidTemp, s.LeavingEnthalpy);
    }
    const double wetLmed =
        logMean(s.BoundaryEnthalpy - s.DewPointEnthalpy, s.LeavingEnthalpy - leavingSurfaceEnthalpy);
    const double wetSurface = div(kAirSpecificHeat * s.AirSideResistance * wetPartCapacity, wetLmed);
    s.RequiredSurface = wetSurface + drySurface;
    return Step::SurfaceConvergence;
}

Step fullyWet(State& s) {
    const double he = s.EnteringEnthalpy;
    const double wetPartCapacity = s.WorkingCapacity;
    double enteringSurfaceEnthalpy = 0, leavingSurfaceEnthalpy = 0;
    bool surfaceAboveAir = false;
    if (!s.seaLevel || s.EnteringFluidTemp <= kWetFinTopOfSolvedFluidF) {
        enteringSurfaceEnthalpy = surfaceEnthalpy(s, s.WorkingLeavingFluidTemp + kSurfaceStartAboveFluidF,
                                                  s.WorkingLeavingFluidTemp, he);
        leavingSurfaceEnthalpy = surfaceEnthalpy(s, s.EnteringFluidTemp + kSurfaceStartAboveFluidF,
                                                 s.EnteringFluidTemp, s.LeavingEnthalpy);
        surfaceAboveAir = enteringSurfaceEnthalpy > he || leavingSurfaceEnthalpy > s.LeavingEnthalpy;
    } else {
        s.EnteringSurfaceTemp = SurfaceTemperatureAtSeaLevel(s.WetPotentialRatio, s.WorkingLeavingFluidTemp, he);
        s.LeavingSurfaceTemp =
            SurfaceTemperatureAtSeaLevel(s.WetPotentialRatio, s.EnteringFluidTemp, s.LeavingEnthalpy);
        enteringSurfaceEnthalpy = SaturatedAirEnthalpy(s.EnteringSurfaceTemp);
        leavingSurfaceEnthalpy = SaturatedAirEnthalpy(s.LeavingSurfaceTemp);
        surfaceAboveAir = he - enteringSurfaceEnthalpy <= 0 || s.LeavingEnthalpy - leavingSurfaceEnthalpy <= 0;
    }
    LoopBound bound;
    while (surfaceAboveAir) {
        bound.next();
        s.WorkingCapacity *= kSurfaceReduction;
        s.LeavingEnthalpy = s.leavingEnthalpyOf(s.WorkingCapacity);
        if (!s.feed) {  // the fluid follows; a refrigerant leaves at its suction temperature
            s.solveFlowOrRise(s.WorkingCapacity);
            s.WorkingLeavingFluidTemp = s.EnteringFluidTemp + s.CoolingDT;
        }
        enteringSurfaceEnthalpy = surfaceEnthalpy(s, s.EnteringSurfaceTemp, s.WorkingLeavingFluidTemp, he);
        leavingSurfaceEnthalpy = surfaceEnthalpy(s, s.LeavingSurfaceTemp, s.EnteringFluidTemp, s.LeavingEnthalpy);
        surfaceAboveAir = enteringSurfaceEnthalpy > he || leavingSurfaceEnthalpy > s.LeavingEnthalpy;
    }
    const double wetLmed = logMean(he - enteringSurfaceEnthalpy, s.LeavingEnthalpy - leavingSurfaceEnthalpy);
    s.RequiredSurface = div(kAirSpecificHeat * s.AirSideResistance * wetPartCapacity, wetLmed);
    return Step::SurfaceConvergence;
}

// The capacity scaled by available over required surface, the step limited.
Step proportionalStep(State& s) {
    const CoolingCoilInput& in = s.in;
    const double totalTubes = static_cast<double>(in.designRows) * s.CoilHeight / s.g.TubeSpacing;
    const double tubesPerCircuit = div(totalTubes, s.CoilCircuits);
    s.CircuitLength = kFeetPerInch * (in.coil.CoilLength * tubesPerCircuit + s.g.BendAllowance * (tubesPerCircuit - 1.0));
    // A refrigerant coil takes another circuit while its pressure drop is
    // too high, and analyses the same capacity again.
    if (s.feed) {
        s.CoolingFluidPD = s.refrigerantPressureDrop(s.WorkingCapacity, kReportedRefrigerantPDFactor);
        if (s.CoolingFluidPD > kMostRefrigerantPDPsi) {
            s.CoilCircuits += 1.0f;
            return Step::RefrigerantFlow;
        }
    }
    s.AvailableSurface = in.rows * s.g.OutsideSurface * s.FaceArea;

    const double q0 = s.WorkingCapacity;
    s.PreviousCapacity = q0;
    s.PreviousRequiredSurface = s.RequiredSurface;
    const double next = q0 * div(s.AvailableSurface, s.RequiredSurface);
    s.WorkingCapacity = next;
    if (next > q0) {
        s.SurfaceIteration = 1;
        if (div(next - q0, next) > kLargestStepShare) {
            s.WorkingCapacity = kLimitedRise * q0;
            s.SurfaceIteration = 0;
        }
        s.LeavingEnthalpy = s.leavingEnthalpyOf(s.WorkingCapacity);
    } else if (div(q0 - next, next) > kLargestStepShare) {
        s.WorkingCapacity = kLimitedFall * q0;
        s.SurfaceIteration = 0;
    } else {
        s.LeavingEnthalpy = s.leavingEnthalpyOf(s.WorkingCapacity);
        s.SurfaceIteration = 1;
    }

    if (s.feed) return Step::RefrigerantFlow;
    // A leaving fluid above the entering air is pulled below it and the
    // capacity follows from the flow.
    LoopBound bound;
    for (;;) {
        s.solveFlowOrRise(s.WorkingCapacity);
        s.WorkingLeavingFluidTemp = s.EnteringFluidTemp + s.CoolingDT;
        if (!(s.WorkingLeavingFluidTemp > in.tdbF)) break;
        bound.next();
        s.WorkingLeavingFluidTemp =
            (in.tdbF - kLeavingFluidBelowAirF) + kLeavingFluidPerRowF * (in.designRows - kLeavingFluidRowsBase);
        s.WorkingCapacity = s.CoolingFlow * s.heatPerGpmF() * (s.WorkingLeavingFluidTemp - s.EnteringFluidTemp);
        s.LeavingEnthalpy = s.leavingEnthalpyOf(s.WorkingCapacity);
        s.SurfaceIteration = 1;
    }
    return Step::TubeSide;
}

// The capacity the coil reports, unless its given flow would carry it out
// warmer than the air enters (a last step far beyond the coil, or the
// engine's capacity factor on a coil near that limit): no fluid leaves a
// coil warmer than its air enters, so the fluid is held where the passes
// pull a leaving fluid above the air to (halfway from the entering fluid to
// the air where that lies below the fluid), and the capacity follows.
Step finalCapacity(State& s) {
    if (s.feed || s.dtGiven) return Step::LeavingAir;
    const CoolingCoilInput& in = s.in;
    const double heatPerF = s.CoolingFlow * s.heatPerGpmF();
    if (s.EnteringFluidTemp + div(s.WorkingCapacity * s.rules.coolingCapacityFactor, heatPerF) < in.tdbF)
        return Step::LeavingAir;
    double leavingF = (in.tdbF - kLeavingFluidBelowAirF) + kLeavingFluidPerRowF * (in.designRows - kLeavingFluidRowsBase);
    if (!(leavingF > s.EnteringFluidTemp))
        leavingF = s.EnteringFluidTemp + kHalfwayToAir * (in.tdbF - s.EnteringFluidTemp);
    s.WorkingCapacity = div(heatPerF * (leavingF - s.EnteringFluidTemp), s.rules.coolingCapacityFactor);
    return Step::LeavingAir;
}

} // namespace

Step WetCoilAnalysis(State& s) {
    s.countWetPass();
    const CoolingCoilInput& in = s.in;
    const CoilGeometryValues& g = s.g;
    const double he = s.EnteringEnthalpy;
    s.InsideResistance = div(g.SurfaceRatio, s.tube.TubeSideCoefficient) + in.tubeSideFoulingResistance * g.SurfaceRatio;
    s.AirSideResistance = g.AirFilmResistance + in.airSideFoulingResistance;
    const double airPotential = kAirSpecificHeat * s.AirSideResistance;
    const double potentialRatio = div(s.InsideResistance + g.FinWallResistance, airPotential);
    const double fluidRiseRatio = div(s.WorkingLeavingFluidTemp - s.EnteringFluidTemp, he - s.LeavingEnthalpy);
    // Air enthalpy at which the surface reaches the dew point.
    const auto boundaryAt = [&](double ratio) {
        return div((s.DewPoint - s.WorkingLeavingFluidTemp) + fluidRiseRatio * he + ratio * s.DewPointEnthalpy,
                   ratio + fluidRiseRatio);
    };

    s.BoundaryEnthalpy = boundaryAt(potentialRatio);
    double wetMeanFluidF = 0, wetMeanAirEnthalpy = 0;
    if (s.BoundaryEnthalpy >= he) {
        s.BoundaryEnthalpy = he;
        wetMeanFluidF = 0.5 * (s.EnteringFluidTemp + s.WorkingLeavingFluidTemp);
        wetMeanAirEnthalpy = 0.5 * (he + s.LeavingEnthalpy);
    } else {
        const double boundaryFluidF = s.WorkingLeavingFluidTemp - fluidRiseRatio * (he - s.BoundaryEnthalpy);
        wetMeanFluidF = 0.5 * (s.EnteringFluidTemp + boundaryFluidF);
        wetMeanAirEnthalpy = 0.5 * (s.LeavingEnthalpy + s.BoundaryEnthalpy);
    }
    double wetFinWallResistance = g.FinWallResistance;
    if (s.EnteringFluidTemp > kWetFinTopOfSolvedFluidF) {
        const double t = SurfaceTemperatureAtSeaLevel(potentialRatio, wetMeanFluidF, wetMeanAirEnthalpy);
        const double wetFinFactor = (kWetFin[0] + kWetFin[1] * t + kWetFin[2] * t * t) / kAirSpecificHeat;
        wetFinWallResistance = kWetFinResistance * div(wetFinFactor, s.AirSideResistance) + g.FinWallResistance;
    }
    s.WetPotentialRatio = div(wetFinWallResistance + s.InsideResistance, airPotential);
    s.BoundaryEnthalpy = boundaryAt(s.WetPotentialRatio);
    return s.BoundaryEnthalpy >= he ? fullyWet(s) : partlyDry(s, fluidRiseRatio);
}

Step SurfaceConvergence(State& s) {
    if (s.SurfaceIteration == 0) return proportionalStep(s);

    if (std::fabs(s.AvailableSurface - s.RequiredSurface) <= kConvergedShare * s.AvailableSurface)
        return finalCapacity(s);
    const double slope =
        div(s.WorkingCapacity - s.PreviousCapacity, s.RequiredSurface - s.PreviousRequiredSurface);
    if (s.SurfaceIteration > kLastSecantStep) {
        // The last step, from the previous point to the available surface.
        s.WorkingCapacity = s.PreviousCapacity + slope * (s.AvailableSurface - s.PreviousRequiredSurface);
        if (s.WorkingCapacity >= 0) return finalCapacity(s);
        s.WorkingCapacity = kFallbackAfterLastStep * s.PreviousCapacity;
        s.SurfaceIteration = 1;
    } else {
        const double candidate = s.WorkingCapacity + slope * (s.AvailableSurface - s.RequiredSurface);
        s.PreviousCapacity = s.WorkingCapacity;
        s.PreviousRequiredSurface = s.RequiredSurface;
        if (candidate < 0) {
            s.WorkingCapacity = kFallbackAfterSecant * s.PreviousCapacity;
            s.SurfaceIteration = 0;
        } else {
            s.WorkingCapacity = candidate;
            s.LeavingEnthalpy = s.leavingEnthalpyOf(s.WorkingCapacity);
            if (s.LeavingEnthalpy < 0) {
                // No air leaves with a negative enthalpy: the next pass
                // analyses the fallback capacity with its own.
                s.WorkingCapacity = kFallbackAfterSecant * s.PreviousCapacity;
                s.LeavingEnthalpy = s.leavingEnthalpyOf(s.WorkingCapacity);
                s.SurfaceIteration = 0;
            } else {
                ++s.SurfaceIteration;
            }
        }
    }

    // The fluid follows the new capacity: with the rise given a new flow,
    // with the flow given a new rise and the properties at its mean; a
    // refrigerant coil's flow and film follow it.
    if (s.feed) return Step::RefrigerantFlow;
    s.solveFlowOrRise(s.WorkingCapacity);
    if (s.dtGiven) return Step::TubeSide;
    s.MeanFluidTemp = s.EnteringFluidTemp + s.CoolingDT / 2.0;
    s.evaluateProperties();
    return Step::TubeSetup;
}

} // namespace vanto::engine::cooling
