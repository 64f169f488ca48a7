// The lowest fluid flow an air handler's coil takes for its air flow: at
// most 650 CFM of air per GPM of cooling fluid, 750 CFM per GPM of heating
// fluid (limits held in English units), and the refusals that name it, in
// the window's words and the job's units. A flow the user gives and a flow
// a rating solves from a given temperature difference meet the same limit:
// one operating point has one answer. Plain C++: the window reads its boxes
// and rates; this file only judges numbers and words the refusals.
#pragma once

#include "common/unit_system.h"

#include <optional>
#include <string>
#include <string_view>

namespace vanto::airhandler {

enum class Coil { Cooling, Heating };

// Most air per fluid flow, CFM per GPM.
inline constexpr double kMaxCoolingCfmPerGpm = 650;
inline constexpr double kMaxHeatingCfmPerGpm = 750;

// What the refusals name: the coil's system ("Cooling", "Heating") and the
// texts of its quantity list ("Water Flow Rate", "Water Temp Diff").
struct FlowNames {
    std::string system;
    std::string flow;
    std::string difference;
};

// Whether a fluid flow lies below the lowest the coil takes for the air
// flow (both in the job's units: GPM and CFM, or L/s of each), within a
// millionth of it: a flow of exactly the limit is taken.
bool belowLowestFlow(Coil coil, double flow, double airFlow, UnitSystem units);

// The lowest flow shown as a flow box shows it (two decimals in GPM, three
// in L/s), rounded up: that flow, typed, is taken.
double lowestFlowShown(Coil coil, double airFlow, UnitSystem units);

// The refusal of a given flow below the lowest: "Heating Fluid Flow Rate Too
// Low: the Water Flow Rate for Heating System has to be at least 1.60 GPM
// for 1200 CFM" ("... 0.101 L/s for 566.28 L/s" in Metric).
std::string flowTooLowMessage(Coil coil, const FlowNames& names, double airFlow, UnitSystem units);

// The refusal of a given temperature difference whose solved flow lies below
// the lowest, with the largest difference the coil takes when it is known
// (the difference at the lowest flow shown, rounded down to the window's
// decimals): "Heating Fluid Flow Rate Too Low: the Water Temp Diff for
// Heating System of 110.0 °F gives 0.23 GPM, and the Water Flow Rate for
// Heating System has to be at least 1.60 GPM for 1200 CFM. Enter a Water
// Temp Diff for Heating System of at most 44.7 °F" (unknown: "Enter a lower
// Water Temp Diff for Heating System"). The solved flow shows as its box
// shows a flow, but rounded down where that would show the lowest flow.
std::string differenceFlowTooLowMessage(Coil coil, const FlowNames& names, double difference, double solvedFlow,
                                        double airFlow, std::optional<double> largestDifference, UnitSystem units);

} // namespace vanto::airhandler
