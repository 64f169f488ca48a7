// rptSummaryMA: the summary of an air-handler project, a container that
// prints two tables of the project's MAFieldData designs in key order, each
// under the job block and closed by the disclaimer footer and the
// application title. The first (rptSummaryMA2) gives the blower and the
// cooling and heating coils with the job notes after the last row; the
// second (rptSummaryMA1) starts on a new page and gives the mixing box in
// summer and winter, the fluids, the supplemental electric heat, the motor
// voltage and the face bypass. Plain C++: the project comes in as
// SummaryData, the report goes out.
#pragma once

#include "report/report.h"
#include "reports/summary_frame.h"

namespace vanto::reports {

inline constexpr const char* kSummaryMATitle = "Mixing Air Summary Report";

// The container: "PageHeader", "GroupHeader1" with the sub-report "sbrpt1",
// the hidden "Detail", "GroupFooter1" (new page) with "sbrpt2", and
// "PageFooter". Its start puts a new first and second table into the two
// sub-report items.
report::Report rptSummaryMA(const SummaryData& data);

// The two tables on their own, bands "PageHeader", "GroupHeader2" (job
// block), "GroupHeader1" (column headings), "Detail", "GroupFooter1" (the
// notes of the first table; blank in the second), "GroupFooter2" (footer
// text and application title), "PageFooter" (the page label, which a
// sub-report does not print).
report::Report rptSummaryMA2(const SummaryData& data);
report::Report rptSummaryMA1(const SummaryData& data);

} // namespace vanto::reports
