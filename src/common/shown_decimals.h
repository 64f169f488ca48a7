// The decimals the design windows show a design's numbers with, by product
// family and design column, and the rule for a fluid flow the user typed:
// the one table the printed pages take their decimals from, so that a
// project summary prints each value as the family's window shows it and a
// typed flow keeps every digit typed on the summaries and the data sheets.
// The windows declare their own decimals in their field tables; the report
// tests hold the two together. Plain C++: no window is read here.
#pragma once

#include "common/project_kinds.h"
#include "common/unit_system.h"

#include <optional>
#include <string>
#include <string_view>

namespace vanto {

// Places of a value that a window shows as stored (a list's text).
inline constexpr int kShownAsStored = -1;

// How a family's window shows a design column's number.
struct ShownDecimals {
    int english;             // decimals in an English job, or kShownAsStored
    int metric;              // decimals in a Metric job, or kShownAsStored
    bool fluidFlow = false;  // a fluid flow: a typed one shows every further digit typed
};

// The decimals of a column (its name compared without regard to case); none
// when the family's window shows no such number.
std::optional<ShownDecimals> shownDecimals(Family family, std::string_view column);

// The pattern a column prints with as the family's window shows it: "#0.00",
// or grouped "#,##0.00"; a typed fluid flow in its typedPattern; "" for a
// value shown as stored. A column the table does not hold raises the
// application error naming it: a page never guesses decimals.
std::string shownPattern(Family family, std::string_view column, UnitSystem units, bool grouped = false,
                         bool typed = false);

// A pattern that shows a typed value whole: the pattern's decimals, then
// every further one a single-precision number holds, seven places in all
// ("#0.0" -> "#0.0######": 12.25 shows "12.25", 12 "12.0"). "" stays "".
std::string typedPattern(std::string_view pattern);

// Whether a coil's fluid flow is the one the user typed: the design's
// given-quantity column (C_G_D, H_G_D) says "GPM" (given_quantity.h; the
// computed quantity was then the temperature difference). A flow a rating
// worked out ("GPM*", or the difference given) is not.
bool flowTyped(std::string_view givenQuantity);

// A fluid flow's pattern on a page: typedPattern of the pattern for a typed
// flow, the pattern itself for a computed one.
std::string flowPattern(std::string_view pattern, std::string_view givenQuantity);

} // namespace vanto
