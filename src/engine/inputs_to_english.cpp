// Metric inputs into English units.
#include "engine/inputs_to_english.h"

#include "common/checked_math.h"
#include "engine/core/metric_units.h"

namespace vanto::engine {

DesignInputs InputsInEnglishUnits(const LoadedInputs& loaded, UnitSystem units) {
    using namespace metric;
    using checked::single;
    const bool toEnglish = units == UnitSystem::Metric;
    auto temperature = [&](float t) { return toEnglish ? fahrenheitFromCelsius(t) : t; };
    auto difference = [&](float d) { return toEnglish ? fahrenheitDifference(d) : d; };
    auto divided = [&](float v, double factor) { return toEnglish ? v / factor : v; };

    DesignInputs in;
    in.cfm = single(divided(loaded.CFM, kLpsPerCfm));
    in.cdbeF = temperature(loaded.CDBE);
    in.cwbeF = temperature(loaded.CWBE);
    in.cweF = temperature(loaded.CWE);
    in.cgpm = divided(loaded.CGPM, kLpsPerGpm);
    in.cdtF = difference(loaded.CDT);
    in.dxSuctF = temperature(loaded.DXSuct);
    in.cRow = loaded.CRow;
    in.hdbeF = single(temperature(loaded.HDBE));
    in.hweF = single(temperature(loaded.HWE));
    in.hgpm = single(divided(loaded.HGPM, kLpsPerGpm));
    in.hdtF = single(difference(loaded.HDT));
    in.hRow = loaded.HRow;
    in.ssmtpPsig = divided(loaded.SSMTP, kKpaPerPsi);
    in.hFluidPct = loaded.HFluidP;
    in.cFluidPct = loaded.CFluidP;
    in.ekw = loaded.EKW;
    in.espInWater = single(divided(loaded.ESP, kPaPerInWaterESP));
    in.altFt = divided(loaded.Alt, kMetresPerFoot);
    in.system1 = loaded.System1;
    in.system2 = loaded.System2;
    in.hFluid = loaded.HFluid;
    in.cFluid = loaded.CFluid;
    in.refrigerant = loaded.REFTYP;
    return in;
}

} // namespace vanto::engine
