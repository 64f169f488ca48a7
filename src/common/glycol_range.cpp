// The refusal of a glycol concentration outside the fluid tables.
#include "common/glycol_range.h"

#include "common/number_pattern.h"

namespace vanto {
namespace {

std::string outsideTables(std::string caption) {
    return caption + " has to be between " + formatPattern(kLowestGlycolPct, "0") + " and " +
           formatPattern(kHighestGlycolPct, "0") + " %";
}

} // namespace

std::string glycolConcentrationRangeMessage(std::string_view system) {
    return outsideTables("Glycol Conc. for " + std::string(system) + " System");
}

std::string glycolConcentrationRefusal(std::string_view caption, double concentrationPct) {
    if (glycolConcentrationCovered(concentrationPct)) return {};
    return outsideTables(std::string(caption));
}

} // namespace vanto
