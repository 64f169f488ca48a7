// The project summaries from the designs to a PDF file, as "Save" writes
// them: a fan-coil project of 1,000 designs and an air-handler project of
// 300 designs (both tables), each produced on its pages as the preview
// produces them (texts measured to fit their boxes) and written with the
// report font and the logo. The target is under a second each.
//
// And a summary shown in its preview, as View Summary Report shows it, of a
// project whose texts are short and of one whose job name, notes and first
// design tag are 1 MiB each (a work file may hold any text): the notes and
// the tag print whole, on about 350 pages, and may cost about a second each
// over the short texts.
#include "qt_bench_main.h"
#include "platform/report/report_files.h"
#include "platform/report/report_painter.h"
#include "platform/report/report_viewer.h"
#include "report/produce.h"
#include "report/unit_data_sheet.h"
#include "reports/rpt_summary.h"
#include "reports/rpt_summary_ma.h"
#include "shell/pictures.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using namespace vanto;
using Values = std::vector<std::pair<std::string, std::string>>;

report::Record recordWith(const Values& values) {
    report::Record r;
    for (const auto& [name, value] : values) r.add(name, value);
    return r;
}

reports::SummaryData project(const char* notes) {
    reports::SummaryData d;
    d.job = recordWith({{"Name", "Harbor Tower"}, {"Date", "03/05/2024"}, {"Representative", "North Office"},
                        {"Location", "Portland"}, {"Quote", "Q-77"}, {"Contractor", "Bay Mechanical"},
                        {"Engineer", "R. Lee"}, {"Units", "0"}, {"Product", "0"}, {"Notes", notes}});
    d.units = UnitSystem::English;
    d.appTitle = "Vanto Selection 1.0";
    return d;
}

// Every fourth design cools with refrigerant, every third heats electrically.
reports::SummaryData fanCoilProject(int designs) {
    reports::SummaryData d = project("Roof units ;13;  ;10; Level 9");
    for (int i = 0; i < designs; ++i) {
        const bool dx = i % 4 == 3, electric = i % 3 == 2;
        d.designs.push_back(recordWith({
            {"ID", std::to_string(i + 1)}, {"Tag", "FC-" + std::to_string(i + 1)}, {"QTY", "2"},
            {"Model", i % 2 ? "QNT08-2-1-A-HI" : "ZKY10-A-3-B"}, {"CRow", "3"}, {"HRow", electric ? "" : "1"},
            {"CFM", "1440"}, {"ESP", "0.25"}, {"SPD", "High"}, {"CDBE", "80"}, {"CWBE", "67"},
            {"System1", dx ? "DX" : "CW"}, {"CWE", "45"}, {"CDT", "10"}, {"DXSuct", "40"}, {"REFTYP", "R-410A"},
            {"CGPM", "4.8"}, {"CPD", "6.5"}, {"CDBL", "56.2"}, {"CWBL", "55.1"}, {"CTL", "32523.4"},
            {"CSL", "24100"}, {"System2", electric ? "ELE" : "HW"}, {"HDBE", "70"}, {"HWE", electric ? "" : "180"},
            {"HDT", electric ? "" : "20"}, {"HGPM", electric ? "" : "1.5"}, {"HPD", electric ? "" : "2.1"},
            {"HDBL", "105.3"}, {"HSL", "28000"}, {"EVolt", electric ? "208" : ""}, {"EKW", electric ? "4.5" : ""},
            {"MVolt", "115"}, {"CFluid", "WTR"}, {"HFluid", "WTR"}, {"Alt", "0"}}));
    }
    return d;
}

reports::SummaryData airHandlerProject(int designs) {
    reports::SummaryData d = project("Mechanical room ;13;  ;10; Level 2");
    for (int i = 0; i < designs; ++i) {
        d.designs.push_back(recordWith({
            {"ID", std::to_string(i + 1)}, {"Tag", "AHU-" + std::to_string(i + 1)}, {"QTY", "1"},
            {"Model", "QUN12C441PR"}, {"CRow", "4"}, {"HRow", "1"}, {"CFM", "4000"}, {"ESP", "1.25"},
            {"RPM", "1180"}, {"MHP", "3"}, {"CDBE", "80"}, {"CWBE", "67"}, {"CWE", "45"}, {"CGPM", "24.5"},
            {"CPD", "8.2"}, {"CDBL", "55.3"}, {"CWBL", "54.2"}, {"CWL", "55"}, {"CTL", "125000"}, {"CSL", "90000"},
            {"HDBE", "60"}, {"HWE", "180"}, {"HDT", "20"}, {"HGPM", "6.5"}, {"HPD", "1.9"}, {"HDBL", "95.5"},
            {"HSL", "150000"}, {"Alt", "500"}, {"CFluid", "WTR"}, {"HFluid", "EG"}, {"HFluidP", "30"},
            {"CFMR", "20"}, {"HCFMR", "15"}, {"RDBE", "78"}, {"RWBE", "65"}, {"ODBE", "95"}, {"OWBE", "75"},
            {"HRDBE", "70"}, {"HODBE", "10"}, {"EVolt", "460"}, {"EKW", "15"}, {"EHAT2", "90"}, {"EHSHA", "51000"},
            {"MVolt", "460"}, {"FaceBypass", "False"}}));
    }
    return d;
}

platform::PictureSet pictures() { return {{report::kLogoPicture, shell::drawLogoPicture(QSize(540, 150))}}; }

void toPdf(benchmark::State& state, const report::Report& summary) {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("summary.pdf");
    const platform::PictureSet logo = pictures();
    std::size_t pages = 0;
    for (auto _ : state) {
        const report::Document doc = report::produce(summary, platform::reportTextFlow());
        platform::writePdf(doc, path, logo);
        pages = doc.pages.size();
    }
    state.counters["pages"] = static_cast<double>(pages);
}

void BM_FanCoilSummaryOf1000DesignsToPdf(benchmark::State& state) {
    toPdf(state, reports::rptSummary(fanCoilProject(1000)));
}
BENCHMARK(BM_FanCoilSummaryOf1000DesignsToPdf)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

void BM_AirHandlerSummaryOf300DesignsToPdf(benchmark::State& state) {
    toPdf(state, reports::rptSummaryMA(airHandlerProject(300)));
}
BENCHMARK(BM_AirHandlerSummaryOf300DesignsToPdf)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

// A text of `length` bytes as pasted into a field: words and blanks, or
// one word with no blank at all.
std::string pastedText(std::size_t length, bool words) {
    const std::string piece = words ? "Roof units of level nine, east wing " : "FC-0123456789-ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::string text;
    text.reserve(length + piece.size());
    while (text.size() < length) text += piece;
    text.resize(length);
    return text;
}

// The record with one field's value replaced.
report::Record replaced(const report::Record& r, std::string_view name, const std::string& value) {
    report::Record out;
    for (std::size_t i = 0; i < r.size(); ++i)
        out.add(r.field(i).name, r.field(i).name == name ? std::optional<std::string>(value) : r.field(i).value);
    return out;
}

// A project of 20 fan-coil designs whose job name and notes (words) and
// first design's tag (one word) are `length` bytes long.
reports::SummaryData projectWithTexts(std::size_t length) {
    reports::SummaryData d = fanCoilProject(20);
    d.job = replaced(replaced(*d.job, "Name", pastedText(length, true)), "Notes", pastedText(length, true));
    d.designs.front() = replaced(d.designs.front(), "Tag", pastedText(length, false));
    return d;
}

// The summary produced and shown in its preview window, all its pages
// painted, as the job window's View Summary Report shows it.
void BM_FanCoilSummaryShownWithTextsOfLength(benchmark::State& state) {
    const report::Report summary = reports::rptSummary(projectWithTexts(std::size_t(state.range(0))));
    std::size_t pages = 0;
    for (auto _ : state) {
        auto* viewer = new platform::ReportViewer({}, pictures());
        viewer->run(summary);
        viewer->show();
        QCoreApplication::processEvents();
        pages = viewer->document().pages.size();
        delete viewer;
    }
    state.counters["pages"] = static_cast<double>(pages);
}
BENCHMARK(BM_FanCoilSummaryShownWithTextsOfLength)->Arg(16)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return vanto::bench::runQtBenchmarks<QApplication>(argc, argv);
}
