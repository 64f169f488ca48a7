#include "common/error.h"
#include "common/number_pattern.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <ostream>
#include <string>

namespace vanto {
namespace {

struct PatternCase {
    double value;
    const char* pattern;
    const char* expected;
    friend std::ostream& operator<<(std::ostream& os, const PatternCase& c) {
        return os << c.value << " \"" << c.pattern << '"';
    }
};

class FormatPattern : public ::testing::TestWithParam<PatternCase> {};

TEST_P(FormatPattern, ShowsTheValueAsThePatternSays) {
    EXPECT_EQ(formatPattern(GetParam().value, GetParam().pattern), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(ReportPatterns, FormatPattern, ::testing::Values(
    // Grouping, required digits, rounding half away from zero on the decimal text.
    PatternCase{1234.56, "#,##0.0", "1,234.6"}, PatternCase{0, "#,##0.0", "0.0"},
    PatternCase{999.95, "#,##0.0", "1,000.0"}, PatternCase{1234567.25, "#,##0.0", "1,234,567.3"},
    PatternCase{26.66667, "0.00", "26.67"}, PatternCase{2.675, "0.00", "2.68"}, PatternCase{0.005, "0.00", "0.01"},
    PatternCase{-1.5, "0.00", "-1.50"}, PatternCase{-0.004, "0.00", "0.00"}, PatternCase{24000, "0.00", "24000.00"},
    PatternCase{12345.678, "#,##0.00", "12,345.68"}, PatternCase{-1234.5, "#,##0.00", "-1,234.50"},
    PatternCase{1234567, "#,##0", "1,234,567"}, PatternCase{999.5, "#,##0", "1,000"},
    PatternCase{1e20, "#,##0", "100,000,000,000,000,000,000"},
    // Percent: the number times 100.
    PatternCase{0.3, "##0%", "30%"}, PatternCase{0, "##0%", "0%"}, PatternCase{0.305, "##0%", "31%"},
    PatternCase{0.3, "Percent", "30.00%"}, PatternCase{0.3, "percent", "30.00%"},
    // Optional digits: nothing before the point when the integer part is 0.
    PatternCase{1.5, "#,###.0", "1.5"}, PatternCase{10, "#,###.0", "10.0"}, PatternCase{0.5, "#,###.0", ".5"},
    PatternCase{1234, "#,###.0", "1,234.0"}, PatternCase{0.05, "##.00", ".05"},
    PatternCase{24, "#0.0#", "24.0"}, PatternCase{7.25, "#0.0#", "7.25"}, PatternCase{3.14159, "#0.0#", "3.14"},
    PatternCase{0.5, "##.0#", ".5"}, PatternCase{1499.9999999999998, "#0", "1500"},
    PatternCase{12345.6, "###0.0", "12345.6"}, PatternCase{0.04, "0.0", "0.0"}));

TEST(FormatPattern, RefusesWhatItCannotShow) {
    for (const char* pattern : {"", "abc", "0.0x", "#.#.#", "%0"}) {
        try {
            formatPattern(1, pattern);
            ADD_FAILURE() << '"' << pattern << "\" accepted";
        } catch (const Error& e) {
            EXPECT_EQ(e.number(), kErrInvalidCall) << pattern;
        }
    }
    EXPECT_THROW(formatPattern(std::nan(""), "0.00"), Error);
    EXPECT_THROW(formatPattern(INFINITY, "0.00"), Error);
}

TEST(FormatPattern, IgnoresTheLocale) {
    const std::string before = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    const std::string text = formatPattern(12345.678, "#,##0.00");
    std::setlocale(LC_ALL, before.c_str());
    EXPECT_EQ(text, "12,345.68");
}

TEST(FormatTextPattern, FormatsNumbersAndLeavesOtherTextAsItIs) {
    EXPECT_EQ(formatTextPattern("1234.5", "#,##0.00"), "1,234.50");
    EXPECT_EQ(formatTextPattern("1.234568E+07", "#,##0"), "12,345,680");
    EXPECT_EQ(formatTextPattern("", "0.00"), "");
    EXPECT_EQ(formatTextPattern("R-410A", "0.00"), "R-410A");
    EXPECT_EQ(formatTextPattern("12 ft", "0.00"), "12 ft");
    EXPECT_EQ(formatTextPattern("1234.5", ""), "1234.5");
}

} // namespace
} // namespace vanto
