// The design list shows each number with the decimals its family's design
// window shows it with, in the job's units; the row keeps the stored value.
#include "shell_fixture.h"

#include "shell/job_window.h"
#include "shell/listed_values.h"
#include "shell/main_window.h"
#include "support/design_values.h"

#include <QRadioButton>
#include <QTableView>

#include <algorithm>

namespace vanto::shell {
namespace {

struct Listed {
    Family family;
    UnitSystem units;
    const char* column;
    const char* stored;
    const char* shown;
    const char* given = "";  // the flow's given-quantity column ("GPM": the user typed the flow)
};

void PrintTo(const Listed& l, std::ostream* os) {
    *os << int(l.family) << (l.units == UnitSystem::Metric ? " Metric " : " English ") << l.column << " "
        << l.stored;
}

std::size_t positionOf(ProjectTable table, std::string_view name) {
    const auto columns = columnsOf(table);
    return std::size_t(std::ranges::find(columns, name, &Column::name) - columns.begin());
}

class ListedValue : public ::testing::TestWithParam<Listed> {};

TEST_P(ListedValue, ShowsTheWindowsDecimals) {
    const Listed& l = GetParam();
    const ProjectTable table = l.family == Family::AirHandler ? ProjectTable::MAFieldData : ProjectTable::FileData;
    DesignValues row(columnsOf(table).size());
    const std::size_t column = positionOf(table, l.column);
    ASSERT_LT(column, row.size());
    row[column] = l.stored;
    const std::string_view name = l.column;
    const std::size_t given = positionOf(table, name == "CGPM" ? "C_G_D" : "H_G_D");
    row[given] = l.given;
    EXPECT_EQ(listedText(l.family, l.units, row, column).toStdString(), l.shown);
}

constexpr Family FC = Family::FanCoil;
constexpr Family TU = Family::Terminal;
constexpr Family AH = Family::AirHandler;
constexpr UnitSystem EN = UnitSystem::English;
constexpr UnitSystem MT = UnitSystem::Metric;

INSTANTIATE_TEST_SUITE_P(
    Columns, ListedValue,
    ::testing::Values(
        // A Metric terminal: its window's two decimals, three for a water pressure drop.
        Listed{TU, MT, "HDBE", "12.77778", "12.78"}, Listed{TU, MT, "HWE", "82.22222", "82.22"},
        Listed{TU, MT, "HSL", "39.95972", "39.96"}, Listed{TU, MT, "HDBL", "31.05", "31.05"},
        Listed{TU, MT, "HDT", "16.66666", "16.67"}, Listed{TU, MT, "HPD", "1.234567", "1.235"},
        Listed{TU, MT, "HDPAJ", "12.3456", "12.35"}, Listed{TU, MT, "Alt", "304.8", "304.80"},
        Listed{TU, MT, "HGPM", "0.1261234", "0.126", "HDT"}, Listed{TU, MT, "HGPM", "0.0947", "0.0947", "GPM"},
        Listed{TU, EN, "HDBE", "55", "55.0"}, Listed{TU, EN, "HSL", "12345.67", "12345.7"},
        Listed{TU, EN, "HPD", "1.234567", "1.23"}, Listed{TU, EN, "HDPAJ", "0.0456", "0.05"},
        Listed{TU, EN, "HGPM", "2.0263", "2.0", "HDT"}, Listed{TU, EN, "HGPM", "1.35", "1.35", "GPM"},
        Listed{TU, EN, "EKW", "9.5", "9.5"}, Listed{TU, EN, "EVolt", "277 1Ph", "277 1Ph"},
        Listed{TU, MT, "Tag", "VAV-1.25", "VAV-1.25"}, Listed{TU, MT, "HWE", "", ""},
        // A fan coil: whole CFM and fpm in English, pressure drops one decimal more.
        Listed{FC, EN, "CFM", "26.66667", "27"}, Listed{FC, MT, "CFM", "188.7634", "188.76"},
        Listed{FC, EN, "FAV", "312.7", "313"}, Listed{FC, EN, "CDBE", "80", "80.0"},
        Listed{FC, MT, "CDBE", "26.66667", "26.67"}, Listed{FC, EN, "CPD", "3.14159", "3.14"},
        Listed{FC, MT, "CPD", "3.14159", "3.142"}, Listed{FC, MT, "CTL", "3.456789", "3.46"},
        Listed{FC, EN, "CGPM", "2.75", "2.8", "CDT"}, Listed{FC, EN, "CGPM", "2.75", "2.75", "GPM"},
        Listed{FC, MT, "CGPM", "0.17345", "0.173", "CDT"}, Listed{FC, MT, "SSTML", "2.71828", "2.718"},
        Listed{FC, EN, "ESP", "0.35", "0.35"}, Listed{FC, EN, "HFluidP", "30", "30"},
        Listed{FC, EN, "QTY", "3", "3"},
        // An air handler: GPM with two decimals, the blower's speed whole.
        Listed{AH, EN, "CGPM", "12.3456", "12.35", "CDT"}, Listed{AH, EN, "CGPM", "12.3456", "12.3456", "GPM"},
        Listed{AH, EN, "HGPM", "5.40158", "5.40", "GPM*"}, Listed{FC, EN, "CGPM", "2.75", "2.8", "GPM*"},
        Listed{AH, MT, "HGPM", "0.78912", "0.789", "HDT"}, Listed{AH, MT, "CDBE", "26.66667", "26.67"},
        Listed{AH, MT, "RDBE", "19.44444", "19.44"}, Listed{AH, EN, "CFM", "2000.4", "2000"},
        Listed{AH, MT, "CFM", "943.8", "943.80"}, Listed{AH, EN, "RPM", "1234.56", "1235"},
        Listed{AH, MT, "CPD", "12.34567", "12.35"}, Listed{AH, EN, "CTL", "61234.56", "61234.6"},
        Listed{AH, EN, "FaceBypass", "False", "False"}, Listed{AH, EN, "CFMR", "30", "30"},
        Listed{AH, EN, "MHP", "7.5", "7.5"}, Listed{AH, MT, "ESP", "124.4", "124.4"}));

// Through the job window: the list of a Metric terminal project shows the
// window's decimals, and the row it opens keeps the stored value.
TEST_F(ShellTest, AMetricTerminalListShowsTheWindowsDecimalsAndKeepsTheRow) {
    FrmJob* w = newProject();
    fireRefresh();
    w->optFamily(indexOf(Family::Terminal))->click();
    w->selectUnits(indexOf(UnitSystem::Metric));
    ctx.state().designValues = testing::designWith({{fd::Tag, "VAV-1"},
                                                    {fd::Model, "XKZ04-2Row"},
                                                    {fd::HDBE, "12.77778"},
                                                    {fd::HWE, "82.22222"},
                                                    {fd::HSL, "39.95972"},
                                                    {fd::System2, "HW"}});
    ctx.store().SaveDataDBFromInput(true);
    main->Refresh_DataGrid();

    const QAbstractItemModel* m = w->DGFileData()->model();
    ASSERT_EQ(m->rowCount(), 1);
    EXPECT_EQ(m->data(m->index(0, fd::HDBE)).toString(), "12.78");
    EXPECT_EQ(m->data(m->index(0, fd::HWE)).toString(), "82.22");
    EXPECT_EQ(m->data(m->index(0, fd::HSL)).toString(), "39.96");
    EXPECT_EQ(m->data(m->index(0, fd::Tag)).toString(), "VAV-1");
    const DesignValues row = w->currentDesignValues();
    EXPECT_EQ(row[fd::HDBE], "12.77778");
    EXPECT_EQ(row[fd::HSL], "39.95972");

    // English shows one decimal.
    w->selectUnits(indexOf(UnitSystem::English));
    EXPECT_EQ(m->data(m->index(0, fd::HDBE)).toString(), "12.8");
}

// A tag of a mebibyte, which a work file may hold, shows its beginning and
// "…" in the list, which draws it as fast as a short one; the row it opens
// keeps the whole tag.
TEST_F(ShellTest, ATagOfAMebibyteShowsItsBeginningAndTheRowKeepsItWhole) {
    FrmJob* w = newProject();
    fireRefresh();
    std::string tag;
    while (tag.size() < (1u << 20)) tag += "FC-\xC3\xA9t\xC3\xA9-0123456789 ";
    ctx.state().designValues = testing::designWith({{fd::Tag, tag.c_str()}, {fd::Model, "QNT08-B-1-C"}});
    ctx.store().SaveDataDBFromInput(true);
    main->Refresh_DataGrid();

    const QAbstractItemModel* m = w->DGFileData()->model();
    ASSERT_EQ(m->rowCount(), 1);
    const QString shown = m->data(m->index(0, fd::Tag)).toString();
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.left(40).toStdString();
    EXPECT_LT(shown.size(), 2100);
    EXPECT_TRUE(QString::fromStdString(tag).startsWith(shown.chopped(1)));
    EXPECT_EQ(w->currentDesignValues()[fd::Tag], tag);
}

} // namespace
} // namespace vanto::shell
