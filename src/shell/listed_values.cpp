#include "shell/listed_values.h"

#include "common/number_pattern.h"
#include "common/project_tables.h"
#include "shell/field_binding.h"
#include "shell/text_convert.h"

#include <algorithm>
#include <span>
#include <string_view>

namespace vanto::shell {
namespace {

// A column the family's window shows as a number, and how. A fluid flow
// names the column that says whether the user typed it; a pattern of its
// own overrides the display.
struct ListedColumn {
    std::string_view name;
    Display display;
    std::string_view given = {};
    std::string_view pattern = {};
};

constexpr Display F = Display::Fmt;

// The fan-coil window: temperatures, capacities and the altitude one
// decimal in English and two in Metric, pressure drops one more, air flow
// and face velocity whole CFM and fpm.
constexpr ListedColumn kFanCoil[] = {
    {"CFM", Display::WholeInEnglish}, {"CDBE", F}, {"CWBE", F}, {"CWE", F},
    {"CGPM", Display::WaterFlow, "C_G_D"}, {"CDT", F}, {"CPD", Display::FmtPlusOne}, {"CWL", F}, {"CDBL", F},
    {"CTL", F}, {"CSL", F}, {"DXSuct", F}, {"HDBE", F}, {"HWE", F}, {"HDBL", F},
    {"HGPM", Display::WaterFlow, "H_G_D"}, {"HDT", F}, {"HPD", Display::FmtPlusOne}, {"SSMTP", F},
    {"SSTML", Display::FmtPlusOne}, {"Alt", F}, {"CWBL", F}, {"HSL", F}, {"FAV", Display::WholeInEnglish},
    {"TSS", F}, {"HDPAJ", Display::TwoDecimals},
};

// The terminal window: as the fan coil's, the air flow and face velocity
// with the temperatures' decimals, the air pressure drop two decimals.
constexpr ListedColumn kTerminal[] = {
    {"CFM", F}, {"HDBE", F}, {"HWE", F}, {"HDBL", F}, {"HGPM", Display::WaterFlow, "H_G_D"}, {"HDT", F},
    {"HPD", Display::FmtPlusOne}, {"Alt", F}, {"HSL", F}, {"FAV", F}, {"HDPAJ", Display::TwoDecimals},
};

// The air-handler window: one decimal in English and two in Metric, whole
// CFM and fpm, fluid flows with two decimals in GPM, the blower's speed in
// whole revolutions.
constexpr ListedColumn kAirHandler[] = {
    {"CFM", Display::WholeInEnglish}, {"CDBE", F}, {"CWBE", F}, {"CWE", F},
    {"CGPM", Display::WaterFlow, "C_G_D"}, {"CDT", F}, {"CPD", F}, {"CWL", F}, {"CDBL", F}, {"CTL", F},
    {"CSL", F}, {"HDBE", F}, {"HWE", F}, {"HDBL", F}, {"HGPM", Display::WaterFlow, "H_G_D"}, {"HDT", F},
    {"HPD", F}, {"RDBE", F}, {"RWBE", F}, {"ODBE", F}, {"OWBE", F}, {"HRDBE", F}, {"HODBE", F}, {"Alt", F},
    {"CWBL", F}, {"HSL", F}, {"FAV", Display::WholeInEnglish}, {"RPM", F, {}, "#0"}, {"EHAT2", F},
    {"EHSHA", F}, {"HDPAJ", F},
};

std::span<const ListedColumn> columnsShownBy(Family family) {
    switch (family) {
    case Family::FanCoil: return kFanCoil;
    case Family::Terminal: return kTerminal;
    case Family::AirHandler: return kAirHandler;
    }
    return {};
}

// GPM decimals of a fluid flow in the family's window; litres per second show three.
int englishFlowDecimals(Family family) { return family == Family::AirHandler ? 2 : 1; }

} // namespace

QString listedText(Family family, UnitSystem units, const DesignValues& row, std::size_t column) {
    if (column >= row.size()) return {};
    const std::string& stored = row[column];
    const auto names = columnsOf(family == Family::AirHandler ? ProjectTable::MAFieldData : ProjectTable::FileData);
    if (column >= names.size()) return qs(stored);
    const std::span<const ListedColumn> shown = columnsShownBy(family);
    const auto listed = std::ranges::find(shown, names[column].name, &ListedColumn::name);
    if (listed == shown.end()) return qs(stored);
    if (!listed->pattern.empty()) return qs(formatTextPattern(stored, listed->pattern));
    if (listed->given.empty()) return displayText(stored, listed->display, units);
    // A fluid flow: typed, every digit typed; computed, the flow's decimals.
    const auto given = std::ranges::find(names, listed->given, &Column::name);
    const auto at = static_cast<std::size_t>(given - names.begin());
    const bool typed = at < row.size() && row[at] == "GPM";
    return qs(formatTextPattern(stored, fluidFlowPattern(units, typed, englishFlowDecimals(family))));
}

} // namespace vanto::shell
