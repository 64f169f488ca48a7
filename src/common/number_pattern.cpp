#include "common/number_pattern.h"

#include "common/error.h"
#include "common/numtext.h"
#include "common/text_pieces.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>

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

// Rounds the decimal digits "int.frac" to `places` fraction digits, half away
// from zero. Both parts hold digits only; the integer part may grow by one.
void roundDecimal(std::string& integer, std::string& fraction, std::size_t places) {
    if (fraction.size() <= places) {
        fraction.append(places - fraction.size(), '0');
        return;
    }
    const bool up = fraction[places] >= '5';
    fraction.resize(places);
    if (!up) return;
    std::string digits = integer + fraction;
    bool carry = true;
    for (std::size_t k = digits.size(); carry && k > 0; --k) {
        if (digits[k - 1] == '9') {
            digits[k - 1] = '0';
        } else {
            ++digits[k - 1];
            carry = false;
        }
    }
    if (carry) digits.insert(digits.begin(), '1');
    integer = digits.substr(0, digits.size() - places);
    fraction = digits.substr(digits.size() - places);
}

// The value's digits to 15 significant places, split at the decimal point:
// a double holds no more than that reliably, so 30.5 / 100 * 100 reads 30.5,
// not 30.499999999999996, as a user expects.
struct Digits {
    std::string integer;
    std::string fraction;
};

Digits decimalDigits(double value) {
    std::array<char, 32> buf{};
    const auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::scientific, 14);
    if (ec != std::errc()) raiseOverflow("Format");
    const std::string_view text(buf.data(), static_cast<std::size_t>(end - buf.data()));
    const std::size_t e = text.find('e');
    std::string digits;
    for (char c : text.substr(0, e))
        if (c != '.') digits += c;
    int exponent = 0;
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(), exponent);
    if (exponent < 0) return {std::string(), std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits};
    const auto point = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() < point) digits.append(point - digits.size(), '0');
    return {digits.substr(0, point), digits.substr(point)};
}

std::string grouped(const std::string& digits) {
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

} // namespace

std::string formatPattern(double value, std::string_view patternText) {
    const Pattern p = parsePattern(patternText);
    if (p.percent) value *= 100.0;
    if (!std::isfinite(value)) raiseOverflow("Format");

    auto [integer, fraction] = decimalDigits(std::fabs(value));

    roundDecimal(integer, fraction, p.decimalZeros + p.decimalHashes);
    while (fraction.size() > p.decimalZeros && fraction.back() == '0') fraction.pop_back();

    const std::size_t firstSignificant = integer.find_first_not_of('0');
    integer = firstSignificant == std::string::npos ? std::string() : integer.substr(firstSignificant);
    if (integer.size() < p.integerZeros) integer.insert(0, p.integerZeros - integer.size(), '0');

    const bool zero = (integer + fraction).find_first_not_of('0') == std::string::npos;
    std::string text = value < 0 && !zero ? "-" : "";
    text += p.grouping ? grouped(integer) : integer;
    if (!fraction.empty()) text += '.' + fraction;
    if (p.percent) text += '%';
    return text;
}

std::string formatTextPattern(std::string_view text, std::string_view pattern) {
    if (pattern.empty() || !isNumber(text)) return std::string(text);
    return formatPattern(strictNumber(text), pattern);
}

} // namespace vanto
