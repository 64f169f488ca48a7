// Producing and exporting reports: the fan-coil data sheet (content, Rich
// Text, PDF) and a summary-sized report of 1,000 design rows on landscape
// pages, as the project summaries will print them. And the data sheet shown
// in its preview, as the design window's "Selected Design Data" shows it,
// with short texts and with a job name, job fields and a tag of 1 MiB each
// (a work file may hold any text): the tag prints whole, on about 200 pages,
// and may cost about a second over the short texts.
#include "qt_bench_main.h"
#include "allocation_counter.h"

#include "common/project_tables.h"
#include "fancoil/rpt_fan_coil.h"
#include "platform/report/report_files.h"
#include "platform/report/report_viewer.h"
#include "report/produce.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <string>

namespace {

using namespace vanto;

// A text of `length` bytes as pasted into a field: words and blanks.
std::string pastedText(std::size_t length) {
    const std::string piece = "Riverside Tower, levels 2 to 9 ";
    std::string text;
    while (text.size() < length) text += piece;
    text.resize(length);
    return text;
}

report::DataSheetRecord sheetRecord() {
    DesignValues d(kFileDataColumns, "12.5");
    d[fd::Tag] = "FC-101";
    d[fd::Model] = "QNT08-2-1-A";
    d[fd::System1] = "CW";
    d[fd::System2] = "HW";
    d[fd::CFluid] = "EG";
    d[fd::CFluidP] = "30";
    d[fd::HFluid] = "WTR";
    return report::dataSheetRecord({"Riverside Tower", "03-05-24  14:07", "North Office", "Springfield", "Q-1", "Acme",
                                    "J. Smith", "0", "0", ""},
                                   d);
}

// The sheet's record with the job's texts and the tag `length` bytes long.
report::DataSheetRecord sheetRecordWithTexts(std::size_t length) {
    DesignValues d(kFileDataColumns, "12.5");
    d[fd::Tag] = pastedText(length);
    d[fd::Model] = "QNT08-2-1-A";
    d[fd::System1] = "CW";
    d[fd::System2] = "HW";
    d[fd::CFluid] = "WTR";
    d[fd::HFluid] = "WTR";
    const std::string text = pastedText(length);
    return report::dataSheetRecord({text, "03-05-24  14:07", text, text, text, text, text, "0", "0", text}, d);
}

report::UnitCaptions english() {
    return {"(\xC2\xB0" "F)", "(BTU/Hr)", "(Ft of Water)", "(In of Water)", "(GPM)", "(CFM)",
            "(FPM)",          "(LBS/Hr)", "(PSI)",         "(Ft)",          "(In of water)"};
}

report::Document sheet() { return report::produce(fancoil::RptFanCoil(sheetRecord(), english())); }

// A landscape table of 1,000 rows with a cell for each of 30 FileData
// columns, each through a pattern, under a heading band.
report::Report summary() {
    report::Report r;
    r.page.landscape = true;
    report::Band heading;
    heading.kind = report::BandKind::GroupHeader;
    heading.height = 1380;
    report::Band detail;
    detail.kind = report::BandKind::Detail;
    detail.height = 300;
    const auto columns = columnsOf(ProjectTable::FileData);
    for (int c = 0; c < 30; ++c) {
        const std::string name(columns[static_cast<std::size_t>(c + 1)].name);
        heading.items.push_back(report::label("lbl" + name, c * 450, 0, 450, 270, name));
        detail.items.push_back(report::field("txt" + name, c * 450, 0, 450, 270, name, c % 2 ? "#,##0.0" : ""));
        detail.items.push_back(report::line("sep" + name, c * 450, 0, c * 450, 270));
    }
    r.bands = {heading, detail};
    DesignValues d(kFileDataColumns, "1234.5678");
    for (int i = 0; i < 1000; ++i) {
        d[fd::Tag] = "FC-" + std::to_string(i);
        r.rows.push_back(report::dataSheetRecord({}, d));
    }
    return r;
}

void BM_ProduceFanCoilSheet(benchmark::State& state) {
    const report::DataSheetRecord record = sheetRecord();
    const report::UnitCaptions units = english();
    const long before = gAllocations.load();
    for (auto _ : state) benchmark::DoNotOptimize(report::produce(fancoil::RptFanCoil(record, units)));
    reportAllocations(state, before);
}
BENCHMARK(BM_ProduceFanCoilSheet)->Unit(benchmark::kMicrosecond);

void BM_ProduceSummaryOf1000Rows(benchmark::State& state) {
    const report::Report report = summary();
    std::size_t pages = 0;
    for (auto _ : state) pages = report::produce(report).pages.size();
    state.counters["pages"] = static_cast<double>(pages);
}
BENCHMARK(BM_ProduceSummaryOf1000Rows)->Unit(benchmark::kMillisecond);

void BM_RichTextOfFanCoilSheet(benchmark::State& state) {
    const report::Document doc = sheet();
    for (auto _ : state) benchmark::DoNotOptimize(platform::richTextOf(doc, {}));
}
BENCHMARK(BM_RichTextOfFanCoilSheet)->Unit(benchmark::kMicrosecond);

void BM_PdfOfFanCoilSheet(benchmark::State& state) {
    const report::Document doc = sheet();
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("sheet.pdf");
    for (auto _ : state) platform::writePdf(doc, path, {});
}
BENCHMARK(BM_PdfOfFanCoilSheet)->Unit(benchmark::kMillisecond);

// The sheet produced and shown in its preview window, its page painted.
void BM_FanCoilSheetShownWithTextsOfLength(benchmark::State& state) {
    const report::DataSheetRecord record = sheetRecordWithTexts(std::size_t(state.range(0)));
    const report::UnitCaptions units = english();
    for (auto _ : state) {
        auto* viewer = new platform::ReportViewer(platform::ViewerSetup::unitDataSheet(), {});
        viewer->run(fancoil::RptFanCoil(record, units));
        viewer->show();
        QCoreApplication::processEvents();
        delete viewer;
    }
}
BENCHMARK(BM_FanCoilSheetShownWithTextsOfLength)->Arg(16)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return vanto::bench::runQtBenchmarks<QApplication>(argc, argv);
}
