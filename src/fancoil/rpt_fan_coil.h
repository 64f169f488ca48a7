// RptFanCoil: the one-page data sheet of one fan-coil design, as report
// content. It shows the job, the unit (model, air flow, speed, static
// pressure, filter, voltages) and the cooling and heating performance of
// the systems the design uses, each value with its unit caption. Plain C++:
// the record comes in, the report goes out; painting, preview and export are
// the platform report layer's.
#pragma once

#include "report/data_sheet_record.h"
#include "report/report.h"
#include "report/unit_captions.h"

namespace vanto::fancoil {

// The sheet for one record of 57 fields (report::dataSheetRecord). The unit
// captions are those of the job's unit system; values print as the record
// holds them, through the sheet's output patterns.
//
// Bands: "PageHeader", "GHHeat" and "GHCool" (empty), "Detail" (job and unit
// blocks), "GFCool" (cooling block, not printed when System1 is empty),
// "GFHeat" (heating block, always printed), "PageFooter". The detail's
// format event shows the rows of the design's cooling system ("CW" or "DX")
// and heating system ("HW", "STM" or "ELE"), names the fluids and sets the
// unit captions.
report::Report RptFanCoil(const report::DataSheetRecord& record, const report::UnitCaptions& units);

} // namespace vanto::fancoil
