// Factors between the Metric units a job may be entered in and the English
// units the engines work in, and the conversion of an entered quantity from
// one unit system to the other. Each factor is exact as written. The engines
// convert their inputs once when a calculation starts and their results once
// when they are written; the design windows convert what the user entered
// when the job's unit system is switched.
#pragma once

#include "common/unit_system.h"

namespace vanto::metric {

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

} // namespace vanto::metric

namespace vanto {

// What an entered number measures: how it converts between unit systems.
enum class Quantity {
    None,                   // not converted (counts, percentages, volts)
    Temperature,            // °F / °C
    TemperatureDifference,  // °F / K (shown as °C)
    FluidFlow,              // US gpm / L/s
    AirFlow,                // CFM / L/s
    StaticPressure,         // in. of water / Pa (external static pressure)
    Length,                 // ft / m (altitude)
    SteamPressure,          // psi / kPa
};

// The value of a quantity entered in `from` units, in `to` units; unchanged
// when the two are the same or the quantity converts not at all.
constexpr double convertQuantity(double value, Quantity quantity, UnitSystem from, UnitSystem to) {
    if (from == to) return value;
    const bool toMetric = to == UnitSystem::Metric;
    const auto scaled = [&](double metricPerEnglish) {
        return toMetric ? value * metricPerEnglish : value / metricPerEnglish;
    };
    switch (quantity) {
    case Quantity::None: return value;
    case Quantity::Temperature:
        return toMetric ? metric::celsiusFromFahrenheit(value) : metric::fahrenheitFromCelsius(value);
    case Quantity::TemperatureDifference:
        return toMetric ? metric::kelvinDifference(value) : metric::fahrenheitDifference(value);
    case Quantity::FluidFlow: return scaled(metric::kLpsPerGpm);
    case Quantity::AirFlow: return scaled(metric::kLpsPerCfm);
    case Quantity::StaticPressure: return scaled(metric::kPaPerInWaterESP);
    case Quantity::Length: return scaled(metric::kMetresPerFoot);
    case Quantity::SteamPressure: return scaled(metric::kKpaPerPsi);
    }
    return value;
}

} // namespace vanto
