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

} // namespace
} // namespace vanto::terminal
