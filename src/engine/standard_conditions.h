// The standard rating conditions of a new design: the entering air and
// fluids a design is rated at before the user has conditions of his own.
// The engines rate a new design at them; a design window shows them in the
// boxes of a new design whose first rating was refused, and the fan-coil
// window fills a system's empty condition boxes with them when the system is
// chosen for a design that holds conditions already. The terminal and the
// air handler take those of the fan coil's that they share, and have a
// heating entering air of their own. Each value as stored in each unit
// system (°F or °C, temperature differences in °F or K, psi or kPa).
#pragma once

#include "common/unit_system.h"

#include <array>
#include <string_view>

namespace vanto::engine {

struct StdValue {
    float english;
    float metric;

    constexpr float in(UnitSystem units) const { return units == UnitSystem::Metric ? metric : english; }
};

inline constexpr StdValue kStdCDBE{80.0f, 26.666666f};
inline constexpr StdValue kStdCWBE{67.0f, 19.444445f};
inline constexpr StdValue kStdCWEChilled{45.0f, 7.222222f};  // "CW"
inline constexpr StdValue kStdCWEOther{100.0f, 37.77778f};   // refrigerant liquid
inline constexpr StdValue kStdCDT{10.0f, 5.555555f};
inline constexpr StdValue kStdDXSuct{45.0f, 7.22222f};
inline constexpr StdValue kStdHDBE{70.0f, 21.11111f};
inline constexpr StdValue kStdHWE{180.0f, 82.22222f};
inline constexpr StdValue kStdHDT{30.0f, 16.666668f};
inline constexpr StdValue kStdSSMTP{5.0f, 34.475f};

// Terminal: the entering air by series (55 °F for any other), the water's
// drop; its entering water is the fan coil's.
struct TerminalSeriesHDBE {
    std::string_view series;
    StdValue hdbe;
};
inline constexpr std::array<TerminalSeriesHDBE, 4> kTerminalHDBE{{
    {"FHK", {65.0f, 18.33333f}},
    {"JDK", {65.0f, 18.33333f}},
    {"FHG", {75.0f, 23.88888f}},
    {"JDG", {75.0f, 23.88888f}},
}};
inline constexpr StdValue kTerminalOtherHDBE{55.0f, 12.77777f};
inline constexpr StdValue kTerminalHDT{30.0f, 16.66666f};

// The terminal's standard entering air for a series (the model's first three
// characters).
constexpr StdValue TerminalStandardHDBE(std::string_view series) {
    for (const TerminalSeriesHDBE& s : kTerminalHDBE)
        if (s.series == series) return s.hdbe;
    return kTerminalOtherHDBE;
}

// Air handler: the heating entering air (also the electric heater's), whose
// metric value is stated with one digit fewer than the fan coil's.
inline constexpr StdValue kAirHandlerHDBE{70.0f, 21.1111f};

} // namespace vanto::engine
