#include "common/numtext.h"

#include "common/error.h"
#include "common/powers_of_ten.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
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

// The number at the start of s when it is a plain decimal (sign, digits, at
// most one ".", no blank, no exponent) whose digits, without the point, make
// an integer of at most 2^53 and whose decimals are at most 22: the digits
// and the power of ten are then exact doubles, and their one division is the
// correctly rounded value, as the library's conversion gives it. With Whole,
// the number has to be all of s. False for any other text, which the general
// rule reads.
template <bool Whole>
bool plainDecimal(std::string_view s, double& value) {
    std::size_t i = 0;
    const bool negative = i < s.size() && s[i] == '-';
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
    std::uint64_t digits = 0;
    std::size_t count = 0, decimals = 0;
    bool point = false;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (isDigit(c)) {
            if (digits > (std::uint64_t(1) << 53) / 10) return false;
            digits = digits * 10 + std::uint64_t(c - '0');
            ++count;
            if (point) ++decimals;
        } else if (c == '.' && !point) {
            point = true;
        } else if (c == 'e' || c == 'E' || isSkippedBlank(c)) {
            return false;
        } else {
            break;
        }
    }
    if constexpr (Whole) {
        if (i != s.size()) return false;
    }
    if (count == 0 || digits > (std::uint64_t(1) << 53) || decimals > 22) return false;
    const double magnitude = static_cast<double>(digits) / kExactDoublePowersOfTen[decimals];
    value = negative ? -magnitude : magnitude;
    return true;
}

// Whether a number (as numberPrefixLength accepts it) that a double cannot
// hold is too large for it rather than too small: its first significant
// digit stands at or above the units' place once its exponent is applied.
bool beyondLargest(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    const std::size_t e = std::min(s.find_first_of("eE"), s.size());
    const std::string_view mantissa = s.substr(i, e - i);
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos) return false;  // zero
    // The place of the first significant digit: 1 for the units, 0 for the
    // tenths, -1 for the hundredths, ...
    long long place = first < point ? static_cast<long long>(point - first) : -static_cast<long long>(first - point - 1);
    if (e < s.size()) {
        std::size_t j = e + 1;
        const bool negative = j < s.size() && s[j] == '-';
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        long long exponent = 0;
        for (; j < s.size() && isDigit(s[j]); ++j)
            exponent = std::min<long long>(exponent * 10 + (s[j] - '0'), 1'000'000'000'000LL);
        place += negative ? -exponent : exponent;
    }
    return place > 0;
}

// Parses exactly s (a number as numberPrefixLength accepts it). A value
// beyond a double's range gives nullopt; one too small for it reads as 0.
std::optional<double> parseNumberInRange(std::string_view s) {
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    double value = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec == std::errc::result_out_of_range) {
        if (beyondLargest(s)) return std::nullopt;
        return !s.empty() && s.front() == '-' ? -0.0 : 0.0;
    }
    if (ec != std::errc() || ptr != s.data() + s.size()) raiseTypeMismatch();
    return value;
}

// parseNumberInRange; a value beyond a double's range is an overflow.
double parseNumber(std::string_view s) {
    const std::optional<double> value = parseNumberInRange(s);
    if (!value) raiseOverflow();
    return *value;
}

// The seven significant digits of a single, rounded as the standard library
// rounds (the exact binary value, halves to even), and the decimal exponent
// of the first: |single| = digits x 10^(exponent - 6), rounded. Exact integer
// arithmetic, several times cheaper than the library's formatting with a
// precision, which the many numbers of a project's rows feel; for the
// magnitudes from 1e-20 to 1e20 (false outside them). Checked against the
// library for every single in that range.
bool sevenDigits(float single, std::uint32_t& digits, int& exponent) {
    const float magnitude = std::fabs(single);
    if (!(magnitude >= 1e-20f && magnitude < 1e20f)) return false;
    // magnitude = mantissa x 2^shift exactly: a normal single here.
    const auto bits = std::bit_cast<std::uint32_t>(magnitude);
    const int biased = static_cast<int>(bits >> 23);
    const std::uint64_t mantissa = (bits & 0x7FFFFFu) | 0x800000u;
    const int shift = biased - 150;
    static constexpr double kTens[] = {1e-20, 1e-19, 1e-18, 1e-17, 1e-16, 1e-15, 1e-14, 1e-13, 1e-12, 1e-11, 1e-10,
                                       1e-9,  1e-8,  1e-7,  1e-6,  1e-5,  1e-4,  1e-3,  1e-2,  1e-1,  1e0,
                                       1e1,   1e2,   1e3,   1e4,   1e5,   1e6,   1e7,   1e8,   1e9,   1e10,
                                       1e11,  1e12,  1e13,  1e14,  1e15,  1e16,  1e17,  1e18,  1e19,  1e20};
    // The decimal exponent: a guess from the binary one (low by at most one)
    // set right against the powers of ten; the digits below correct what
    // their doubles leave.
    int x = static_cast<int>(std::floor((biased - 127) * 0.30102999566398120));
    if (x < 20 && magnitude >= kTens[x + 21]) ++x;
    __extension__ using Wide = unsigned __int128;  // GCC and Clang: 128-bit arithmetic, exact here
    for (int attempt = 0; attempt < 4; ++attempt) {
        // magnitude x 10^(6 - x) as the quotient q and the remainder's
        // double against the divisor's, for the rounding.
        const int k = 6 - x;
        const int down = shift < 0 ? -shift : 0;
        Wide scaled = Wide(mantissa) << (shift > 0 ? shift : 0);
        for (int left = k; left > 0; left -= 19) scaled *= kPowersOfTen[left > 19 ? 19 : left];
        Wide q = 0, twiceRemainder = 0, divisor = 0;
        if (k >= 0) {
            q = scaled >> down;
            twiceRemainder = (scaled - (q << down)) << 1;
            divisor = Wide(1) << down;
        } else {
            if (down > 0) return false;
            divisor = kPowersOfTen[-k];
            q = scaled / divisor;
            twiceRemainder = (scaled - q * divisor) << 1;
        }
        if (q < 1000000u) {
            --x;
            continue;
        }
        if (q >= 10000000u) {
            ++x;
            continue;
        }
        if (twiceRemainder > divisor || (twiceRemainder == divisor && (q & 1u))) ++q;
        if (q == 10000000u) {
            q = 1000000u;
            ++x;
        }
        digits = static_cast<std::uint32_t>(q);
        exponent = x;
        return true;
    }
    return false;
}

// sevenDigits for the magnitudes written without an exponent, 1e-4 up to
// 1e7 (false for the others): there the single times 10^(6 - exponent) is
// an exact double (24 bits of the single times at most 24 of a power of
// five), so that its whole part and the remainder, rounded halves to even,
// are the digits exactly, with no wide integers.
bool fixedSevenDigits(float single, std::uint32_t& digits, int& exponent) {
    const double magnitude = std::fabs(static_cast<double>(single));
    if (!(magnitude >= 1e-4 && magnitude < 1e7)) return false;
    // The decimal exponent from the binary one, low by at most one:
    // floor(e · log10 2) as e · 78913 / 2^18, exact for these exponents.
    const int binary = static_cast<int>(std::bit_cast<std::uint32_t>(std::fabs(single)) >> 23) - 127;
    int x = (binary * 78913) >> 18;
    for (int attempt = 0; attempt < 4; ++attempt) {
        if (x < -4 || x > 6) return false;
        const double scaled = magnitude * kExactDoublePowersOfTen[6 - x];
        if (scaled < 1e6) {
            --x;
            continue;
        }
        if (scaled >= 1e7) {
            ++x;
            continue;
        }
        auto whole = static_cast<std::uint32_t>(scaled);  // its floor: scaled is positive
        const double remainder = scaled - whole;
        if (remainder > 0.5 || (remainder == 0.5 && (whole & 1u))) ++whole;
        if (whole == 10000000u) {
            whole = 1000000u;
            ++x;
            if (x > 6) return false;
        }
        digits = whole;
        exponent = x;
        return true;
    }
    return false;
}

// The general form of seven digits at a decimal exponent, as the standard
// library writes it with precision 7: fixed for exponents -4 to 6, else
// d.dddddE+xx; no trailing zeros.
std::string generalText(bool negative, std::uint32_t digits, int exponent) {
    std::array<char, 7> d{};
    for (int i = 6; i >= 0; --i, digits /= 10) d[std::size_t(i)] = static_cast<char>('0' + digits % 10);
    int significant = 7;
    while (significant > 1 && d[std::size_t(significant - 1)] == '0') --significant;
    std::array<char, 24> text{};
    std::size_t n = 0;
    if (negative) text[n++] = '-';
    if (exponent < -4 || exponent >= 7) {
        text[n++] = d[0];
        if (significant > 1) text[n++] = '.';
        for (int i = 1; i < significant; ++i) text[n++] = d[std::size_t(i)];
        const int magnitude = exponent < 0 ? -exponent : exponent;
        text[n++] = 'E';
        text[n++] = exponent < 0 ? '-' : '+';
        text[n++] = static_cast<char>('0' + magnitude / 10);
        text[n++] = static_cast<char>('0' + magnitude % 10);
    } else if (exponent >= 0) {
        for (int i = 0; i <= exponent; ++i) text[n++] = d[std::size_t(i)];
        if (significant > exponent + 1) text[n++] = '.';
        for (int i = exponent + 1; i < significant; ++i) text[n++] = d[std::size_t(i)];
    } else {
        text[n++] = '0';
        text[n++] = '.';
        for (int i = 0; i < -exponent - 1; ++i) text[n++] = '0';
        for (int i = 0; i < significant; ++i) text[n++] = d[std::size_t(i)];
    }
    return std::string(text.data(), n);
}

} // namespace

double textToNumber(std::string_view text) {
    double plain = 0;
    if (plainDecimal<false>(text, plain)) return plain;
    // Most texts hold no blank: read them as they are.
    if (std::none_of(text.begin(), text.end(), isSkippedBlank)) {
        const std::size_t len = numberPrefixLength(text);
        return len == 0 ? 0.0 : parseNumber(text.substr(0, len));
    }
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
    std::uint32_t digits = 0;
    int exponent = 0;
    if (fixedSevenDigits(single, digits, exponent) || sevenDigits(single, digits, exponent))
        return generalText(single < 0, digits, exponent);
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

namespace {

// numberValue of a text that is no plain decimal without blanks. Out of
// line, so that reading a plain decimal needs no stack frame.
[[gnu::noinline]] std::optional<double> anyNumberValue(std::string_view text) {
    const std::string_view s = trimBlanks(text);
    if (s.empty() || numberPrefixLength(s) != s.size()) return std::nullopt;
    constexpr double kLargestSingle = std::numeric_limits<float>::max();
    const bool negative = s.front() == '-';
    const std::optional<double> value = parseNumberInRange(s);
    if (!value || std::fabs(*value) > kLargestSingle) return negative ? -kLargestSingle : kLargestSingle;
    return value;
}

} // namespace

std::optional<double> numberValue(std::string_view text) {
    // Most numbers are plain decimals without blanks (every rating reads
    // many): those are read the cheap way, and stay far within a single.
    double plain = 0;
    if (plainDecimal<true>(text, plain)) return plain;
    return anyNumberValue(text);
}

std::string largestNumberRefusal(std::string_view caption, double value, bool below) {
    if (value > kLargestBoxNumber) return std::string(caption) + " has to be at most " + formatNumber(kLargestBoxNumber);
    if (below && value < -kLargestBoxNumber)
        return std::string(caption) + " has to be at least " + formatNumber(-kLargestBoxNumber);
    return {};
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
