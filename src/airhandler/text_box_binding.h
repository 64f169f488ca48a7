// Text boxes bound to an air-handler design record by their Tags: each box of
// a window's text-box array carries, as its "Tag" property, the name of the
// MAFieldData column it shows, so the windows need no code per field.
//
// A control is bound when, in this order: its Tag is not empty; the record
// has a column of that name (letter case does not count); its name is the
// array name followed by "_" and its index; it is a text box. Number columns
// take the leading number of the trimmed text (0 when there is none; an empty
// box stores 0, never Null, but for the quantity of units, which the user may
// leave out: empty, it stays Null); text and yes/no columns take the text the user
// typed trimmed, and a text the program put there (a stored tag, however
// long, with its blanks) as it stands (shell/typed_edits.h: enteredText).
// A value a column refuses (a number too large for a single) leaves that
// column as it was and the next box is handled; nothing is reported. The
// controls are visited in the window's own order, so of two boxes naming one
// column the later one decides what is stored.
//
// A number column shows in its box held (shell/held_values.h): the box
// stands for the row's number, unrounded, while it shows it, and gives that
// number back; a number the user typed is the number its text begins with.
//
// Neither operation stores the row; a record without a row (empty) is left
// alone.
#pragma once

#include "common/project_state.h"
#include "common/unit_system.h"

#include <QString>

#include <functional>
#include <span>
#include <string>
#include <string_view>

class QWidget;

namespace vanto::airhandler {

// Gives the boxes arrayName_0, arrayName_1, ... of form their Tags in order.
void setTags(QWidget* form, const QString& arrayName, std::span<const char* const> tags);

// The bound boxes into their columns of the row.
void FormToRecordset(QWidget* form, DesignValues& row, const QString& arrayName);

// The row's columns into their bound boxes, the numbers in the units given
// and in the pattern a column's name gives (number_pattern.h; none or ""
// as the one number format writes them). A Null column (an empty text)
// leaves its box as it was; a box's change handling runs for every box whose
// text changes.
using ColumnPattern = std::function<std::string(std::string_view column)>;
void RecordsetToForm(QWidget* form, const DesignValues& row, const QString& arrayName, UnitSystem units,
                     const ColumnPattern& pattern = {});

} // namespace vanto::airhandler
