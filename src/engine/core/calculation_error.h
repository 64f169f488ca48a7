// How a design calculation ends when one of its steps fails: one error whose
// number is the calling engine's own (each engine has its number), whose
// source names the calculation, and whose description the user reads.
#pragma once

#include "common/error.h"

#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace vanto::engine {

// Description of every division by zero that ends a calculation.
inline constexpr std::string_view kDivisionByZeroMessage =
    "ERROR 11: Division by zero error. Make sure all values are entered.";

// Description of a search or loop that reached its bound without an answer.
inline constexpr std::string_view kNotConvergedMessage =
    "Calculation did not converge. Check the entered conditions.";

// Description of an entering air whose wet bulb lies above its dry bulb: no
// air is in that state, and a coil rated on it gives meaningless capacities.
inline constexpr std::string_view kWetBulbAboveDryBulbMessage =
    "Entering Wet Bulb Temperature higher than Entering Dry Bulb Temperature";

// Description of a technical-data row that cannot serve a rating: the
// unit's key, what the row lacks, and the columns as they stand, such as
// "The technical data of QUN12 has no usable air-flow range (CFM2 = 0)."
// (without columns, no parenthesis).
std::string UnusableTechDataMessage(std::string_view key, std::string_view lacks, std::string_view columns = {});

// A column as such a message shows it: "CFM2 = 0", "CFM2 = abc", or
// "CFM2 is empty" for a Null.
std::string ColumnAsStored(std::string_view column, const std::optional<std::string>& text);

// Raises UnusableTechDataMessage with kAppError, source "TechData".
[[noreturn]] void raiseUnusableTechData(std::string_view key, std::string_view lacks, std::string_view columns = {});

// The error that ends a calculation after failure: kDivisionByZeroMessage
// for a division by zero, otherwise "ERROR :" followed by the failure's own
// description (its what() when it is not one of the program's errors).
Error CalculationError(long number, std::string source, const std::exception& failure);

} // namespace vanto::engine
