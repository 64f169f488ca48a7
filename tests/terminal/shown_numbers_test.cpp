// Numbers the user typed with more decimals than their boxes show: shown as
// typed after a rating and a tab switch, rated and saved as typed, in
// either unit system. (A reopened design's numbers in the window's decimals:
// save_and_reopen_test.cpp.)
#include "terminal_fixture.h"

#include "common/numtext.h"

namespace vanto::terminal {
namespace {

constexpr int kModel = FrmTerminal::kModelTab;
constexpr int kPerformance = FrmTerminal::kPerformanceTab;

struct Typed {
    const char* name;
    UnitSystem units;
    bool flowGiven;  // "Water Flow Rate" chosen
    const char* box;
    std::size_t position;
    const char* text;
};

class TypedNumbers : public TerminalTest, public ::testing::WithParamInterface<Typed> {};

TEST_P(TypedNumbers, ShowAsTypedThroughARatingAndATabSwitchAndAreSaved) {
    const Typed& t = GetParam();
    setAirFlows(QStringLiteral("XKZ0402"), 150, 600);
    job()->selectUnits(indexOf(t.units));
    newDesign();
    chooseUnit("Single Duct", "", "4", "Water", "2");
    type("TxtCFM", t.units == UnitSystem::Metric ? QStringLiteral("200") : QStringLiteral("400"));
    clickTab(kPerformance);
    ASSERT_FALSE(shown("TxtHSL").isEmpty());
    if (t.flowGiven) choose("LstHGPMDT", "Water Flow Rate");
    type(t.box, QString::fromLatin1(t.text));
    click("CmdRefresh");
    EXPECT_EQ(shown(t.box), t.text);
    EXPECT_EQ(ctx.state().designValues[t.position], t.text);
    clickTab(kModel);
    clickTab(kPerformance);
    EXPECT_EQ(shown(t.box), t.text);
    click("CmdSaveasNew");
    EXPECT_EQ(ctx.store().readDesign(ProjectTable::FileData, window->designKey())[t.position], t.text);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, TypedNumbers,
    ::testing::Values(Typed{"EnglishHotWater", UnitSystem::English, false, "TxtHWE", fd::HWE, "180.04"},
                      Typed{"EnglishWaterDrop", UnitSystem::English, false, "TxtHGPMDT", fd::HDT, "22.25"},
                      Typed{"MetricEnteringAir", UnitSystem::Metric, false, "TxtHDBE", fd::HDBE, "18.335"},
                      Typed{"MetricWaterFlow", UnitSystem::Metric, true, "TxtHGPMDT", fd::HGPM, "0.0947"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vanto::terminal
