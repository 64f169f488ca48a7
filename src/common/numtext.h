// Numbers as text: the one formatter that the database, the design lists, the
// work file and the design records share, the lenient text-to-number rule, and
// the strict conversions used where a number is required. Nothing here depends
// on the locale: "." is always the decimal point.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vanto {

// Lenient rule: blanks, tabs and line feeds are passed over wherever they
// occur; the longest leading part that forms a decimal number (optional sign,
// digits, ".", optional exponent) is taken; 0 when the text does not begin
// with a number. "42 ft" -> 42, "1,5" -> 1, "1 000" -> 1000, "abc" -> 0.
// A number too large for a double raises Overflow.
double textToNumber(std::string_view text);

// Single-precision general form: the value is rounded to single precision and
// written with at most seven significant digits, no trailing zeros, no
// thousands separators, exponent form "1.234568E+07" only for very large or
// small magnitudes. 80 -> "80", 0.5 -> "0.5", 80/3 -> "26.66667".
// A value that is not finite or does not fit a single raises Overflow.
std::string formatNumber(double value);

// Strict conversion: the whole text, apart from leading and trailing blanks,
// must be a decimal number; anything else (the empty text included) raises
// Type mismatch.
double strictNumber(std::string_view text);

// Whether strictNumber would accept the text.
bool isNumber(std::string_view text);

// Rounding to a whole number with halves to even (30.5 -> 30, 31.5 -> 32).
double roundHalfEven(double value);

// Whole-number conversions with halves to even; out of range raises Overflow.
std::int16_t toInteger16(double value);
std::int32_t toInteger32(double value);

// Strict whole number from text: strictNumber, then toInteger32.
std::int32_t strictInteger(std::string_view text);

} // namespace vanto
