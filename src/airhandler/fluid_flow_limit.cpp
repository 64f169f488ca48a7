#include "airhandler/fluid_flow_limit.h"

#include "common/checked_math.h"
#include "common/metric_units.h"
#include "common/number_pattern.h"

#include <cmath>

namespace vanto::airhandler {
namespace {

// The factors that turn an entry in the job's units into English units, as
// the window's checks always held them (the air flow's in single precision).
double airFlowFactor(UnitSystem units) { return units == UnitSystem::Metric ? double(float(metric::kLpsPerCfm)) : 1.0; }
double fluidFlowFactor(UnitSystem units) { return units == UnitSystem::Metric ? metric::kLpsPerGpm : 1.0; }

// A flow within this share below the limit is the limit.
constexpr double kLimitTolerance = 1e-6;
// A product a hair above a whole number of steps is on it (1.6 × 100).
constexpr double kStepTolerance = 1e-9;

double maxCfmPerGpm(Coil coil) { return coil == Coil::Cooling ? kMaxCoolingCfmPerGpm : kMaxHeatingCfmPerGpm; }

// The lowest flow in the job's units, unrounded.
double lowestFlow(Coil coil, double airFlow, UnitSystem units) {
    const double cfm = checked::div(airFlow, airFlowFactor(units));
    return checked::div(cfm, maxCfmPerGpm(coil)) * fluidFlowFactor(units);
}

bool metricUnits(UnitSystem units) { return units == UnitSystem::Metric; }
int flowDecimals(UnitSystem units) { return metricUnits(units) ? 3 : 2; }
double scaleOf(int decimals) { return std::pow(10.0, decimals); }

std::string flowText(double flow, UnitSystem units) {
    return formatPattern(flow, metricUnits(units) ? "#0.000" : "#0.00") + (metricUnits(units) ? " L/s" : " GPM");
}

// A flow below the lowest as its box shows it, unless that rounds it up to
// the lowest shown: then rounded down, below it.
double shownBelow(double flow, double lowestShown, UnitSystem units) {
    const double scale = scaleOf(flowDecimals(units));
    const double shown = std::round(flow * scale) / scale;
    return shown < lowestShown ? shown : std::floor(flow * scale) / scale;
}

// The air flow as the window shows it: whole CFM, or L/s with two decimals.
std::string airFlowText(double airFlow, UnitSystem units) {
    return metricUnits(units) ? formatPattern(airFlow, "#0.00") + " L/s" : formatPattern(airFlow, "##0") + " CFM";
}

std::string head(Coil coil) {
    return coil == Coil::Cooling ? "Cooling Fluid Flow Rate Too Low: " : "Heating Fluid Flow Rate Too Low: ";
}

std::string named(std::string_view quantity, const FlowNames& names) {
    return std::string(quantity) + " for " + std::string(names.system) + " System";
}

std::string atLeast(Coil coil, const FlowNames& names, double airFlow, UnitSystem units) {
    return "the " + named(names.flow, names) + " has to be at least " +
           flowText(lowestFlowShown(coil, airFlow, units), units) + " for " + airFlowText(airFlow, units);
}

} // namespace

bool belowLowestFlow(Coil coil, double flow, double airFlow, UnitSystem units) {
    return flow < lowestFlow(coil, airFlow, units) * (1.0 - kLimitTolerance);
}

double lowestFlowShown(Coil coil, double airFlow, UnitSystem units) {
    const double scale = scaleOf(flowDecimals(units));
    return std::ceil(lowestFlow(coil, airFlow, units) * scale - kStepTolerance) / scale;
}

std::string flowTooLowMessage(Coil coil, const FlowNames& names, double airFlow, UnitSystem units) {
    return head(coil) + atLeast(coil, names, airFlow, units);
}

std::string differenceFlowTooLowMessage(Coil coil, const FlowNames& names, double difference, double solvedFlow,
                                        double airFlow, std::optional<double> largestDifference, UnitSystem units) {
    const std::string differenceName = named(names.difference, names);
    const double lowest = lowestFlowShown(coil, airFlow, units);
    const std::string text = head(coil) + "the " + differenceName + " of " + temperatureText(difference, units) +
                             " gives " + flowText(shownBelow(solvedFlow, lowest, units), units) + ", and " +
                             atLeast(coil, names, airFlow, units) + ". Enter a ";
    // The largest difference as its box shows it, rounded down: typed, it
    // gives at least the lowest flow.
    const double scale = scaleOf(metricUnits(units) ? 2 : 1);
    const double largest = largestDifference ? std::floor(*largestDifference * scale) / scale : 0.0;
    if (largest > 0 && largest < difference)
        return text + differenceName + " of at most " + temperatureText(largest, units);
    return text + "lower " + differenceName;
}

} // namespace vanto::airhandler
