// The unit captions of the summaries' column headings: a heading label whose
// Tag names a kind of quantity gets the caption of the job's unit system when
// the report starts; a label with any other Tag keeps its layout caption.
// And the decimals a summary column prints with: those the design window of
// the project's family shows the same kind of value with, in every row.
#pragma once

#include "common/project_kinds.h"
#include "common/unit_system.h"
#include "report/record.h"
#include "report/report.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vanto::reports {

// The caption for a label Tag (compared without regard to case), or nothing
// when the Tag names no unit caption. With withLength false the altitude Tag
// "LEN" is not a unit caption: only the mixing-box table prints an altitude.
std::optional<std::string> summaryUnitCaption(std::string_view tag, UnitSystem units, bool withLength = false);

// The kinds of value a summary column prints.
enum class Shown {
    Temperature,   // dry and wet bulb, fluid temperatures
    PressureDrop,  // coil pressure drops, water and refrigerant
    AirFlow,       // supply, return and outside air
    Capacity,      // kilowatts, or thousands of Btu/h in English
    Plain,         // other values with the window's decimals and no thousands separator (altitude, fan speed)
    FluidFlow,     // a fluid flow the rating computed
    TypedFlow,     // a fluid flow the user typed: its display decimals and every further digit typed
};

// The output pattern of a kind of value on the summary of a family's project.
// English capacities, which the windows show in Btu/h, print in thousands
// with two decimals (tens of Btu/h).
std::string summaryPattern(Shown shown, Family family, UnitSystem units);

// A summary cell and the kind of value it prints.
struct ShownCell {
    const char* cell;
    Shown shown;
};

// The cells of the band take the patterns of their kinds.
void useShownPatterns(report::Band& band, std::span<const ShownCell> cells, Family family, UnitSystem units);

// A fluid flow cell: the row's flow column in the computed-flow pattern, or
// in the typed-flow pattern when the row's given-quantity column says the
// user typed the flow ("GPM").
std::string fluidFlowText(const report::Record& row, const char* flowColumn, const char* givenColumn, Family family,
                          UnitSystem units);

// The heater kilowatts as the windows' heater lists offer them: the shortest
// decimal text ("8.75", "10", "1.5"); empty stays empty.
std::string heaterKwText(std::string_view stored);

} // namespace vanto::reports
