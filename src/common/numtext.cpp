#include "common/numtext.h"

#include "common/error.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace vanto {
namespace {

bool isSkippedBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the longest prefix of s that forms a decimal number; 0 when none.
std::size_t numberPrefixLength(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < s.size() && isDigit(s[i])) { ++i; ++digits; }
    if (i < s.size() && s[i] == '.') {
        std::size_t j = i + 1;
        std::size_t fraction = 0;
        while (j < s.size() && isDigit(s[j])) { ++j; ++fraction; }
        if (digits + fraction > 0) { i = j; digits += fraction; }
    }
    if (digits == 0) return 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        std::size_t expDigits = 0;
        while (j < s.size() && isDigit(s[j])) { ++j; ++expDigits; }
        if (expDigits > 0) i = j;
    }
    return i;
}

// Parses exactly s (a number as numberPrefixLength accepts it).
double parseNumber(std::string_view s) {
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    double value = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // Underflow gives a tiny value, which reads as 0; overflow is an error.
        std::size_t e = s.find_first_of("eE");
        if (e != std::string_view::npos && s.substr(e + 1).find('-') == 0) return 0.0;
        raiseOverflow();
    }
    if (ec != std::errc() || ptr != s.data() + s.size()) raiseTypeMismatch();
    return value;
}

std::string_view trimBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

} // namespace

double textToNumber(std::string_view text) {
    // Short texts are the rule; compact into a fixed buffer when they fit.
    std::array<char, 64> small{};
    std::string large;
    char* out = small.data();
    std::size_t n = 0;
    const bool fits = text.size() <= small.size();
    if (!fits) { large.resize(text.size()); out = large.data(); }
    for (char c : text)
        if (!isSkippedBlank(c)) out[n++] = c;
    std::string_view compact(out, n);
    std::size_t len = numberPrefixLength(compact);
    if (len == 0) return 0.0;
    return parseNumber(compact.substr(0, len));
}

std::string formatNumber(double value) {
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
        raiseOverflow();
    float single = static_cast<float>(value);
    if (single == 0.0f) return "0";  // never "-0"
    std::array<char, 32> buf{};
    auto [ptr, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), single,
                                   std::chars_format::general, 7);
    if (ec != std::errc()) raiseOverflow();
    std::string text(buf.data(), ptr);
    for (char& c : text)
        if (c == 'e') c = 'E';
    return text;
}

double strictNumber(std::string_view text) {
    std::string_view s = trimBlanks(text);
    if (s.empty() || numberPrefixLength(s) != s.size()) raiseTypeMismatch();
    return parseNumber(s);
}

bool isNumber(std::string_view text) {
    std::string_view s = trimBlanks(text);
    return !s.empty() && numberPrefixLength(s) == s.size();
}

double roundHalfEven(double value) {
    return std::nearbyint(value);  // the default rounding mode: to nearest, ties to even
}

namespace {

template <typename Int>
Int toWhole(double value) {
    const double r = roundHalfEven(value);
    if (!std::isfinite(r) || r < std::numeric_limits<Int>::min() || r > std::numeric_limits<Int>::max())
        raiseOverflow();
    return static_cast<Int>(r);
}

} // namespace

std::int16_t toInteger16(double value) { return toWhole<std::int16_t>(value); }

std::int32_t toInteger32(double value) { return toWhole<std::int32_t>(value); }

std::int32_t strictInteger(std::string_view text) {
    return toInteger32(strictNumber(text));
}

} // namespace vanto
