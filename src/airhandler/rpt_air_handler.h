// RptAirHandler: the one-page data sheet of one air-handler design, as
// report content. It shows the job, the unit and its fan (model, air flow,
// fan speed, static pressure, motor, filter, altitude, face bypass), the
// cooling performance, and when the design has them the heating, the
// supplemental electric heat and the mixing box with its air flows. Plain
// C++: the record comes in, the report goes out; painting, preview and
// export are the platform report layer's.
#pragma once

#include "report/data_sheet_record.h"
#include "report/report.h"
#include "report/unit_captions.h"

namespace vanto::airhandler {

// The sheet for one record of the job fields and the MAFieldData columns
// (report::airHandlerDataSheetRecord). The unit captions are those of the
// job's unit system; values print as the record holds them, through the
// sheet's output patterns. mixingAir is the window's mixing-box option.
//
// Bands: "PageHeader", "GroupHeader1" (job and unit blocks), "GHCool"
// (cooling), "GHHeat" (printed when HFluid is not empty), "GHElec" (printed
// when EKW is a number other than 0), "Detail" (empty), "GFMixingAir"
// (printed with the mixing box: return and outside air of summer and winter,
// their flows from CFM and the outside-air shares CFMR and HCFMR, a share
// that is Null or not a number counting as 0), "GFHeat", "GFCool",
// "GroupFooter1" (empty, hidden), "PageFooter". The report's start sets the
// unit captions, shows the blocks, names the fluids with their glycol
// concentrations and shows "Face Bypass:" "Yes" when FaceBypass is true.
report::Report RptAirHandler(const report::DataSheetRecord& record, const report::UnitCaptions& units,
                             bool mixingAir);

} // namespace vanto::airhandler
