// What the printed pages say of a design's values: Metric values keep the
// decimals the design windows show (kilowatts with two, litres per second
// with three) where a pattern was made for English magnitudes, English ones
// their thousands separators, in every report (a table of report, value and
// unit system); and a design's row says only what its systems have, whatever
// its stored row holds (no hot-water values for electric or steam heat, no
// chilled-fluid values for refrigerant or no cooling).
#include "layout_samples.h"
#include "report/produce.h"
#include "reports/rpt_summary.h"
#include "reports/rpt_summary_ma.h"
#include "summary_fixture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace vanto::reports {
namespace {

using testing::Layout;

// ---- decimals by unit system ---------------------------------------------------------

struct ValueCase {
    Layout layout;
    UnitSystem units;
    std::size_t report;  // which of the layout's sample reports
    const char* item;
    const char* text;
};

void PrintTo(const ValueCase& c, std::ostream* os) {
    *os << testing::layoutName(c.layout) << (c.units == UnitSystem::Metric ? " Metric " : " English ") << c.item;
}

class PrintedValue : public ::testing::TestWithParam<ValueCase> {};

TEST_P(PrintedValue, KeepsTheDecimalsTheWindowShows) {
    const ValueCase& c = GetParam();
    const report::Document doc = report::produce(testing::widestReports(c.layout, c.units).at(c.report));
    EXPECT_EQ(testing::printedOnce(doc, c.item), c.text);
}

constexpr UnitSystem E = UnitSystem::English, M = UnitSystem::Metric;

INSTANTIATE_TEST_SUITE_P(
    Reports, PrintedValue,
    ::testing::Values(
        // Air-handler data sheet: kilowatts with two decimals, litres per
        // second with three, air flows and face velocity with two.
        ValueCase{Layout::AirHandlerSheet, M, 0, "CTL", "183.17"},
        ValueCase{Layout::AirHandlerSheet, M, 0, "CSL", "135.55"},
        ValueCase{Layout::AirHandlerSheet, M, 0, "HSL", "183.17"},
        ValueCase{Layout::AirHandlerSheet, M, 0, "EHSHA", "90.00"},
        ValueCase{Layout::AirHandlerSheet, M, 0, "CGPM", "8.218"},
        ValueCase{Layout::AirHandlerSheet, M, 0, "HGPM", "4.132"},
        ValueCase{Layout::AirHandlerSheet, M, 0, "CFM", "4,719.47"},
        ValueCase{Layout::AirHandlerSheet, M, 0, "FAV", "3.18"},
        ValueCase{Layout::AirHandlerSheet, M, 0, "ODBE", "40.56"},
        ValueCase{Layout::AirHandlerSheet, M, 0, "fldOCFM", "1,571.58"},
        ValueCase{Layout::AirHandlerSheet, E, 0, "CTL", "625,000"},
        ValueCase{Layout::AirHandlerSheet, E, 0, "CFM", "10,000.0"},
        ValueCase{Layout::AirHandlerSheet, E, 0, "CGPM", "130.25"},
        ValueCase{Layout::AirHandlerSheet, E, 0, "ODBE", "105"},
        // Fan-coil data sheet: capacities with their thousands separator.
        ValueCase{Layout::FanCoilSheet, M, 0, "CTL", "18.32"},
        ValueCase{Layout::FanCoilSheet, M, 0, "CGPM", "0.789"},
        ValueCase{Layout::FanCoilSheet, M, 0, "HGPM", "0.662"},
        ValueCase{Layout::FanCoilSheet, M, 0, "CFM", "679.61"},
        ValueCase{Layout::FanCoilSheet, M, 0, "FAV", "2.60"},
        ValueCase{Layout::FanCoilSheet, E, 0, "CTL", "62,500.00"},
        ValueCase{Layout::FanCoilSheet, E, 0, "CSL", "48,250.50"},
        ValueCase{Layout::FanCoilSheet, E, 0, "HSL", "141,100.00"},
        ValueCase{Layout::FanCoilSheet, E, 0, "CGPM", "12.50"},
        ValueCase{Layout::FanCoilSheet, E, 0, "CFM", "1,440.0"},
        // Terminal data sheet: the entering water beside the other
        // temperatures, the flow as the window shows it.
        ValueCase{Layout::TerminalSheet, M, 0, "HGPM", "0.125"},
        ValueCase{Layout::TerminalSheet, M, 0, "HWE", "82.22"},
        ValueCase{Layout::TerminalSheet, M, 0, "CFM", "3,209.27"},
        ValueCase{Layout::TerminalSheet, M, 0, "HSL", "41.35"},
        ValueCase{Layout::TerminalSheet, E, 0, "HWE", "180.00"},
        ValueCase{Layout::TerminalSheet, E, 0, "HSL", "141,100.00"},
        ValueCase{Layout::TerminalSheet, E, 0, "HGPM", "10.50"},
        // Summaries: each column with the decimals the design window shows,
        // litres per second of air with two and of fluid with three.
        ValueCase{Layout::FanCoilSummary, M, 0, "txtCFM", "679.61"},
        ValueCase{Layout::FanCoilSummary, M, 0, "txtCGPM", "0.789"},
        ValueCase{Layout::FanCoilSummary, M, 0, "txtHGPM", "0.662"},
        ValueCase{Layout::FanCoilSummary, M, 0, "txtCTL", "18.32"},
        ValueCase{Layout::FanCoilSummary, E, 0, "txtCFM", "1,440"},
        ValueCase{Layout::FanCoilSummary, E, 0, "txtCGPM", "12.5"},
        ValueCase{Layout::FanCoilSummary, E, 0, "txtCTL", "62.50"},
        ValueCase{Layout::AirHandlerSummary, M, 0, "txtCFM", "4,719.47"},
        ValueCase{Layout::AirHandlerSummary, M, 0, "txtCGPM", "8.218"},
        ValueCase{Layout::AirHandlerSummary, M, 0, "txtCTL", "183.17"},
        ValueCase{Layout::AirHandlerSummary, M, 0, "fldRCFM", "3,147.89"},
        ValueCase{Layout::AirHandlerSummary, M, 0, "txtHODBE", "-28.89"},
        ValueCase{Layout::AirHandlerSummary, M, 0, "txtEKW", "90"},
        ValueCase{Layout::AirHandlerSummary, E, 0, "txtCFM", "10,000"},
        ValueCase{Layout::AirHandlerSummary, E, 0, "fldRCFM", "6,670"}),
    [](const auto& info) {
        return testing::layoutName(info.param.layout) + (info.param.units == UnitSystem::Metric ? "Metric" : "English") +
               "_" + info.param.item;
    });

// ---- only the design's systems ---------------------------------------------------------

// A stored row that holds every value, whatever its systems: what a batch
// run or an earlier system may have left in it.
testing::Values storedRow(const char* system1, const char* system2) {
    return {{"Tag", "FC-1"},  {"Model", "QNT08-2-1-A"}, {"System1", system1}, {"System2", system2},
            {"CWE", "45"},    {"CDT", "10"},            {"CGPM", "4.8"},      {"CPD", "6.5"},
            {"CWL", "55"},    {"DXSuct", "40"},         {"HWE", "160"},       {"HDT", "20"},
            {"HGPM", "1.5"},  {"HPD", "2.1"},           {"HFluid", "WTR"},    {"CFluid", "WTR"}};
}

struct SystemCase {
    const char* system1;
    const char* system2;
    std::vector<std::pair<const char*, const char*>> cells;  // cell and its text
};

void PrintTo(const SystemCase& c, std::ostream* os) { *os << "'" << c.system1 << "' '" << c.system2 << "'"; }

class SummaryRowSystems : public ::testing::TestWithParam<SystemCase> {};

TEST_P(SummaryRowSystems, PrintOnlyTheValuesOfTheDesignsSystems) {
    const SystemCase& c = GetParam();
    const report::Document doc =
        report::produce(rptSummary(testing::project("0", {storedRow(c.system1, c.system2)})));
    for (const auto& [cell, text] : c.cells) EXPECT_EQ(testing::printedOnce(doc, cell), text) << cell;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SummaryRowSystems,
    ::testing::Values(
        SystemCase{"CW", "HW", {{"txtDXSuct", "45.0"}, {"txtCGPM", "4.8"}, {"txtCPD", "6.50"}, {"txtCWL", "55.0"},
                                {"txtHWE", "160.0"}, {"txtHWL", "140.0"}, {"txtHGPM", "1.5"}, {"txtHPD", "2.10"}}},
        SystemCase{"CW", "ELE", {{"txtCGPM", "4.8"}, {"txtHWE", ""}, {"txtHWL", ""}, {"txtHGPM", ""}, {"txtHPD", ""}}},
        SystemCase{"CW", "STM", {{"txtHWE", ""}, {"txtHWL", ""}, {"txtHGPM", ""}, {"txtHPD", ""}}},
        SystemCase{"DX", "HW", {{"txtDXSuct", "40.0"}, {"txtCDT", "6.50"}, {"txtCGPM", ""}, {"txtCPD", ""},
                                {"txtCWL", "NA"}, {"txtHWE", "160.0"}}},
        SystemCase{"", "ELE", {{"txtDXSuct", ""}, {"txtCGPM", ""}, {"txtCPD", ""}, {"txtCDT", ""}, {"txtCWL", ""},
                               {"txtHWE", ""}, {"txtHGPM", ""}}}),
    [](const auto& info) {
        return std::string(*info.param.system1 ? info.param.system1 : "NoCooling") + "_" + info.param.system2;
    });

// An air handler without a hot-water coil (no heating fluid) prints no water
// values in its heating columns; one with it does.
TEST(AirHandlerSummaryRow, PrintsHeatingWaterOnlyWithAHotWaterCoil) {
    testing::Values electricOnly = {{"Tag", "AHU-1"}, {"Model", "QUN12C2400L"}, {"HWE", "160"},
                                    {"HDT", "20"},    {"HGPM", "6.5"},          {"HPD", "1.9"}};
    testing::Values hotWater = electricOnly;
    hotWater.emplace_back("HFluid", "WTR");
    for (const auto& [design, water] : {std::pair(electricOnly, false), std::pair(hotWater, true)}) {
        const report::Document doc = report::produce(rptSummaryMA2(testing::project("0", {design})));
        EXPECT_EQ(testing::printedOnce(doc, "txtHWE"), water ? "160.0" : "");
        EXPECT_EQ(testing::printedOnce(doc, "txtHWL"), water ? "140.0" : "");
        EXPECT_EQ(testing::printedOnce(doc, "txtHGPM"), water ? "6.50" : "");
        EXPECT_EQ(testing::printedOnce(doc, "txtHPD"), water ? "1.9" : "");
    }
}

} // namespace
} // namespace vanto::reports
