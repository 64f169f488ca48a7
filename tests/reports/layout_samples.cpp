#include "layout_samples.h"

#include "airhandler/rpt_air_handler.h"
#include "common/project_tables.h"
#include "fancoil/rpt_fan_coil.h"
#include "platform/report/report_painter.h"
#include "report/data_sheet_record.h"
#include "report/produce.h"
#include "reports/rpt_summary.h"
#include "reports/rpt_summary_ma.h"
#include "shell/data_sheet.h"
#include "terminal/rpt_terminal.h"

#include <map>
#include <optional>
#include <utility>

namespace vanto::reports::testing {
namespace {

using Values = DesignChanges;

bool metric(UnitSystem units) { return units == UnitSystem::Metric; }

// A value in English or Metric units.
std::string v(UnitSystem units, const char* english, const char* metricValue) {
    return metric(units) ? metricValue : english;
}

} // namespace

// Long texts in every job field, each wider than its box: they print on two
// lines or more.
JobValues sampleJob(UnitSystem units) {
    return {"Central Plant Retrofit - AHU Replacement",
            "03-05-24  14:07",
            "Northeast Regional Sales - Boston Office",
            "Springfield Medical District, Building C",
            "Q-2024-117-REV-B / Alternate 3",
            "Acme Mechanical & Sheet Metal Contractors",
            "St. Mary's Children's Hospital Facilities",
            metric(units) ? "1" : "0",
            "0",
            "Levels 2 to 9 ;13;  ;10; Chilled water"};
}

namespace {

// The largest fan coil of the shipped data, rated at the hottest conditions.
Values fanCoil(UnitSystem u) {
    return {{"ID", "1"},
            {"Tag", "FCU-B2-101A"},
            {"QTY", "100"},
            {"Model", "ZKY10-A-3-B-HI"},
            {"CFM", v(u, "1440", "679.61")},
            {"SPD", "Medium"},
            {"CDBE", v(u, "95", "35")},
            {"CWBE", v(u, "78", "25.56")},
            {"CWE", v(u, "45", "7.22")},
            {"CGPM", v(u, "12.5", "0.789")},
            {"CDT", v(u, "12.5", "6.94")},
            {"CPD", v(u, "25.4", "75.93")},
            {"CWL", v(u, "57.5", "14.17")},
            {"CDBL", v(u, "57.2", "14.01")},
            {"CTL", v(u, "62500", "18.32")},
            {"CSL", v(u, "48250.5", "14.14")},
            {"CRow", "6"},
            {"DXSuct", v(u, "40", "4.44")},
            {"HDBE", v(u, "70", "21.11")},
            {"HWE", v(u, "180", "82.22")},
            {"HDBL", v(u, "125.5", "51.94")},
            {"HGPM", v(u, "10.5", "0.662")},
            {"HDT", v(u, "20", "11.11")},
            {"HPD", v(u, "18.2", "54.4")},
            {"HRow", "2"},
            {"SSMTP", v(u, "15", "103.42")},
            {"SSTML", v(u, "145.5", "66")},
            {"System1", "CW"},
            {"System2", "HW"},
            {"MVolt", "277"},
            {"HFluid", "PG"},
            {"CFluid", "EG"},
            {"HFluidP", "50"},
            {"CFluidP", "50"},
            {"REFTYP", "R-410A"},
            {"EKW", "10"},
            {"EVolt", "208"},
            {"ESP", v(u, "0.5", "124.5")},
            {"Alt", v(u, "10000", "3048")},
            {"CWBL", v(u, "56.1", "13.39")},
            {"HSL", v(u, "141100", "41.35")},
            {"FAV", v(u, "512.3", "2.6")},
            {"Filter", "STD"},
            {"C_G_D", "CGPM"},
            {"H_G_D", "HGPM"}};
}

Values with(Values values, const Values& changes) {
    for (const auto& [name, value] : changes) {
        bool found = false;
        for (auto& [n, old] : values)
            if (n == name) {
                old = value;
                found = true;
            }
        if (!found) values.emplace_back(name, value);
    }
    return values;
}

std::vector<Values> fanCoilDesigns(UnitSystem u) {
    return {fanCoil(u),
            with(fanCoil(u), {{"Tag", "FCU-B2-102A"}, {"Model", "QNT08-2-1-A-HI"}, {"System1", "DX"},
                              {"System2", "STM"}}),
            with(fanCoil(u), {{"Tag", "FCU-B2-103A"}, {"Model", "QQT06"}, {"System1", ""}, {"System2", "ELE"}})};
}

std::vector<Values> terminalDesigns(UnitSystem u) {
    const Values hotWater =
        with(fanCoil(u), {{"Tag", "VAV-B2-101A"}, {"Model", "XKZ24X16-3Row"}, {"System1", ""}, {"System2", "HW"},
                          {"HFluid", "WTR"}, {"HDPAJ", v(u, "0.85", "211.73")}, {"CFM", v(u, "6800", "3209.27")},
                          {"HSL", v(u, "141100", "41.35")}, {"HGPM", v(u, "10.5", "0.125")}});
    return {hotWater, with(hotWater, {{"Tag", "VAV-B2-102A"}, {"Model", "XKZ24X16"}, {"System2", "ELE"},
                                      {"EKW", "24.5"}, {"EVolt", "208/240 1Ph"}})};
}

// The largest air handler, every block in use.
Values airHandler(UnitSystem u) {
    return {{"ID", "1"},
            {"Tag", "AHU-R1-101A"},
            {"QTY", "100"},
            {"Model", "QUN80C6800PR"},
            {"CFM", v(u, "10000", "4719.47")},
            {"CDBE", v(u, "95", "35")},
            {"CWBE", v(u, "78", "25.56")},
            {"CWE", v(u, "45", "7.22")},
            {"CGPM", v(u, "130.25", "8.218")},
            {"CDT", v(u, "12.5", "6.94")},
            {"CPD", v(u, "25.4", "75.93")},
            {"CWL", v(u, "57.5", "14.17")},
            {"CDBL", v(u, "55.4", "13.02")},
            {"CTL", v(u, "625000", "183.17")},
            {"CSL", v(u, "462500", "135.55")},
            {"CRow", "8"},
            {"HDBE", v(u, "-20", "-28.89")},
            {"HWE", v(u, "180", "82.22")},
            {"HDBL", v(u, "125.5", "51.94")},
            {"HGPM", v(u, "65.5", "4.132")},
            {"HDT", v(u, "20", "11.11")},
            {"HPD", v(u, "18.2", "54.4")},
            {"HRow", "2"},
            {"QTY", "100"},
            {"FaceBypass", "True"},
            {"CFMR", "33.3"},
            {"HCFMR", "66.7"},
            {"RDBE", v(u, "80", "26.67")},
            {"RWBE", v(u, "67", "19.44")},
            {"ODBE", v(u, "105", "40.56")},
            {"OWBE", v(u, "78", "25.56")},
            {"HRDBE", v(u, "70", "21.11")},
            {"HODBE", v(u, "-20", "-28.89")},
            {"MVolt", "460/3"},
            {"HFluid", "PG"},
            {"CFluid", "EG"},
            {"HFluidP", "50"},
            {"CFluidP", "50"},
            {"EKW", "90"},
            {"EVolt", "460"},
            {"ESP", v(u, "2.5", "622.75")},
            {"Alt", v(u, "10000", "3048")},
            {"CWBL", v(u, "54.2", "12.33")},
            {"HSL", v(u, "625000", "183.17")},
            {"FAV", v(u, "625", "3.18")},
            {"RPM", "1440"},
            {"MHP", "40"},
            {"EHAT2", v(u, "95.5", "35.28")},
            {"EHSHA", v(u, "307100", "90")},
            {"Filter", "2\" Pleated"},
            {"C_G_D", "CGPM"},
            {"H_G_D", "HGPM"}};
}

DesignValues designValues(const Values& values) {
    DesignValues d(kFileDataColumns);
    const auto columns = columnsOf(ProjectTable::FileData);
    for (const auto& [name, value] : values)
        for (std::size_t c = 0; c < columns.size(); ++c)
            if (columns[c].name == name) d[c] = value;
    return d;
}

std::vector<std::optional<std::string>> airHandlerRow(const Values& values) {
    std::vector<std::optional<std::string>> row;
    for (const Column& c : columnsOf(ProjectTable::MAFieldData)) {
        std::optional<std::string> value;
        for (const auto& [name, text] : values)
            if (c.name == name) value = text;
        row.push_back(value);
    }
    return row;
}

report::Record record(const Values& values) {
    report::Record r;
    for (const auto& [name, value] : values) r.add(name, value);
    return r;
}

SummaryData summaryData(const JobValues& j, UnitSystem u, const std::vector<Values>& designs,
                        const char* product = "0") {
    SummaryData d;
    d.job = record({{"Name", j[0]}, {"Date", "03/05/2024"}, {"Representative", j[2]}, {"Location", j[3]},
                    {"Quote", j[4]}, {"Contractor", j[5]}, {"Engineer", j[6]}, {"Units", j[7]}, {"Product", product},
                    {"Notes", j[9]}});
    for (const Values& design : designs) d.designs.push_back(record(design));
    d.units = u;
    d.appTitle = "Vanto Selection 1.0";
    return d;
}

} // namespace

std::string layoutName(Layout layout) {
    switch (layout) {
    case Layout::FanCoilSheet: return "FanCoilSheet";
    case Layout::TerminalSheet: return "TerminalSheet";
    case Layout::AirHandlerSheet: return "AirHandlerSheet";
    case Layout::FanCoilSummary: return "FanCoilSummary";
    case Layout::AirHandlerSummary: return "AirHandlerSummary";
    case Layout::TerminalSummary: return "TerminalSummary";
    }
    return {};
}

std::vector<report::Report> widestReports(Layout layout, UnitSystem u, const JobValues& job,
                                          const DesignChanges& changes) {
    const report::UnitCaptions captions = shell::unitCaptionsOf(u);
    std::vector<report::Report> reports;
    switch (layout) {
    case Layout::FanCoilSheet:
        for (const Values& d : fanCoilDesigns(u))
            reports.push_back(fancoil::RptFanCoil(report::dataSheetRecord(job, designValues(with(d, changes))), captions));
        break;
    case Layout::TerminalSheet:
        for (const Values& d : terminalDesigns(u))
            reports.push_back(
                terminal::RptTerminal(report::dataSheetRecord(job, designValues(with(d, changes))), captions));
        break;
    case Layout::AirHandlerSheet:
        reports.push_back(airhandler::RptAirHandler(
            report::airHandlerDataSheetRecord(job, airHandlerRow(with(airHandler(u), changes))), captions, true));
        break;
    case Layout::FanCoilSummary: {
        std::vector<Values> designs = fanCoilDesigns(u);
        for (const Values& t : terminalDesigns(u)) designs.push_back(t);
        for (Values& d : designs) d = with(d, changes);
        reports.push_back(rptSummary(summaryData(job, u, designs)));
        break;
    }
    case Layout::TerminalSummary: {
        std::vector<Values> designs = terminalDesigns(u);
        for (Values& d : designs) d = with(d, changes);
        reports.push_back(rptSummary(summaryData(job, u, designs, "1")));
        break;
    }
    case Layout::AirHandlerSummary: {
        std::vector<Values> designs{airHandler(u), with(airHandler(u), {{"Tag", "AHU-R1-102A"}, {"HFluid", ""},
                                                                        {"FaceBypass", "False"}})};
        for (Values& d : designs) d = with(d, changes);
        reports.push_back(rptSummaryMA(summaryData(job, u, designs)));
        break;
    }
    }
    return reports;
}

std::vector<report::Report> taggedReports(Layout layout, UnitSystem u, const std::vector<std::string>& tags) {
    const report::UnitCaptions captions = shell::unitCaptionsOf(u);
    const JobValues job = sampleJob(u);
    std::vector<Values> kinds;
    switch (layout) {
    case Layout::FanCoilSheet:
    case Layout::FanCoilSummary: kinds = fanCoilDesigns(u); break;
    case Layout::TerminalSheet:
    case Layout::TerminalSummary: kinds = terminalDesigns(u); break;
    case Layout::AirHandlerSheet:
    case Layout::AirHandlerSummary: kinds = {airHandler(u)}; break;
    }
    std::vector<Values> designs;
    for (std::size_t n = 0; n < tags.size(); ++n)
        designs.push_back(with(kinds[n % kinds.size()], {{"ID", std::to_string(n + 1)}, {"Tag", tags[n]}}));

    std::vector<report::Report> reports;
    switch (layout) {
    case Layout::FanCoilSheet:
        for (const std::string& tag : tags)
            reports.push_back(fancoil::RptFanCoil(
                report::dataSheetRecord(job, designValues(with(kinds.front(), {{"Tag", tag}}))), captions));
        break;
    case Layout::TerminalSheet:
        for (const std::string& tag : tags)
            reports.push_back(terminal::RptTerminal(
                report::dataSheetRecord(job, designValues(with(kinds.front(), {{"Tag", tag}}))), captions));
        break;
    case Layout::AirHandlerSheet:
        for (const std::string& tag : tags)
            reports.push_back(airhandler::RptAirHandler(
                report::airHandlerDataSheetRecord(job, airHandlerRow(with(kinds.front(), {{"Tag", tag}}))), captions,
                true));
        break;
    case Layout::FanCoilSummary: reports.push_back(rptSummary(summaryData(job, u, designs))); break;
    case Layout::TerminalSummary: reports.push_back(rptSummary(summaryData(job, u, designs, "1"))); break;
    case Layout::AirHandlerSummary: reports.push_back(rptSummaryMA(summaryData(job, u, designs))); break;
    }
    return reports;
}

std::vector<report::Report> widestReports(Layout layout, UnitSystem units) {
    return widestReports(layout, units, sampleJob(units), {});
}

std::vector<report::Document> widestPages(Layout layout, UnitSystem units, const JobValues& job,
                                          const DesignChanges& changes) {
    std::vector<report::Document> docs;
    for (report::Report& r : widestReports(layout, units, job, changes))
        docs.push_back(report::produce(std::move(r), platform::reportTextFlow()));
    return docs;
}

std::vector<report::Document> widestPages(Layout layout, UnitSystem units) {
    return widestPages(layout, units, sampleJob(units), {});
}

} // namespace vanto::reports::testing
