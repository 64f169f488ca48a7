// The cooling coil's state machine and the working values its phases share.
#include "engine/core/cooling_coil.h"

#include "common/checked_math.h"
#include "common/error.h"
#include "common/number_pattern.h"
#include "engine/core/cooling_coil_phases.h"
#include "engine/core/psychrometrics.h"
#include "engine/core/fluid_properties.h"
#include "engine/core/flow_search.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace vanto::engine {
namespace cooling {
namespace {

constexpr const char* kSource = "RateChilledFluidCoil";

[[noreturn]] void raiseNotConverged() { throw Error(kAppError, kSource, std::string(kNotConvergedMessage)); }

} // namespace

void LoopBound::next() {
    if (++count_ > kCoolingPassLimit) raiseNotConverged();
}

State::State(const CoolingCoilInput& input, const CoilRatingRules& ratingRules, const RefrigerantFeed* refrigerantFeed)
    : in(input), rules(ratingRules), feed(refrigerantFeed), g(input.geometry), seaLevel(input.altitudeFt == 0.0),
      dtGiven(input.dtF != 0.0), CoilHeight(input.coil.CoilHeight), FaceArea(input.geometry.FaceArea),
      CoilCircuits(input.circuits), EnteringFluidTemp(input.ewtF), CoolingFlow(input.gpm), CoolingDT(input.dtF) {}

double State::heatPerGpmF() const {
    return static_cast<double>(fluid.FluidDensity) * kCubicFeetPerGallon * kMinutesPerHour * fluid.FluidCp;
}

void State::solveFlowOrRise(double capacityBtuh) {
    if (dtGiven)
        CoolingFlow = checked::div(capacityBtuh, heatPerGpmF() * CoolingDT);
    else
        CoolingDT = checked::div(capacityBtuh, CoolingFlow * heatPerGpmF());
}

void State::evaluateProperties() {
    const std::string& code = in.fluidCode;
    if (code == "WTR" || code == "EG" || code == "PG")
        fluid = SetFluidProperties(code, checked::single(MeanFluidTemp), in.fluidPct);
}

void State::evaluateTubeSide() {
    TubeSideInput t;
    t.GPM = CoolingFlow;
    t.CoilCircuits = CoilCircuits;
    t.TubeID = TubeID;
    t.TubeCode = in.coil.TubeCode;
    t.MeanFluidTemp = MeanFluidTemp;
    t.FluidCode = in.fluidCode;
    t.Fluid = fluid;
    tube = CalcTubeSideCoefficient(t);
    FlowArea = tube.FlowArea;
    FluidVelocity = tube.FluidVelocity;
}

double State::leavingEnthalpyOf(double capacityBtuh) const {
    return EnteringEnthalpy - checked::div(capacityBtuh, kAirMassPerCfm * g.StdCFM);
}

void State::countWetPass() {
    if (++wetPasses > kCoolingPassLimit)
        throw Error(kAppError, kSource, UnsettledWetCoilMessage(in.tdbF, in.twbF, in.ewtF, in.units));
}

namespace {

Step run(Step step, State& s) {
    switch (step) {
    case Step::EnteringAir: return EnteringAirState(s);
    case Step::FirstEstimate: return FirstCapacityEstimate(s);
    case Step::RefrigerantSetup: return RefrigerantSetup(s);
    case Step::RefrigerantFlow: return RefrigerantFlow(s);
    case Step::FluidSetup: return ChilledFluidSetup(s);
    case Step::TubeSetup: return TubeSetup(s);
    case Step::TubeSide: return TubeSide(s);
    case Step::WetAnalysis: return WetCoilAnalysis(s);
    case Step::SurfaceConvergence: return SurfaceConvergence(s);
    case Step::LeavingAir: return LeavingAirConditions(s);
    case Step::RateDry: return RateDryCoil(s);
    case Step::DryLeaving: return DryLeavingState(s);
    case Step::Done: break;
    }
    return Step::Done;
}

CoolingCoilResult rateFrom(const CoolingCoilInput& in, const RefrigerantFeed* feed, const CoilRatingRules& rules,
                           bool seedFromAir) {
    State s(in, rules, feed);
    s.seedFromAir = seedFromAir;
    // Every cycle of the steps passes the wet-coil analysis, which counts
    // its passes, and every loop inside a step is bounded: the machine ends.
    for (Step step = Step::EnteringAir; step != Step::Done;) step = run(step, s);

    CoolingCoilResult r;
    r.totalBtuh = s.TotalCapacity;
    r.sensibleBtuh = s.SensibleCapacity;
    r.leavingDryBulbF = s.LeavingDryBulb;
    r.leavingWetBulbF = s.LeavingWetBulb;
    r.leavingFluidF = s.LeavingFluidTemp;
    r.gpm = s.CoolingFlow;
    r.dtF = s.CoolingDT;
    r.fluidPDFtWater = s.CoolingFluidPD;
    r.airPDInWater = s.CoolingAirPD;
    r.dry = s.DryCoil;
    r.circuits = s.CoilCircuits;
    r.wetPasses = s.wetPasses;
    r.heightIn = s.CoilHeight;
    r.faceAreaFt2 = s.FaceArea;
    return r;
}

CoolingCoilResult rate(const CoolingCoilInput& in, const RefrigerantFeed* feed, const CoilRatingRules& rules) {
    if (in.twbF > in.tdbF) throw Error(kAppError, kSource, std::string(kWetBulbAboveDryBulbMessage));
    // Seeded from the air where the estimate cannot seed the coil: an
    // estimate of no capacity (an engine's fit for cool, dry air) gives a
    // negative flow with the rise given, and with the flow given a negative
    // capacity (many such coils rate dry from their flow, and keep that
    // rating; where the steps fail on it, the coil is rated again); and a
    // given rise whose leaving fluid the set-up's check refuses, which no
    // capacity can change, is rated again as it is.
    const bool noEstimate = !(in.firstEstimateBtuh > 0);
    const bool riseGiven = in.dtF != 0.0;
    try {
        try {
            return rateFrom(in, feed, rules, noEstimate && riseGiven);
        } catch (const Error&) {
            if (!noEstimate || riseGiven) throw;
        }
    } catch (const ReseedFromAir&) {
    }
    return rateFrom(in, feed, rules, true);
}

} // namespace
} // namespace cooling

namespace {

// Temperatures as a refusal shows them: °F with one decimal, °C with two.
struct ShownTemperature {
    explicit ShownTemperature(UnitSystem units) : metric(units == UnitSystem::Metric) {}
    double shown(double f) const { return metric ? (f - 32.0) * 5.0 / 9.0 : f; }
    std::string operator()(double f) const {
        return formatPattern(shown(f), metric ? "0.00" : "0.0") + (metric ? " \u00B0C" : " \u00B0F");
    }
    bool metric;
};

} // namespace

std::string NoDryCoolingMessage(double tdbF, double twbF, double ewtF, UnitSystem units) {
    const ShownTemperature text(units);
    const std::string air = "the entering air of " + text(tdbF) + " dry bulb and " + text(twbF) +
                            " wet bulb is so near saturation that it condenses before a dry coil takes any heat from it.";
    if (ewtF <= kDryCoilFluidF)
        return "Fluid entering at " + text(ewtF) + " (at or below " + text(kDryCoilFluidF) +
               ") is rated as a dry coil, and " + air + " Enter an Entering Fluid Temperature above " +
               text(kDryCoilFluidF) + " or a lower Entering Wet Bulb Temperature.";
    return "The coil rates dry, and " + air + " Enter a lower Entering Wet Bulb Temperature.";
}

std::string UnsettledWetCoilMessage(double tdbF, double twbF, double ewtF, UnitSystem units) {
    const ShownTemperature text(units);
    return "The cooling coil's rating does not settle with the entering air of " + text(tdbF) + " dry bulb and " +
           text(twbF) + " wet bulb and fluid entering at " + text(ewtF) +
           ". Enter a lower Entering Wet Bulb Temperature, or another fluid flow or temperature difference.";
}

std::string NoSuchEnteringAirMessage(double tdbF, double twbF, double lowestWetBulbF, UnitSystem units) {
    const bool metric = units == UnitSystem::Metric;
    const double scale = metric ? 100.0 : 10.0;
    const std::string_view pattern = metric ? "0.00" : "0.0";
    const std::string unit = metric ? " \u00B0C" : " \u00B0F";
    const auto shown = [&](double f) { return metric ? (f - 32.0) * 5.0 / 9.0 : f; };
    const auto text = [&](double f) { return formatPattern(shown(f), pattern) + unit; };
    // The lowest wet bulb the user can enter: the next shown step above it.
    const std::string lowest = formatPattern((std::floor(shown(lowestWetBulbF) * scale) + 1.0) / scale, pattern) + unit;
    return "The entering air of " + text(tdbF) + " dry bulb and " + text(twbF) +
           " wet bulb cannot exist: at that dry bulb even perfectly dry air has a higher wet bulb. Enter an " +
           "Entering Wet Bulb Temperature of at least " + lowest + ".";
}

namespace {

// The flow of a given rise is the one whose rating at that flow leaves the
// rise (flow_search.h), bracketed from the rise-given rating's own flow.
constexpr FlowSearch kRiseSearch{1e-4, 1e-9, 1.25};

std::optional<CoolingCoilResult> rateAtRise(const CoolingCoilInput& in, double firstGpm, const CoilRatingRules& rules) {
    if (!(firstGpm > 0.0)) return std::nullopt;
    return rateAtDifference<CoolingCoilResult>(
        firstGpm, kRiseSearch, [&](double gpm) -> std::optional<FlowPoint<CoolingCoilResult>> {
            CoolingCoilInput atFlow = in;
            atFlow.gpm = gpm;
            atFlow.dtF = 0.0;
            try {
                CoolingCoilResult r = cooling::rate(atFlow, nullptr, rules);
                return FlowPoint<CoolingCoilResult>{gpm, r.dtF - in.dtF, r};
            } catch (const Error&) {
                return std::nullopt;
            }
        });
}

} // namespace

CoolingCoilResult RateChilledFluidCoil(const CoolingCoilInput& in, const CoilRatingRules& rules) {
    CoolingCoilResult solved = cooling::rate(in, nullptr, rules);
    if (in.dtF == 0.0) return solved;
    if (auto r = rateAtRise(in, solved.gpm, rules)) {
        r->dtF = in.dtF;
        r->leavingFluidF = in.ewtF + in.dtF;
        return *r;
    }
    return solved;
}

CoolingCoilResult RateRefrigerantCoil(const CoolingCoilInput& in, const RefrigerantFeed& feed,
                                      const CoilRatingRules& rules) {
    return cooling::rate(in, &feed, rules);
}

} // namespace vanto::engine
