// Showing the project summaries from the job window's "View Summary Report":
// the project read through the store, the family's summary produced in a
// modeless landscape preview with "Save" (PDF) and "Edit" (close). One
// preview of each summary at a time: a new request closes the open one and
// shows the project as it now stands.
#pragma once

#include "common/project_tables.h"
#include "platform/report/report_viewer.h"
#include "reports/summary_frame.h"
#include "shell/report_registry.h"

namespace vanto::shell {
class ShellContext;
}

namespace vanto::reports {

// The job record (its date as mm/dd/yyyy), the designs of the table in key
// order, the job window's units and the program's title.
SummaryData readSummaryData(shell::ShellContext& ctx, ProjectTable table);

// The toolbars: the fan-coil and terminal summary shows the viewer's tools
// 1, 2, 3 and 6 and hides 0, 4, 5, 7, 11, 12 and 13, with "Save" and "Edit"
// usable from the start; the air-handler summary shows only 0, 1, 2 and 6
// and keeps "Save" and "Edit" off until its last page is produced.
platform::ViewerSetup summaryViewerSetup();
platform::ViewerSetup airHandlerSummaryViewerSetup();

// Registers both summaries with the job window's registry.
void registerSummaryReports(shell::ReportRegistry& registry);

} // namespace vanto::reports
