// The heading captions of the summaries in both unit systems.
#include "reports/summary_units.h"

#include <gtest/gtest.h>

#include <ostream>

namespace vanto::reports {
namespace {

struct CaptionCase {
    const char* tag;
    const char* english;
    const char* metric;
};

void PrintTo(const CaptionCase& c, std::ostream* os) { *os << c.tag; }

class SummaryUnitCaption : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(SummaryUnitCaption, FollowsTheUnitSystem) {
    const CaptionCase& c = GetParam();
    EXPECT_EQ(summaryUnitCaption(c.tag, UnitSystem::English, true), c.english);
    EXPECT_EQ(summaryUnitCaption(c.tag, UnitSystem::Metric, true), c.metric);
}

INSTANTIATE_TEST_SUITE_P(Tags, SummaryUnitCaption,
                         ::testing::Values(CaptionCase{"TmpCF", "(F)", "(C)"}, CaptionCase{"tmpcfm", "(CFM)", "(L/S)"},
                                           CaptionCase{"TMPGPM", "(GPM)", "(L/S)"}, CaptionCase{"FTWG", "(ft wg)", "(kPa)"},
                                           CaptionCase{"PSI", "(psi)", "(kPa)"}, CaptionCase{"CapCT", "(Mbtuh)", "(kW)"},
                                           CaptionCase{"PA", "(in wg)", "(Pa)"}, CaptionCase{"LEN", "(Ft)", "(m)"}));

TEST(SummaryUnitCaption, OtherTagsKeepTheirCaption) {
    EXPECT_EQ(summaryUnitCaption("volt", UnitSystem::Metric, true), std::nullopt);
    EXPECT_EQ(summaryUnitCaption("", UnitSystem::English, true), std::nullopt);
    EXPECT_EQ(summaryUnitCaption("LEN", UnitSystem::Metric), std::nullopt);  // only the mixing-box table has altitude
}

} // namespace
} // namespace vanto::reports
