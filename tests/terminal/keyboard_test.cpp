// The terminal window from the keyboard: it opens with the focus in its
// first box, Tab follows the form and passes over the read-only boxes (the
// model string, the six results), the last stop of a tab leads on to the
// next tab, and Shift+Tab never changes the tab.
#include "keyboard_walk.h"
#include "terminal_fixture.h"

#include <QComboBox>
#include <QLineEdit>

namespace vanto::terminal {
namespace {

using testing::focusName;
using testing::pressTab;
using testing::walk;

class Keyboard : public TerminalTest {
protected:
    Keyboard() {
        main->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(main.get()));
    }
    void focus(const char* name) { window->controls().widget(name)->setFocus(); }
};

struct ChainCase {
    const char* name;
    const char* system;
    const char* rows;
    QStringList modelTab;
};

class ModelTabChain : public Keyboard, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(ModelTabChain, FollowsTheFormAndLeadsOnToThePerformanceTab) {
    const ChainCase& c = GetParam();
    newDesign();
    EXPECT_EQ(focusName(), "TxtQty");
    chooseUnit("Single Duct", "", "6", c.system, c.rows);
    if (QLatin1String(c.system) == QLatin1String("Electric")) {
        chooseHeater("277 1Ph", "2");
    }
    type("TxtCFM", "300");
    focus("TxtQty");
    EXPECT_EQ(walk(static_cast<int>(c.modelTab.size()) - 1), c.modelTab);
    pressTab();
    EXPECT_EQ(window->currentTab(), FrmTerminal::kPerformanceTab);
    EXPECT_EQ(focusName(), "TxtHDBE");
    EXPECT_FALSE(shown("TxtHSL").isEmpty());  // rated on the way
}

INSTANTIATE_TEST_SUITE_P(
    Systems, ModelTabChain,
    ::testing::Values(ChainCase{"HotWater", "Water", "2",
                                {"TxtQty", "TxtUnitTAG", "CmbType", "CmbModel", "CmbSize", "CmbSystem", "CmbRows",
                                 "TxtCFM", "TxtAlt"}},
                      ChainCase{"Electric", "Electric", "",
                                {"TxtQty", "TxtUnitTAG", "CmbType", "CmbModel", "CmbSize", "CmbSystem", "TxtCFM",
                                 "TxtAlt", "CmbHVolt", "CmbEKW"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The entries, then the commands: the six results before Recalculate take
// no stop. The Submittal tab's one button leads back to the Model tab.
TEST_F(Keyboard, ThePerformanceTabPassesOverItsResults) {
    newDesign();
    chooseUnit("Single Duct", "", "6", "Water", "2");
    type("TxtCFM", "300");
    clickTab(FrmTerminal::kPerformanceTab);
    ASSERT_FALSE(shown("TxtHSL").isEmpty());
    window->focusFirstInput();
    EXPECT_EQ(walk(5), (QStringList{"TxtHDBE", "TxtHWE", "LstHGPMDT", "TxtHGPMDT", "CmdRefresh", "CmdSaveasNew"}));
    pressTab();
    EXPECT_EQ(window->currentTab(), FrmTerminal::kSubmittalTab);
    EXPECT_EQ(focusName(), "CmdReport");
    pressTab();
    EXPECT_EQ(window->currentTab(), FrmTerminal::kModelTab);
    EXPECT_EQ(focusName(), "TxtQty");

    // Backwards from the first stop: the tab bar, on the same tab.
    clickTab(FrmTerminal::kPerformanceTab);
    focus("TxtHWE");
    EXPECT_EQ(walk(3, true), (QStringList{"TxtHWE", "TxtHDBE", "tab bar", "CmdSaveasNew"}));
    EXPECT_EQ(window->currentTab(), FrmTerminal::kPerformanceTab);
}

struct RefusedTab {
    const char* name;
    const char* box;     // emptied or typed, then the focus in it
    const char* text;
    const char* message;
    int tab;             // where the window stays
};

class TabIntoARefusal : public Keyboard, public ::testing::WithParamInterface<RefusedTab> {};

// Tab from the last stop of the Model tab into a refused input: the focus in
// the box the message names, not where the key was pressed.
TEST_P(TabIntoARefusal, PutsTheFocusInTheBoxNamed) {
    const RefusedTab& c = GetParam();
    newDesign();
    chooseUnit("Single Duct", "", "6", "Water", "2");
    type("TxtCFM", "300");
    clickTab(FrmTerminal::kPerformanceTab);
    ASSERT_FALSE(shown("TxtHSL").isEmpty());
    type("TxtHDBE", "65");
    type(c.box, QString::fromLatin1(c.text));
    window->showTab(FrmTerminal::kModelTab);  // leaving the Performance tab would refuse it there
    focus("TxtAlt");
    messages.expect("Error in Calculation", QString::fromUtf8(c.message));
    pressTab();
    EXPECT_EQ(window->currentTab(), c.tab);
    EXPECT_EQ(focusName(), c.box);
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, TabIntoARefusal,
    ::testing::Values(RefusedTab{"NoAirFlow", "TxtCFM", "", "CFM not entered", FrmTerminal::kModelTab},
                      RefusedTab{"WaterColderThanTheAir", "TxtHWE", "64.5",
                                 "Entering Water Temp for Heating System has to be above the Entering Dry Bulb Temp for "
                                 "Heating System (65.0 °F): water at 64.5 °F cannot heat the air. Enter a higher "
                                 "Entering Water Temp for Heating System",
                                 FrmTerminal::kPerformanceTab}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Keyboard, TheWindowOpensWithTheFocusInItsFirstBox) {
    newDesign();
    QTest::keyClicks(QApplication::focusWidget(), "4");
    EXPECT_EQ(shown("TxtQty"), "4");
}

// Switching the heating list shows the design's value of the quantity now
// chosen: the one rated last, or nothing; never the other quantity's number
// under the new caption.
TEST_F(TerminalTest, TheHeatingListShowsTheValueOfTheQuantityChosen) {
    newDesign();
    chooseUnit("Single Duct", "", "6", "Water", "2");
    type("TxtCFM", "300");
    // A value in the box before any rating (not typed: the rating at the
    // standard conditions would then read what the user typed), the list
    // chosen in place.
    const auto pick = [this](int entry) {
        QComboBox* list = window->controls().list("LstHGPMDT");
        list->setCurrentIndex(entry);
        emit list->activated(entry);
    };
    window->controls().text("TxtHGPMDT")->setText("25");
    pick(1);
    EXPECT_EQ(shown("TxtHGPMDT"), "");  // nothing rated yet
    pick(0);

    clickTab(FrmTerminal::kPerformanceTab);
    const QString flow = shown("TxtHGPMDTO");
    ASSERT_FALSE(flow.isEmpty());
    EXPECT_EQ(shown("TxtHGPMDT"), "30.0");  // the standard difference of a first rating
    choose("LstHGPMDT", "Water Flow Rate");
    EXPECT_EQ(shown("TxtHGPMDT"), flow);
    EXPECT_EQ(shown("Label4_2"), "(GPM)");
    EXPECT_EQ(shown("TxtHGPMDTO"), "");  // the results wait for a rating
    choose("LstHGPMDT", "Water Temp Diff");
    EXPECT_EQ(shown("TxtHGPMDT"), "30.0");
    EXPECT_EQ(shown("Label4_2"), QString::fromUtf8("(\u00B0F)"));
}

} // namespace
} // namespace vanto::terminal
