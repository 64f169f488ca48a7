#include "common/error.h"
#include "common/text_pieces.h"

#include <gtest/gtest.h>

#include <ostream>

namespace vanto {
namespace {

struct PieceCase {
    const char* text;
    int n;
    const char* delimiter;
    const char* expected;
    friend std::ostream& operator<<(std::ostream& os, const PieceCase& c) {
        return os << '"' << c.text << "\" " << c.n;
    }
};

class GetSubString : public ::testing::TestWithParam<PieceCase> {};

TEST_P(GetSubString, NthPiece) {
    const auto& c = GetParam();
    EXPECT_EQ(xg_GetSubString(c.text, c.n, c.delimiter), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Pieces, GetSubString, ::testing::Values(
    PieceCase{"ab-cd", 1, "-", "ab"}, PieceCase{"ab-cd", 2, "-", "cd"},
    PieceCase{"ab-cd", 3, "-", ""}, PieceCase{"ab-cd", 0, "-", ""},
    PieceCase{"ab-cd", -1, "-", ""}, PieceCase{"abc", 1, "-", "abc"},
    PieceCase{"abc", 2, "-", ""}, PieceCase{"ab-", 2, "-", ""}, PieceCase{"ab-", 3, "-", ""},
    PieceCase{"-ab", 1, "-", ""}, PieceCase{"a--b", 3, "-", "b"}, PieceCase{"", 1, "-", ""},
    PieceCase{"aXbxc", 2, "x", "c"}));

TEST(GetSubString, EmptyDelimiterRaisesWithItsOwnSource) {
    try {
        xg_GetSubString("abc", 1, "");
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), kAppError);
        EXPECT_EQ(e.source(), "xg_GetSubString");
    }
}

TEST(SameCodeIgnoringCase, ComparesLettersWithoutCase) {
    EXPECT_TRUE(sameCodeIgnoringCase("CFluidP", "cfluidp"));
    EXPECT_TRUE(sameCodeIgnoringCase("H_G_D", "h_g_d"));
    EXPECT_TRUE(sameCodeIgnoringCase("", ""));
    EXPECT_FALSE(sameCodeIgnoringCase("CFluid", "CFluidP"));
    EXPECT_FALSE(sameCodeIgnoringCase("a_b", "a-b"));
}

} // namespace
} // namespace vanto
