// The fan-coil window from the keyboard: it opens with the focus in its
// first box, Tab follows the form and passes over the read-only boxes, the
// last stop of a tab leads on to the next tab (leaving the Model tab checks
// and rates), and Shift+Tab never changes the tab.
#include "fan_coil_fixture.h"
#include "keyboard_walk.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace vanto::fancoil {
namespace {

using shell::DesignForm;
using testing::focusName;
using testing::pressTab;
using testing::walk;

constexpr UnitChoice kQqt12{"Horizontal High Output Series", "QQT", "12", "4-Pipe", "4-Row Cooling & 2-Row Heating",
                            "Right"};

class Keyboard : public FanCoilTest {
protected:
    Keyboard() {
        main->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(main.get()));
    }
    // Tab from the focused control until the focus is in `name`.
    void tabTo(const char* name) {
        for (int i = 0; i < 40 && focusName() != QLatin1String(name); ++i) pressTab();
        ASSERT_EQ(focusName(), name);
    }
};

struct ChainCase {
    const char* name;
    UnitChoice unit;
    std::function<void(FanCoilTest&)> more;
    QStringList modelTab;  // the stops from the opening focus on
};

class ModelTabChain : public Keyboard, public ::testing::WithParamInterface<ChainCase> {};

// Down the unit's lists, then the systems on the right, then the voltages;
// never the model number or the row counts. Tab from the last stop rates
// the design on the Performance tab.
TEST_P(ModelTabChain, FollowsTheFormAndLeadsOnToThePerformanceTab) {
    const ChainCase& c = GetParam();
    newDesign();
    EXPECT_EQ(focusName(), "TxtQty");
    choose(c.unit);
    if (c.more) c.more(*this);
    box("TxtQty")->setFocus();
    EXPECT_EQ(walk(static_cast<int>(c.modelTab.size()) - 1), c.modelTab);
    EXPECT_EQ(window->currentTab(), DesignForm::kModelTab);
    pressTab();
    EXPECT_EQ(window->currentTab(), DesignForm::kPerformanceTab);
    EXPECT_EQ(focusName(), "CmbCFM");
    EXPECT_FALSE(shown("TxtHSL").isEmpty());  // rated on the way
}

const QStringList kUnitLists{"TxtQty",  "TxtUnitTag",    "CmbType",      "CmbModel", "CmbSize",
                             "CmbPipe", "CmbPipeSystem", "CmbPipeEntry", "CmbFilter"};

INSTANTIATE_TEST_SUITE_P(
    Units, ModelTabChain,
    ::testing::Values(
        ChainCase{"FourPipeGlycolCooling", kQqt12,
                  [](FanCoilTest& t) {
                      t.choose("CmbCFluid", "Propylene Glycol");
                      t.type("TxtCFPerc", "30");
                  },
                  kUnitLists + QStringList{"OptSysCool_0", "CmbCFluid", "TxtCFPerc", "OptSysHeat_0", "CmbHFluid",
                                           "CmbMotorVolt"}},
        // The high-static choice of a stack unit comes before the systems.
        ChainCase{"StackUnitWithHighStaticMotor", {"Vertical Stack Series", "ZKY", "10", "2-Pipe", "4-Row Coil", "Rear"},
                  [](FanCoilTest& t) { t.choose("CmbHighStat", "Yes"); },
                  kUnitLists + QStringList{"CmbHighStat", "OptSysCool_0", "CmbCFluid", "OptSysHeat_0", "CmbHFluid",
                                           "CmbMotorVolt"}},
        // The heater's voltage before its kW.
        ChainCase{"ElectricOnly", {"Horizontal Basic Series", "QNT", "3", "Electric Only"},
                  [](FanCoilTest& t) {
                      t.choose("CmbHVolt", "115");
                      t.choose("CmbHKW", "2");
                  },
                  QStringList{"TxtQty", "TxtUnitTag", "CmbType", "CmbModel", "CmbSize", "CmbPipe", "CmbFilter",
                              "OptSysHeat_2", "CmbMotorVolt", "CmbHVolt", "CmbHKW"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The Performance tab: the inputs in their frames, then the commands; the
// air flow, the face velocity and the results take no stop. Its last stop
// leads on to the Submittal tab, whose last leads back to the Model tab.
TEST_F(Keyboard, ThePerformanceTabPassesOverItsResults) {
    newDesign();
    choose(kQqt12);
    toTab(DesignForm::kPerformanceTab);
    ASSERT_FALSE(shown("TxtCTL").isEmpty());
    window->focusFirstInput();
    EXPECT_EQ(walk(13), (QStringList{"CmbCFM", "CmbESP", "TxtAlt", "TxtCDBE", "TxtCWBE", "TxtCWE", "LstCGPMDT",
                                     "TxtCGPMDTSuct", "TxtHDBE", "TxtHWESTMP", "LstHGPMDT", "TxtHGPMDT", "CmdRefresh",
                                     "CmdSaveasNew"}));
    pressTab();
    EXPECT_EQ(window->currentTab(), DesignForm::kSubmittalTab);
    EXPECT_EQ(walk(3), (QStringList{"CmdReport", "CmdPrnUnitconfig", "CmdPrnInstal", "CmdPrnSpecs"}));
    pressTab();
    EXPECT_EQ(window->currentTab(), DesignForm::kModelTab);
    EXPECT_EQ(focusName(), "TxtQty");
}

// Shift+Tab goes back through the stops and from the first one to the tab
// bar; it never moves on to the next tab, and so never rates a design
// without its heater kW.
TEST_F(Keyboard, ShiftTabNeverChangesTheTab) {
    newDesign();
    choose({"Horizontal Basic Series", "QNT", "3", "Electric Only"});
    choose("CmbHVolt", "115");
    list("CmbHVolt")->setFocus();
    EXPECT_EQ(walk(10, true), (QStringList{"CmbHVolt", "CmbMotorVolt", "OptSysHeat_2", "CmbFilter", "CmbPipe",
                                           "CmbSize", "CmbModel", "CmbType", "TxtUnitTag", "TxtQty", "tab bar"}));
    EXPECT_EQ(window->currentTab(), DesignForm::kModelTab);
    pressTab(true);  // from the tab bar round to the tab's last stop
    EXPECT_EQ(focusName(), "CmbHKW");
    EXPECT_EQ(window->currentTab(), DesignForm::kModelTab);
    EXPECT_TRUE(shown("TxtHSL").isEmpty());  // nothing was rated
}

// The mouse never moves on to the next tab; the keyboard does, from the
// tab's last stop, every time.
TEST_F(Keyboard, OnlyTheKeyboardLeavesTheLastStop) {
    newDesign();
    choose({"Horizontal Basic Series", "QNT", "3", "Electric Only"});
    choose("CmbHVolt", "115");
    choose("CmbHKW", "2");
    list("CmbHKW")->setFocus();
    QTest::mouseClick(box("TxtQty"), Qt::LeftButton);
    EXPECT_EQ(window->currentTab(), DesignForm::kModelTab);
    EXPECT_EQ(focusName(), "TxtQty");
    list("CmbHKW")->setFocus();
    pressTab();
    EXPECT_EQ(window->currentTab(), DesignForm::kPerformanceTab);
    EXPECT_FALSE(shown("TxtHSL").isEmpty());
}

// The first key typed into a new window, or one opened on a stored
// design, lands in its first box.
TEST_F(Keyboard, TheWindowOpensWithTheFocusInItsFirstBox) {
    newDesign();
    QTest::keyClicks(QApplication::focusWidget(), "3");
    EXPECT_EQ(shown("TxtQty"), "3");

    choose(kQqt12);
    toTab(DesignForm::kPerformanceTab);
    messages.setMode(testing::ScriptedMessages::Mode::Lenient);
    press("CmdSaveasNew");
    fireRefresh();
    ASSERT_TRUE(reopenCurrent());
    EXPECT_EQ(focusName(), "TxtQty");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_5);
    EXPECT_EQ(shown("TxtQty"), "5");
}

// A box that becomes read-only leaves the way of the Tab key; unlocked, it
// is on it again.
TEST_F(Keyboard, ABoxLockedLaterLeavesTheWay) {
    newDesign();
    choose(kQqt12);
    toTab(DesignForm::kPerformanceTab);
    list("CmbESP")->setFocus();
    box("TxtAlt")->setReadOnly(true);  // as the project standard values lock it
    pressTab();
    EXPECT_EQ(focusName(), "TxtCDBE");
    box("TxtAlt")->setReadOnly(false);
    pressTab(true);
    EXPECT_EQ(focusName(), "TxtAlt");
}

} // namespace
} // namespace vanto::fancoil
