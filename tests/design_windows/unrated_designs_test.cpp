// A design opened from a work file that holds its inputs but no results has
// no rating to show: in every window, Recalculate rates what the window
// shows, and so does leaving the Model tab straight for the Submittal tab;
// the design then saves and shows its data sheet as after any rating. Until
// then neither save stores it.
#include "windows_fixture.h"

#include "platform/report/report_viewer.h"

#include <QPushButton>

#include <tuple>

namespace vanto::windows {
namespace {

using shell::DesignForm;

enum class Gesture { Recalculate, StraightToSubmittal };

class UnratedDesign : public DesignWindowsTest, public ::testing::WithParamInterface<std::tuple<Family, Gesture>> {};

TEST_P(UnratedDesign, IsRatedThenSavesAndShowsItsSheet) {
    const auto [windowFamily, gesture] = GetParam();
    startProject(windowFamily, UnitSystem::English);
    ASSERT_TRUE(newRatedDesign());
    const QString rated = shown(family().resultBox);
    reopenWorkFileWith([this](QStringList& values) { emptyResults(values); });
    ASSERT_TRUE(openListed());
    EXPECT_TRUE(shown(family().resultBox).isEmpty());
    EXPECT_FALSE(window()->resultsCurrent());
    EXPECT_FALSE(window()->controls().button("CmdSave")->isEnabled());

    if (gesture == Gesture::Recalculate) {
        // On the Performance tab (as the window's own step: the way there
        // would rate it first), Recalculate rates it.
        window()->showTab(DesignForm::kPerformanceTab);
        press("CmdRefresh");
    } else {
        toTab(DesignForm::kSubmittalTab);
        EXPECT_EQ(window()->currentTab(), DesignForm::kSubmittalTab);
    }
    EXPECT_EQ(shown(family().resultBox), rated);
    EXPECT_TRUE(window()->resultsCurrent());
    EXPECT_TRUE(window()->controls().button("CmdSaveasNew")->isEnabled());

    press("CmdSave");
    EXPECT_FALSE(storedColumn(family().resultColumn).empty());

    toTab(DesignForm::kSubmittalTab);
    press("CmdReport");
    ASSERT_TRUE(dataSheet());
    EXPECT_TRUE(dataSheet()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Windows, UnratedDesign,
                         ::testing::Combine(::testing::Values(Family::FanCoil, Family::Terminal, Family::AirHandler),
                                            ::testing::Values(Gesture::Recalculate, Gesture::StraightToSubmittal)),
                         [](const auto& info) {
                             return std::string(windowOf(std::get<0>(info.param)).name) +
                                    (std::get<1>(info.param) == Gesture::Recalculate ? "ByRecalculate"
                                                                                      : "StraightToSubmittal");
                         });

} // namespace
} // namespace vanto::windows
