#include "reports/summary_window.h"

#include "report/unit_data_sheet.h"
#include "reports/rpt_summary.h"
#include "reports/rpt_summary_ma.h"
#include "shell/app_title.h"
#include "shell/job_rules.h"
#include "shell/main_window.h"
#include "shell/pictures.h"
#include "shell/project_store.h"
#include "shell/shell_context.h"

#include <QPointer>

#include <memory>
#include <span>

namespace vanto::reports {

namespace {

// A stored row as a record named by the table's columns; Null stays Null.
report::Record recordOf(const shell::ProjectStore::StoredRow& row, std::span<const Column> columns) {
    report::Record r;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const QVariant& value = c < static_cast<std::size_t>(row.size()) ? row.at(static_cast<qsizetype>(c)) : QVariant();
        std::optional<std::string> text;
        if (!value.isNull()) text = shell::columnText(value, columns[c].kind).toStdString();
        if (text && columns[c].name == "Date")
            if (const std::optional<QDate> date = shell::jobDateOf(QString::fromStdString(*text)))
                text = date->toString(QStringLiteral("MM/dd/yyyy")).toStdString();
        r.add(std::string(columns[c].name), std::move(text));
    }
    return r;
}

platform::PictureSet summaryPictures() {
    // The logo's place is 3600 x 1000 twips.
    return {{report::kLogoPicture, shell::drawLogoPicture(QSize(540, 150))}};
}

// Shows a summary in a new preview in place of the one shown before.
void showSummary(shell::ShellContext& ctx, QPointer<platform::ReportViewer>& shown, platform::ViewerSetup setup,
                 report::Report summary) {
    auto viewer = std::make_unique<platform::ReportViewer>(std::move(setup), summaryPictures(), ctx.mainWindow());
    viewer->resize(1300, 900);  // wide enough for a landscape page and the whole toolbar
    viewer->run(std::move(summary));
    if (shown) shown->close();
    viewer->show();
    shown = viewer.release();
}

} // namespace

SummaryData readSummaryData(shell::ShellContext& ctx, ProjectTable table) {
    SummaryData data;
    if (const std::optional<shell::ProjectStore::StoredRow> job = ctx.store().storedJobRecord())
        data.job = recordOf(*job, columnsOf(ProjectTable::JobData));
    ctx.store().forEachStoredDesign(table, [&](const shell::ProjectStore::StoredRow& row) {
        data.designs.push_back(recordOf(row, columnsOf(table)));
    });
    data.units = ctx.units();
    data.appTitle = shell::AppTitle().toStdString();
    return data;
}

platform::ViewerSetup summaryViewerSetup() {
    platform::ViewerSetup s;
    s.saveAs = platform::ViewerSetup::SaveAs::Pdf;
    for (int shown : {1, 2, 3, 6}) s.toolVisibility.emplace_back(shown, true);
    for (int hidden : {0, 4, 5, 7, 11, 12, 13}) s.toolVisibility.emplace_back(hidden, false);
    s.addedToolsEnabledAtStart = true;
    return s;
}

platform::ViewerSetup airHandlerSummaryViewerSetup() {
    platform::ViewerSetup s = platform::ViewerSetup::unitDataSheet();
    s.saveAs = platform::ViewerSetup::SaveAs::Pdf;
    return s;
}

void registerSummaryReports(shell::ReportRegistry& registry) {
    auto summary = std::make_shared<QPointer<platform::ReportViewer>>();
    registry.registerSummary(shell::SummaryKind::FanCoilTerminal, [summary](shell::ShellContext& ctx) {
        showSummary(ctx, *summary, summaryViewerSetup(), rptSummary(readSummaryData(ctx, ProjectTable::FileData)));
    });
    auto summaryMA = std::make_shared<QPointer<platform::ReportViewer>>();
    registry.registerSummary(shell::SummaryKind::AirHandler, [summaryMA](shell::ShellContext& ctx) {
        showSummary(ctx, *summaryMA, airHandlerSummaryViewerSetup(),
                    rptSummaryMA(readSummaryData(ctx, ProjectTable::MAFieldData)));
    });
}

} // namespace vanto::reports
