// Hot-water heating coil: set-up from the load estimate, five rating passes
// by effectiveness and NTU, then the fluid and air pressure drops.
#include "engine/core/hot_water_coil.h"

#include "common/checked_math.h"
#include "engine/core/coil_air_pressure_drop.h"
#include "engine/core/coil_effectiveness.h"
#include "engine/core/fluid_properties.h"
#include "engine/core/fluid_pressure_drop.h"
#include "engine/core/tube_side.h"

#include <cmath>

namespace vanto::engine {
namespace {

using checked::div;
using checked::pow;

// Air side: 4.5 lb/h per CFM × 0.241 Btu/lb·°F.
constexpr double kAirHeatPerCfm = 4.5 * 0.241;
// Fluid: 0.1337 ft³ per gallon, 60 minutes an hour.
constexpr double kCubicFeetPerGallon = 0.1337;
constexpr double kMinutesPerHour = 60.0;

// The set-up's first mean fluid temperature with the flow given: entering − 10 °F.
constexpr double kFirstMeanBelowEnteringF = 10.0;
// Inside fouling allowance, h·ft²·°F/Btu on the inside surface.
constexpr double kInsideFoulingAllowance = 0.0005;
constexpr int kRatingPasses = 5;
// A coil with no more circuits than tubes in a row rates at 0.94.
constexpr double kFewCircuitsFactor = 0.94;

// Length of one circuit, ft per in.
constexpr double kFeetPerInch = 0.0833;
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

// The fluid side as the passes leave it.
class FluidSide {
public:
    FluidSide(const HotWaterCoilInput& in, const CoilRatingRules& rules, double tubeId)
        : in_(in), code_(rules.heatingAsWater ? "WTR" : in.fluidCode), tubeId_(tubeId),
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

    // Heat the fluid carries per GPM and °F, Btu/h.
    double heatPerGpmF() const {
        return static_cast<double>(props_.FluidDensity) * kCubicFeetPerGallon * kMinutesPerHour * props_.FluidCp;
    }

    // Solves the quantity not given from a capacity, in single precision.
    void solveFrom(double capacityBtuh) {
        if (flowMissing_)
            gpm_ = checked::single(div(capacityBtuh, dtF_ * heatPerGpmF()));
        else
            dtF_ = checked::single(div(capacityBtuh, gpm_ * heatPerGpmF()));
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
    const std::string& code = rules.heatingAsWater ? std::string("WTR") : in.fluidCode;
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

HotWaterCoilResult RateHotWaterCoil(const HotWaterCoilInput& in, const CoilRatingRules& rules) {
    const CoilGeometryValues& g = in.geometry;
    const double tubeId = g.TubeOD - 2.0 * in.coil.TubeWall;
    FluidSide fluid(in, rules, tubeId);

    // Seed the quantity not given from the estimate, twice: the second time
    // with the properties at the mean temperature the first gave.
    if (fluid.flowMissing())
        fluid.setMeanFromDrop();
    else
        fluid.setMean(in.hweF - kFirstMeanBelowEnteringF);
    fluid.evaluateProperties();
    fluid.solveFrom(in.loadEstimateBtuh);
    fluid.setMeanFromDrop();
    fluid.evaluateProperties();
    fluid.solveFrom(in.loadEstimateBtuh);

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

    const double airHeat = kAirHeatPerCfm * g.StdCFM;
    const double enteringDifference = in.hweF - in.tdbF;
    const double circuitShare = div(in.circuits, tubesPerRow);
    for (int pass = 0; pass < kRatingPasses; ++pass) {
        const double overall = g.AirFilmResistance + g.FinWallResistance + div(g.SurfaceRatio, filmCoefficient) +
                               in.airSideFoulingResistance + g.SurfaceRatio * in.tubeSideFoulingResistance +
                               g.SurfaceRatio * kInsideFoulingAllowance;
        const double capacityRatio = div(airHeat, fluid.gpm() * fluid.heatPerGpmF());
        const double ntu = div(g.OutsideSurface * in.rows * r.faceAreaFt2, airHeat * overall);
        double capacity = airHeat * CoilEffectiveness(in.rows, capacityRatio, ntu) * enteringDifference;
        if (circuitShare <= 1.0) capacity *= kFewCircuitsFactor;
        r.capacityBtuh = checked::finite(capacity * rules.heatingCapacityFactor);
        r.leavingAirF = in.tdbF + div(r.capacityBtuh, airHeat);

        fluid.solveFrom(r.capacityBtuh);
        if (pass + 1 == kRatingPasses) break;
        fluid.setMeanFromDrop();
        fluid.evaluateProperties();
        fluid.evaluateTube(in);
        if (rules.heatingFilmEachPass) filmCoefficient = fluid.tube().TubeSideCoefficient;
    }

    r.gpm = fluid.gpm();
    r.dtF = fluid.dtF();
    r.leavingFluidF = in.hweF - r.dtF;

    const double totalTubes = in.rows * r.heightIn / g.TubeSpacing;
    const double tubesPerCircuit = div(totalTubes, in.circuits);
    const double circuitLengthFt =
        kFeetPerInch * (in.coil.CoilLength * tubesPerCircuit + g.BendAllowance * (tubesPerCircuit - 1.0));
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

} // namespace vanto::engine
