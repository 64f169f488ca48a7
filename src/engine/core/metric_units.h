// Factors between the Metric units a job may be entered in and the English
// units the engine works in. Each factor is exact as written; the inputs are
// converted once when a calculation starts, the results once when they are
// written.
#pragma once

namespace vanto::engine::metric {

inline constexpr double kLpsPerCfm = 0.4719;           // air flow, L/s per CFM
inline constexpr double kLpsPerGpm = 0.0631;           // fluid flow, L/s per US gpm
inline constexpr double kMetresPerFoot = 0.3048;       // altitude
inline constexpr double kPaPerInWaterESP = 248.8;      // external static pressure as entered, Pa per in. of water
inline constexpr double kInWaterPerPaAirPD = 0.004;    // air pressure drop written, in. of water per Pa
inline constexpr double kKpaPerPsi = 6.895;            // steam pressure, refrigerant pressure drop
inline constexpr double kKpaPerFtWater = 2.99;         // fluid pressure drop
inline constexpr double kBtuhPerKw = 3413.0;           // capacities written
inline constexpr double kMpsPerFpm = 0.00508;          // face velocity
inline constexpr double kKgPerLb = 0.4536;             // steam load

inline constexpr double fahrenheitFromCelsius(double c) { return c * 9.0 / 5.0 + 32.0; }
inline constexpr double celsiusFromFahrenheit(double f) { return (f - 32.0) * 5.0 / 9.0; }
inline constexpr double fahrenheitDifference(double kelvin) { return kelvin * 9.0 / 5.0; }
inline constexpr double kelvinDifference(double fahrenheit) { return fahrenheit * 5.0 / 9.0; }

} // namespace vanto::engine::metric
