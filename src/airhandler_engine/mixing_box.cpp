// The mixing box.
#include "airhandler_engine/mixing_box.h"

#include "common/checked_math.h"
#include "common/error.h"
#include "engine/core/calculation_error.h"
#include "engine/core/coil_geometry.h"
#include "engine/core/psychrometrics.h"

#include <cmath>
#include <string>

namespace vanto::airhandler {
namespace {

using checked::div;

// Altitude correction: start 1 °F below, move down or up per round, stop
// within this share of the mixed enthalpy, or after this many moves.
constexpr double kStartOffsetF = 1.0;
constexpr double kStepDownF = 0.15;
constexpr double kStepUpF = 0.1;
constexpr double kEnthalpyBand = 0.05;
constexpr int kMaxMoves = 1000;

// The mean of two values weighted by their air flows.
double mixed(double outside, double outsideAir, double ret, double returnAir) {
    return div(outside * outsideAir + ret * returnAir, outsideAir + returnAir);
}

double wetBulbAtSite(double seaLevelWetBulbF, double mixedEnthalpy, double altFt) {
    const double p = engine::BaroPressureAt(altFt);
    double db = seaLevelWetBulbF;
    double wb = seaLevelWetBulbF - kStartOffsetF;
    for (int moves = 0;; ++moves) {
        const double h = engine::CalcMoistAirState(db, wb, p).h;
        if (std::fabs(h - mixedEnthalpy) <= kEnthalpyBand * mixedEnthalpy) return wb;
        if (moves == kMaxMoves) throw Error(kAppError, "MixingBox", std::string(engine::kNotConvergedMessage));
        const double step = h > mixedEnthalpy ? -kStepDownF : kStepUpF;
        db += step;
        wb += step;
    }
}

} // namespace

MixedAir MixingBox(const MixingInputs& in) {
    // No mixing box takes more than all of its air from outside, nor air of
    // an impossible state.
    for (const double share : {in.cfmrPct, in.hcfmrPct})
        if (share < 0.0 || share > 100.0) throw Error(kAppError, "MixingBox", kShareOutOfRange);
    if (in.owbeF > in.odbeF || in.rwbeF > in.rdbeF)
        throw Error(kAppError, "MixingBox", std::string(engine::kWetBulbAboveDryBulbMessage));
    const double summerOutside = in.cfmrPct / 100.0 * in.cfm;
    const double summerReturn = (1.0 - in.cfmrPct / 100.0) * in.cfm;
    const double winterOutside = in.hcfmrPct / 100.0 * in.cfm;
    const double winterReturn = (1.0 - in.hcfmrPct / 100.0) * in.cfm;

    MixedAir m;
    m.cdbeF = mixed(in.odbeF, summerOutside, in.rdbeF, summerReturn);
    m.mixedEnthalpy = mixed(engine::SaturatedAirEnthalpy(in.owbeF), summerOutside,
                            engine::SaturatedAirEnthalpy(in.rwbeF), summerReturn);
    m.cwbeF = engine::SaturatedAirTemperature(m.mixedEnthalpy);
    if (in.altFt != 0.0) m.cwbeF = wetBulbAtSite(m.cwbeF, m.mixedEnthalpy, in.altFt);
    m.hdbeF = checked::single(mixed(in.hodbeF, winterOutside, in.hrdbeF, winterReturn));
    return m;
}

} // namespace vanto::airhandler
