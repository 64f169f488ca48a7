// The air handler's hot-water heating coil: its fluid check and load
// estimate, the heating coil's geometry, then the coil-rating core with the
// air handler's rules.
#include "airhandler_engine/coil_phases.h"

#include "airhandler_engine/rating_rules.h"
#include "common/checked_math.h"
#include "common/error.h"
#include "engine/core/hot_water_coil.h"
#include "engine/core/psychrometrics.h"

#include <string>

namespace vanto::airhandler {
namespace {

// Share of the air-side heat the first estimate takes: first row + per
// further row, at the reference difference between entering water and air
// (the share grows with the difference).
constexpr double kShareFirstRow = 0.3;
constexpr double kSharePerRow = 0.2;
constexpr double kReferenceDifferenceF = 110.0;

} // namespace

double HeatingLoadEstimate(double cfmStd, double hweF, double hdbeF, float rows) {
    const double difference = hweF - hdbeF;
    return checked::finite(cfmStd * engine::kSensibleHeatFactor * difference * (kShareFirstRow + kSharePerRow * (rows - 1.0)) *
                           difference / kReferenceDifferenceF);
}

void HotWaterHeating(Working& w, const HeatingCoilChoice& choice) {
    // With the drop given (no flow), the leaving water must stay 6 °F above
    // the entering air: water entering that near the air leaves no drop that
    // does.
    if (w.in.hgpm == 0.0f) {
        if (!(w.in.hweF > w.in.hdbeF + kLeavingFluidFromAirF))
            throw Error(kDesignCheckError, std::string(kDesignCheckSource),
                        NoDifferenceRatesMessage(true, w.mixingBox, w.in.hFluid, w.in.hweF, w.in.hdbeF,
                                                 w.metric ? UnitSystem::Metric : UnitSystem::English));
        if (!(w.in.hweF - w.in.hdtF > w.in.hdbeF + kLeavingFluidFromAirF))
            throw Error(kDesignCheckError, std::string(kDesignCheckSource), std::string(kHeatingDropTooHigh));
    }

    const HeatingCoil coil = ConfigureHeatingCoil(choice, w.coil, w.in.cfm, w.in.altFt);
    engine::HotWaterCoilInput in;
    in.coil = coil.coil;
    in.geometry = coil.geometry;
    in.rows = coil.rows;
    in.circuits = coil.circuits;
    in.connectionIn = coil.connectionIn;
    in.tdbF = w.in.hdbeF;
    in.hweF = w.in.hweF;
    in.gpm = w.in.hgpm;
    in.dtF = w.in.hdtF;
    in.fluidCode = w.in.hFluid;
    in.fluidPct = w.in.hFluidPct;
    in.loadEstimateBtuh = HeatingLoadEstimate(coil.geometry.StdCFM, w.in.hweF, w.in.hdbeF, coil.rows);

    const engine::HotWaterCoilResult r =
        engine::RateHotWaterCoil(in, HeatingRatingRules(w.model, w.coil.sizeFactors));
    w.heating.capacityBtuh = r.capacityBtuh;
    w.heating.leavingAirF = r.leavingAirF;
    w.heating.fluidPDFtWater = r.fluidPDFtWater;
    w.heating.airPDInWater = r.airPDInWater;
    w.in.hgpm = r.gpm;
    w.in.hdtF = r.dtF;
}

} // namespace vanto::airhandler
