// The polyFactors rows: a fan curve for every size, motor option and speed
// of the fan-coil series whose air flow against static pressure comes from
// the table (those that offer a static pressure and have no built-in curve).
#pragma once

#include "sql_rows.h"
#include "tech_data_row.h"

#include <vector>

namespace vanto::techdata_gen {

// fanCoils: the fan-coil TechData rows, whose catalogue flows are the free
// delivery of each curve. A unit without a row or a family without a curve
// shape raises std::runtime_error naming it.
std::vector<SqlRow> FanCurveRows(const std::vector<TechDataRow>& fanCoils);

} // namespace vanto::techdata_gen
