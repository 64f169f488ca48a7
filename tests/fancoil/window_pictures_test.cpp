// Pictures of the fan-coil window for a reviewer, in either unit system: a
// rated 4-pipe glycol design on every tab, where no visible control reaches
// out of its frame, overlaps another or cuts its caption short, and no
// frame's first row runs into its caption.
#include "fan_coil_fixture.h"
#include "window_pictures.h"

#include <QTabWidget>

namespace vanto::fancoil {
namespace {

class WindowPictures : public FanCoilTest, public ::testing::WithParamInterface<UnitSystem> {};

TEST_P(WindowPictures, EveryTabOfARatedDesignFitsItsFrames) {
    const bool metric = GetParam() == UnitSystem::Metric;
    if (metric) job()->selectUnits(indexOf(UnitSystem::Metric));
    main->showMaximized();
    FrmFanCoil* w = newDesign();
    choose({"Horizontal High Output Series", "QQT", "12", "4-Pipe", "4-Row Cooling & 2-Row Heating", "Right"});
    type("TxtQty", "2");
    type("TxtUnitTag", "FC-101");
    choose("CmbCFluid", "Propylene Glycol");
    type("TxtCFPerc", "30");
    toTab(shell::DesignForm::kPerformanceTab);
    ASSERT_FALSE(shown("TxtCTL").isEmpty());

    testing::picturesOfEveryTab(w, w->findChild<QTabWidget*>(QStringLiteral("SSTMain")),
                                metric ? QStringLiteral("fan_coil_metric") : QStringLiteral("fan_coil_english"),
                                [](const QString& a, const QString& b) {
                                    return a == "Shape1" || b == "Shape1";  // the picture's frame line
                                });
}

// A Metric design saved and opened again from the design list: the list
// and the window's Performance tab, each number in the window's decimals.
TEST_F(FanCoilTest, AReopenedMetricDesignBesideTheDesignList) {
    job()->selectUnits(indexOf(UnitSystem::Metric));
    main->showMaximized();
    newDesign();
    choose({"Horizontal Basic Series", "QNT", "8", "4-Pipe", "3-Row Cooling & 1-Row Heating", "Right"});
    type("TxtUnitTag", "FC-101");
    toTab(shell::DesignForm::kPerformanceTab);
    press("CmdSaveasNew");
    fireRefresh();
    ASSERT_TRUE(reopenCurrent());
    toTab(shell::DesignForm::kPerformanceTab);
    settle();
    EXPECT_EQ(shown("TxtCDBE"), "26.67");
    EXPECT_TRUE(window->grab().toImage().save(testing::screenshotPath("fan_coil_reopened_metric.png")));
    EXPECT_TRUE(job()->grab().toImage().save(testing::screenshotPath("fan_coil_metric_design_list.png")));
}

INSTANTIATE_TEST_SUITE_P(Units, WindowPictures, ::testing::Values(UnitSystem::English, UnitSystem::Metric),
                         [](const auto& info) {
                             return std::string(info.param == UnitSystem::Metric ? "Metric" : "English");
                         });

} // namespace
} // namespace vanto::fancoil
