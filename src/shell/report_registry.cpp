#include "shell/report_registry.h"

namespace vanto::shell {

SummaryKind summaryKindOf(Family family) {
    return family == Family::AirHandler ? SummaryKind::AirHandler : SummaryKind::FanCoilTerminal;
}

void ReportRegistry::registerSummary(SummaryKind kind, SummaryReportLauncher launcher) {
    (kind == SummaryKind::AirHandler ? summaryMA_ : summary_) = std::move(launcher);
}

void ReportRegistry::registerBatchWindow(BatchWindowFactory factory) { batch_ = std::move(factory); }

bool ReportRegistry::showSummary(ShellContext& ctx, Family family) const {
    const SummaryReportLauncher& launcher =
        summaryKindOf(family) == SummaryKind::AirHandler ? summaryMA_ : summary_;
    if (!launcher) return false;
    launcher(ctx);
    return true;
}

QWidget* ReportRegistry::createBatchWindow(ShellContext& ctx) const { return batch_ ? batch_(ctx) : nullptr; }

} // namespace vanto::shell
