// The mixing box.
#include "airhandler_engine/mixing_box.h"

#include "common/checked_math.h"
#include "common/error.h"
#include "engine/core/bracketed_root.h"
#include "engine/core/calculation_error.h"
#include "engine/core/coil_geometry.h"
#include "engine/core/psychrometrics.h"

#include <string>

namespace vanto::airhandler {
namespace {

using checked::div;

// The mean of two values weighted by their air flows.
double mixed(double outside, double outsideAir, double ret, double returnAir) {
    return div(outside * outsideAir + ret * returnAir, outsideAir + returnAir);
}

// Saturated air at a wet bulb under the site's pressure: its enthalpy is,
// near enough, that of every state on the wet bulb.
double enthalpyAtWetBulb(double wbF, double pPsia) { return engine::CalcMoistAirState(wbF, wbF, pPsia).h; }

// The wet bulb of the mixed enthalpy, between the two wet bulbs mixed (the
// enthalpy rises with the wet bulb), to a millionth of a degree (two equal
// wet bulbs are a bracket already closed: that wet bulb).
double mixedWetBulb(double mixedEnthalpy, double wb1F, double h1, double wb2F, double h2, double pPsia) {
    return engine::BracketedRoot([&](double wb) { return enthalpyAtWetBulb(wb, pPsia) - mixedEnthalpy; }, wb1F,
                                 h1 - mixedEnthalpy, wb2F, h2 - mixedEnthalpy, 1e-6, 1e-9);
}

} // namespace

MixedAir MixedAirOf(const MixingInputs& in) {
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
    // The enthalpies of the two airs at the site's pressure, mixed by their
    // flows; all of one air is that air itself.
    const double p = engine::BaroPressureAt(in.altFt);
    const double outsideEnthalpy = enthalpyAtWetBulb(in.owbeF, p);
    const double returnEnthalpy = enthalpyAtWetBulb(in.rwbeF, p);
    m.mixedEnthalpy = mixed(outsideEnthalpy, summerOutside, returnEnthalpy, summerReturn);
    m.cwbeF = summerOutside == 0.0  ? in.rwbeF
              : summerReturn == 0.0 ? in.owbeF
                                    : mixedWetBulb(m.mixedEnthalpy, in.owbeF, outsideEnthalpy, in.rwbeF,
                                                   returnEnthalpy, p);
    m.hdbeF = checked::single(mixed(in.hodbeF, winterOutside, in.hrdbeF, winterReturn));
    return m;
}

MixedAir MixingBox(const MixingInputs& in) {
    const MixedAir m = MixedAirOf(in);
    if (m.fogs()) throw Error(kAppError, "MixingBox", kMixedAirFogs);
    return m;
}

} // namespace vanto::airhandler
