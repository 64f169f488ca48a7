// Entry points for the windows that later libraries add to the shell: the two
// project summary reports and the batch-override window. The program's main
// registers them; until one is registered its command does nothing visible.
#pragma once

#include "common/project_kinds.h"

#include <functional>

class QWidget;

namespace vanto::shell {

class ShellContext;

// Fan-coil and terminal projects share one summary; air handlers have their own.
enum class SummaryKind { FanCoilTerminal, AirHandler };
SummaryKind summaryKindOf(Family family);

// Shows a summary report as a modeless landscape preview (the air-handler
// summary with its own page layout); the report reads the project from the
// store itself. Failures are raised to the job window, which shows
// them in its "Error in Viewing Data" box.
using SummaryReportLauncher = std::function<void(ShellContext&)>;

// Creates the batch-override window; the main window shows it as a modeless
// child and refreshes the design list when it closes.
using BatchWindowFactory = std::function<QWidget*(ShellContext&)>;

class ReportRegistry {
public:
    void registerSummary(SummaryKind kind, SummaryReportLauncher launcher);
    void registerBatchWindow(BatchWindowFactory factory);

    // Runs the family's summary; false when none is registered.
    bool showSummary(ShellContext& ctx, Family family) const;
    // A new batch-override window, or null when none is registered.
    QWidget* createBatchWindow(ShellContext& ctx) const;

private:
    SummaryReportLauncher summary_;
    SummaryReportLauncher summaryMA_;
    BatchWindowFactory batch_;
};

} // namespace vanto::shell
