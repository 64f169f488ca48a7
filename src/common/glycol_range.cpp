// The refusal of a glycol concentration outside the fluid tables.
#include "common/glycol_range.h"

#include "common/number_pattern.h"

namespace vanto {

std::string glycolConcentrationRangeMessage(std::string_view system) {
    return "Glycol Conc. for " + std::string(system) + " System has to be between " +
           formatPattern(kLowestGlycolPct, "0") + " and " + formatPattern(kHighestGlycolPct, "0") + " %";
}

} // namespace vanto
