// The refrigerant temperatures a DX coil is rated at, and the words that
// refuse others. The refrigerant sets fit their saturation pressure and
// temperature and their vapour and liquid enthalpies as polynomials, all
// counted from saturated liquid at -40 °F. The listed refrigerants' fits
// agree with each other (pressure and temperature back and forth within
// 0.2 °F, R-404A within 1.6 °F) from -60 °F to 80 °F; the vapour enthalpy
// of R-22 stops rising above about 65 °F. So the suction holds from -40 °F to
// 60 °F. The liquid enthalpy runs smoothly far beyond, but no refrigerant is
// liquid near its critical point (R-410A 160.4 °F, R-404A 161.7 °F): the
// liquid holds from -40 °F to 150 °F. Outside, the fits give numbers with no
// refrigerant behind them, and far outside they overflow. The fan-coil
// window and the batch override refuse such a design, naming the box
// (catalog/stored_values.h). Plain C++: no Qt.
#pragma once

#include "common/unit_system.h"

#include <string>
#include <string_view>

namespace vanto {

// °F.
inline constexpr double kLowestSuctionF = -40.0;
inline constexpr double kHighestSuctionF = 60.0;
inline constexpr double kLowestLiquidF = -40.0;
inline constexpr double kHighestLiquidF = 150.0;

// The captions of the refrigerant's boxes, as the fan-coil window shows them.
inline constexpr std::string_view kSuctionCaption = "Suction Temp";
inline constexpr std::string_view kLiquidCaption = "Liquid Temp";

// The refusal of a suction or liquid temperature (the job's units) outside
// its range, naming the box by its caption: "Suction Temp for Cooling System
// has to be at most 60.0 °F: the refrigerant properties hold only up to it"
// ("… at least -40.00 °C: the refrigerant properties hold only from it");
// "" for a temperature that is rated. Compared in single precision, as the
// design holds its values, so that the limit named is itself taken.
std::string suctionTemperatureRefusal(std::string_view caption, double temperature, UnitSystem units);
std::string liquidTemperatureRefusal(std::string_view caption, double temperature, UnitSystem units);

} // namespace vanto
