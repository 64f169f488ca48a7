// The unit captions of the summaries' column headings: a heading label whose
// Tag names a kind of quantity gets the caption of the job's unit system when
// the report starts; a label with any other Tag keeps its layout caption.
// And the decimals a summary column prints with: those the design window of
// the project's family shows its design column with (common/shown_decimals.h),
// in every row.
#pragma once

#include "common/project_kinds.h"
#include "common/unit_system.h"
#include "report/record.h"

#include <optional>
#include <string>
#include <string_view>

namespace vanto::reports {

// The caption for a label Tag (compared without regard to case), or nothing
// when the Tag names no unit caption. With withLength false the altitude Tag
// "LEN" is not a unit caption: only the mixing-box table prints an altitude.
std::optional<std::string> summaryUnitCaption(std::string_view tag, UnitSystem units, bool withLength = false);

// How a summary cell prints its number, with the decimals the design window
// of the project's family shows its column with (common/shown_decimals.h).
enum class Print {
    Grouped,    // thousands grouped: "6,800.0"
    Plain,      // no thousands separator: the altitude, the fan speed
    Thousands,  // a capacity: grouped kilowatts in Metric; in English thousands
                // of Btu/h with two decimals (tens of Btu/h), for the windows'
                // Btu/h with one would not fit the cell
};

// The output pattern of a design column on the summary of a family's project.
std::string summaryPattern(Family family, const char* column, UnitSystem units, Print print);

// A fluid flow cell: the row's flow column in the cell's pattern (the
// window's decimals, summaryPattern), and every further digit typed when the
// row's given-quantity column says the user typed the flow ("GPM").
std::string fluidFlowText(const report::Record& row, const char* flowColumn, const char* givenColumn,
                          std::string_view cellPattern);

// The heater kilowatts as the windows' heater lists offer them: the shortest
// decimal text ("8.75", "10", "1.5"); empty stays empty.
std::string heaterKwText(std::string_view stored);

} // namespace vanto::reports
