// The steam pressures a steam coil is rated at, and the words that refuse
// others. The coil takes the steam's saturation temperature from power fits
// by band of absolute pressure, up to 214.7 psia (200 psig), and its latent
// heat from a quintic in the gauge pressure that follows the steam tables
// within 0.2 % from 0 to 200 psig and leaves them beyond (8 % off at 300
// psig, 40 % at 350, negative past 370). Below atmospheric pressure the saturation
// fit runs warm (4 °F at 10 psi of vacuum). So steam is rated from 0 to
// 200 psig; other pressures give heat with no steam behind it. The fan-coil
// window and the batch override refuse such a design, naming the box
// (catalog/stored_values.h). Plain C++: no Qt.
#pragma once

#include "common/unit_system.h"

#include <string>
#include <string_view>

namespace vanto {

// psig.
inline constexpr double kLowestSteamPsig = 0.0;
inline constexpr double kHighestSteamPsig = 200.0;

// The caption of the steam pressure's box, as the fan-coil window shows it.
inline constexpr std::string_view kSteamPressureCaption = "Steam Pressure";

// The refusal of a steam pressure (the job's units: psig or kPa) outside the
// range, naming the box by its caption: "Steam Pressure for Heating System
// has to be at most 200.0 psig: the steam properties hold only up to it"
// ("… at least 0.00 kPa: the steam properties hold only from it"); "" for a
// pressure that is rated. Compared in single precision, as the design holds
// its values, so that the limit named is itself taken.
std::string steamPressureRefusal(std::string_view caption, double pressure, UnitSystem units);

} // namespace vanto
