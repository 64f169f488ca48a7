// The air-handler window from the keyboard and what it shows: it opens with
// the focus in its first box; Tab goes down the Model tab's left column (the
// unit, then its air flow), then the options and voltages on the right,
// passes over the read-only boxes and leads on to the next tab; Shift+Tab
// never changes the tab. Stale results, the face velocity included, empty;
// a quantity list shows the value of the quantity it chose; the frames'
// captions name what they hold.
#include "air_handler_fixture.h"
#include "keyboard_walk.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

namespace vanto::airhandler {
namespace {

using shell::DesignForm;
using testing::focusName;
using testing::pressTab;
using testing::walk;

class Keyboard : public AirHandlerTest {
protected:
    Keyboard() {
        main->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(main.get()));
    }
    void focus(const char* name) { window->controls().widget(name)->setFocus(); }
};

TEST_F(Keyboard, TheModelTabGoesDownTheLeftColumnThenTheRight) {
    newDesign();
    EXPECT_EQ(focusName(), "txtMACTL_25");
    chooseUnit();
    tick(1);
    choose("CmbHVolt", "208/3");
    choose("CmbHKW", window->controls().list("CmbHKW")->itemText(0));
    focus("txtMACTL_25");
    // The model number, its rows and the ticked heating fluid of a 4-pipe
    // coil (which always heats) take no stop; nor does "Edit" without the
    // mixing box.
    EXPECT_EQ(walk(18), (QStringList{"txtMACTL_25", "txtMACTL_26", "CmbType", "CmbModel", "CmbSize", "CmbPipe",
                                     "CmbPipeSystem", "CmbPipeEntry", "CmbFilter", "txtMACTL_0", "txtMACTL_1",
                                     "CmbCFluid", "CmbHFluid", "optsys_1", "optsys_2", "optsys_3", "CmbMotorVolt",
                                     "CmbHVolt", "CmbHKW"}));
    pressTab();
    EXPECT_EQ(window->currentTab(), DesignForm::kPerformanceTab);
    EXPECT_EQ(focusName(), "txtMACTL_2");
    EXPECT_FALSE(box(13).isEmpty());  // rated on the way

    // Backwards never changes the tab.
    window->selectTab(DesignForm::kModelTab);
    focus("CmbHVolt");
    EXPECT_EQ(walk(2, true), (QStringList{"CmbHVolt", "CmbMotorVolt", "optsys_3"}));
    focus("txtMACTL_26");
    EXPECT_EQ(walk(2, true), (QStringList{"txtMACTL_26", "txtMACTL_25", "tab bar"}));
    EXPECT_EQ(window->currentTab(), DesignForm::kModelTab);
}

struct PerformanceCase {
    const char* name;
    bool mixing;
    QStringList stops;
};

class PerformanceChain : public Keyboard, public ::testing::WithParamInterface<PerformanceCase> {};

// The air, the conditions, then the commands; the face velocity and the
// results take no stop, nor do the entering-air boxes the mixing box
// computes.
TEST_P(PerformanceChain, PassesOverWhatTheUserCannotChange) {
    const PerformanceCase& c = GetParam();
    newDesign();
    chooseUnit();
    messages.setMode(testing::ScriptedMessages::Mode::Lenient);
    if (c.mixing) tick(2);
    clickTab(DesignForm::kPerformanceTab);
    ASSERT_FALSE(box(13).isEmpty());
    window->focusFirstInput();
    EXPECT_EQ(walk(static_cast<int>(c.stops.size()) - 1), c.stops);
    pressTab();
    EXPECT_EQ(window->currentTab(), DesignForm::kSubmittalTab);
    EXPECT_EQ(walk(3), (QStringList{"CmdReport", "CmdPrnInstal", "CmdPrnUnitconfig", "CmdPrnSpecs"}));
}

INSTANTIATE_TEST_SUITE_P(
    MixingBox, PerformanceChain,
    ::testing::Values(
        PerformanceCase{"Without", false,
                        {"txtMACTL_2", "txtMACTL_3", "txtMACTL_5", "txtMACTL_6", "txtMACTL_7", "txtMACTL_8",
                         "LstCGPMDT", "txtMACTL_9", "txtMACTL_10", "txtMACTL_11", "LstHGPMDT", "txtMACTL_12",
                         "CmdRefresh", "CmdSaveasNew"}},
        PerformanceCase{"With", true,
                        {"txtMACTL_2", "txtMACTL_3", "txtMACTL_5", "cmdMixingAir_1", "txtMACTL_8", "LstCGPMDT",
                         "txtMACTL_9", "txtMACTL_11", "LstHGPMDT", "txtMACTL_12", "CmdRefresh", "CmdSaveasNew"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Keyboard, TheWindowOpensWithTheFocusInItsFirstBox) {
    newDesign();
    QTest::keyClicks(QApplication::focusWidget(), "2");
    EXPECT_EQ(box(25), "2");
}

// ---- what the window shows ------------------------------------------------------

class WhatHolds : public AirHandlerTest {
protected:
    void rated() {
        newDesign();
        chooseUnit();
        clickTab(DesignForm::kPerformanceTab);
        ASSERT_FALSE(box(13).isEmpty());
    }
    QString title(const char* frame) const { return window->controls().groupBox(frame)->title(); }
};

TEST_F(WhatHolds, TheFaceVelocityEmptiesWithTheResults) {
    rated();
    ASSERT_FALSE(box(4).isEmpty());
    type(6, QStringLiteral("85"));
    EXPECT_EQ(box(13), "");
    EXPECT_EQ(box(4), "");
    click("CmdRefresh");
    EXPECT_FALSE(box(4).isEmpty());
}

struct QuantityCase {
    const char* name;
    const char* list;
    int given, computed;
};

class QuantityList : public WhatHolds, public ::testing::WithParamInterface<QuantityCase> {};

// Switching a list shows the design's value of the quantity now chosen:
// the one rated last, or nothing before a rating; never the other
// quantity's number under the new caption.
TEST_P(QuantityList, ShowsTheValueOfTheQuantityChosen) {
    const QuantityCase& c = GetParam();
    newDesign();
    chooseUnit();
    // A value in the box before any rating (not typed: the rating at the
    // default conditions would then read what the user typed).
    window->txtMACTL(c.given)->setText(QStringLiteral("12"));
    choose(c.list, QStringLiteral("Water Flow Rate"));
    EXPECT_EQ(box(c.given), "");
    choose(c.list, QStringLiteral("Water Temp Diff"));
    EXPECT_EQ(box(c.given), "");

    clickTab(DesignForm::kPerformanceTab);
    const QString difference = box(c.given);
    const QString flow = box(c.computed);
    ASSERT_FALSE(difference.isEmpty());
    ASSERT_FALSE(flow.isEmpty());
    choose(c.list, QStringLiteral("Water Flow Rate"));
    EXPECT_EQ(box(c.given), flow);
    EXPECT_EQ(box(c.computed), "");
    choose(c.list, QStringLiteral("Water Temp Diff"));
    EXPECT_EQ(box(c.given), difference);
}

INSTANTIATE_TEST_SUITE_P(Lists, QuantityList,
                         ::testing::Values(QuantityCase{"Cooling", "LstCGPMDT", 9, 18},
                                           QuantityCase{"Heating", "LstHGPMDT", 12, 22}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WhatHolds, TheFramesNameWhatTheyHold) {
    rated();
    EXPECT_EQ(title("FrmCoolOut"), "Cooling");
    EXPECT_EQ(title("FrmHtgOut"), "Heating");
    EXPECT_EQ(title("FrmHtgIn"), "Fluid Heating");

    // A 2-pipe coil heated by the electric heat alone.
    ctx.designWindows().discard(Family::AirHandler);
    settle();
    newDesign();
    chooseUnit(false);
    tick(1);
    EXPECT_EQ(title("FrmHtgIn"), "Heating");
    tick(0);
    EXPECT_EQ(title("FrmHtgIn"), "Fluid Heating");
    tick(0, false);
    EXPECT_EQ(title("FrmHtgIn"), "Heating");
}

} // namespace
} // namespace vanto::airhandler
