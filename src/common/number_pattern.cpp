#include "common/number_pattern.h"

#include "common/error.h"
#include "common/powers_of_ten.h"
#include "common/numtext.h"
#include "common/text_pieces.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace vanto {
namespace {

struct Pattern {
    std::size_t integerZeros = 0;  // "0" places of the integer part
    bool grouping = false;         // "," in the integer part
    std::size_t decimalZeros = 0;  // "0" places after "."
    std::size_t decimalHashes = 0; // "#" places after the "0" places
    bool percent = false;
};

Pattern parsePattern(std::string_view text) {
    if (sameCodeIgnoringCase(text, "percent")) text = "0.00%";
    Pattern p;
    std::size_t i = 0;
    for (; i < text.size() && (text[i] == '#' || text[i] == '0' || text[i] == ','); ++i) {
        if (text[i] == '0') ++p.integerZeros;
        if (text[i] == ',') p.grouping = true;
    }
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && text[i] == '0'; ++i) ++p.decimalZeros;
        for (; i < text.size() && text[i] == '#'; ++i) ++p.decimalHashes;
    }
    if (i < text.size() && text[i] == '%') {
        p.percent = true;
        ++i;
    }
    if (i != text.size() || text.empty()) raiseInvalidCall("Format");
    return p;
}

// The value's digits to 15 significant places: a double holds no more than
// that reliably, so 30.5 / 100 * 100 reads 30.5, not 30.499999999999996, as a
// user expects. digits holds them, point the number of digits before the
// decimal point (negative: that many zeros follow the point first).
struct Significant {
    std::array<char, 15> digits;
    int point;
};

// The 15 significant digits of a magnitude from 1e-7 to 1e15, rounded as
// the standard library rounds (the exact binary value, halves to even), and
// the decimal exponent of the first: magnitude = digits x 10^(exponent - 14),
// rounded. Exact integer arithmetic, several times cheaper than the library's
// formatting with a precision; false outside that range.
bool fifteenDigits(double magnitude, std::uint64_t& digits, int& exponent) {
    if (!(magnitude >= 1e-7 && magnitude < 1e15)) return false;
    // magnitude = mantissa x 2^-down exactly: below 2^50, a normal double.
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const int biased = static_cast<int>(bits >> 52);
    const std::uint64_t mantissa = (bits & 0xFFFFFFFFFFFFFull) | 0x10000000000000ull;
    const int down = 1075 - biased;
    constexpr std::uint64_t kLow = 100000000000000ull, kHigh = 1000000000000000ull;
    // A guess from the binary exponent, low by at most one; the digits set it right.
    int x = static_cast<int>(std::floor((biased - 1023) * 0.30102999566398120));
    __extension__ using Wide = unsigned __int128;  // GCC and Clang: 128-bit arithmetic, exact here
    for (int attempt = 0; attempt < 4; ++attempt) {
        const int k = 14 - x;
        if (k < 0 || k > 38) return false;
        Wide scaled = mantissa;
        for (int left = k; left > 0; left -= 19) scaled *= kPowersOfTen[left > 19 ? 19 : left];
        Wide q = scaled >> down;
        const Wide twiceRemainder = (scaled - (q << down)) << 1;
        const Wide divisor = Wide(1) << down;
        if (q < kLow) {
            --x;
            continue;
        }
        if (q >= kHigh) {
            ++x;
            continue;
        }
        if (twiceRemainder > divisor || (twiceRemainder == divisor && (q & 1u))) ++q;
        if (q == kHigh) {
            q = kLow;
            ++x;
        }
        digits = static_cast<std::uint64_t>(q);
        exponent = x;
        return true;
    }
    return false;
}

Significant significantDigits(double magnitude) {
    Significant s{};
    std::uint64_t fifteen = 0;
    int exponent = 0;
    if (fifteenDigits(magnitude, fifteen, exponent)) {
        for (int i = 14; i >= 0; --i, fifteen /= 10) s.digits[std::size_t(i)] = static_cast<char>('0' + fifteen % 10);
        s.point = exponent + 1;
        return s;
    }
    std::array<char, 32> buf{};
    const auto [end, ec] =
        std::to_chars(buf.data(), buf.data() + buf.size(), magnitude, std::chars_format::scientific, 14);
    if (ec != std::errc()) raiseOverflow("Format");
    // d.dddddddddddddde[+-]xx
    s.digits[0] = buf[0];
    std::copy(buf.data() + 2, buf.data() + 16, s.digits.begin() + 1);
    const char* e = buf.data() + 17;
    std::from_chars(e + (*e == '+' ? 1 : 0), end, exponent);
    s.point = exponent + 1;
    return s;
}

// A magnitude's decimal digits rounded to a number of places, half away from
// zero on its 15 significant digits: a place for a carry, the integer digits
// (none below 1), then the places.
class RoundedDigits {
public:
    RoundedDigits(double magnitude, std::size_t places) : places_(places) {
        const Significant s = significantDigits(magnitude);
        integerDigits_ = s.point > 0 ? static_cast<std::size_t>(s.point) : 0;
        const std::size_t shown = integerDigits_ + places;
        const auto digitAt = [&s](std::size_t k) {
            const long i = static_cast<long>(k) + std::min(s.point, 0);
            return i >= 0 && i < 15 ? s.digits[static_cast<std::size_t>(i)] : '0';
        };
        if (shown + 1 > small_.size()) {
            large_.resize(shown + 1);
            d_ = large_.data();
        }
        d_[0] = '0';
        for (std::size_t k = 0; k < shown; ++k) d_[k + 1] = digitAt(k);
        if (digitAt(shown) >= '5') {
            std::size_t k = shown;
            for (; d_[k] == '9'; --k) d_[k] = '0';
            ++d_[k];
        }
    }
    RoundedDigits(const RoundedDigits&) = delete;
    RoundedDigits& operator=(const RoundedDigits&) = delete;

    // The integer digits behind the carry's place, which may hold a zero.
    std::string_view integer() const { return {d_, integerDigits_ + 1}; }
    std::string_view fraction() const { return {d_ + integerDigits_ + 1, places_}; }

private:
    std::array<char, 64> small_{};
    std::string large_;
    char* d_ = small_.data();
    std::size_t integerDigits_ = 0;
    std::size_t places_;
};

} // namespace

std::string formatPattern(double value, std::string_view patternText) {
    const Pattern p = parsePattern(patternText);
    if (p.percent) value *= 100.0;
    if (!std::isfinite(value)) raiseOverflow("Format");

    const RoundedDigits rounded(std::fabs(value), p.decimalZeros + p.decimalHashes);
    std::string_view integer = rounded.integer(), fraction = rounded.fraction();
    while (fraction.size() > p.decimalZeros && fraction.back() == '0') fraction.remove_suffix(1);
    while (!integer.empty() && integer.front() == '0') integer.remove_prefix(1);
    const std::size_t padding = integer.size() < p.integerZeros ? p.integerZeros - integer.size() : 0;
    const bool zero = integer.empty() && fraction.find_first_not_of('0') == std::string_view::npos;

    std::string text;
    text.reserve(2 + padding + integer.size() * 4 / 3 + 1 + fraction.size() + 1);
    if (value < 0 && !zero) text += '-';
    const std::size_t integerSize = padding + integer.size();
    for (std::size_t i = 0; i < integerSize; ++i) {
        if (p.grouping && i > 0 && (integerSize - i) % 3 == 0) text += ',';
        text += i < padding ? '0' : integer[i - padding];
    }
    if (!fraction.empty()) {
        text += '.';
        text += fraction;
    }
    if (p.percent) text += '%';
    return text;
}

std::string formatTextPattern(std::string_view text, std::string_view pattern) {
    if (pattern.empty() || !isNumber(text)) return std::string(text);
    return formatPattern(strictNumber(text), pattern);
}

std::string_view temperaturePattern(UnitSystem units) { return units == UnitSystem::Metric ? "0.00" : "0.0"; }

std::string temperatureText(double value, UnitSystem units) {
    return formatPattern(value, temperaturePattern(units)) +
           (units == UnitSystem::Metric ? " \u00B0C" : " \u00B0F");
}

} // namespace vanto
