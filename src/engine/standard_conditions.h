// The standard rating conditions of a new fan-coil design: the entering air
// and fluids a design is rated at before the user has conditions of his own.
// The engine rates a new design at them; the fan-coil window fills a system's
// empty condition boxes with them when the system is chosen for a design
// that holds conditions already. The terminal and air-handler engines take
// those of them that they share. Each value as stored in each unit system
// (°F or °C, temperature differences in °F or K, psi or kPa).
#pragma once

#include "common/unit_system.h"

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

} // namespace vanto::engine
