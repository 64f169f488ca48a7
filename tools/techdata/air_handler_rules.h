// The air-handler rows: MATechData for every series and size, the coil codes
// each of them offers (qry_ModelSize) and the supplemental heater ranges
// (Ewatts), by the rules in air_handler_rules.cpp.
#pragma once

#include "sql_rows.h"

#include <vector>

namespace vanto::techdata_gen {

// MATechData rows in the order of the type list and the sizes, then the
// qry_ModelSize rows, then the Ewatts rows.
std::vector<SqlRow> AirHandlerRows();

} // namespace vanto::techdata_gen
