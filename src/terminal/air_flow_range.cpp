#include "terminal/air_flow_range.h"

#include "common/checked_math.h"
#include "common/number_pattern.h"
#include "common/numtext.h"

namespace vanto::terminal {

bool AirFlowRange::contains(float airFlow) const {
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
    const std::optional<double> low = ownElectricRange ? columns->CFM4 : columns->CFM1;
    const std::optional<double> high = ownElectricRange ? columns->CFM5 : columns->CFM2;
    if (!low || !high) return range;
    const std::string lowText = convertCFM(checked::single(*low), units);
    const std::string highText = convertCFM(checked::single(*high), units);
    range.label = "(" + lowText + "-" + highText + ")";
    range.lowest = checked::single(strictNumber(lowText));
    range.highest = checked::single(strictNumber(highText));
    return range;
}

} // namespace vanto::terminal
