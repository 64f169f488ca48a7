// The fan-coil TechData rows: one for every series and size the fan-coil
// lists offer, each made from the reference coil of its tube family and
// size and from the series' air flow, by the rules in fan_coil_rules.cpp.
#pragma once

#include "tech_data_row.h"

#include <vector>

namespace vanto::techdata_gen {

// In the order of the series and size lists. A series or size without a
// rule raises std::runtime_error naming it.
std::vector<TechDataRow> FanCoilTechData();

} // namespace vanto::techdata_gen
