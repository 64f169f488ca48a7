// Numbers as text: the one formatter that the database, the design lists, the
// work file and the design records share, the lenient text-to-number rule, and
// the strict conversions used where a number is required, and the rule of a
// number box (what its text must be, and how large). Nothing here depends
// on the locale: "." is always the decimal point.
#pragma once

#include <cstdint>
#include <optional>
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

// The text without its leading and trailing blanks and tabs, as the strict
// rules read it (inline: the ratings ask it of most stored values).
constexpr std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// The rule of a number box: its text, blanks at either end aside, is a
// number (isNumber: an optional sign, digits with at most one "." and at
// least one digit, an exponent as the program may write one; the key
// filters let no letter in), or it is none ("." and "1.2.3" are none). The value of a number, nothing for any other text. Numbers are
// held in single precision: one beyond it (a paste of 40 or 5 000 digits)
// reads as the largest single of its sign, which every limit of a box
// refuses by its size and no conversion fails on; one too small for a
// double reads as 0.
std::optional<double> numberValue(std::string_view text);

// The largest number a box takes where no range of its own bounds it, of
// either sign: the whole numbers the one number format keeps to the last
// digit (seven significant digits), so that what is stored is what was typed
// (12345678 would be kept as 1.234568E+07).
inline constexpr double kLargestBoxNumber = 9999999;

// A number beyond kLargestBoxNumber in the box of the caption: "<caption>
// has to be at most 9999999" ("... at least -9999999" below its negative);
// "" for a number within. `below`: whether the lower end is this limit too
// (false where a range of the box's own bounds it below).
std::string largestNumberRefusal(std::string_view caption, double value, bool below = true);

// Rounding to a whole number with halves to even (30.5 -> 30, 31.5 -> 32).
double roundHalfEven(double value);

// Whole-number conversions with halves to even; out of range raises Overflow.
std::int16_t toInteger16(double value);
std::int32_t toInteger32(double value);

// Strict whole number from text: strictNumber, then toInteger32.
std::int32_t strictInteger(std::string_view text);

} // namespace vanto
