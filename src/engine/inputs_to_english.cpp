// Metric inputs into English units.
#include "engine/inputs_to_english.h"

#include "common/checked_math.h"
#include "engine/metric_units.h"

namespace vanto::engine {
namespace {

using namespace metric;
using checked::single;

void convertHeatingInputs(Working& w) {
    w.in.HDBE = single(fahrenheitFromCelsius(w.in.HDBE));
    w.in.HWE = single(fahrenheitFromCelsius(w.in.HWE));
    w.in.HDT = single(fahrenheitDifference(w.in.HDT));
    w.in.HGPM = single(w.in.HGPM / kLpsPerGpm);
}

} // namespace

void ConvertFanCoilInputsToEnglish(Working& w) {
    w.EnteringDryBulb = fahrenheitFromCelsius(w.EnteringDryBulb);
    w.EnteringWetBulb = fahrenheitFromCelsius(w.EnteringWetBulb);
    w.EnteringFluidTemp = fahrenheitFromCelsius(w.EnteringFluidTemp);
    w.SuctionTemp = fahrenheitFromCelsius(w.SuctionTemp);
    w.LiquidTemp = fahrenheitFromCelsius(w.LiquidTemp);
    w.CoolingDT = fahrenheitDifference(w.CoolingDT);
    w.Altitude = w.Altitude / kMetresPerFoot;
    w.in.ESP = single(w.in.ESP / kPaPerInWaterESP);
    w.CoolingFlow = w.CoolingFlow / kLpsPerGpm;
    w.SteamPressure = w.SteamPressure / kKpaPerPsi;
    convertHeatingInputs(w);
}

void ConvertTerminalInputsToEnglish(Working& w) {
    convertHeatingInputs(w);
    w.Altitude = w.Altitude / kMetresPerFoot;
    w.in.CFM = single(w.in.CFM / kLpsPerCfm);
}

} // namespace vanto::engine
