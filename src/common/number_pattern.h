// Display patterns for numbers, as report cells and window boxes show them:
// "#,##0.0", "0.00", "##0%", "#0.0#" and the like. Plain C++ and locale-free:
// "." is always the decimal point and "," the thousands separator.
//
// A pattern is an integer part of "#", "0" and ",", then optionally "." and a
// decimal part of "0" followed by "#", then optionally "%":
// - "0" is a digit that always prints, "#" one that prints only when
//   significant ("#,###.0" shows 0.5 as ".5");
// - a "," in the integer part groups thousands;
// - the decimal part rounds to all its places, half away from zero on the
//   number's decimal digits to 15 significant places (2.675 -> "2.68"), then
//   drops trailing zeros down to the "0" places ("#0.0#": 3 -> "3.0",
//   3.14159 -> "3.14");
// - "%" shows the number times 100 followed by "%".
// The named pattern "Percent" (any case) is "0.00%". A result that rounds to
// zero carries no minus sign. This file does not parse text; see
// formatTextPattern for values held as text.
#pragma once

#include "common/unit_system.h"

#include <string>
#include <string_view>

namespace vanto {

// The value shown by the pattern. A pattern outside the form above raises
// Invalid procedure call; a value that is not finite raises Overflow.
std::string formatPattern(double value, std::string_view pattern);

// A value held as text, as a report field shows it under its pattern: the
// text unchanged when the pattern is empty or the text is not a number (an
// empty text stays empty), otherwise the number formatted by the pattern.
std::string formatTextPattern(std::string_view text, std::string_view pattern);

// A temperature (or a difference of two) in the job's units, as a message
// shows it: °F with one decimal, °C with two (temperaturePattern), then its
// unit ("67.0 °F", "19.44 °C").
std::string_view temperaturePattern(UnitSystem units);
std::string temperatureText(double value, UnitSystem units);

} // namespace vanto
