// The air handler's chilled-fluid cooling coil: its own first estimate and
// fluid check, then the coil-rating core with the air handler's rules.
#include "airhandler_engine/coil_phases.h"

#include "airhandler_engine/rating_rules.h"
#include "common/checked_math.h"
#include "common/error.h"
#include "engine/core/cooling_coil.h"

#include <string>

namespace vanto::airhandler {
namespace {

// The first estimate, MBH per ft² of face: per row, per °F of entering dry
// bulb, per fpm of face velocity, per °F of entering fluid, per °F of
// entering wet bulb, and the constant; the glycols' shares of it.
constexpr double kPerRow = 3.09;
constexpr double kPerDryBulbF = 0.3042;
constexpr double kPerFpm = 0.01928;
constexpr double kPerFluidF = -0.7413;
constexpr double kPerWetBulbF = 0.6844;
constexpr double kConstant = -43.0;
constexpr double kEthyleneGlycolShare = 0.7;
constexpr double kPropyleneGlycolShare = 0.6;

bool knownFluid(const std::string& code) { return code == "WTR" || code == "EG" || code == "PG"; }

} // namespace

double FaceCapacityEstimateMBH(float rows, double tdbF, double faceVelocityFpm, double ewtF, double twbF,
                               std::string_view fluidCode) {
    double estimate = kPerRow * rows + kPerDryBulbF * tdbF + kPerFpm * faceVelocityFpm + kPerFluidF * ewtF +
                      kPerWetBulbF * twbF + kConstant;
    if (fluidCode == "EG")
        estimate *= kEthyleneGlycolShare;
    else if (fluidCode == "PG")
        estimate *= kPropyleneGlycolShare;
    return checked::finite(estimate);
}

double CoolingFirstEstimateBtuh(const Working& w) {
    const engine::CoilGeometryValues& g = w.coil.geometry;
    return checked::finite(
        FaceCapacityEstimateMBH(w.coil.rows, w.in.cdbeF, g.FaceVelocity, w.in.cweF, w.in.cwbeF, w.in.cFluid) *
        g.FaceArea * 1000.0);
}

void RateCoolingCoil(Working& w) {
    if (!knownFluid(w.in.cFluid)) throw Error(kAppError, "RateCoolingCoil", std::string(kUnknownFluid));
    // With the rise given, the leaving fluid must stay 6 °F below the entering
    // air: a fluid entering that near the air leaves no rise that does.
    if (w.in.cdtF != 0.0) {
        if (!(w.in.cweF < w.in.cdbeF - kLeavingFluidFromAirF))
            throw Error(kDesignCheckError, std::string(kDesignCheckSource),
                        NoDifferenceRatesMessage(false, w.mixingBox, w.in.cFluid, w.in.cweF, w.in.cdbeF,
                                                 w.metric ? UnitSystem::Metric : UnitSystem::English));
        if (!(w.in.cweF + w.in.cdtF < w.in.cdbeF - kLeavingFluidFromAirF))
            throw Error(kDesignCheckError, std::string(kDesignCheckSource), std::string(kCoolingRiseTooHigh));
    }

    engine::CoolingCoilInput in;
    in.coil = w.coil.coil;
    in.geometry = w.coil.geometry;
    in.rows = w.coil.rows;
    in.designRows = w.coil.rows;
    in.circuits = w.coil.circuits;
    in.connectionIn = w.coil.connectionIn;
    in.tdbF = w.in.cdbeF;
    in.twbF = w.in.cwbeF;
    in.altitudeFt = w.in.altFt;
    in.ewtF = w.in.cweF;
    in.gpm = w.in.cgpm;
    in.dtF = w.in.cdtF;
    in.fluidCode = w.in.cFluid;
    in.fluidPct = w.in.cFluidPct;
    in.firstEstimateBtuh = CoolingFirstEstimateBtuh(w);
    in.units = w.metric ? UnitSystem::Metric : UnitSystem::English;

    const engine::CoolingCoilResult r = engine::RateChilledFluidCoil(in, CoolingRatingRules(w.model, w.coil));
    w.cooling.totalBtuh = r.totalBtuh;
    w.cooling.sensibleBtuh = r.sensibleBtuh;
    w.cooling.leavingDryBulbF = r.leavingDryBulbF;
    w.cooling.leavingWetBulbF = r.leavingWetBulbF;
    w.cooling.leavingFluidF = r.leavingFluidF;
    w.cooling.fluidPDFtWater = r.fluidPDFtWater;
    w.cooling.airPDInWater = r.airPDInWater;
    w.in.cgpm = r.gpm;
    w.in.cdtF = r.dtF;
    w.coil.coil.CoilHeight = r.heightIn;
}

} // namespace vanto::airhandler
