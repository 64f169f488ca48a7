// The freezing points of the coil fluids (water, and ethylene or propylene
// glycol in water by mass %), the lowest entering fluid temperature a design
// may have, and the words that refuse a colder one. The engines refuse such
// a rating; the design windows refuse it first, naming the box. Plain C++:
// no Qt. A concentration outside the fluid tables is not judged here: the
// glycol range check (glycol_range.h) refuses it.
#pragma once

#include "common/unit_system.h"

#include <optional>
#include <string>
#include <string_view>

namespace vanto {

// °F at which the fluid ("WTR", "EG", "PG") of this concentration starts to
// freeze; nothing for any other code, and for a glycol outside the tables.
std::optional<double> fluidFreezingPointF(std::string_view fluidCode, double concentrationPct);

// The lowest temperature the fluid may enter at, in the job's units, as the
// refusal shows it (the freezing point to 0.1 °F or °C); nothing where
// fluidFreezingPointF gives nothing.
std::optional<double> lowestFluidTemperature(std::string_view fluidCode, double concentrationPct, UnitSystem units);

// Whether a fluid entering at this temperature (the job's units) lies below
// its lowest temperature. Compared in single precision, as the design holds
// its values, so that the temperature the refusal names is accepted.
bool fluidFreezesAt(std::string_view fluidCode, double concentrationPct, double temperature, UnitSystem units);

// The refusal in the job's units, naming the box by its caption and the
// coil's system ("Cooling" or "Heating"): "Entering Fluid Temp for Cooling
// System has to be at least 19.2 °F: Propylene Glycol 20 % freezes below it"
// (water: "Entering Water Temp for Heating System has to be at least
// 32.0 °F: Water freezes below it").
std::string fluidFreezingMessage(std::string_view caption, std::string_view system, std::string_view fluidCode,
                                 double concentrationPct, UnitSystem units);

} // namespace vanto
