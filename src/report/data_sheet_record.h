// The one-record data source of a unit data sheet: the job's ten fields
// named as the JobData columns, then the design's fields named as the columns
// of its design table. A design window builds it from what it shows at the
// moment of the request, saved or not, and hands it to its sheet.
#pragma once

#include "common/project_state.h"
#include "common/project_tables.h"
#include "report/record.h"

#include <optional>
#include <string>
#include <vector>

namespace vanto::report {

using DataSheetRecord = Record;

// Fan coils and terminals: JobValues(0..9), then DesignValues(0..46) as the
// FileData columns ID .. H_G_D, 57 fields of text. A position the arrays do
// not hold reads as "".
DataSheetRecord dataSheetRecord(const JobValues& job, const DesignValues& design);

// Air handlers: the job fields, then one field per value of the window's
// design record, named as the MAFieldData columns in table order (63 fields
// for a whole record); values as they stand, Null included.
DataSheetRecord airHandlerDataSheetRecord(const JobValues& job,
                                          const std::vector<std::optional<std::string>>& design);

} // namespace vanto::report
