// The decimals the printed pages take from their one table
// (common/shown_decimals.h) are the windows' own: every number the fan-coil
// and terminal windows show through their field tables reads, in both unit
// systems, as the table's pattern writes it (a typed flow whole), so a
// window and its summary cannot drift apart unnoticed. The air-handler
// window, which formats in code, is held to the table by its own test.
#include "common/error.h"
#include "common/number_pattern.h"
#include "common/project_tables.h"
#include "common/shown_decimals.h"
#include "fancoil/fan_coil_window.h"
#include "shell/field_binding.h"
#include "shell/text_convert.h"
#include "terminal/frm_terminal.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace vanto {
namespace {

struct WindowCase {
    const char* name;
    Family family;
    shell::DesignForm::Layout (*layout)();
};

void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

class WindowDecimals : public ::testing::TestWithParam<WindowCase> {};

TEST_P(WindowDecimals, EveryNumberTheWindowShowsReadsAsTheTableWritesIt) {
    const WindowCase& c = GetParam();
    const auto columns = columnsOf(ProjectTable::FileData);
    int compared = 0;
    for (const shell::FieldBinding& b : c.layout().bindings) {
        if (!(b.directions & shell::bind::Show) || b.kind != shell::FieldKind::Number) continue;
        const std::string column(columns[b.position].name);
        ASSERT_TRUE(shownDecimals(c.family, column)) << column << " is shown but has no decimals in the table";
        const bool typed = b.display == shell::Display::EnteredWaterFlow;
        for (const UnitSystem units : {UnitSystem::English, UnitSystem::Metric}) {
            const std::string pattern = shownPattern(c.family, column, units, false, typed);
            for (const char* value : {"1234.56789", "0.0947", "12", "-17.775"}) {
                EXPECT_EQ(shell::ss(shell::displayText(value, b.display, units)), formatTextPattern(value, pattern))
                    << column << " " << value << (units == UnitSystem::Metric ? " Metric" : " English");
                ++compared;
            }
        }
    }
    EXPECT_GT(compared, 0);
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowDecimals,
                         ::testing::Values(WindowCase{"FanCoil", Family::FanCoil, &fancoil::fanCoilLayout},
                                           WindowCase{"Terminal", Family::Terminal, &terminal::terminalLayout}),
                         [](const auto& info) { return std::string(info.param.name); });

// The table's patterns, grouped for the summaries, and a typed flow's.
struct PatternCase {
    Family family;
    const char* column;
    UnitSystem units;
    bool grouped;
    bool typed;
    const char* pattern;
};

void PrintTo(const PatternCase& c, std::ostream* os) {
    *os << indexOf(c.family) << " " << c.column << (c.units == UnitSystem::Metric ? " Metric" : " English");
}

class ShownPattern : public ::testing::TestWithParam<PatternCase> {};

TEST_P(ShownPattern, WritesTheColumnsDecimals) {
    const PatternCase& c = GetParam();
    EXPECT_EQ(shownPattern(c.family, c.column, c.units, c.grouped, c.typed), c.pattern);
}

constexpr UnitSystem E = UnitSystem::English, M = UnitSystem::Metric;

INSTANTIATE_TEST_SUITE_P(
    Columns, ShownPattern,
    ::testing::Values(PatternCase{Family::Terminal, "HDBE", M, true, false, "#,##0.00"},
                      PatternCase{Family::Terminal, "hpd", M, true, false, "#,##0.000"},
                      PatternCase{Family::Terminal, "CFM", E, false, false, "#0.0"},
                      PatternCase{Family::FanCoil, "CFM", E, true, false, "#,##0"},
                      PatternCase{Family::FanCoil, "ESP", M, true, false, ""},
                      PatternCase{Family::FanCoil, "CGPM", E, false, true, "#0.0######"},
                      PatternCase{Family::FanCoil, "CDBE", E, false, true, "#0.0"},  // only a flow is typed whole
                      PatternCase{Family::AirHandler, "RPM", M, false, false, "#0"},
                      PatternCase{Family::AirHandler, "HGPM", E, false, false, "#0.00"},
                      PatternCase{Family::AirHandler, "HGPM", M, false, true, "#0.000####"},
                      PatternCase{Family::AirHandler, "ESP", E, true, false, ""}));

TEST(ShownPattern, AColumnWithoutDecimalsIsRefusedNotGuessed) {
    EXPECT_FALSE(shownDecimals(Family::Terminal, "CDBE"));
    EXPECT_THROW(shownPattern(Family::Terminal, "CDBE", UnitSystem::English), Error);
}

TEST(TypedPattern, KeepsThePatternsPlacesAndAddsTheRest) {
    EXPECT_EQ(typedPattern("0.00#"), "0.00#####");
    EXPECT_EQ(typedPattern("#,##0.000"), "#,##0.000####");
    EXPECT_EQ(typedPattern("#0"), "#0.#######");
    EXPECT_EQ(typedPattern("#0.0"), "#0.0######");
    EXPECT_EQ(typedPattern("##0"), "##0.#######");
    EXPECT_EQ(typedPattern("#0.000####"), "#0.000####");  // already long enough
    EXPECT_EQ(typedPattern(""), "");
    EXPECT_EQ(flowPattern("0.00#", "GPM"), "0.00#####");
    EXPECT_EQ(flowPattern("0.00#", "HDT"), "0.00#");
    EXPECT_EQ(flowPattern("0.00#", ""), "0.00#");
}

} // namespace
} // namespace vanto
