// The cooling coil's rating: the steps in their order, the choice between a
// wet, a dry and a just-condensing coil made on the matched state (a
// refrigerant coil's made once, on its dry coil), the hold
// of a condensing coil's total and sensible heat to its dry rating (and of
// a coil whose wet capacity is derated against its dry one, refrigerant or
// low-profile, to the heat its surface takes dry), a refrigerant coil's
// circuits and evaporating temperature, the flow of a given rise, and the
// refusals' descriptions.
#include "engine/core/cooling_coil.h"

#include "common/checked_math.h"
#include "common/error.h"
#include "common/fluid_freezing.h"
#include "common/metric_units.h"
#include "common/number_pattern.h"
#include "engine/core/bracketed_root.h"
#include "engine/core/cooling_coil_phases.h"
#include "engine/core/flow_search.h"
#include "engine/core/fluid_properties.h"
#include "engine/core/psychrometrics.h"
#include "engine/core/shown_temperature.h"
#include "engine/core/trickle_refusal.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace vanto::engine {
namespace cooling {
namespace {

constexpr const char* kSource = "RateChilledFluidCoil";

// A refrigerant coil's pressure drop, psi, at its matched capacity before it
// takes another circuit.
constexpr double kMostRefrigerantPDPsi = 10.0;
// A refrigerant coil of up to 8 rows moves its temperature to the mean
// evaporating temperature when their ratio leaves 0.75 to 1.25.
constexpr float kMostRowsMovingEvaporatingTemp = 8.0f;
constexpr double kLeavingEvaporatingBandBottom = 0.75;
constexpr double kLeavingEvaporatingBandTop = 1.25;

// A coil that only begins to condense: up to this share of its surface wet,
// its results pass from the dry rating's (no surface wet) to the wet
// analysis's in proportion, so that the two ratings meet where the coil
// starts to condense.
constexpr double kCondensingOnsetShare = 0.2;
// A condensing coil takes at least the heat it would take dry. Below this
// wet share, and wherever the engine's factor on a wet capacity lies below
// its factor on a dry one, the dry rating is made to hold the total to it.
constexpr double kDryFloorShare = 0.4;

[[noreturn]] void raiseNotConverged() { throw Error(kAppError, kSource, std::string(kNotConvergedMessage)); }

} // namespace

void LoopBound::next() {
    if (++count_ > kCoolingPassLimit) raiseNotConverged();
}

State::State(const CoolingCoilInput& input, const CoilRatingRules& ratingRules, const RefrigerantFeed* refrigerantFeed)
    : in(input), rules(ratingRules), feed(refrigerantFeed), g(input.geometry),
      seaLevel(input.altitudeFt == 0.0 && SeaLevelFitsHold(input.tdbF, input.twbF)), dtGiven(input.dtF != 0.0),
      CoilHeight(input.coil.CoilHeight), FaceArea(input.geometry.FaceArea),
      CoilCircuits(input.circuits), EnteringFluidTemp(input.ewtF), CoolingFlow(input.gpm), CoolingDT(input.dtF),
      AnalysisDT(input.dtF) {}

double State::heatPerGpmF() const {
    return static_cast<double>(fluid.FluidDensity) * kCubicFeetPerGallon * kMinutesPerHour * fluid.FluidCp;
}

void State::evaluateProperties() {
    const std::string& code = in.fluidCode;
    if (!(code == "WTR" || code == "EG" || code == "PG")) return;
    // The properties are taken at the mean in single precision: a mean that
    // rounds to the last one's has its properties already.
    const float meanF = checked::single(MeanFluidTemp);
    if (propertiesMeanF && *propertiesMeanF == meanF) return;
    fluid = SetFluidProperties(code, meanF, in.fluidPct);
    propertiesMeanF = meanF;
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

// Length of one circuit through the design's rows, ft.
void evaluateCircuitLength(State& s) {
    s.CircuitLength = CircuitLengthFt(static_cast<double>(s.in.designRows) * s.CoilHeight, s.g.TubeSpacing,
                                      s.CoilCircuits, s.in.coil.CoilLength, s.g.BendAllowance);
}

void setUp(State& s) {
    EnteringAirState(s);
    if (s.feed) RefrigerantSetUp(s);
    CoilSetUp(s);
    evaluateCircuitLength(s);
}

CoolingCoilResult resultOf(const State& s, bool dry) {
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
    r.dry = dry;
    r.wetShare = dry ? 0.0 : s.WetShare;
    r.circuits = s.CoilCircuits;
    r.wetPasses = s.wetPasses;
    r.heightIn = s.CoilHeight;
    r.faceAreaFt2 = s.FaceArea;
    return r;
}

// The dry coil's sensible capacity and leaving dry bulb by effectiveness and
// NTU, before its leaving air is held off saturation.
struct DrySensible {
    double btuh = 0;
    double leavingDryBulbF = 0;
};

// The coil rated dry; drySensible, where given, receives its sensible
// capacity by effectiveness and NTU (also where the leaving air then
// refuses the rating).
CoolingCoilResult ratedDry(const CoolingCoilInput& in, const RefrigerantFeed* feed, const CoilRatingRules& rules,
                           std::optional<DrySensible>* drySensible = nullptr) {
    State s(in, rules, feed);
    setUp(s);
    RateDrySensible(s);
    if (drySensible) *drySensible = DrySensible{s.SensibleCapacity, s.LeavingDryBulb};
    CompleteDryCoil(s);
    return resultOf(s, true);
}

// A linear step from a toward b, weight w of b.
double towards(double a, double b, double w) { return a + w * (b - a); }

// The results of a condensing coil held to its dry rating: the total is the
// dry rating's moved toward the wet analysis's by w (the share of the way
// the coil has gone into condensing), at least the dry total; the sensible
// capacity and leaving dry bulb move likewise; the leaving wet bulb is the
// one the wet coil's leaving air has at that total, so that the water taken
// out follows the total, shifted by (1 − w) of what sets the dry rating's
// own apart from the one of the dry total; the fluid side is the wet coil's
// at that total with the heat the fluid carries per GPM and °F, and its
// pressure drop, moved likewise from the dry rating's (the two take their
// fluid's properties at their own mean temperatures): at w = 0 every result
// is the dry rating's own, so that a given rise's flow passes continuously
// into condensation. The total is at least leastTotalBtuh too. The wet
// state s is left at that total.
CoolingCoilResult heldToDry(State& s, const CoolingCoilResult& dry, const CoolingCoilResult& wet, double w,
                            double leastTotalBtuh) {
    const double total = std::max({dry.totalBtuh, towards(dry.totalBtuh, wet.totalBtuh, w), leastTotalBtuh});
    const double dryFlowHeat = dry.gpm * dry.dtF;
    const double dryHeatPerGpmF = dryFlowHeat > 0 ? dry.totalBtuh / dryFlowHeat : s.heatPerGpmF();
    WetLeavingAtTotal(s, total, towards(dryHeatPerGpmF, s.heatPerGpmF(), w));
    CoolingCoilResult r = resultOf(s, false);
    if (!s.feed) r.fluidPDFtWater = towards(dry.fluidPDFtWater, r.fluidPDFtWater, w);
    r.sensibleBtuh = std::min(total, towards(dry.sensibleBtuh, wet.sensibleBtuh, w));
    r.leavingDryBulbF = towards(dry.leavingDryBulbF, wet.leavingDryBulbF, w);
    if (dry.leavingWetBulbF && r.leavingWetBulbF)
        r.leavingWetBulbF = *r.leavingWetBulbF + (1.0 - w) * (*dry.leavingWetBulbF - LeavingWetBulbAt(s, dry.totalBtuh));
    r.airPDInWater = towards(dry.airPDInWater, wet.airPDInWater, w);
    return r;
}

// Water condensing on part of a coil never cools its air more: the matched
// coil s's sensible heat is held to what the coil (set up as setUpState)
// takes dry with its fluid at the same flow, where it rates dry at all. One
// dry pass shows that in most coils; the dry passes run only where it does
// not.
void holdSensibleToDryCoil(State& s, const State& setUpState) {
    State probe = setUpState;
    try {
        if (DrySensibleAtLeast(probe, s.SensibleCapacity, s.CoolingFlow, s.heatPerGpmF())) return;
        State atFlow = setUpState;
        atFlow.dtGiven = false;
        atFlow.CoolingFlow = s.CoolingFlow;
        RateDrySensible(atFlow);
        if (atFlow.SensibleCapacity > 0) HoldSensibleToDry(s, atFlow.SensibleCapacity, atFlow.LeavingDryBulb);
    } catch (const Error&) {
    }
}

// The heat the matched chilled-fluid coil s (set up as setUpState) takes dry
// with its fluid at the same flow, by effectiveness and NTU: with the flow
// given the dry rating's own (drySensible), with the rise given the one at
// the flow the wet analysis found, so that the coil rated at that flow
// holds the same least total. None where the dry coil does not rate.
std::optional<double> dryHeatAtFlow(const State& s, const State& setUpState,
                                    const std::optional<DrySensible>& drySensible) {
    if (!s.dtGiven) return drySensible ? std::optional(drySensible->btuh) : std::nullopt;
    State atFlow = setUpState;
    atFlow.dtGiven = false;
    atFlow.CoolingFlow = s.CoolingFlow;
    try {
        RateDrySensible(atFlow);
    } catch (const Error&) {
        return std::nullopt;
    }
    return atFlow.SensibleCapacity;
}

// A rating and whether its flow and rise follow from its capacity alone (a
// wet coil no limit cut): then the coil rated at its flow rates the same.
struct Rated {
    CoolingCoilResult result;
    bool followsFromFlow = false;
};

// The least total of a condensing coil whose wet capacity the engine derates
// against its dry one (coolingCapacityFactor below
// coolingDrySensibleFactor): the heat its surface takes dry (by
// effectiveness and NTU, whether or not air that humid could leave a dry
// coil that cold: held off saturation, a dry rating would take less as the
// air gets wetter), and what condensing costs its sensible heat come back as
// latent heat undone of the derate: (dry factor / wet factor − 1) times the
// sensible heat lost. A coil just condensing would otherwise rate below
// that heat; with it the total rises as the coil takes water out,
// continuously, until the wet analysis's passes it. Without a derate the
// least total is the dry heat.
double derateFloorBtuh(const CoilRatingRules& rules, double dryHeatBtuh, double sensibleBtuh) {
    const double derateUndone =
        std::max(0.0, checked::div(rules.coolingDrySensibleFactor, rules.coolingCapacityFactor) - 1.0);
    return dryHeatBtuh + derateUndone * std::max(0.0, dryHeatBtuh - sensibleBtuh);
}

// The condensing coil's rating held up: to its dry rating dry (heldToDry)
// where it only begins to condense (w below 1) or where the wet analysis's
// total wet lies below leastTotalBtuh; with air too near saturation for a
// dry rating, to leastTotalBtuh alone, its other results the wet
// analysis's. None where nothing holds it up: the wet analysis's own rating
// stands. The wet state s is left at the total.
std::optional<Rated> heldRating(State& s, const std::optional<CoolingCoilResult>& dry, const CoolingCoilResult& wet,
                                double w, double leastTotalBtuh) {
    if (dry && (w < 1.0 || wet.totalBtuh < leastTotalBtuh))
        return Rated{heldToDry(s, *dry, wet, w, leastTotalBtuh), false};
    if (wet.totalBtuh < leastTotalBtuh) return Rated{heldToDry(s, wet, wet, 1.0, leastTotalBtuh), false};
    return std::nullopt;
}

// The wet rating's sensible capacity is at most its total.
Rated sensibleWithinTotal(const State& s, CoolingCoilResult wet) {
    if (wet.sensibleBtuh > wet.totalBtuh) {
        wet.sensibleBtuh = wet.totalBtuh;
        wet.leavingDryBulbF = s.in.tdbF - checked::div(wet.totalBtuh, s.g.StdCFM * kSensibleHeatFactor);
    }
    return Rated{wet, !s.CapacityLimited};
}

// The matched refrigerant coil s with its sensible heat from the shares of
// its surface (the dry coil's sensible heat known), its leaving dry bulb
// kept 0.35 °F above leastWetBulbF, and its total held up to
// derateFloorBtuh; heldOff, where given, receives whether the leaving dry
// bulb is held there. s is left at the rating.
Rated bySurfaceShares(State& s, const std::optional<CoolingCoilResult>& dry, const DrySensible& drySensible,
                      double w, double leastWetBulbF, bool* heldOff = nullptr) {
    const bool atLeast = SensibleBySurfaceShares(s, drySensible.btuh, drySensible.leavingDryBulbF, leastWetBulbF);
    if (heldOff) *heldOff = atLeast;
    const CoolingCoilResult wet = resultOf(s, false);
    // What condensing costs the sensible heat the coil reports: on its way
    // into condensing, the blend heldToDry reports.
    const double reportedSensible = dry && w < 1.0 ? towards(dry->sensibleBtuh, wet.sensibleBtuh, w) : wet.sensibleBtuh;
    if (std::optional<Rated> held =
            heldRating(s, dry, wet, w, derateFloorBtuh(s.rules, drySensible.btuh, reportedSensible)))
        return *held;
    return sensibleWithinTotal(s, wet);
}

// Tolerance of the leaving wet bulb the leaving dry bulb of a held
// refrigerant coil is kept above, °F.
constexpr double kLeastWetBulbToleranceF = 1e-9;

// The matched refrigerant coil s (set up as setUpState), condensing. Its
// sensible heat comes from the shares of its surface where the dry coil's
// is known (SensibleBySurfaceShares), else it is held to the dry coil's. Its
// total never lies below derateFloorBtuh. w is the share of the way into
// condensing, as heldToDry reads it. Its leaving dry bulb stays 0.35 °F
// above the wet bulb LeastLeavingWetBulb reads from the leaving air of the
// total it reports: read down by the dew-point shortfall that total has not
// taken up, up to 0.35 °F below that air's own wet bulb, which the coil
// reports (so the reported air keeps 0 to 0.35 °F from dry to wet bulb
// where the hold sets it). Where its total is held up above the matched
// one, that air has less enthalpy and a lower wet bulb than the matched
// total's, which lets the coil take more sensible heat and so hold less
// total: the wet bulb is the one where the two agree. (Held off the matched total's wet bulb, a
// coil near its onset would follow a matched total that can climb faster
// than the entering air's enthalpy, and its sensible heat would rise as the
// air gets wetter.)
Rated refrigerantCondensing(State& s, const State& setUpState, const std::optional<CoolingCoilResult>& dry,
                            const std::optional<DrySensible>& drySensible, double w) {
    if (!drySensible) {
        holdSensibleToDryCoil(s, setUpState);
        return sensibleWithinTotal(s, resultOf(s, false));
    }
    const State matched = s;
    // Held off its matched leaving air's own wet bulb, or not held at all
    // (and then never held off a lower one).
    bool heldOff = false;
    const Rated atOwn = bySurfaceShares(s, dry, *drySensible, w, *matched.LeavingWetBulb, &heldOff);
    if (!heldOff) return atOwn;
    const double matchedWetBulbF = LeastLeavingWetBulb(matched, matched.TotalCapacity);
    State atMatched = matched;
    const Rated rated = bySurfaceShares(atMatched, dry, *drySensible, w, matchedWetBulbF);
    const double reported = LeastLeavingWetBulb(matched, rated.result.totalBtuh);
    if (!(reported < matchedWetBulbF)) return rated;
    // The least wet bulb's excess over the one of the total rated with it:
    // it rises with the least wet bulb (a higher one leaves less sensible
    // heat, a higher total and a lower wet bulb).
    const auto excess = [&](double leastWetBulbF) {
        State t = matched;
        return leastWetBulbF -
               LeastLeavingWetBulb(matched, bySurfaceShares(t, dry, *drySensible, w, leastWetBulbF).result.totalBtuh);
    };
    const double lowest = reported;
    const double atLowest = excess(lowest);
    const double leastWetBulbF =
        atLowest < 0 ? BracketedRoot(excess, lowest, atLowest, matchedWetBulbF, matchedWetBulbF - reported,
                                     kLeastWetBulbToleranceF, 0.0)
                     : lowest;
    State t = matched;
    return bySurfaceShares(t, dry, *drySensible, w, leastWetBulbF);
}

// A refrigerant coil rated dry: its sensible capacity by effectiveness and
// NTU, the share of its surface below the entering air's dew point
// (DryCoilWetShare), and its dry rating complete (none where its air is too
// near saturation to be cooled dry: refusal says so).
struct DryCoilRating {
    DrySensible sensible;
    double wetShare = 0;
    std::optional<CoolingCoilResult> completed;
    Error refusal{0, "", ""};

    // The dry rating leaves its air held off saturation, warmer and with less
    // sensible heat than its surface takes.
    bool heldOffSaturation() const { return completed && completed->leavingDryBulbF > sensible.leavingDryBulbF; }
    // No surface lies below the dew point and the air leaves at the whole
    // heat the surface takes: the coil does not condense.
    bool staysDry() const { return !(wetShare > 0) && completed && !heldOffSaturation(); }
};

// The refrigerant coil set up as setUpState rated dry; none where its dry
// passes fail.
std::optional<DryCoilRating> rateRefrigerantDryCoil(const State& setUpState) {
    DryCoilRating r;
    try {
        State d = setUpState;
        RateDrySensible(d);
        r.sensible = DrySensible{d.SensibleCapacity, d.LeavingDryBulb};
        r.wetShare = DryCoilWetShare(d);
        try {
            CompleteDryCoil(d);
            r.completed = resultOf(d, true);
            // Air held off saturation gives up the sensible heat of its
            // warmer leaving dry bulb at the dry rating's own air heat, so
            // that the hold takes heat away from the first hundredth of a
            // degree on (taken at 1.085 Btu/h per CFM and °F, where the dry
            // rating takes 4.5 × 0.241, it would first add 0.05 %).
            if (r.heldOffSaturation()) {
                const double tdbF = setUpState.in.tdbF;
                r.completed->sensibleBtuh = r.sensible.btuh * checked::div(tdbF - r.completed->leavingDryBulbF,
                                                                           tdbF - r.sensible.leavingDryBulbF);
                r.completed->totalBtuh = r.completed->sensibleBtuh;
            }
        } catch (const Error& e) {
            r.refusal = e;
        }
    } catch (const Error&) {
        return std::nullopt;
    }
    return r;
}

// Rates the coil. With the rise given the analysis works with analysisDtF
// (the rise the capacity before the engine's factor leaves); nothing where
// no capacity matches the coil's surface with the rise given.
std::optional<Rated> rateCoil(const CoolingCoilInput& in, const RefrigerantFeed* feed, const CoilRatingRules& rules,
                              double analysisDtF, double seedBtuh) {
    if (in.twbF > in.tdbF) throw Error(kAppError, kSource, std::string(kWetBulbAboveDryBulbMessage));
    State s(in, rules, feed);
    s.AnalysisDT = analysisDtF;
    setUp(s);
    const State setUpState = s;
    // A refrigerant coil never rates below the heat its surface takes dry:
    // where its dry air would leave too near saturation, held off it with
    // less sensible heat, the coil condenses the rest (its total held to
    // derateFloorBtuh), so that its total does not fall as the air gets
    // wetter.
    const auto condensingBeyondTheHold = [&](const DryCoilRating& d) {
        State atDry = setUpState;
        const CoolingCoilResult& held = *d.completed;
        return Rated{heldToDry(atDry, held, held, 0.0, derateFloorBtuh(rules, d.sensible.btuh, held.sensibleBtuh)),
                     false};
    };
    // A refrigerant coil's dry rating, where it does not condense on its
    // surface: its air, held off saturation, condenses what the surface takes
    // beyond that; none where its dry rating does not complete.
    const auto ratedFromDryCoil = [&](const DryCoilRating& d) -> std::optional<Rated> {
        if (d.heldOffSaturation()) return condensingBeyondTheHold(d);
        if (d.completed) return Rated{*d.completed, false};
        return std::nullopt;
    };
    if (s.DryCoil) {
        if (s.feed)
            if (const std::optional<DryCoilRating> d = rateRefrigerantDryCoil(setUpState))
                if (std::optional<Rated> rated = ratedFromDryCoil(*d)) return *rated;
        RateDryCoil(s);
        return Rated{resultOf(s, true), false};
    }
    // A refrigerant coil condenses where its dry coil's coldest surface lies
    // below the entering air's dew point, or where its dry coil would leave
    // its air nearer saturation than a dry coil's air may leave (and so take
    // less heat than its surface does): decided once, from the dry coil
    // (whose heat does not depend on the air's humidity), so that along the
    // wet bulb the coil is dry on one side of one wet bulb and condenses on
    // the other. (Its wet-coil analysis alone may find a match with a wet
    // part and one without on both sides of it: where its refrigerant film
    // strengthens with the capacity, more than one capacity matches a coil
    // that barely condenses.) The dry coil is rated where the decision or
    // the rating needs it: not for a coil its analysis finds wet throughout,
    // which lies far from where its dry coil would begin to condense.
    std::optional<DryCoilRating> refrigerantDry;
    bool refrigerantDryRated = false;
    const auto refrigerantDryCoil = [&]() -> const std::optional<DryCoilRating>& {
        if (!refrigerantDryRated) refrigerantDry = rateRefrigerantDryCoil(setUpState);
        refrigerantDryRated = true;
        return refrigerantDry;
    };
    // The refrigerant coil's rating where its dry coil does not condense, or
    // condenses only what its air held off saturation leaves; none where it
    // condenses on its surface (or its dry coil does not rate).
    const auto refrigerantDecidedDry = [&]() -> std::optional<Rated> {
        const std::optional<DryCoilRating>& d = refrigerantDryCoil();
        if (!d || d->wetShare > 0) return std::nullopt;
        return ratedFromDryCoil(*d);
    };
    // No surface is colder than the refrigerant entering the coil.
    if (s.feed && !(s.DewPoint > in.ewtF))
        if (std::optional<Rated> decided = refrigerantDecidedDry()) return *decided;
    // The coil rated dry: drySensible, where given, receives its sensible
    // capacity by effectiveness and NTU.
    const auto ratedDryCoil = [&](std::optional<DrySensible>* drySensible = nullptr) {
        if (!s.feed || !refrigerantDryCoil()) return ratedDry(in, feed, rules, drySensible);
        if (drySensible) *drySensible = refrigerantDry->sensible;
        if (!refrigerantDry->completed) throw refrigerantDry->refusal;
        return *refrigerantDry->completed;
    };
    double seed = seedBtuh > 0 ? seedBtuh : SeedCapacity(s);
    LoopBound bound;
    for (;;) {
        if (!MatchSurface(s, seed)) {
            if (s.dtGiven && !s.feed) return std::nullopt;
            throw Error(kAppError, kSource, UnsettledWetCoilMessage(in.tdbF, in.twbF, in.ewtF, in.units));
        }
        // No surface wet at the match: the coil runs dry (a refrigerant coil
        // whose dry air would leave too near saturation condenses what it
        // takes beyond that).
        if (!(s.WetShare > 0)) {
            if (s.feed && refrigerantDryCoil() && refrigerantDry->heldOffSaturation())
                return condensingBeyondTheHold(*refrigerantDry);
            return Rated{ratedDryCoil(), false};
        }
        if (s.feed) {
            // A refrigerant coil takes another circuit while its pressure
            // drop at the matched capacity is too high.
            if (s.refrigerantPressureDrop(s.WorkingCapacity, kReportedRefrigerantPDFactor) > kMostRefrigerantPDPsi) {
                bound.next();
                s.CoilCircuits += 1.0f;
                evaluateCircuitLength(s);
                seed = s.WorkingCapacity;
                continue;
            }
        }
        LeavingAirConditions(s);
        if (s.feed && in.designRows <= kMostRowsMovingEvaporatingTemp) {
            // A refrigerant temperature too far from the evaporating
            // temperature its pressure drop gives moves there, and the coil
            // is matched again.
            const double evaporatingF = s.meanEvaporatingTemp(s.CoolingFluidPD);
            const double ratio = checked::div(s.EnteringFluidTemp, evaporatingF);
            if (ratio > kLeavingEvaporatingBandTop || ratio < kLeavingEvaporatingBandBottom) {
                bound.next();
                s.EnteringFluidTemp = evaporatingF;
                seed = s.WorkingCapacity;
                continue;
            }
        }
        break;
    }
    // Between the dry rating and the wet analysis where the coil only begins
    // to condense, and never below the dry rating. A refrigerant coil goes
    // into condensing as its dry coil's surface below the dew point grows
    // from nothing (or its analysis's wet share, where smaller).
    if (s.feed && s.WetShare < 1.0)
        if (std::optional<Rated> decided = refrigerantDecidedDry()) return *decided;
    const double onsetShare = refrigerantDry ? std::min(refrigerantDry->wetShare, s.WetShare) : s.WetShare;
    const double w = std::min(1.0, onsetShare / kCondensingOnsetShare);
    const bool wetFactorBelowDry = rules.coolingCapacityFactor < rules.coolingDrySensibleFactor;
    // A derated wet capacity is held up to at most the dry capacity's bound
    // undone of the derate (derateFloorBtuh).
    const double dryBound = DryCapacityBound(s);
    const double mostDryHeld = wetFactorBelowDry ? derateFloorBtuh(rules, dryBound, 0.0) : dryBound;
    const bool mayFallBelowDry =
        (s.WetShare < kDryFloorShare || wetFactorBelowDry) && s.TotalCapacity < mostDryHeld;
    // A refrigerant coil's sensible heat is taken from the shares of its
    // surface, its dry share's from the dry coil.
    const bool partlyDryRefrigerant = s.feed && s.WetShare < 1.0;
    std::optional<CoolingCoilResult> dry;
    std::optional<DrySensible> drySensible;
    const bool ratesDry = w < 1.0 || mayFallBelowDry || partlyDryRefrigerant;
    if (ratesDry) {
        // Air too near saturation to be cooled dry has no dry rating to hold
        // the condensing coil to (its dry heat by effectiveness and NTU,
        // drySensible, stays known).
        try {
            dry = ratedDryCoil(&drySensible);
        } catch (const Error&) {
        }
    }
    if (s.feed) return refrigerantCondensing(s, setUpState, dry, drySensible, w);
    // A total held up to the dry rating's keeps the wet analysis's sensible
    // heat ratio.
    if (dry && dry->totalBtuh > s.TotalCapacity) SensibleAtTotal(s, dry->totalBtuh);
    holdSensibleToDryCoil(s, setUpState);
    const CoolingCoilResult wet = resultOf(s, false);
    // A wet capacity derated against the dry one keeps the refrigerant
    // coil's least total too.
    double leastTotal = dry ? dry->totalBtuh : 0.0;
    if (ratesDry && wetFactorBelowDry) {
        if (const std::optional<double> dryHeat = dryHeatAtFlow(s, setUpState, drySensible))
            leastTotal = std::max(leastTotal, derateFloorBtuh(rules, *dryHeat, wet.sensibleBtuh));
    }
    if (std::optional<Rated> held = heldRating(s, dry, wet, w, leastTotal)) return *held;
    return Rated{wet, !s.CapacityLimited};
}

} // namespace
} // namespace cooling

std::string NoDryCoolingMessage(double tdbF, double twbF, UnitSystem units) {
    const ShownTemperature text(units);
    return "The coil rates dry, and the entering air of " + text(tdbF) + " dry bulb and " + text(twbF) +
           " wet bulb is so near saturation that it condenses before a dry coil takes any heat from it. Enter a "
           "lower Entering Wet Bulb Temperature.";
}

std::string UnsettledWetCoilMessage(double tdbF, double twbF, double ewtF, UnitSystem units) {
    const ShownTemperature text(units);
    return "The cooling coil's rating does not settle with the entering air of " + text(tdbF) + " dry bulb and " +
           text(twbF) + " wet bulb and fluid entering at " + text(ewtF) +
           ". Enter a lower Entering Wet Bulb Temperature, or another fluid flow or temperature difference.";
}

std::string RiseBeyondTheAirMessage(double tdbF, double ewtF, double dtF, UnitSystem units) {
    const ShownTemperature text(units);
    return "No fluid flow rises by " + text.difference(dtF) + ": fluid entering at " + text(ewtF) +
           " would leave at or above the entering air's " + text(tdbF) +
           ". Enter a smaller Water Temp Diff for Cooling System.";
}

std::string NoSuchEnteringAirMessage(double tdbF, double twbF, double lowestWetBulbF, UnitSystem units) {
    const ShownTemperature text(units);
    // The lowest wet bulb the user can enter: the next shown step above it.
    const double scale = text.scale();
    const std::string lowest = temperatureText((std::floor(text.shown(lowestWetBulbF) * scale) + 1.0) / scale, units);
    return "The entering air of " + text(tdbF) + " dry bulb and " + text(twbF) +
           " wet bulb cannot exist: at that dry bulb even perfectly dry air has a higher wet bulb. Enter an " +
           "Entering Wet Bulb Temperature of at least " + lowest + ".";
}

namespace {

// The flow of a given rise is the one whose rating at that flow leaves the
// rise (flow_search.h), bracketed from a first flow.
constexpr FlowSearch kRiseSearch{1e-6, 1e-12, 1.25};

// The matched capacity a wet rating stands for: its total before the
// engine's factor.
double unfactored(const CoolingCoilResult& r, const CoilRatingRules& rules) {
    return rules.coolingCapacityFactor > 0 ? r.totalBtuh / rules.coolingCapacityFactor : r.totalBtuh;
}

// The coil rated at a given flow, a wet coil's analysis seeded with
// seedBtuh (0: its own first estimate); nothing where that flow cannot be
// rated.
std::optional<CoolingCoilResult> rateAtFlow(const CoolingCoilInput& in, double gpm, const CoilRatingRules& rules,
                                            double seedBtuh = 0.0) {
    CoolingCoilInput atFlow = in;
    atFlow.gpm = gpm;
    atFlow.dtF = 0.0;
    try {
        const std::optional<cooling::Rated> r = cooling::rateCoil(atFlow, nullptr, rules, 0.0, seedBtuh);
        if (!r) return std::nullopt;
        return r->result;
    } catch (const Error&) {
        return std::nullopt;
    }
}

// The coil rated at the flow that leaves the given rise; nothing where the
// search brackets none. Each flow it rates is seeded with the capacity of
// the last wet rating.
std::optional<CoolingCoilResult> rateAtRise(const CoolingCoilInput& in, double firstGpm, double seedBtuh,
                                            const CoilRatingRules& rules) {
    if (!(firstGpm > 0.0)) return std::nullopt;
    double seed = seedBtuh;
    return rateAtDifference<CoolingCoilResult>(
        firstGpm, kRiseSearch, [&](double gpm) -> std::optional<FlowPoint<CoolingCoilResult>> {
            const std::optional<CoolingCoilResult> r = rateAtFlow(in, gpm, rules, seed);
            if (!r) return std::nullopt;
            if (!r->dry) seed = unfactored(*r, rules);
            return FlowPoint<CoolingCoilResult>{gpm, r->dtF - in.dtF, *r};
        });
}

} // namespace

namespace {

// A rating whose loops do not settle is refused as a coil no capacity
// matches: naming the entering air and fluid the user gave and what to
// change, never only that the calculation did not converge.
template <class Rate>
CoolingCoilResult namingUnsettled(const CoolingCoilInput& in, Rate rate) {
    try {
        return rate();
    } catch (const Error& e) {
        if (e.description() != kNotConvergedMessage) throw;
        throw Error(e.number(), e.source(), UnsettledWetCoilMessage(in.tdbF, in.twbF, in.ewtF, in.units));
    }
}

// Whether the coldest fluid the coil may take (its freezing point, as the
// job's units show it) leaves the given rise at the least flow: only then
// does a refusal of the rise advise colder fluid.
bool colderFluidLeaves(const CoolingCoilInput& in, float leastGpm, const CoilRatingRules& rules) {
    const std::optional<double> lowest = lowestFluidTemperature(in.fluidCode, in.fluidPct, in.units);
    if (!lowest) return false;
    CoolingCoilInput coldest = in;
    coldest.ewtF = convertQuantity(*lowest, Quantity::Temperature, in.units, UnitSystem::English);
    if (!(coldest.ewtF < in.ewtF)) return false;
    const std::optional<CoolingCoilResult> r = rateAtFlow(coldest, leastGpm, rules);
    return r && r->dtF - in.dtF >= -kRiseSearch.matchF;
}

CoolingCoilResult rateAtGivenRise(const CoolingCoilInput& in, const CoilRatingRules& rules);

// A given rise is rated at its flow; where the rules name a least flow, a
// rise that only a smaller flow leaves is refused, naming the largest rise
// that flow leaves, and one it leaves within the search's precision is rated
// there.
CoolingCoilResult rateChilledFluid(const CoolingCoilInput& in, const CoilRatingRules& rules) {
    if (in.dtF == 0.0) return cooling::rateCoil(in, nullptr, rules, 0.0, 0.0)->result;
    CoolingCoilResult r = rateAtGivenRise(in, rules);
    const float least = rules.coolingLeastSolvedGpm;
    if (!(least > 0.0f) || !(r.gpm < least)) return r;
    const std::optional<CoolingCoilResult> atLeast = rateAtFlow(in, least, rules);
    if (!atLeast) return r;
    const double excess = atLeast->dtF - in.dtF;
    if (excess < -kRiseSearch.matchF)
        throw Error(kAppError, cooling::kSource,
                    DifferenceNeedsTrickleMessage({"Cooling", "fluid", "rise"}, in.ewtF, in.tdbF, atLeast->dtF, least,
                                                  colderFluidLeaves(in, least, rules),
                                                  "a lower Entering Fluid Temp for Cooling System", in.units));
    if (excess > kRiseSearch.matchF) return r;
    CoolingCoilResult held = *atLeast;
    held.dtF = in.dtF;
    held.leavingFluidF = in.ewtF + in.dtF;
    return held;
}

CoolingCoilResult rateAtGivenRise(const CoolingCoilInput& in, const CoilRatingRules& rules) {
    if (in.twbF > in.tdbF) throw Error(kAppError, cooling::kSource, std::string(kWetBulbAboveDryBulbMessage));
    // No flow leaves a rise that takes the fluid to the air.
    if (!(in.ewtF + in.dtF < in.tdbF))
        throw Error(kAppError, cooling::kSource, RiseBeyondTheAirMessage(in.tdbF, in.ewtF, in.dtF, in.units));
    // The analysis of a wet coil works with the rise of its capacity before
    // the engine's factor: the factored capacity then leaves the given rise
    // at the analysis's flow, and that flow rates the same coil.
    const double factor = rules.coolingCapacityFactor;
    const std::optional<cooling::Rated> direct =
        cooling::rateCoil(in, nullptr, rules, factor > 0 ? in.dtF / factor : in.dtF, 0.0);
    if (direct && direct->followsFromFlow) return direct->result;
    // Otherwise the flow is searched, from the direct rating's flow (or a dry
    // rating's where no capacity matched).
    const CoolingCoilResult first = direct ? direct->result : cooling::ratedDry(in, nullptr, rules);
    const double seed = first.dry ? 0.0 : unfactored(first, rules);
    if (auto r = rateAtRise(in, first.gpm, seed, rules)) {
        r->dtF = in.dtF;
        r->leavingFluidF = in.ewtF + in.dtF;
        return *r;
    }
    if (!direct)
        throw Error(kAppError, cooling::kSource, UnsettledWetCoilMessage(in.tdbF, in.twbF, in.ewtF, in.units));
    return first;
}

} // namespace

CoolingCoilResult RateChilledFluidCoil(const CoolingCoilInput& in, const CoilRatingRules& rules) {
    return namingUnsettled(in, [&] { return rateChilledFluid(in, rules); });
}

CoolingCoilResult RateRefrigerantCoil(const CoolingCoilInput& in, const RefrigerantFeed& feed,
                                      const CoilRatingRules& rules) {
    return namingUnsettled(in, [&] { return cooling::rateCoil(in, &feed, rules, 0.0, 0.0)->result; });
}

} // namespace vanto::engine
