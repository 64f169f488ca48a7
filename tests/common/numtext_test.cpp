#include "common/error.h"
#include "common/numtext.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>

namespace vanto {
namespace {

struct LenientCase {
    const char* text;
    double expected;
    friend std::ostream& operator<<(std::ostream& os, const LenientCase& c) { return os << '"' << c.text << '"'; }
};

class TextToNumber : public ::testing::TestWithParam<LenientCase> {};

TEST_P(TextToNumber, TakesTheLongestLeadingNumber) {
    EXPECT_DOUBLE_EQ(textToNumber(GetParam().text), GetParam().expected) << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(Rule, TextToNumber, ::testing::Values(
    LenientCase{"", 0}, LenientCase{"42 ft", 42}, LenientCase{"12.5 kW", 12.5},
    LenientCase{"  7", 7}, LenientCase{"abc", 0}, LenientCase{"-3.5", -3.5},
    LenientCase{"+2", 2}, LenientCase{".5", 0.5}, LenientCase{"5.", 5},
    LenientCase{"1e3", 1000}, LenientCase{"1E-2", 0.01}, LenientCase{"1,5", 1},
    LenientCase{"1.2.3", 1.2}, LenientCase{"1 000", 1000}, LenientCase{"\t4\n2", 42},
    LenientCase{"- 3", -3}, LenientCase{"-", 0}, LenientCase{".", 0}, LenientCase{"1e", 1},
    LenientCase{"1e+", 1}, LenientCase{"2x3", 2}, LenientCase{"1e-400", 0}));

// The nearest double, exactly, whether the text is a short decimal or not.
TEST(TextToNumber, ReadsADecimalAsTheNearestDouble) {
    EXPECT_EQ(textToNumber("0.1"), 0.1);
    EXPECT_EQ(textToNumber("000123.4500"), 123.45);
    EXPECT_EQ(textToNumber("9007199254740993"), 9007199254740992.0);
    EXPECT_EQ(textToNumber("123456789012345678901234"), 123456789012345678901234.0);
    EXPECT_EQ(textToNumber("0.00000000000000000000000123"), 1.23e-24);
    EXPECT_TRUE(std::signbit(textToNumber("-0")));
}

TEST(TextToNumber, HugeExponentIsAnOverflow) {
    try {
        textToNumber("1e999");
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), kErrOverflow);
    }
}

struct FormatCase {
    double value;
    const char* expected;
    friend std::ostream& operator<<(std::ostream& os, const FormatCase& c) { return os << c.value; }
};

class FormatNumber : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatNumber, SinglePrecisionGeneralForm) {
    EXPECT_EQ(formatNumber(GetParam().value), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Form, FormatNumber, ::testing::Values(
    FormatCase{80, "80"}, FormatCase{0.5, "0.5"}, FormatCase{80.0 / 3.0, "26.66667"},
    FormatCase{0.1, "0.1"}, FormatCase{57.2, "57.2"}, FormatCase{1234567.8, "1234568"},
    FormatCase{-2.25, "-2.25"}, FormatCase{0, "0"}, FormatCase{-0.0, "0"},
    FormatCase{12345678, "1.234568E+07"}, FormatCase{0.00001, "1E-05"},
    FormatCase{0.0001, "0.0001"}, FormatCase{17060.4, "17060.4"}, FormatCase{3413, "3413"},
    // Where the fixed form ends, and halves of the seventh digit.
    FormatCase{9999999.6, "1E+07"}, FormatCase{999999.96, "999999.9"}, FormatCase{0.00009999999, "9.999999E-05"},
    FormatCase{0.000123456789, "0.0001234568"}, FormatCase{0.0009765625, "0.0009765625"},
    FormatCase{1234567.5, "1234568"}, FormatCase{1234568.5, "1234568"}, FormatCase{-0.00015, "-0.00015"}));

TEST(FormatNumber, NonFiniteAndOutOfSingleRangeAreOverflows) {
    for (double v : {double(INFINITY), -double(INFINITY), double(NAN), 1e39}) {
        try {
            formatNumber(v);
            FAIL() << v;
        } catch (const Error& e) {
            EXPECT_EQ(e.number(), kErrOverflow);
        }
    }
}

TEST(FormatNumber, IgnoresTheProcessLocale) {
    // A locale with a decimal comma, if the machine has one; "C" otherwise.
    const char* previous = std::setlocale(LC_ALL, nullptr);
    std::string saved = previous ? previous : "C";
    bool switched = std::setlocale(LC_ALL, "de_DE.UTF-8") || std::setlocale(LC_ALL, "fr_FR.UTF-8");
    EXPECT_EQ(formatNumber(26.666666), "26.66667");
    EXPECT_DOUBLE_EQ(textToNumber("1.5"), 1.5);
    std::setlocale(LC_ALL, saved.c_str());
    if (!switched) GTEST_SKIP() << "no decimal-comma locale installed";
}

TEST(StrictConversions, AcceptOnlyWholeNumbers) {
    EXPECT_DOUBLE_EQ(strictNumber(" 12.5 "), 12.5);
    EXPECT_EQ(strictInteger("03"), 3);
    EXPECT_EQ(strictInteger("2.5"), 2);  // halves to even
    EXPECT_EQ(strictInteger("3.5"), 4);
    for (const char* bad : {"", " ", "0a", "a1", "1 2", "1,5", "--1"}) {
        EXPECT_FALSE(isNumber(bad)) << bad;
        try {
            strictNumber(bad);
            FAIL() << bad;
        } catch (const Error& e) {
            EXPECT_EQ(e.number(), kErrTypeMismatch) << bad;
        }
    }
}

// The rule of a number box: a number or none, never its leading digits;
// a size beyond a single's the largest single of its sign.
struct BoxTextCase {
    std::string text;
    std::optional<double> value;
    friend std::ostream& operator<<(std::ostream& os, const BoxTextCase& c) {
        return os << '"' << c.text.substr(0, 12) << (c.text.size() > 12 ? "...\"" : "\"");
    }
};

class NumberValue : public ::testing::TestWithParam<BoxTextCase> {};

TEST_P(NumberValue, IsTheNumberOrNone) {
    const std::optional<double> value = numberValue(GetParam().text);
    ASSERT_EQ(value.has_value(), GetParam().value.has_value());
    if (value) {
        EXPECT_EQ(*value, *GetParam().value);
    }
}

constexpr double kLargestSingle = 3.4028234663852886e38;

INSTANTIATE_TEST_SUITE_P(
    Rule, NumberValue,
    ::testing::Values(BoxTextCase{"0", 0.0}, BoxTextCase{"15000", 15000.0}, BoxTextCase{".5", 0.5},
                      BoxTextCase{"5.", 5.0}, BoxTextCase{" 2.75 ", 2.75}, BoxTextCase{"-0.0947", -0.0947},
                      BoxTextCase{"1E+07", 1e7}, BoxTextCase{".", std::nullopt}, BoxTextCase{"1.2.3", std::nullopt},
                      BoxTextCase{"", std::nullopt}, BoxTextCase{" ", std::nullopt}, BoxTextCase{"-", std::nullopt},
                      BoxTextCase{"1,5", std::nullopt}, BoxTextCase{"42 ft", std::nullopt},
                      BoxTextCase{"4\n2", std::nullopt}, BoxTextCase{"1" + std::string(39, '0'), kLargestSingle},
                      BoxTextCase{"-1" + std::string(42, '0'), -kLargestSingle},
                      BoxTextCase{std::string(5000, '7'), kLargestSingle},
                      BoxTextCase{"1e999", kLargestSingle},
                      BoxTextCase{"0." + std::string(5000, '0') + "1", 0.0}, BoxTextCase{"1e-999", 0.0},
                      BoxTextCase{"0.0" + std::string(4997, '7'), 0.07777777777777778}));

TEST(NumberValue, ReadsWhatTheLenientRuleReadsForANumber) {
    for (const char* text : {"180.04", "0.1", "26.675", "-40", "9999999", "123456789012345678901234"})
        EXPECT_EQ(numberValue(text), textToNumber(text)) << text;
}

// A plain decimal (read the cheap way) is read as the strict rule reads
// it, to the last bit, on either side of where the cheap reading ends (2^53
// as its digits, 22 decimals); it has to be the whole text.
TEST(NumberValue, ReadsAPlainDecimalAsTheStrictRuleDoes) {
    for (const char* text : {"+2.75", "0.0947", "-26.675", "9007199254740992", "9007199254740993",
                             "0.1234567890123456789012", "0.12345678901234567890123", "7.", " 2.75", "2.75\t"}) {
        const std::optional<double> value = numberValue(text);
        ASSERT_TRUE(value) << text;
        EXPECT_EQ(*value, strictNumber(text)) << text;
    }
    const std::optional<double> minusZero = numberValue("-0");
    ASSERT_TRUE(minusZero);
    EXPECT_TRUE(*minusZero == 0 && std::signbit(*minusZero));
    for (const char* text : {"12a", "2.75.", "1.5-", "+-1", "1e", "2 .75", "4,5"})
        EXPECT_FALSE(numberValue(text)) << text;
}

TEST(LargestNumberRefusal, NamesTheBoxAndTheLimit) {
    EXPECT_EQ(largestNumberRefusal("Quantity", 9999999), "");
    EXPECT_EQ(largestNumberRefusal("Quantity", 9999999.5), "Quantity has to be at most 9999999");
    EXPECT_EQ(largestNumberRefusal("Quantity", kLargestSingle), "Quantity has to be at most 9999999");
    EXPECT_EQ(largestNumberRefusal("Suction Temp", -10000000), "Suction Temp has to be at least -9999999");
    EXPECT_EQ(largestNumberRefusal("Entering Fluid Temp", -kLargestSingle, false), "");
    EXPECT_EQ(formatNumber(kLargestBoxNumber), "9999999");  // kept to the last digit
}

// Too small for a double is 0 in the lenient rule too, with or without an
// exponent; only a size too large for one is an overflow.
TEST(TextToNumber, ReadsAFractionTooSmallForADoubleAsZero) {
    EXPECT_EQ(textToNumber("0." + std::string(400, '0') + "1"), 0.0);
    EXPECT_EQ(strictNumber("0." + std::string(400, '0') + "1"), 0.0);
    EXPECT_THROW(textToNumber("1" + std::string(400, '0')), Error);
}

TEST(WholeNumbers, RoundHalvesToEvenAndCheckRange) {
    EXPECT_EQ(toInteger16(30.5), 30);
    EXPECT_EQ(toInteger16(31.5), 32);
    EXPECT_EQ(toInteger16(-0.5), 0);
    EXPECT_EQ(toInteger16(32767.4), 32767);
    EXPECT_THROW(toInteger16(32767.5), Error);
    EXPECT_THROW(toInteger16(-32769), Error);
    EXPECT_EQ(toInteger32(40000), 40000);
}

} // namespace
} // namespace vanto
