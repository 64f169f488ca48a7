// The entering air a coil is rated with, and the words that refuse other
// air. The ratings take the air's state from the moist-air relations
// (saturation pressure over liquid water, the wet-bulb energy balance, the
// dew point) at the site's pressure, or from their sea-level fits at 0 ft.
// Near the boiling point of water at the site (184 °F at 15 000 ft, the
// highest altitude rated) air is more steam than air: from about 165 °F of
// saturated air those relations, and the coils rated with them, have no
// answer, and far beyond they divide by zero. Cold air far below anything
// a coil meets does the same from about -155 °F. The range keeps every
// rated altitude clear of both: in it a rating rates, or is refused naming
// what to change. The engines refuse other entering air; the design windows
// refuse it first, naming the box. Dry and wet bulbs alike, cooling and
// heating coils alike. Plain C++: no Qt.
#pragma once

#include "common/unit_system.h"

#include <string>
#include <string_view>

namespace vanto {

// °F.
inline constexpr double kHighestEnteringAirF = 150.0;
inline constexpr double kLowestEnteringAirF = -100.0;

// The captions of the entering-air boxes, as every design window shows them.
inline constexpr std::string_view kEnteringDryBulbCaption = "Entering Dry Bulb Temp";
inline constexpr std::string_view kEnteringWetBulbCaption = "Entering Wet Bulb Temp";

// The highest and lowest entering air in the job's units (°F or °C), as the
// refusal shows them: 150.0 °F, 65.56 °C; -100.0 °F, -73.33 °C.
double highestEnteringAir(UnitSystem units);
double lowestEnteringAir(UnitSystem units);

// Whether a coil may be rated with entering air of this temperature (the
// job's units). Compared in single precision, as the design holds its
// values, so that the temperatures the refusal names are accepted.
bool enteringAirRated(double temperature, UnitSystem units);

// The refusal of entering air outside the range, naming the box by its
// caption: "Entering Dry Bulb Temp for Cooling System has to be at most
// 150.0 °F: hotter air is beyond the moist-air relations the coils are
// rated with" ("… at least -73.33 °C: colder air is beyond …"); "" for air
// that rates.
std::string enteringAirRefusal(std::string_view caption, double temperature, UnitSystem units);

// A box's caption with the coil's system, as a refusal names it:
// "Entering Dry Bulb Temp for Heating System"; the caption alone without one.
std::string enteringAirCaption(std::string_view caption, std::string_view system);

} // namespace vanto
