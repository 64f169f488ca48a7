// What an air-handler calculation takes from the windows: the text of the
// job window's unit list, the two heating options of the air-handler window
// and its one-shot default flags. The caller fills it just before the call
// and reads the flags back afterwards: the input loading clears each flag it
// used.
#pragma once

#include <string>

namespace vanto::airhandler {

struct AirHandlerContext {
    std::string CmbSIUnit;                   // exactly "Metric" rates a Metric job; any other text English
    bool HeatingFluid = false;               // optsys(0) "Heating Fluid" ticked
    bool SupplementalElectricHeat = false;   // optsys(1) "Supplemental Electric Heat" ticked

    // Set by the window to rate at the standard cooling, heating or
    // electric-heat entering conditions once.
    bool bCDefault = false;
    bool bHDefault = false;
    bool bEDefault = false;
};

} // namespace vanto::airhandler
