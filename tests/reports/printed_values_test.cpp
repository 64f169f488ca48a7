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
        // The mixing box: return and outside air alike, flows as the
        // supply air, temperatures as the others.
        ValueCase{Layout::AirHandlerSheet, E, 0, "ODBE", "105.00"},
        ValueCase{Layout::AirHandlerSheet, E, 0, "RDBE", "80.00"},
        ValueCase{Layout::AirHandlerSheet, E, 0, "fldOCFM", "3,330.0"},
        ValueCase{Layout::AirHandlerSheet, E, 0, "fldRCFM", "6,670.0"},
        ValueCase{Layout::AirHandlerSheet, E, 0, "fldHOCFM", "6,670.0"},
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

// ---- a typed flow prints every digit typed on the data sheets ------------------------

// A data sheet's fluid flow, typed by the user ("GPM" in its given-quantity
// column) or computed (the temperature difference given), and its text.
struct SheetFlowCase {
    Layout layout;
    UnitSystem units;
    const char* flow;   // the sheet's item and the design column
    const char* given;  // C_G_D or H_G_D
    const char* value;
    const char* givenQuantity;
    const char* text;
};

void PrintTo(const SheetFlowCase& c, std::ostream* os) {
    *os << testing::layoutName(c.layout) << (c.units == UnitSystem::Metric ? " Metric " : " English ") << c.flow
        << " " << c.value << " given " << c.givenQuantity;
}

class SheetFlow : public ::testing::TestWithParam<SheetFlowCase> {};

TEST_P(SheetFlow, PrintsATypedFlowWhole) {
    const SheetFlowCase& c = GetParam();
    const report::Document doc = report::produce(
        testing::widestReports(c.layout, c.units, testing::sampleJob(c.units),
                               {{c.flow, c.value}, {c.given, c.givenQuantity}})
            .at(0));
    EXPECT_EQ(testing::printedOnce(doc, c.flow), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, SheetFlow,
    ::testing::Values(
        SheetFlowCase{Layout::TerminalSheet, E, "HGPM", "H_G_D", "7.3125", "GPM", "7.3125"},
        SheetFlowCase{Layout::TerminalSheet, E, "HGPM", "H_G_D", "7.3125", "HDT", "7.313"},
        SheetFlowCase{Layout::TerminalSheet, M, "HGPM", "H_G_D", "0.5047", "GPM", "0.5047"},
        SheetFlowCase{Layout::TerminalSheet, M, "HGPM", "H_G_D", "0.5047", "HDT", "0.505"},
        SheetFlowCase{Layout::TerminalSheet, E, "HGPM", "H_G_D", "7.5", "GPM", "7.50"},
        SheetFlowCase{Layout::AirHandlerSheet, E, "CGPM", "C_G_D", "7.3125", "GPM", "7.3125"},
        SheetFlowCase{Layout::AirHandlerSheet, M, "CGPM", "C_G_D", "0.5047", "GPM", "0.5047"},
        SheetFlowCase{Layout::AirHandlerSheet, M, "CGPM", "C_G_D", "0.5047", "CDT", "0.505"},
        SheetFlowCase{Layout::AirHandlerSheet, E, "HGPM", "H_G_D", "7.3125", "GPM", "7.3125"},
        SheetFlowCase{Layout::AirHandlerSheet, M, "HGPM", "H_G_D", "0.5047", "HDT", "0.505"},
        SheetFlowCase{Layout::FanCoilSheet, E, "CGPM", "C_G_D", "7.3125", "GPM", "7.3125"},
        SheetFlowCase{Layout::FanCoilSheet, E, "CGPM", "C_G_D", "7.3125", "CDT", "7.313"},
        SheetFlowCase{Layout::FanCoilSheet, M, "HGPM", "H_G_D", "0.5047", "GPM", "0.5047"},
        SheetFlowCase{Layout::FanCoilSheet, M, "HGPM", "H_G_D", "0.5047", "HDT", "0.505"},
        // A flow a rating worked out that the list kept as the input.
        SheetFlowCase{Layout::AirHandlerSheet, E, "HGPM", "H_G_D", "5.40158", "GPM*", "5.402"},
        SheetFlowCase{Layout::FanCoilSheet, E, "CGPM", "C_G_D", "7.3125", "GPM*", "7.313"},
        SheetFlowCase{Layout::TerminalSheet, M, "HGPM", "H_G_D", "0.5047", "GPM*", "0.505"}));

// ---- the summaries' columns keep the window's decimals in every row -----------------

// One design of a family's project and the text of one of its cells.
struct DecimalCase {
    const char* product;  // "0" fan coil, "1" terminal, "2" air handler
    const char* units;
    testing::Values design;
    const char* cell;
    const char* text;
};

void PrintTo(const DecimalCase& c, std::ostream* os) {
    *os << "product " << c.product << " units " << c.units << " " << c.cell;
}

class SummaryDecimals : public ::testing::TestWithParam<DecimalCase> {};

TEST_P(SummaryDecimals, EachColumnPrintsTheDecimalsItsWindowShows) {
    const DecimalCase& c = GetParam();
    const SummaryData data = testing::project(c.units, {c.design}, "", c.product);
    const report::Document doc =
        report::produce(std::string(c.product) == "2" ? rptSummaryMA(data) : rptSummary(data));
    EXPECT_EQ(testing::printedOnce(doc, c.cell), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Columns, SummaryDecimals,
    ::testing::Values(
        // Fan coil: temperatures with one decimal in English and two in
        // Metric, pressure drops one more, air whole CFM or L/s to two.
        DecimalCase{"0", "1", {{"System1", "CW"}, {"CDBE", "26.67"}}, "txtCDBE", "26.67"},
        DecimalCase{"0", "1", {{"System2", "ELE"}, {"HDBE", "-17.78"}}, "txtHDBE", "-17.78"},
        DecimalCase{"0", "1", {{"System1", "CW"}, {"CWE", "7.2"}}, "txtDXSuct", "7.20"},
        DecimalCase{"0", "0", {{"System1", "DX"}, {"CDBE", "80"}}, "txtCDBE", "80.0"},
        DecimalCase{"0", "1", {{"System1", "CW"}, {"CTL", "10"}}, "txtCTL", "10.00"},
        DecimalCase{"0", "0", {{"System2", "HW"}, {"HPD", "0.42"}}, "txtHPD", "0.42"},
        DecimalCase{"0", "1", {{"System2", "HW"}, {"HPD", "1.2537"}}, "txtHPD", "1.254"},
        DecimalCase{"0", "0", {{"System1", "CW"}, {"CPD", "0.42"}}, "txtCPD", "0.42"},
        DecimalCase{"0", "1", {{"CFM", "94.4"}}, "txtCFM", "94.40"},
        // A typed flow keeps its digits; a computed one shows the window's.
        DecimalCase{"0", "1", {{"System1", "CW"}, {"CGPM", "0.5047"}, {"C_G_D", "GPM"}}, "txtCGPM", "0.5047"},
        DecimalCase{"0", "1", {{"System1", "CW"}, {"CGPM", "0.5047"}, {"C_G_D", "CDT"}}, "txtCGPM", "0.505"},
        DecimalCase{"0", "0", {{"System2", "HW"}, {"HGPM", "2.75"}, {"H_G_D", "GPM"}}, "txtHGPM", "2.75"},
        DecimalCase{"0", "0", {{"System2", "HW"}, {"HGPM", "2.75"}, {"H_G_D", "HDT"}}, "txtHGPM", "2.8"},
        // Heater kilowatts as the heater list offers them.
        DecimalCase{"0", "1", {{"System2", "ELE"}, {"EKW", "8.75"}}, "Field4", "8.75"},
        DecimalCase{"0", "0", {{"System2", "ELE"}, {"EKW", "10"}}, "Field4", "10"},
        // Terminal: one decimal in English and two in Metric, pressure drops
        // one more, the air flow with the other values' decimals.
        DecimalCase{"1", "1", {{"System2", "HW"}, {"HDBE", "18.3333"}}, "txtHDBE", "18.33"},
        DecimalCase{"1", "1", {{"System2", "HW"}, {"HWE", "82.2222"}}, "txtHWE", "82.22"},
        DecimalCase{"1", "1", {{"System2", "HW"}, {"HDBL", "37.7611"}}, "txtHDBL", "37.76"},
        DecimalCase{"1", "1", {{"System2", "HW"}, {"HWE", "82.2222"}, {"HDT", "11.1137"}}, "txtHWL", "71.11"},
        DecimalCase{"1", "1", {{"System2", "HW"}, {"HSL", "10.4137"}}, "txtHSL", "10.41"},
        DecimalCase{"1", "1", {{"System2", "ELE"}, {"HSL", "7.5"}}, "txtHSL", "7.50"},
        DecimalCase{"1", "1", {{"System2", "HW"}, {"HPD", "29.0917"}}, "txtHPD", "29.092"},
        DecimalCase{"1", "1", {{"CFM", "236.0123"}}, "txtCFM", "236.01"},
        DecimalCase{"1", "0", {{"System2", "HW"}, {"HDBE", "65.04"}}, "txtHDBE", "65.0"},
        DecimalCase{"1", "0", {{"System2", "HW"}, {"HSL", "18250"}}, "txtHSL", "18.25"},
        DecimalCase{"1", "0", {{"System2", "HW"}, {"HPD", "0.4217"}}, "txtHPD", "0.42"},
        DecimalCase{"1", "0", {{"CFM", "500"}}, "txtCFM", "500.0"},
        DecimalCase{"1", "1", {{"System2", "HW"}, {"HGPM", "0.5047"}, {"H_G_D", "GPM"}}, "txtHGPM", "0.5047"},
        DecimalCase{"1", "1", {{"System2", "HW"}, {"HGPM", "0.0947"}, {"H_G_D", "HDT"}}, "txtHGPM", "0.095"},
        DecimalCase{"1", "0", {{"System2", "ELE"}, {"EKW", "2.5"}}, "Field4", "2.5"},
        // Air handler: one decimal in English and two in Metric, fluid
        // flows two and three, the heater as its list.
        DecimalCase{"2", "1", {{"EVolt", "208/3"}, {"EKW", "8.75"}}, "txtEKW", "8.75"},
        DecimalCase{"2", "1", {{"EVolt", "208/3"}, {"EHSHA", "8.75"}}, "txtEHSHA", "8.75"},
        DecimalCase{"2", "1", {{"EVolt", "208/3"}, {"EHAT2", "35.2"}}, "txtEHAT2", "35.20"},
        DecimalCase{"2", "1", {{"HFluid", "WTR"}, {"HPD", "0.42"}}, "txtHPD", "0.42"},
        DecimalCase{"2", "0", {{"HFluid", "WTR"}, {"HPD", "0.42"}}, "txtHPD", "0.4"},
        DecimalCase{"2", "1", {{"CDBE", "26.67"}}, "txtCDBE", "26.67"},
        DecimalCase{"2", "0", {{"CWBE", "67"}}, "txtCWBE", "67.0"},
        // The fan speed in whole revolutions without a thousands separator,
        // the static pressure as typed.
        DecimalCase{"2", "0", {{"RPM", "1234.56"}}, "txtRPM", "1235"},
        DecimalCase{"2", "0", {{"RPM", "1055"}}, "txtRPM", "1055"},
        DecimalCase{"2", "1", {{"RPM", "1056"}}, "txtRPM", "1056"},
        DecimalCase{"2", "1", {{"ESP", "125"}}, "txtESP", "125"},
        DecimalCase{"2", "0", {{"ESP", "0.5"}}, "txtESP", "0.5"},
        DecimalCase{"2", "1", {{"Alt", "304.8"}}, "txtAlt", "304.80"},
        DecimalCase{"2", "1", {{"CGPM", "0.5047"}, {"C_G_D", "GPM"}}, "txtCGPM", "0.5047"},
        DecimalCase{"2", "0", {{"HFluid", "WTR"}, {"HGPM", "6.5"}, {"H_G_D", "HDT"}}, "txtHGPM", "6.50"},
        // A flow a rating worked out that the list kept as the input.
        DecimalCase{"2", "0", {{"HFluid", "WTR"}, {"HGPM", "5.40158"}, {"H_G_D", "GPM*"}}, "txtHGPM", "5.40"},
        DecimalCase{"0", "0", {{"System1", "CW"}, {"CGPM", "6.423653"}, {"C_G_D", "GPM*"}}, "txtCGPM", "6.4"},
        DecimalCase{"1", "1", {{"System2", "HW"}, {"HGPM", "0.0947"}, {"H_G_D", "GPM*"}}, "txtHGPM", "0.095"},
        DecimalCase{"2", "1", {{"RDBE", "26.67"}, {"RWBE", "19.44"}, {"ODBE", "35"}, {"OWBE", "23.9"}}, "txtODBE",
                    "35.00"}));

// ---- only the design's systems ---------------------------------------------------------

// A stored row that holds every value, whatever its systems: what a batch
// run or an earlier system may have left in it.
testing::Values storedRow(const char* system1, const char* system2) {
    return {{"Tag", "FC-1"},  {"Model", "QNT08-2-1-A"}, {"System1", system1}, {"System2", system2},
            {"CWE", "45"},    {"CDT", "10"},            {"CGPM", "4.8"},      {"CPD", "6.5"},
            {"CWL", "55"},    {"DXSuct", "40"},         {"HWE", "160"},       {"HDT", "20"},
            {"HGPM", "1.5"},  {"HPD", "2.1"},           {"HFluid", "WTR"},    {"CFluid", "WTR"},
            {"CDBE", "80"},   {"CTL", "24000"},         {"CSL", "18000"},     {"CRow", "3"},
            {"HRow", "1"},    {"HDBE", "55"},           {"HDBL", "98.5"},     {"HSL", "12345"},
            {"EVolt", "277 1Ph"}, {"EKW", "2.5"}};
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
        SystemCase{"CW", "STM", {{"txtHWE", ""}, {"txtHWL", ""}, {"txtHGPM", ""}, {"txtHPD", ""}, {"txtHRow", "1"},
                                 {"txtHDBL", "98.5"}, {"Field3", ""}, {"Field4", ""}}},
        SystemCase{"DX", "HW", {{"txtDXSuct", "40.0"}, {"txtCDT", "6.50"}, {"txtCGPM", ""}, {"txtCPD", ""},
                                {"txtCWL", "NA"}, {"txtHWE", "160.0"}}},
        SystemCase{"", "ELE", {{"txtDXSuct", ""}, {"txtCGPM", ""}, {"txtCPD", ""}, {"txtCDT", ""}, {"txtCWL", ""},
                               {"txtHWE", ""}, {"txtHGPM", ""}, {"txtCDBE", ""}, {"txtCTL", ""}, {"txtCSL", ""},
                               {"txtCRow", ""}, {"txtHRow", ""}, {"Field3", "277 1Ph"}, {"Field4", "2.5"},
                               {"txtHDBE", "55.0"}, {"txtHSL", "12.35"}}},
        SystemCase{"CW", "", {{"txtCDBE", "80.0"}, {"txtCTL", "24.00"}, {"txtHDBE", ""}, {"txtHDBL", ""},
                              {"txtHSL", ""}, {"txtHRow", ""}, {"Field3", ""}, {"Field4", ""}}}),
    [](const auto& info) {
        return std::string(*info.param.system1 ? info.param.system1 : "NoCooling") + "_" +
               (*info.param.system2 ? info.param.system2 : "NoHeating");
    });

// An air-handler row prints the values of the parts its design has, whatever
// the stored row holds: a rated row keeps zeros and values from before.
struct PartsCase {
    const char* name;
    testing::Values parts;                  // what names the design's parts
    std::vector<const char*> printedCells;  // print their value
    std::vector<const char*> emptyCells;    // print nothing
};

void PrintTo(const PartsCase& c, std::ostream* os) { *os << c.name; }

class AirHandlerSummaryParts : public ::testing::TestWithParam<PartsCase> {};

TEST_P(AirHandlerSummaryParts, PrintOnlyTheValuesOfTheDesignsParts) {
    const PartsCase& c = GetParam();
    // Every value a part may print, non-zero, and the zeros a cooling-only
    // rating leaves.
    testing::Values design = c.parts;
    for (const auto& value : testing::Values{
             {"Tag", "AHU-1"}, {"CFM", "2000"},  {"HDBE", "55"},    {"HWE", "180"},  {"HDT", "20"},
             {"HGPM", "6.5"},  {"HPD", "1.9"},   {"HDBL", "95.5"},  {"HSL", "43000"}, {"EKW", "0"},
             {"EHAT2", "88.25"}, {"EHSHA", "17065"}, {"CFMR", "25"}, {"HCFMR", "10"},  {"RDBE", "0"},
             {"RWBE", "0"},    {"ODBE", "0"},    {"OWBE", "0"},     {"HRDBE", "70"}, {"HODBE", "-5"}})
        design.push_back(value);
    const SummaryData data = testing::project("0", {design}, "", "2");
    const report::Document coils = report::produce(rptSummaryMA2(data));
    const report::Document mixing = report::produce(rptSummaryMA1(data));
    const auto text = [&](const char* cell) {
        const std::string t = testing::printedOnce(coils, cell);
        return t.empty() ? testing::printedOnce(mixing, cell) : t;
    };
    for (const char* cell : c.printedCells) EXPECT_NE(text(cell), "") << cell;
    for (const char* cell : c.emptyCells) EXPECT_EQ(text(cell), "") << cell;
}

const testing::Values kMixingBox{{"RDBE", "75"}, {"RWBE", "62.5"}, {"ODBE", "95"}, {"OWBE", "78"}};

testing::Values joined(testing::Values a, const testing::Values& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, AirHandlerSummaryParts,
    ::testing::Values(
        PartsCase{"CoolingOnly",
                  {},
                  {"txtCFM"},
                  {"txtHDBE", "txtHWE", "txtHWL", "txtHGPM", "txtHPD", "txtHDBL", "txtHSL", "txtRDBE", "txtRWBE",
                   "fldRCFM", "txtODBE", "txtOWBE", "fldOCFM", "txtHRDBE", "fldHRCFM", "txtHODBE", "fldHOCFM",
                   "txtEVolt", "txtEKW", "txtEHAT2", "txtEHSHA"}},
        PartsCase{"CoolingOnlyWithMixingBox",
                  kMixingBox,
                  {"txtRDBE", "txtRWBE", "fldRCFM", "txtODBE", "txtOWBE", "fldOCFM"},
                  {"txtHDBE", "txtHDBL", "txtHSL", "txtHRDBE", "fldHRCFM", "txtHODBE", "fldHOCFM", "txtEHAT2"}},
        PartsCase{"HotWaterWithMixingBox",
                  joined({{"HFluid", "WTR"}}, kMixingBox),
                  {"txtHDBE", "txtHWE", "txtHWL", "txtHGPM", "txtHPD", "txtHDBL", "txtHSL", "txtHRDBE", "fldHRCFM",
                   "txtHODBE", "fldHOCFM"},
                  {"txtEVolt", "txtEKW", "txtEHAT2", "txtEHSHA"}},
        PartsCase{"ElectricOnly",
                  {{"EVolt", "460/3"}, {"EKW", "8.75"}},
                  {"txtHDBE", "txtEVolt", "txtEKW", "txtEHAT2", "txtEHSHA"},
                  {"txtHWE", "txtHDBL", "txtHSL", "txtRDBE", "fldOCFM", "txtHODBE", "fldHOCFM"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The heading over the entering-fluid columns names every row's value: the
// chilled fluid's, the refrigerant's, or both where the project has both.
TEST(SummaryEnteringHeading, NamesTheSystemsOfEveryRow) {
    const testing::Values chilled{{"System1", "CW"}, {"CWE", "45"}, {"CGPM", "4.8"}};
    const testing::Values refrigerant{{"System1", "DX"}, {"DXSuct", "40"}};
    const auto heading = [](const std::vector<testing::Values>& designs) {
        return testing::printedOnce(report::produce(rptSummary(testing::project("0", designs))), "LblEntRef");
    };
    EXPECT_EQ(heading({chilled, chilled}), "Entering Fluid");
    EXPECT_EQ(heading({refrigerant}), "Refrig. Suction");
    EXPECT_EQ(heading({chilled, refrigerant}), "Entering Fluid / Refrig. Suction");
    EXPECT_EQ(heading({refrigerant, {{"System1", ""}}, chilled}), "Entering Fluid / Refrig. Suction");
    EXPECT_EQ(heading({{{"System1", ""}}, {{"System1", ""}}}), "");  // a terminal project cools nothing
}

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
