// Pictures of the terminal window for a reviewer, in either unit system: a
// rated hot-water design on every tab, where no visible control reaches out
// of its frame, overlaps another or cuts its caption short, and no frame's
// first row runs into its caption.
#include "terminal_fixture.h"
#include "window_pictures.h"

#include <QTabWidget>

namespace vanto::terminal {
namespace {

class WindowPictures : public TerminalTest, public ::testing::WithParamInterface<UnitSystem> {};

TEST_P(WindowPictures, EveryTabOfARatedDesignFitsItsFrames) {
    const bool metric = GetParam() == UnitSystem::Metric;
    job()->selectUnits(indexOf(GetParam()));
    main->showMaximized();
    newDesign();
    chooseUnit("Single Duct", "", "6", "Water", "2");
    type("TxtQty", "3");
    type("TxtUnitTAG", "VAV-2-14");
    type("TxtCFM", metric ? "140" : "300");
    clickTab(FrmTerminal::kPerformanceTab);
    ASSERT_FALSE(shown("TxtHSL").isEmpty());

    testing::picturesOfEveryTab(window, window->controls().tabs("SSTMain"),
                                metric ? QStringLiteral("terminal_metric") : QStringLiteral("terminal_english"));
}

INSTANTIATE_TEST_SUITE_P(Units, WindowPictures, ::testing::Values(UnitSystem::English, UnitSystem::Metric),
                         [](const auto& info) {
                             return std::string(info.param == UnitSystem::Metric ? "Metric" : "English");
                         });

// A Metric design saved and opened again from the design list: the list
// and the window's Performance tab, each number in the window's decimals.
TEST_F(TerminalTest, AReopenedMetricDesignBesideTheDesignList) {
    job()->selectUnits(indexOf(UnitSystem::Metric));
    main->showMaximized();
    setAirFlows("FHK0302", 150, 600);
    newDesign();
    chooseUnit("Fan Powered", "FHK", "3", "Water", "2");
    type("TxtUnitTAG", "FPB-3-02");
    type("TxtCFM", "140");
    clickTab(FrmTerminal::kPerformanceTab);
    click("CmdSaveasNew");
    ASSERT_TRUE(closeAndReopen());
    clickTab(FrmTerminal::kPerformanceTab);
    settle();
    EXPECT_EQ(shown("TxtHDBE"), "18.33");
    EXPECT_TRUE(window->grab().toImage().save(testing::screenshotPath("terminal_reopened_metric.png")));
    EXPECT_TRUE(job()->grab().toImage().save(testing::screenshotPath("terminal_metric_design_list.png")));
}

} // namespace
} // namespace vanto::terminal
