// The air-flow range of a terminal unit as the window shows and enforces it:
// from the unit's technical data (CFM1 to CFM2, or with electric heat CFM4
// to CFM5 where the unit has them), in the job's units, rounded to whole
// numbers, so the range shown and the range enforced are the same numbers.
// A unit without technical data has an unknown range that no air flow lies
// in. A row whose range columns give no range (one empty, the highest not
// above zero, the lowest below zero or above the highest) is the technical
// data's fault, not the air flow's: the range shows as undefined and a check
// against it names the row and its columns.
#pragma once

#include "common/unit_system.h"
#include "techdata/sql_tech_data.h"

#include <optional>
#include <string>

namespace vanto::terminal {

inline constexpr const char* kRangeUndefined = "(Range Undefined)";

struct AirFlowRange {
    std::string label = kRangeUndefined;  // "(150-600)" or kRangeUndefined
    std::optional<float> lowest, highest;  // both known or neither
    // Why the unit's technical data gives no range, as the user reads it:
    // "The technical data of XKZ0402 has no usable air-flow range (CFM2 = 0)."
    // Empty when it gives one, or when the unit has no technical data.
    std::string unusable;

    // Whether an air flow in the job's units lies in the range, the limits
    // included; never for an unknown range. For a range the technical data
    // leaves unusable, raises that (kAppError, source "TechData") instead:
    // no air flow could pass.
    bool contains(float airFlow) const;
};

// An air flow in CFM as the window shows it: litres per second in a Metric
// job (× 0.4719 in single precision), rounded to a whole number ("###0").
std::string convertCFM(float cfm, UnitSystem units);

// The range of a unit's technical data (none: no row) for water or electric heat.
AirFlowRange airFlowRangeOf(const std::optional<techdata::TerminalAirFlows>& columns, bool electric,
                            UnitSystem units);

} // namespace vanto::terminal
