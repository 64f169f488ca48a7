#include "terminal/air_flow_range.h"

#include "common/checked_math.h"
#include "common/error.h"
#include "common/number_pattern.h"
#include "common/numtext.h"

#include <cmath>
#include <limits>

namespace vanto::terminal {
namespace {

// A column as the message shows it: "CFM2 = 0", or "CFM2 is empty" for a Null.
std::string asStored(const char* column, const std::optional<double>& value) {
    return std::string(column) + (value ? " = " + formatNumber(*value) : std::string(" is empty"));
}

// A number a single-precision air flow can hold.
bool representable(double cfm) { return std::isfinite(cfm) && std::fabs(cfm) <= std::numeric_limits<float>::max(); }

// The columns that keep low to high from being a range, as the message shows
// them; empty when they are one.
std::string unusableColumns(const char* lowName, const std::optional<double>& low, const char* highName,
                            const std::optional<double>& high) {
    if (!low) return asStored(lowName, low);
    if (!high) return asStored(highName, high);
    if (!representable(*low)) return asStored(lowName, low);
    if (!representable(*high) || !(*high > 0)) return asStored(highName, high);
    if (*low < 0) return asStored(lowName, low);
    if (*low > *high) return asStored(lowName, low) + ", " + asStored(highName, high);
    return {};
}

} // namespace

bool AirFlowRange::contains(float airFlow) const {
    if (!unusable.empty()) throw Error(kAppError, "TechData", unusable);
    return lowest && highest && airFlow >= *lowest && airFlow <= *highest;
}

std::string convertCFM(float cfm, UnitSystem units) {
    const float factor = units == UnitSystem::Metric ? 0.4719f : 1.0f;
    return formatPattern(cfm * factor, "###0");
}

AirFlowRange airFlowRangeOf(const std::optional<techdata::TerminalAirFlows>& columns, bool electric,
                            UnitSystem units) {
    AirFlowRange range;
    if (!columns) return range;
    const bool ownElectricRange = electric && columns->CFM4.has_value();
    const char* lowName = ownElectricRange ? "CFM4" : "CFM1";
    const char* highName = ownElectricRange ? "CFM5" : "CFM2";
    const std::optional<double> low = ownElectricRange ? columns->CFM4 : columns->CFM1;
    const std::optional<double> high = ownElectricRange ? columns->CFM5 : columns->CFM2;
    if (const std::string faulty = unusableColumns(lowName, low, highName, high); !faulty.empty()) {
        // The wording of every refusal of unusable technical data.
        range.unusable = "The technical data of " + columns->model + " has no usable air-flow range (" + faulty + ").";
        return range;
    }
    const std::string lowText = convertCFM(checked::single(*low), units);
    const std::string highText = convertCFM(checked::single(*high), units);
    range.label = "(" + lowText + "-" + highText + ")";
    range.lowest = checked::single(strictNumber(lowText));
    range.highest = checked::single(strictNumber(highText));
    return range;
}

} // namespace vanto::terminal
