// rptSummary: the summary of a fan-coil or terminal project. Under the job
// block (on every page) it prints the cooling and heating system and the
// altitude of the project's first design, then one table row per design of
// FileData in key order, the job notes after the last row, and on every page
// the disclaimer footer, the application title and the page number. Plain
// C++: the project comes in as SummaryData, the report goes out.
#pragma once

#include "report/report.h"
#include "reports/summary_frame.h"

namespace vanto::reports {

inline constexpr const char* kSummaryTitle = "Job Summary ";

// Bands: "PageHeader" (logo, job block, system block), "GroupHeader2"
// (empty), "GroupHeader1" (column headings), "Detail" (one design),
// "GroupFooter1" (empty), "GroupFooter2" (notes), "PageFooter".
report::Report rptSummary(const SummaryData& data);

} // namespace vanto::reports
