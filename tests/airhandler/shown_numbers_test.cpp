// Numbers as the window shows them: a Metric design reopened from the list
// shows its stored conditions in the window's decimals and rates and saves
// the stored numbers behind them; a number the user typed with more
// decimals than its box shows as typed and is what is rated and saved.
#include "air_handler_fixture.h"

namespace vanto::airhandler {
namespace {

using shell::DesignForm;

class ShownNumbers : public AirHandlerTest {};

// The default conditions in Celsius, as stored and as the boxes show them.
struct Condition {
    int box;
    const char* column;
    const char* stored;
    const char* shown;
};
constexpr Condition kMetricDefaults[] = {
    {6, "CDBE", "26.66667", "26.67"}, {7, "CWBE", "19.44444", "19.44"}, {8, "CWE", "7.222222", "7.22"},
    {9, "CDT", "5.555555", "5.56"},   {10, "HDBE", "21.1111", "21.11"}, {11, "HWE", "82.22222", "82.22"},
    {12, "HDT", "16.66667", "16.67"},
};
constexpr const char* kResults[] = {"CTL", "CSL", "CDBL", "CWBL", "CPD", "CGPM", "HSL", "HDBL", "HPD", "HGPM", "FAV"};

TEST_F(ShownNumbers, AReopenedMetricDesignShowsTheWindowsDecimalsAndRatesAndSavesTheStoredNumbers) {
    ratedDesign(UnitSystem::Metric);
    click("CmdSaveasNew");
    ctx.designWindows().discard(Family::AirHandler);
    settle();
    const DesignValues stored = storedDesigns().at(0);
    for (const Condition& c : kMetricDefaults) ASSERT_EQ(columnOf(stored, c.column), c.stored) << c.column;
    ASSERT_TRUE(reopen(0));
    clickTab(DesignForm::kPerformanceTab);
    for (const Condition& c : kMetricDefaults) EXPECT_EQ(box(c.box), c.shown) << c.column;

    // Saved without a change: the row as it was, to the last digit.
    click("CmdSave");
    EXPECT_EQ(storedDesigns().at(0), stored);

    // Rated again (after a change the rating does not read): the boxes still
    // in their decimals, the rating that of the stored numbers, as if typed
    // in full.
    type(25, QStringLiteral("2"));
    click("CmdRefresh");
    ASSERT_TRUE(window->resultsCurrent());
    const DesignValues rated = window->mAHrs();
    for (const Condition& c : kMetricDefaults) {
        EXPECT_EQ(box(c.box), c.shown) << c.column;
        EXPECT_EQ(columnOf(rated, c.column), c.stored) << c.column;
    }
    for (const Condition& c : kMetricDefaults) type(c.box, QString::fromLatin1(c.stored));
    click("CmdRefresh");
    for (const char* result : kResults) EXPECT_EQ(window->column(result), columnOf(rated, result)) << result;
}

struct Typed {
    const char* name;
    UnitSystem units;
    int box;
    const char* column;
    const char* text;  // more decimals than the box shows
};

class TypedNumbers : public ShownNumbers, public ::testing::WithParamInterface<Typed> {};

TEST_P(TypedNumbers, ShowAsTypedThroughARatingAndATabSwitchAndAreSaved) {
    const Typed& t = GetParam();
    ratedDesign(t.units);
    type(t.box, QString::fromLatin1(t.text));
    click("CmdRefresh");
    EXPECT_EQ(box(t.box), t.text);
    EXPECT_EQ(window->column(t.column), t.text);
    clickTab(DesignForm::kModelTab);
    clickTab(DesignForm::kPerformanceTab);
    EXPECT_EQ(box(t.box), t.text);
    click("CmdSaveasNew");
    EXPECT_EQ(columnOf(storedDesigns().at(0), t.column), t.text);
}

INSTANTIATE_TEST_SUITE_P(Boxes, TypedNumbers,
                         ::testing::Values(Typed{"MetricCoolingAir", UnitSystem::Metric, 6, "CDBE", "26.675"},
                                           Typed{"MetricAltitude", UnitSystem::Metric, 5, "Alt", "152.405"},
                                           Typed{"EnglishHotWater", UnitSystem::English, 11, "HWE", "180.04"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vanto::airhandler
