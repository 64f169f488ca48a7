// RptTerminal: the one-page data sheet of one terminal design, as report
// content. It shows the job, the unit (model, air flow, face velocity,
// altitude) and the heating performance of the design's heating system, each
// value with its unit caption. Plain C++: the record comes in, the report
// goes out; painting, preview and export are the platform report layer's.
#pragma once

#include "report/data_sheet_record.h"
#include "report/report.h"
#include "report/unit_captions.h"

namespace vanto::terminal {

// The sheet for one record of 57 fields (report::dataSheetRecord); the unit
// captions are those of the job's unit system, values print as the record
// holds them, through the sheet's output patterns.
//
// Bands: "PageHeader", "Detail" (job, unit and heating blocks), "PageFooter".
// The detail's format event sets the unit captions, shows the hot-water rows
// when System2 is "HW" (the fluid named in "Field144") and the electric-heat
// rows when it is "ELE"; with neither, only the rows of both systems print.
report::Report RptTerminal(const report::DataSheetRecord& record, const report::UnitCaptions& units);

} // namespace vanto::terminal
