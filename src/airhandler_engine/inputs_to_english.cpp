// Metric inputs of an air-handler design into English units.
#include "airhandler_engine/inputs_to_english.h"

#include "common/checked_math.h"
#include "engine/core/metric_units.h"

namespace vanto::airhandler {

// Only a Metric job converts. For an English job, each lambda returns its argument unchanged.
EnglishInputs InputsInEnglishUnits(const AirHandlerInputs& in) {
    using namespace engine::metric;
    using checked::single;
    const bool toEnglish = in.units == UnitSystem::Metric;
    auto temperature = [&](float t) { return toEnglish ? fahrenheitFromCelsius(t) : t; };
    // Rises and drops go through fahrenheitDifference rather than fahrenheitFromCelsius.
    auto difference = [&](float d) { return toEnglish ? fahrenheitDifference(d) : d; };
    auto divided = [&](float v, double factor) { return toEnglish ? v / factor : v; };

    EnglishInputs e;
    // single rounds to float precision, the type these EnglishInputs fields hold.
    e.cfm = single(divided(in.CFM, kLpsPerCfm));
    e.espInWater = single(divided(in.ESP, kPaPerInWaterESP));
    e.altFt = divided(in.Alt, kMetresPerFoot);
    e.cdbeF = temperature(in.CDBE);
    e.cwbeF = temperature(in.CWBE);
    e.cweF = temperature(in.CWE);
    e.cgpm = divided(in.CGPM, kLpsPerGpm);
    e.cdtF = difference(in.CDT);
    e.cRow = in.CRow;
    e.hRow = in.HRow;
    // Unlike the cooling temperatures, the heating values are rounded back to single precision.
    e.hdbeF = single(temperature(in.HDBE));
    e.hweF = single(temperature(in.HWE));
    e.hgpm = single(divided(in.HGPM, kLpsPerGpm));
    e.hdtF = single(difference(in.HDT));
    e.ekw = in.EKW;
    e.cFluid = in.CFluid;
    e.hFluid = in.HFluid;
    e.cFluidPct = in.CFluidP;
    e.hFluidPct = in.HFluidP;
    e.filter = in.Filter;

    // The mixing box reuses the already converted air flow and altitude. Its outside-air shares
    // are percentages and pass through unconverted.
    e.mixing.cfm = e.cfm;
    e.mixing.cfmrPct = in.CFMR;
    e.mixing.hcfmrPct = in.HCFMR;
    e.mixing.odbeF = temperature(in.ODBE);
    e.mixing.owbeF = temperature(in.OWBE);
    e.mixing.rdbeF = temperature(in.RDBE);
    e.mixing.rwbeF = temperature(in.RWBE);
    e.mixing.hodbeF = temperature(in.HODBE);
    e.mixing.hrdbeF = temperature(in.HRDBE);
    e.mixing.altFt = e.altFt;
    return e;
}

} // namespace vanto::airhandler
