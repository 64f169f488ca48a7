// A coil's fluid against the air it enters: a cooling fluid has to enter
// colder than the air's dry bulb and a heating fluid warmer, or the coil
// moves no heat the way it is meant to (rated, it would report a negative
// capacity with the flow given; with the difference given no difference
// rates). The words that refuse such a fluid name it as the temperature it
// is, whichever of flow and difference is given. The engines refuse such a
// rating; the design windows refuse it first, naming the box. Plain C++: no
// Qt. It does not judge how far the fluid lies from the air: a cooling fluid
// below the dry bulb but above the wet bulb cools the air dry, and each
// window's own rules about the wet bulb and the difference stay its own.
#pragma once

#include "common/unit_system.h"

#include <string>
#include <string_view>

namespace vanto {

// What the coil does to its air.
enum class CoilDuty { Cooling, Heating };

// Whether a fluid entering at fluidTemperature lies on the wrong side of air
// entering at dryBulb (one unit, either): for cooling at or above it, for
// heating at or below it. Compared in single precision, as the design holds
// its values, so that a fluid the refusal's air exceeds by one shown digit
// is taken.
bool fluidOnWrongSideOfAir(CoilDuty duty, double fluidTemperature, double dryBulb);

// A fluid by its code as a sentence names it: "water", "ethylene glycol",
// "propylene glycol"; "the fluid" for any other code.
std::string fluidInWords(std::string_view fluidCode);

// The refusal of such a fluid, in the job's units, naming the fluid's box
// and the air's by their captions with the coil's system: "Entering Water
// Temp for Heating System has to be above the Entering Dry Bulb Temp for
// Heating System (70.0 °F): water at 33.0 °F cannot heat the air. Enter a
// higher Entering Water Temp for Heating System"; cooling "... has to be
// below ...: water at 85.0 °F cannot cool the air. Enter a lower ...". The
// fluid in the words of fluidInWords.
std::string fluidAgainstAirMessage(CoilDuty duty, std::string_view fluidCaption, std::string_view airCaption,
                                   std::string_view fluidCode, double fluidTemperature, double dryBulb,
                                   UnitSystem units);

} // namespace vanto
