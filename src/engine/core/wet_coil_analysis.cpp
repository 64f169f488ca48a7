// The wet-coil analysis of one capacity (a dry inlet part up to where the
// surface reaches the dew point, and the wet rest, by the enthalpy-potential
// method) and the search for the capacity whose analysis requires the
// outside surface the coil has. The analysis is a function of the capacity:
// a capacity beyond the coil (an end potential or temperature difference
// that would cross) is reported as such, never corrected, so the search sees
// one surface for one capacity and brackets the match.
#include "common/checked_math.h"
#include "engine/core/bracketed_root.h"
#include "engine/core/cooling_coil_phases.h"
#include "engine/core/psychrometrics.h"
#include "engine/core/wet_surface.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vanto::engine::cooling {
namespace {

using checked::div;

// Specific heat of moist air in the enthalpy potential, Btu/lb·°F.
constexpr double kAirSpecificHeat = 0.243;

// Wet-fin correction for a warm fluid: factor (a0 + a1·t + a2·t²) / 0.243 at
// the mean surface temperature, resistance − 3.2e-05 × factor / air-side
// resistance; at sea level the surface from the quadratic. For a cold fluid
// (30 °F or below) no correction and the surface solved throughout. Between
// 30 and 32 °F the required surface passes evenly from the cold fluid's
// analysis to the warm fluid's, so that neither the surface nor the
// capacity steps where the fluid crosses 30 °F.
constexpr double kWetFinTopOfSolvedFluidF = 30.0;
constexpr double kWarmFluidFromF = 32.0;
constexpr double kWetFin[3]{0.466207, -0.00749106, 0.000184283};
constexpr double kWetFinResistance = -3.2e-05;
// Newton starts 5 °F above the fluid.
constexpr double kSurfaceStartAboveFluidF = 5.0;
// The sea-level quadratic's saturated enthalpy meets SaturatedAirEnthalpy at
// 80.545 °F and falls away below it above (0.5 Btu/lb at 85 °F, 1.3 at
// 90 °F, and steeper): a warmer surface solves the surface relation with
// SaturatedAirEnthalpy itself, within this, from the quadratic's surface.
constexpr double kQuadraticTopF = 80.54459454494;
constexpr double kSurfaceToleranceF = 1e-10;
// The dew-point shortfall's surface is solved again from each answer until
// it moves by no more than this, at most this many times.
constexpr double kShortfallToleranceF = 1e-10;
constexpr int kShortfallPasses = 20;
// A boundary at or below the dew-point enthalpy moves 0.5 Btu/lb above it.
constexpr double kBoundaryAboveDewPoint = 0.5;
// A dry part whose air would leave it at or below its fluid is taken with
// its air 1 °F above the fluid.
constexpr double kBoundaryAirAboveFluidF = 1.0;

// The match: the required surface within this share of the available one;
// a bracket this narrow (relative) ends the search too, at a capacity where
// the analysis changes its form.
constexpr double kSurfaceTolerance = 1e-7;
constexpr double kNarrowestBracket = 1e-12;
// The bracket search's steps: at least and at most these factors on the
// capacity.
constexpr double kLeastStep = 1.05;
constexpr double kWidestStep = 4.0;
constexpr int kSearchSteps = 200;
// A search that finds nothing the coil can take down to this share of its
// seed gives up: no capacity matches.
constexpr double kSmallestShareOfSeed = 1e-6;

double surfaceEnthalpy(const State& s, double startF, double fluidF, double airEnthalpy, double ratio) {
    WetSurfaceInput w;
    w.startF = startF;
    w.fluidF = fluidF;
    w.airEnthalpy = airEnthalpy;
    w.ratio = ratio;
    w.altitudeFt = s.in.altitudeFt;
    w.baroPsia = s.g.BaroPressure;
    return SolveWetSurface(w);
}

// Log-mean of two positive end differences (their common value where they
// are equal).
double logMean(double a, double b) {
    if (std::fabs(a - b) <= 1e-12 * (a + b)) return 0.5 * (a + b);
    return div(a - b, checked::log(div(a, b)));
}

// The surface temperature of the sea-level quadratic, and above
// kQuadraticTopF the root of the surface relation with SaturatedAirEnthalpy
// (the two agree at kQuadraticTopF, and above it the quadratic's surface is
// the warmer). Read with SaturatedAirEnthalpy, a quadratic's surface there
// would leave an air-to-surface potential that falls as the air's enthalpy
// rises wherever the ratio is large (a laminar glycol film).
double seaLevelSurfaceF(double ratio, double fluidF, double airEnthalpy) {
    const double quadraticF = SurfaceTemperatureAtSeaLevel(ratio, fluidF, airEnthalpy);
    if (!(quadraticF > kQuadraticTopF)) return quadraticF;
    const auto relation = [&](double t) { return t - fluidF - ratio * (airEnthalpy - SaturatedAirEnthalpy(t)); };
    return BracketedRoot(relation, kQuadraticTopF, relation(kQuadraticTopF), quadraticF, relation(quadraticF),
                         kSurfaceToleranceF, 0.0);
}

// The saturated enthalpy of the wet surface where the air has enthalpy
// airEnthalpy and the fluid fluidF: solved at altitude or with a fluid at or
// below 30 °F, else at the sea-level surface; none where the air's potential
// over it would be 0 or less.
std::optional<double> wetSurfaceEnthalpy(const State& s, bool coldFluid, double fluidF, double airEnthalpy) {
    double h = 0;
    if (!s.seaLevel || coldFluid)
        h = surfaceEnthalpy(s, fluidF + kSurfaceStartAboveFluidF, fluidF, airEnthalpy, s.WetPotentialRatio);
    else
        h = SaturatedAirEnthalpy(seaLevelSurfaceF(s.WetPotentialRatio, fluidF, airEnthalpy));
    if (!(airEnthalpy > h)) return std::nullopt;
    return h;
}

// The dry coil's surface at a capacity with no wet part: the dry part's
// relation taken over the whole coil, the boundary at the leaving air. A dry
// surface transfers heat with the dry rating's cold-fluid share
// (ColdFluidDryFactor) here and in the dry part of a partly dry coil.
WetAnalysis dryOnly(State& s) {
    const double capacity = s.WorkingCapacity;
    const double leavingAirF = s.in.tdbF - div(capacity, kAirSpecificHeat * s.g.StdCFM * kAirMassPerCfm);
    const double enteringDifference = s.in.tdbF - s.WorkingLeavingFluidTemp;
    const double leavingDifference = leavingAirF - s.EnteringFluidTemp;
    if (!(leavingDifference > 0) || !(enteringDifference > 0)) return {};
    const double resistance = s.InsideResistance + s.AirSideResistance + s.g.FinWallResistance;
    const double lmtd = logMean(enteringDifference, leavingDifference) * ColdFluidDryFactor(s.EnteringFluidTemp);
    return {true, div(capacity * resistance, lmtd), 0.0, 1.0};
}

WetAnalysis partlyDry(State& s, bool coldFluid, double boundaryEnthalpy, double fluidRiseRatio) {
    const CoolingCoilInput& in = s.in;
    const double he = s.EnteringEnthalpy;
    const double stdCfm = s.g.StdCFM;
    // No fluid leaves a coil warmer than its air enters.
    if (!(in.tdbF > s.WorkingLeavingFluidTemp)) return {};
    const double dryPartCapacity = stdCfm * kAirMassPerCfm * (he - boundaryEnthalpy);
    const double wetPartCapacity = s.WorkingCapacity - dryPartCapacity;
    if (wetPartCapacity <= 0) return dryOnly(s);

    double boundaryAirF = in.tdbF - div(dryPartCapacity, kAirSpecificHeat * stdCfm * kAirMassPerCfm);
    const double boundaryFluidF = s.WorkingLeavingFluidTemp - fluidRiseRatio * (he - boundaryEnthalpy);
    if (boundaryAirF <= boundaryFluidF) boundaryAirF = boundaryFluidF + kBoundaryAirAboveFluidF;
    const double dryLmtd = logMean(in.tdbF - s.WorkingLeavingFluidTemp, boundaryAirF - boundaryFluidF) *
                           ColdFluidDryFactor(s.EnteringFluidTemp);
    const double drySurface =
        div(dryPartCapacity * (s.InsideResistance + s.AirSideResistance + s.g.FinWallResistance), dryLmtd);

    // The wet part's ends: the boundary, where the surface stands at the dew
    // point, and the air-leaving end.
    const std::optional<double> leavingSurface =
        wetSurfaceEnthalpy(s, coldFluid, s.EnteringFluidTemp, s.LeavingEnthalpy);
    if (!leavingSurface) return {};
    double wetBoundary = boundaryEnthalpy;
    if (wetBoundary <= s.DewPointEnthalpy) wetBoundary = s.DewPointEnthalpy + kBoundaryAboveDewPoint;
    // A boundary near the entering air: the surface enthalpy there passes
    // from the dew point's to the one the surface relation gives at the
    // boundary (as the fully wet coil takes its entering end), reaching it
    // where the dry part vanishes, so that the two analyses meet.
    double boundarySurface = s.DewPointEnthalpy;
    const double dryShare = (he - boundaryEnthalpy) / (he - s.LeavingEnthalpy);
    if (dryShare < kNearlyWetDryShare) {
        const std::optional<double> relation = wetSurfaceEnthalpy(s, coldFluid, boundaryFluidF, wetBoundary);
        if (!relation) return {};
        boundarySurface = *relation + (dryShare / kNearlyWetDryShare) * (s.DewPointEnthalpy - *relation);
    }
    if (!(wetBoundary > boundarySurface)) return {};
    const double wetLmed = logMean(wetBoundary - boundarySurface, s.LeavingEnthalpy - *leavingSurface);
    const double wetSurface = div(kAirSpecificHeat * s.AirSideResistance * wetPartCapacity, wetLmed);
    const double required = wetSurface + drySurface;
    return {true, required, div(wetSurface, required), div(dryPartCapacity, s.WorkingCapacity)};
}

WetAnalysis fullyWet(State& s, bool coldFluid) {
    const double he = s.EnteringEnthalpy;
    const std::optional<double> enteringSurface = wetSurfaceEnthalpy(s, coldFluid, s.WorkingLeavingFluidTemp, he);
    const std::optional<double> leavingSurface =
        wetSurfaceEnthalpy(s, coldFluid, s.EnteringFluidTemp, s.LeavingEnthalpy);
    if (!enteringSurface || !leavingSurface) return {};
    const double wetLmed = logMean(he - *enteringSurface, s.LeavingEnthalpy - *leavingSurface);
    return {true, div(kAirSpecificHeat * s.AirSideResistance * s.WorkingCapacity, wetLmed), 1.0, 0.0};
}

// The analysis by the cold fluid's rules or the warm fluid's.
WetAnalysis analyse(State& s, bool coldFluid) {
    const CoolingCoilInput& in = s.in;
    const CoilGeometryValues& g = s.g;
    const double he = s.EnteringEnthalpy;
    // Air that would leave with no enthalpy left is beyond any coil; a
    // capacity too small to move the air's enthalpy is no capacity.
    if (!(s.LeavingEnthalpy > 0) || !(he > s.LeavingEnthalpy)) return {};
    s.InsideResistance =
        div(g.SurfaceRatio, s.tube.TubeSideCoefficient) + in.tubeSideFoulingResistance * g.SurfaceRatio;
    s.AirSideResistance = g.AirFilmResistance + in.airSideFoulingResistance;
    const double airPotential = kAirSpecificHeat * s.AirSideResistance;
    const double potentialRatio = div(s.InsideResistance + g.FinWallResistance, airPotential);
    const double fluidRiseRatio = div(s.WorkingLeavingFluidTemp - s.EnteringFluidTemp, he - s.LeavingEnthalpy);
    // Air enthalpy at which the surface reaches the dew point.
    const auto boundaryAt = [&](double ratio) {
        return div((s.DewPoint - s.WorkingLeavingFluidTemp) + fluidRiseRatio * he + ratio * s.DewPointEnthalpy,
                   ratio + fluidRiseRatio);
    };

    double boundary = boundaryAt(potentialRatio);
    double wetMeanFluidF = 0, wetMeanAirEnthalpy = 0;
    if (boundary >= he) {
        wetMeanFluidF = 0.5 * (s.EnteringFluidTemp + s.WorkingLeavingFluidTemp);
        wetMeanAirEnthalpy = 0.5 * (he + s.LeavingEnthalpy);
    } else {
        const double boundaryFluidF = s.WorkingLeavingFluidTemp - fluidRiseRatio * (he - boundary);
        wetMeanFluidF = 0.5 * (s.EnteringFluidTemp + boundaryFluidF);
        wetMeanAirEnthalpy = 0.5 * (s.LeavingEnthalpy + boundary);
    }
    double wetFinWallResistance = g.FinWallResistance;
    if (!coldFluid) {
        const double t = SurfaceTemperatureAtSeaLevel(potentialRatio, wetMeanFluidF, wetMeanAirEnthalpy);
        const double wetFinFactor = (kWetFin[0] + kWetFin[1] * t + kWetFin[2] * t * t) / kAirSpecificHeat;
        wetFinWallResistance = kWetFinResistance * div(wetFinFactor, s.AirSideResistance) + g.FinWallResistance;
    }
    s.WetPotentialRatio = div(wetFinWallResistance + s.InsideResistance, airPotential);
    boundary = boundaryAt(s.WetPotentialRatio);
    (coldFluid ? s.coldFluidBoundary : s.warmFluidBoundary) = {
        boundary, s.WorkingLeavingFluidTemp - fluidRiseRatio * (he - boundary), s.WetPotentialRatio};
    return boundary >= he ? fullyWet(s, coldFluid) : partlyDry(s, coldFluid, boundary, fluidRiseRatio);
}

} // namespace

WetAnalysis AnalyseWetCoil(State& s) {
    s.countWetPass();
    const double fluidF = s.EnteringFluidTemp;
    if (fluidF <= kWetFinTopOfSolvedFluidF) return analyse(s, true);
    if (fluidF >= kWarmFluidFromF) return analyse(s, false);
    const WetAnalysis cold = analyse(s, true);
    const WetAnalysis warm = analyse(s, false);
    if (!cold.feasible || !warm.feasible) return {};
    const double w = (fluidF - kWetFinTopOfSolvedFluidF) / (kWarmFluidFromF - kWetFinTopOfSolvedFluidF);
    return {true, cold.requiredSurface + w * (warm.requiredSurface - cold.requiredSurface),
            cold.wetShare + w * (warm.wetShare - cold.wetShare), cold.dryShare + w * (warm.dryShare - cold.dryShare)};
}

double DewPointSurfaceShortfall(const State& s) {
    // The relation solved from the dew point itself, near its root (the
    // analysis starts its own above the fluid), and again from each answer
    // until the surface settles, so that the shortfall moves smoothly with
    // the air: one solve stops within 0.1 % of the surface temperature, and
    // where the number of its steps changes, the shortfall would step.
    const auto settledSurface = [&](const DewPointBoundary& b) {
        double startF = s.DewPoint;
        double surface = 0;
        for (int pass = 0; pass < kShortfallPasses; ++pass) {
            surface = surfaceEnthalpy(s, startF, b.fluidF, b.airEnthalpy, b.ratio);
            const double surfaceF = b.fluidF + b.ratio * (b.airEnthalpy - surface);
            if (std::fabs(surfaceF - startF) <= kShortfallToleranceF) break;
            startF = surfaceF;
        }
        return surface;
    };
    const auto shortfall = [&](bool coldFluid) {
        const DewPointBoundary& b = coldFluid ? s.coldFluidBoundary : s.warmFluidBoundary;
        const double surface = !s.seaLevel || coldFluid
                                   ? settledSurface(b)
                                   : SaturatedAirEnthalpy(seaLevelSurfaceF(b.ratio, b.fluidF, b.airEnthalpy));
        return s.DewPointEnthalpy - surface;
    };
    const double fluidF = s.EnteringFluidTemp;
    if (fluidF <= kWetFinTopOfSolvedFluidF) return shortfall(true);
    if (fluidF >= kWarmFluidFromF) return shortfall(false);
    const double w = (fluidF - kWetFinTopOfSolvedFluidF) / (kWarmFluidFromF - kWetFinTopOfSolvedFluidF);
    const double cold = shortfall(true);
    return cold + w * (shortfall(false) - cold);
}

bool MatchSurface(State& s, double seedBtuh) {
    const double available = s.AvailableSurface;
    // A point of the search: the log of the capacity, and the log of
    // required over available surface (none for a capacity beyond the coil).
    struct Point {
        double x = 0;
        std::optional<double> f;
    };
    double lastX = 0;
    const auto at = [&](double x) {
        AtCapacity(s, std::exp(x));
        const WetAnalysis a = AnalyseWetCoil(s);
        s.WetShare = a.wetShare;
        s.DryShare = a.dryShare;
        lastX = x;
        Point p{x, std::nullopt};
        if (a.feasible && a.requiredSurface > 0) p.f = std::log(a.requiredSurface / available);
        return p;
    };
    const auto settled = [](const Point& p) { return p.f && std::fabs(*p.f) <= kSurfaceTolerance; };

    // The bracket: below needs less surface than the coil has, above more
    // or lies beyond the coil. From the seed the search takes secant steps
    // on the logs (the first by the analysis's own proportion, capacity ×
    // available / required surface), each at least kLeastStep and at most
    // kWidestStep; a capacity beyond the coil halves the step back.
    const double leastStep = std::log(kLeastStep), widestStep = std::log(kWidestStep);
    std::optional<Point> below, above, previous;
    Point p = at(std::log(seedBtuh));
    for (int step = 0;; ++step) {
        if (settled(p)) return true;
        if (step == kSearchSteps) return false;
        if (p.f && *p.f < 0) {
            if (!below || p.x > below->x) below = p;
        } else if (!above || p.x < above->x) {
            above = p;
        }
        if (below && above && above->f) break;
        double next = 0;
        if (below && above) {
            // Above lies beyond the coil: the proportional step from below,
            // kept inside the bracket.
            next = below->x - *below->f;
            if (!(next > below->x && next < above->x)) next = 0.5 * (below->x + above->x);
            if (above->x - below->x <= kNarrowestBracket) break;
        } else if (!p.f) {
            next = p.x - std::log(2.0);
            if (next < std::log(kSmallestShareOfSeed * seedBtuh)) return false;
        } else {
            double move = -*p.f;
            if (previous && previous->f && *previous->f != *p.f)
                move = -*p.f * (p.x - previous->x) / (*p.f - *previous->f);
            const double direction = *p.f < 0 ? 1.0 : -1.0;
            move = direction * std::clamp(direction * move, leastStep, widestStep);
            next = p.x + move;
        }
        if (p.f) previous = p;
        p = at(next);
    }
    if (!(below && above && above->f)) {
        // A bracket narrowed onto the edge of what the coil can take.
        if (lastX != below->x) at(below->x);
        return true;
    }

    // Brent's method on the bracket: inverse quadratic interpolation or
    // secant steps, bisection wherever they would go astray. Where the
    // previous best point is the far end itself (the first steps after the
    // bracket), the interpolation takes the point before it, so that it
    // reads three points as soon as there are three.
    const auto interpolated = [](double x0, double f0, double x1, double f1, double x2, double f2) {
        return x0 * f1 * f2 / ((f0 - f1) * (f0 - f2)) + x1 * f0 * f2 / ((f1 - f0) * (f1 - f2)) +
               x2 * f0 * f1 / ((f2 - f0) * (f2 - f1));
    };
    double a = below->x, fa = *below->f, b = above->x, fb = *above->f;
    if (std::fabs(fa) < std::fabs(fb)) {
        std::swap(a, b);
        std::swap(fa, fb);
    }
    double c = a, fc = fa, d = 0;
    std::optional<Point> older;  // the point c held before its last move
    bool bisected = true;
    for (int step = 0; step < kSearchSteps; ++step) {
        if (std::fabs(b - a) <= kNarrowestBracket) break;
        double x = 0;
        if (fa != fc && fb != fc)
            x = interpolated(a, fa, b, fb, c, fc);
        else if (older && *older->f != fa && *older->f != fb)
            x = interpolated(a, fa, b, fb, older->x, *older->f);
        else
            x = b - fb * (b - a) / (fb - fa);
        const double lower = std::min((3.0 * a + b) / 4.0, b), upper = std::max((3.0 * a + b) / 4.0, b);
        if (!(x > lower && x < upper) || (bisected && std::fabs(x - b) >= std::fabs(b - c) / 2.0) ||
            (!bisected && std::fabs(x - b) >= std::fabs(c - d) / 2.0)) {
            x = 0.5 * (a + b);
            bisected = true;
        } else {
            bisected = false;
        }
        const Point trial = at(x);
        if (settled(trial)) return true;
        // A capacity beyond the coil inside the bracket counts as needing
        // far more surface than the coil has.
        const double fx = trial.f ? *trial.f : 1.0;
        older = Point{c, fc};
        d = c;
        c = b;
        fc = fb;
        if ((fa < 0) != (fx < 0)) {
            b = x;
            fb = fx;
        } else {
            a = x;
            fa = fx;
        }
        if (std::fabs(fa) < std::fabs(fb)) {
            std::swap(a, b);
            std::swap(fa, fb);
        }
    }
    // A bracket narrowed onto a step of the analysis: its end nearer the
    // match.
    if (lastX != b) at(b);
    return true;
}

} // namespace vanto::engine::cooling
