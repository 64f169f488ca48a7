// The highest temperature a coil fluid may enter at: where the property
// curves of water and of ethylene and propylene glycol (0-60 %) still hold,
// and the words that refuse a hotter one. Up to 200 °F the curves give the
// published values (water within 2 % of IAPWS at 200 °F) and fall as the
// fluid warms; beyond it they turn (water's viscosity is 14 % high at
// 212 °F and three times the real one at 250 °F, then its density and
// viscosity climb without end), and a hot-water rating made with them
// carries heat the water cannot. A heating coil's fluid leaves, and its
// mean lies, below where it enters, so the limit on the entering fluid holds
// every property evaluation of its rating. (A cooling coil's fluid stays
// below the entering air, at most 150 °F: it needs no limit of its own.)
// The engines refuse a hotter heating fluid; the design windows refuse it
// first, naming the box. Plain C++: no Qt.
#pragma once

#include "common/unit_system.h"

#include <string>
#include <string_view>

namespace vanto {

// °F.
inline constexpr double kHighestFluidTemperatureF = 200.0;

// The captions of a coil's entering-fluid box: the fan-coil and air-handler
// windows', and the terminal window's.
inline constexpr std::string_view kEnteringFluidTempCaption = "Entering Fluid Temp";
inline constexpr std::string_view kEnteringWaterTempCaption = "Entering Water Temp";

// Whether the fluid's properties are known over a range: water ("WTR"),
// ethylene ("EG") or propylene ("PG") glycol; no other code.
bool fluidPropertiesKnown(std::string_view fluidCode);

// The highest temperature a fluid may enter at in the job's units, as the
// refusal shows it: 200.0 °F, 93.33 °C (rounded down to the shown digits,
// so that the temperature named is itself taken).
double highestFluidTemperature(UnitSystem units);

// Whether a fluid entering at this temperature (the job's units) lies above
// the highest; false for a code whose properties are not known (the engines
// refuse it as such). Compared in single precision, as the design holds its
// values.
bool fluidTooHotAt(std::string_view fluidCode, double temperature, UnitSystem units);

// "Entering Fluid Temp for Heating System has to be at most 200.0 °F: the
// properties of Water are known only up to it" ("Propylene Glycol", …),
// the box named by its caption and the coil's system, in the job's units.
std::string fluidTooHotMessage(std::string_view caption, std::string_view system, std::string_view fluidCode,
                               UnitSystem units);

} // namespace vanto
