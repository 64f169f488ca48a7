// A water flow the program worked out, left in the box beside the heating
// quantity list when the user switches it to "Water Flow Rate" and types
// nothing: it shows in the box's decimals after every gesture, is rated and
// stored as the number it holds, and is stored as a flow a rating worked
// out ("GPM*"). A typed flow stays typed through a save and a reopening.
#include "terminal_fixture.h"

#include "common/number_pattern.h"
#include "common/numtext.h"

namespace vanto::terminal {
namespace {

constexpr int kModel = FrmTerminal::kModelTab;
constexpr int kPerformance = FrmTerminal::kPerformanceTab;
constexpr int kSubmittal = FrmTerminal::kSubmittalTab;

enum class Gesture { ListSwitch, Recalculate, TabSwitch, SaveAndReopen };

struct FlowCase {
    const char* name;
    Gesture gesture;
};
void PrintTo(const FlowCase& c, std::ostream* os) { *os << c.name; }

class FlowTest : public TerminalTest {
protected:
    // A 4" single-duct unit with 2-row water reheat at 400 CFM, rated.
    void ratedDesign() {
        setAirFlows(QStringLiteral("XKZ0402"), 150, 600);
        newDesign();
        chooseUnit("Single Duct", "", "4", "Water", "2");
        type("TxtCFM", QStringLiteral("400"));
        clickTab(kPerformance);
        ASSERT_FALSE(shown("TxtHSL").isEmpty());
    }
    DesignValues storedRow() { return ctx.store().readDesigns(ProjectTable::FileData).at(0); }
};

class ComputedFlow : public FlowTest, public ::testing::WithParamInterface<FlowCase> {
protected:
    void act(Gesture gesture) {
        switch (gesture) {
        case Gesture::ListSwitch:
            choose("LstHGPMDT", QStringLiteral("Water Temp Diff"));
            choose("LstHGPMDT", QStringLiteral("Water Flow Rate"));
            break;
        case Gesture::Recalculate: click("CmdRefresh"); break;
        case Gesture::TabSwitch:
            clickTab(kModel);
            clickTab(kPerformance);
            clickTab(kSubmittal);
            clickTab(kPerformance);
            break;
        case Gesture::SaveAndReopen:
            click("CmdRefresh");
            click("CmdSaveasNew");
            closeAndReopen();
            ASSERT_TRUE(window);
            clickTab(kPerformance);
            break;
        }
    }
};

TEST_P(ComputedFlow, ShowsInTheBoxsDecimalsAndIsRatedAndStoredAsTheNumberItHolds) {
    ratedDesign();
    type("TxtHGPMDT", QStringLiteral("22.5"));
    click("CmdRefresh");
    const std::string flow = ctx.state().designValues.at(fd::HGPM);  // the rating's, unrounded
    const QString decimals = QString::fromStdString(formatPattern(textToNumber(flow), "#0.0"));
    ASSERT_NE(QString::fromStdString(flow), decimals) << "a flow with more digits than the box shows";
    const QString results = shown("TxtHSL") + " " + shown("TxtHDBL");

    choose("LstHGPMDT", QStringLiteral("Water Flow Rate"));
    EXPECT_EQ(shown("TxtHGPMDT"), decimals);
    act(GetParam().gesture);
    EXPECT_EQ(shown("TxtHGPMDT"), decimals);

    // Rated as the number it holds: the results of the difference typed.
    if (window->needsRecalc()) click("CmdRefresh");
    EXPECT_EQ(shown("TxtHGPMDT"), decimals);
    EXPECT_EQ(shown("TxtHSL") + " " + shown("TxtHDBL"), results);
    ASSERT_TRUE(window->resultsCurrent());
    click(window->designKey() == 0 ? "CmdSaveasNew" : "CmdSave");
    const DesignValues stored = storedRow();
    EXPECT_EQ(stored[fd::HGPM], flow);
    EXPECT_EQ(formatPattern(textToNumber(stored[fd::HDT]), "#0.0000"), "22.5000");
    EXPECT_EQ(stored[fd::H_G_D], "GPM*");
    closeAndReopen();
    ASSERT_TRUE(window);
    EXPECT_EQ(shown("TxtHGPMDT"), decimals);
    EXPECT_EQ(shown("LstHGPMDT"), "Water Flow Rate");
}

INSTANTIATE_TEST_SUITE_P(EveryGesture, ComputedFlow,
                         ::testing::Values(FlowCase{"ListSwitch", Gesture::ListSwitch},
                                           FlowCase{"Recalculate", Gesture::Recalculate},
                                           FlowCase{"TabSwitch", Gesture::TabSwitch},
                                           FlowCase{"SaveAndReopen", Gesture::SaveAndReopen}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FlowTest, ATypedFlowStaysTypedThroughASaveAndAReopening) {
    ratedDesign();
    choose("LstHGPMDT", QStringLiteral("Water Flow Rate"));
    type("TxtHGPMDT", QStringLiteral("1.3125"));
    click("CmdRefresh");
    click("CmdSaveasNew");
    EXPECT_EQ(storedRow()[fd::H_G_D], "GPM");
    closeAndReopen();
    ASSERT_TRUE(window);
    clickTab(kPerformance);
    EXPECT_EQ(shown("TxtHGPMDT"), "1.3125");
    type("TxtHWE", QStringLiteral("170.5"));
    click("CmdRefresh");
    EXPECT_EQ(shown("TxtHGPMDT"), "1.3125");
    click("CmdSave");
    EXPECT_EQ(storedRow()[fd::H_G_D], "GPM");
    EXPECT_EQ(storedRow()[fd::HGPM], "1.3125");
}

} // namespace
} // namespace vanto::terminal
