// Hot-water heating coil: set-up from the load estimate, five rating passes
// by effectiveness and NTU, then the fluid and air pressure drops.
#include "engine/core/hot_water_coil.h"

#include "common/checked_math.h"
#include "common/error.h"
#include "common/fluid_temperature_range.h"
#include "common/metric_units.h"
#include "engine/core/coil_air_pressure_drop.h"
#include "engine/core/coil_effectiveness.h"
#include "engine/core/fluid_properties.h"
#include "engine/core/flow_search.h"
#include "engine/core/fluid_pressure_drop.h"
#include "engine/core/tube_side.h"
#include "engine/core/psychrometrics.h"
#include "engine/core/trickle_refusal.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace vanto::engine {
namespace {

using checked::div;
using checked::pow;


// The set-up's first mean fluid temperature with the flow given: entering − 10 °F.
constexpr double kFirstMeanBelowEnteringF = 10.0;
// Inside fouling allowance, h·ft²·°F/Btu on the inside surface.
constexpr double kInsideFoulingAllowance = 0.0005;
constexpr int kRatingPasses = 5;
// A coil with no more circuits than tubes in a row rates at 0.94.
constexpr double kFewCircuitsFactor = 0.94;

// Friction loss per foot of circuit by tube code, a × V^b (ft of water per ft, V in ft/s).
constexpr double kFrictionLargeTube = 0.013502;  // tube code 4
constexpr double kFrictionLargeTubeExponent = 1.750513;
constexpr double kFrictionOtherTube = 0.013351;
constexpr double kFrictionOtherTubeExponent = 1.875807;
// Friction velocity exponent of a glycol heating coil.
constexpr double kHeatingFrictionVelocityExponent = 1.85;
// Diameter exponent of the header loss.
constexpr double kHeaderDiameterExponent = 4.66;
// Turbulent Darcy factor of a fluid other than water and the glycols.
constexpr double kDarcyTurbulent = 0.1054;

// How a rating treats heat that no coil could exchange.
enum class Exchange {
    AsWritten,  // the steps as they stand
    Bounded,    // the seed and every pass held within what the air and the fluid can exchange
};

// Heat held between 0 and the most an endless coil could exchange (either
// sign: a fluid colder than the air takes heat from it).
double withinExchange(double heatBtuh, double mostBtuh) {
    return mostBtuh >= 0.0 ? std::clamp(heatBtuh, 0.0, mostBtuh) : std::clamp(heatBtuh, mostBtuh, 0.0);
}

// The fluid side as the passes leave it.
class FluidSide {
public:
    FluidSide(const HotWaterCoilInput& in, double tubeId)
        : in_(in), code_(in.fluidCode), tubeId_(tubeId),
          flowMissing_(in.gpm == 0.0f), gpm_(in.gpm), dtF_(in.dtF) {}

    bool flowMissing() const { return flowMissing_; }
    float gpm() const { return gpm_; }
    float dtF() const { return dtF_; }
    const std::string& code() const { return code_; }
    const FluidProperties& properties() const { return props_; }
    const TubeSideValues& tube() const { return tube_; }

    // The mean fluid temperature: as given, or the entering temperature
    // less half the drop; the properties follow only when asked.
    void setMean(double meanF) { meanF_ = meanF; }
    void setMeanFromDrop() { meanF_ = in_.hweF - dtF_ / 2.0; }

    void evaluateProperties() { props_ = SetFluidProperties(code_, checked::single(meanF_), in_.fluidPct); }

    // False when the curves gave a fluid that cannot carry heat (a negative
    // density or specific heat: a mean far outside the curves' range).
    bool carriesHeat() const { return props_.FluidDensity >= 0.0f && props_.FluidCp >= 0.0f; }

    // Heat the fluid carries per GPM and °F, Btu/h.
    double heatPerGpmF() const {
        return static_cast<double>(props_.FluidDensity) * kCubicFeetPerGallon * kMinutesPerHour * props_.FluidCp;
    }

    // Heat per °F of entering difference that an endless coil could pass:
    // the smaller capacity rate of the air and, when its flow is given, the
    // fluid (a solved flow grows to carry what the air takes), Btu/h·°F.
    double mostHeatPerF(double airHeatPerF) const {
        return flowMissing_ ? airHeatPerF : std::min(airHeatPerF, gpm_ * heatPerGpmF());
    }

    // Solves the quantity not given from a capacity, in single precision.
    void solveFrom(double capacityBtuh) {
        if (flowMissing_)
            gpm_ = checked::single(div(capacityBtuh, dtF_ * heatPerGpmF()));
        else
            dtF_ = checked::single(div(capacityBtuh, gpm_ * heatPerGpmF()));
    }

    // Holds a solved drop at mostDropF where it is larger.
    void holdDropAt(double mostDropF) {
        if (!flowMissing_ && dtF_ > mostDropF) dtF_ = checked::single(mostDropF);
    }

    // Tube side of the heating coil at the current flow and mean temperature.
    void evaluateTube(const HotWaterCoilInput& in) {
        TubeSideInput t;
        t.GPM = gpm_;
        t.CoilCircuits = static_cast<float>(in.circuits);
        t.TubeID = tubeId_;
        t.TubeCode = in.coil.TubeCode;
        t.MeanFluidTemp = meanF_;
        t.FluidCode = code_;
        t.Fluid = props_;
        tube_ = CalcTubeSideCoefficient(t);
    }

private:
    const HotWaterCoilInput& in_;
    std::string code_;
    double tubeId_;
    bool flowMissing_;
    float gpm_;
    float dtF_;
    double meanF_ = 0;
    FluidProperties props_;
    TubeSideValues tube_;
};

} // namespace

double HotWaterPressureDrop(const HotWaterPressureDropInput& in, const CoilRatingRules& rules) {
    const TubeSideValues& tube = in.tube;
    const std::string& code = in.fluidCode;
    const double velocity = div(in.gpm * kCubicFeetPerGallon, kMinutesPerHour * tube.FlowArea);

    FluidPressureDropInput pd;
    if (code == "EG")
        pd.frictionPerFoot = CalcFrictionFactor(tube.ReynoldsNumber, tube.FluidVelocity, in.tubeIdIn, in.tubeCode,
                                                kHeatingFrictionVelocityExponent)
                                 .FrictionPerFoot;
    else if (in.tubeCode == 4)
        pd.frictionPerFoot = kFrictionLargeTube * pow(velocity, kFrictionLargeTubeExponent);
    else
        pd.frictionPerFoot = kFrictionOtherTube * pow(velocity, kFrictionOtherTubeExponent);
    pd.circuitLengthFt = in.circuitLengthFt;
    pd.gpm = in.gpm;
    pd.circuits = in.circuits;
    pd.connectionIn = in.connectionIn;
    pd.connectionCount = in.connectionCount;
    pd.headerExponent = kHeaderDiameterExponent;
    pd.headerLossFewCircuits = rules.heatingHeaderLossAnyCircuits;
    pd.meanF = in.meanF;
    pd.fluidCode = code;
    pd.fluidPct = in.fluidPct;
    pd.reynoldsNumber = tube.ReynoldsNumber;
    pd.velocityFps = velocity;
    pd.densityLbFt3 = in.densityLbFt3;
    pd.tubeIdIn = in.tubeIdIn;
    pd.darcyTurbulent = kDarcyTurbulent;
    const double drop = FluidPressureDrop(pd) * rules.heatingPDFactor + in.gpm * rules.heatingPDPerGpm;
    return div(checked::finite(drop), rules.heatingPDDivisor);
}

namespace {

// One rating from the load estimate through the five passes to the pressure
// drops. Nothing when it ends in a state no coil can be in: a fluid the
// curves cannot give at the mean, a negative film coefficient, or a capacity
// beyond what the air and the fluid can exchange; the bounded rating gives
// nothing at the first such state on its way. (A zero flow, film or drop is
// left to end in its division by zero.)
std::optional<HotWaterCoilResult> rate(const HotWaterCoilInput& in, const CoilRatingRules& rules, Exchange exchange) {
    const CoilGeometryValues& g = in.geometry;
    const double tubeId = g.TubeOD - 2.0 * in.coil.TubeWall;
    FluidSide fluid(in, tubeId);
    const double airHeat = kAirHeatPerCfm * g.StdCFM;
    const double enteringDifference = in.hweF - in.tdbF;
    const bool bounded = exchange == Exchange::Bounded;
    auto mostBtuh = [&] { return fluid.mostHeatPerF(airHeat) * enteringDifference; };

    // Seed the quantity not given from the estimate, twice: the second time
    // with the properties at the mean temperature the first gave. A trickle
    // of water seeded with the load of a usual flow would take a drop whose
    // mean lies far below the entering air, where the film and the fluid's
    // curves give a fluid that barely carries heat; the rules may hold that
    // drop where its mean reaches the entering air.
    const bool holdMean = !bounded && rules.heatingSeedMeanAtLeastAir && enteringDifference > 0.0;
    auto seed = [&] {
        fluid.solveFrom(bounded ? withinExchange(in.loadEstimateBtuh, mostBtuh()) : in.loadEstimateBtuh);
        if (holdMean) fluid.holdDropAt(2.0 * enteringDifference);
    };
    if (fluid.flowMissing())
        fluid.setMeanFromDrop();
    else
        fluid.setMean(in.hweF - kFirstMeanBelowEnteringF);
    // The bounded rating stops at the first state no coil can be in; the
    // steps as they stand are judged by where they end.
    auto impossible = [&] { return bounded && !fluid.carriesHeat(); };
    fluid.evaluateProperties();
    if (impossible()) return std::nullopt;
    seed();
    fluid.setMeanFromDrop();
    fluid.evaluateProperties();
    if (impossible()) return std::nullopt;
    seed();

    // The heating coil's height is whole tubes.
    HotWaterCoilResult r;
    const double tubesPerRow = std::floor(div(in.coil.CoilHeight, g.TubeSpacing));
    r.heightIn = checked::single(tubesPerRow * g.TubeSpacing);
    r.faceAreaFt2 = static_cast<double>(r.heightIn) * in.coil.CoilLength / 144.0;

    // The film of the set-up: at the mean of the drop just solved, with the
    // properties of the mean before it.
    fluid.setMeanFromDrop();
    fluid.evaluateTube(in);
    double filmCoefficient = fluid.tube().TubeSideCoefficient;
    if (bounded && filmCoefficient < 0.0) return std::nullopt;

    const double circuitShare = div(in.circuits, tubesPerRow);
    for (int pass = 0; pass < kRatingPasses; ++pass) {
        const double overall = g.AirFilmResistance + g.FinWallResistance + div(g.SurfaceRatio, filmCoefficient) +
                               in.airSideFoulingResistance + g.SurfaceRatio * in.tubeSideFoulingResistance +
                               g.SurfaceRatio * kInsideFoulingAllowance;
        const double capacityRatio = div(airHeat, fluid.gpm() * fluid.heatPerGpmF());
        const double ntu = div(g.OutsideSurface * in.rows * r.faceAreaFt2, airHeat * overall);
        double capacity = airHeat * CoilEffectiveness(in.rows, capacityRatio, ntu) * enteringDifference;
        if (circuitShare <= 1.0) capacity *= kFewCircuitsFactor;
        capacity = checked::finite(capacity * rules.heatingCapacityFactor);
        if (bounded) capacity = withinExchange(capacity, mostBtuh());
        r.capacityBtuh = capacity;
        r.leavingAirF = in.tdbF + div(r.capacityBtuh, airHeat);

        fluid.solveFrom(r.capacityBtuh);
        if (pass + 1 == kRatingPasses) break;
        fluid.setMeanFromDrop();
        fluid.evaluateProperties();
        if (impossible()) return std::nullopt;
        fluid.evaluateTube(in);
        if (rules.heatingFilmEachPass) {
            filmCoefficient = fluid.tube().TubeSideCoefficient;
            if (bounded && filmCoefficient < 0.0) return std::nullopt;
        }
    }
    if (!fluid.carriesHeat() || filmCoefficient < 0.0 || withinExchange(r.capacityBtuh, mostBtuh()) != r.capacityBtuh)
        return std::nullopt;

    r.gpm = fluid.gpm();
    r.dtF = fluid.dtF();
    r.leavingFluidF = in.hweF - r.dtF;

    // Rows times height in single precision, as the heating pressure drop has it.
    const float rowsTimesHeightIn = in.rows * r.heightIn;
    const double circuitLengthFt =
        CircuitLengthFt(rowsTimesHeightIn, g.TubeSpacing, in.circuits, in.coil.CoilLength, g.BendAllowance);
    HotWaterPressureDropInput pd;
    pd.tubeCode = in.coil.TubeCode;
    pd.tubeIdIn = tubeId;
    pd.circuits = in.circuits;
    pd.circuitLengthFt = circuitLengthFt;
    pd.connectionIn = in.connectionIn;
    pd.connectionCount = g.ConnectionCount;
    pd.gpm = r.gpm;
    pd.meanF = (in.hweF + r.leavingFluidF) / 2.0;
    pd.fluidCode = fluid.code();
    pd.fluidPct = in.fluidPct;
    pd.densityLbFt3 = fluid.properties().FluidDensity;
    pd.tube = fluid.tube();
    r.fluidPDFtWater = HotWaterPressureDrop(pd, rules);
    r.airPDInWater = DryCoilAirPressureDrop(in.coil.TubeCode, g.FaceVelocity, in.coil.FPI, in.rows);
    return r;
}

} // namespace

namespace {

// Rates the coil as its input gives it: the steps as they stand, or the
// bounded rating where they leave what the air and the fluid can exchange.
HotWaterCoilResult rateAsGiven(const HotWaterCoilInput& in, const CoilRatingRules& rules) {

    // The steps as they stand rate every coil that their seed and capacity
    // factors keep within what the air and the fluid can exchange. Where they
    // leave it (a low flow seeded with a drop far beyond the entering
    // difference, whose mean lies outside the fluid's curves; a capacity
    // factor on an effectiveness near its limit) or fail on the way there,
    // the coil is rated again with the seed and every pass held within it.
    try {
        if (auto r = rate(in, rules, Exchange::AsWritten)) return *r;
    } catch (const Error&) {
    }
    if (auto r = rate(in, rules, Exchange::Bounded)) return *r;
    throw Error(kAppError, std::string(kHotWaterCoilSource), std::string(kHeatingFluidOutOfRange));
}

// The drop a coil rated at a given flow leaves; nothing where that flow
// cannot be rated.
std::optional<HotWaterCoilResult> rateAtFlow(const HotWaterCoilInput& in, float gpm, const CoilRatingRules& rules) {
    HotWaterCoilInput atFlow = in;
    atFlow.gpm = gpm;
    atFlow.dtF = 0.0f;
    try {
        return rateAsGiven(atFlow, rules);
    } catch (const Error&) {
        return std::nullopt;
    }
}

// A given drop and the flow that goes with it are one operating point: the
// flow is the one whose rating at that flow leaves the given drop, so the
// coil rates the same whichever of the two is entered (flow_search.h),
// bracketed from the passes' own solve, until the drop matches within the
// precision the results keep. Nothing where no bracket is found.
constexpr FlowSearch kDropSearch{1e-4, 2e-7, 2.0};

std::optional<HotWaterCoilResult> rateAtDrop(const HotWaterCoilInput& in, float firstGpm,
                                             const CoilRatingRules& rules) {
    return rateAtDifference<HotWaterCoilResult>(
        firstGpm, kDropSearch, [&](double gpm) -> std::optional<FlowPoint<HotWaterCoilResult>> {
            auto r = rateAtFlow(in, checked::single(gpm), rules);
            if (!r) return std::nullopt;
            return FlowPoint<HotWaterCoilResult>{static_cast<double>(r->gpm), static_cast<double>(r->dtF) - in.dtF,
                                                 *r};
        });
}

// Whether the hottest water the coil may take (the highest entering fluid
// temperature, as the job's units show it) leaves the given drop at the
// least flow: only then does a refusal of the drop advise hotter water.
bool hotterWaterLeaves(const HotWaterCoilInput& in, float leastGpm, const CoilRatingRules& rules) {
    const double highest = highestFluidTemperature(in.units);
    HotWaterCoilInput hottest = in;
    hottest.hweF = convertQuantity(highest, Quantity::Temperature, in.units, UnitSystem::English);
    if (!(hottest.hweF > in.hweF)) return false;
    const std::optional<HotWaterCoilResult> r = rateAtFlow(hottest, leastGpm, rules);
    return r && static_cast<double>(r->dtF) - in.dtF >= -kDropSearch.matchF;
}

} // namespace

HotWaterCoilResult RateHotWaterCoil(const HotWaterCoilInput& in, const CoilRatingRules& rules) {
    // A given drop that leaves the fluid colder than the entering air
    // cannot be rated.
    if (in.gpm == 0.0f && in.dtF > 0.0f && in.hweF - in.dtF < in.tdbF)
        throw Error(kAppError, std::string(kHotWaterCoilSource), std::string(kHeatingDropTooHigh));
    HotWaterCoilResult solved = rateAsGiven(in, rules);
    if (in.gpm != 0.0f || in.dtF <= 0.0f) return solved;
    // The passes solve the flow of a given drop with the film of their
    // first estimate and stop after five, short of the flow that leaves
    // that drop: they only start the search for it.
    std::optional<HotWaterCoilResult> r = rateAtDrop(in, solved.gpm, rules);
    // The drop falls as the flow rises. A drop that the least flow does not
    // leave needs a trickle below it (or no flow at all: near the entering
    // air the capacity factors keep the drop short of it), and is refused;
    // one it leaves within the search's precision is rated there.
    const float least = rules.heatingLeastSolvedGpm;
    if (least > 0.0f && (!r || r->gpm < least)) {
        if (auto atLeast = rateAtFlow(in, least, rules)) {
            const double excess = static_cast<double>(atLeast->dtF) - in.dtF;
            if (excess < -kDropSearch.matchF)
                throw Error(kAppError, std::string(kHotWaterCoilSource),
                            DifferenceNeedsTrickleMessage(
                                {"Heating", "water", "drop"}, in.hweF, in.tdbF, atLeast->dtF, least,
                                hotterWaterLeaves(in, least, rules),
                                "a higher " + std::string(in.waterCaption) + " for Heating System", in.units));
            if (excess <= kDropSearch.matchF) r = atLeast;
        }
    }
    if (r) {
        r->dtF = in.dtF;
        r->leavingFluidF = in.hweF - r->dtF;
        return *r;
    }
    return solved;
}

} // namespace vanto::engine
