// How the job window's design list shows a stored value: with the decimals
// the design window of the project's family shows that value with, in the
// job's units (a Metric terminal's entering air "12.78", not the stored
// "12.77778"); a fluid flow the user typed (its given-quantity column says
// "GPM") with every digit typed, as the windows show it. Texts, codes,
// counts, percentages and heater ratings show as stored; a text longer than
// any column could show (a tag of a megabyte) shows its beginning and "…".
//
// The decimals are the pages' own table (common/shown_decimals.h), so the
// list, the summaries and the windows cannot drift apart.
//
// Only the text on screen: the row keeps the stored value with its full
// precision, which opening a design reads. Nothing is converted between
// unit systems (a project's designs are stored in the job's units).
#pragma once

#include "common/project_kinds.h"
#include "common/project_state.h"
#include "common/unit_system.h"

#include <QString>

#include <cstddef>

namespace vanto::shell {

// The text the list shows in a column of a stored row of the family's
// design table (FileData for fan coils and terminals, MAFieldData for air
// handlers). A column outside the row shows nothing.
QString listedText(Family family, UnitSystem units, const DesignValues& row, std::size_t column);

} // namespace vanto::shell
