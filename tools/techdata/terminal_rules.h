// The terminal TechData rows: one for every model, size and heating-coil
// rows the terminal lists offer; the 1-row row doubles as the electric-heat
// row ("01") and carries the electric air-flow range.
#pragma once

#include "tech_data_row.h"

#include <vector>

namespace vanto::techdata_gen {

// In the order of the type, model, size and rows lists. A unit without a
// rule raises std::runtime_error naming it.
std::vector<TechDataRow> TerminalTechData();

} // namespace vanto::techdata_gen
