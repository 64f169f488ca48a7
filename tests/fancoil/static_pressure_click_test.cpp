// A static pressure beyond the list's steps, left with a mouse click: a
// click on Recalculate gives the one message of the rating's check (not the
// box's own leave check as well), a click on another box the leave check's.
// A step chosen from the list shows as the list shows it after a rating and
// on a reopened design.
#include "fan_coil_fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

namespace vanto::fancoil {
namespace {

using shell::DesignForm;

struct ClickCase {
    const char* name;
    const char* target;  // the control clicked
    const char* title;   // of the one box
};

class StaticPressureLeftByClick : public FanCoilTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(StaticPressureLeftByClick, GivesOneMessageAndKeepsTheFocus) {
    const ClickCase& c = GetParam();
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    newDesign();
    choose({"Horizontal Basic Series", "QNT", "8", "4-Pipe", "3-Row Cooling & 1-Row Heating", "Right"});
    toTab(DesignForm::kPerformanceTab);
    ASSERT_FALSE(shown("TxtCTL").isEmpty());
    QComboBox* esp = list("CmbESP");
    ASSERT_LT(esp->itemText(esp->count() - 1).toDouble(), 0.6);
    esp->setFocus();
    ASSERT_TRUE(esp->hasFocus());
    esp->setEditText(QStringLiteral(".6"));

    messages.expect(QString::fromLatin1(c.title),
                    QStringLiteral("Ext Static Pres. of 0.60 in. of water is not one the list offers: choose one from "
                                   "0 to .30 in. of water"));
    QTest::mouseClick(control(c.target), Qt::LeftButton);
    EXPECT_EQ(messages.shown().size(), 1u);
    EXPECT_TRUE(esp->hasFocus());
    EXPECT_EQ(esp->currentText(), ".6");
    EXPECT_EQ(shown("TxtCTL"), "");  // nothing rated at .6
    EXPECT_TRUE(window->needsRecalc());
}

INSTANTIATE_TEST_SUITE_P(Targets, StaticPressureLeftByClick,
                         ::testing::Values(ClickCase{"Recalculate", "CmdRefresh", "Error in Calculation"},
                                           ClickCase{"AnotherBox", "TxtCDBE", "Data input Error"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A click on the Model tab with the focus in the list: the one message of
// the tab change, and the user stays where the pressure can be corrected.
TEST_F(FanCoilTest, AClickOnAnotherTabGivesOneMessageAndStays) {
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    newDesign();
    choose({"Horizontal Basic Series", "QNT", "8", "4-Pipe", "3-Row Cooling & 1-Row Heating", "Right"});
    toTab(DesignForm::kPerformanceTab);
    QComboBox* esp = list("CmbESP");
    esp->setFocus();
    ASSERT_TRUE(esp->hasFocus());
    esp->setEditText(QStringLiteral("0.35"));

    messages.expect("Error in Calculation",
                    QStringLiteral("Ext Static Pres. of 0.35 in. of water is not one the list offers: choose one from "
                                   "0 to .30 in. of water"));
    QTabBar* tabs = window->findChild<QTabBar*>();
    ASSERT_TRUE(tabs);
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(DesignForm::kModelTab).center());
    EXPECT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(window->currentTab(), DesignForm::kPerformanceTab);
    EXPECT_TRUE(esp->hasFocus());
    EXPECT_EQ(esp->currentText(), "0.35");
}

struct StepCase {
    const char* name;
    UnitSystem units;
    const char* step;  // as the list shows it
};

class ChosenStaticPressure : public FanCoilTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(ChosenStaticPressure, ShowsAsTheListShowsIt) {
    const StepCase& c = GetParam();
    job()->selectUnits(indexOf(c.units));
    newDesign();
    choose({"Horizontal Basic Series", "QNT", "8", "4-Pipe", "3-Row Cooling & 1-Row Heating", "Right"});
    type("TxtQty", QStringLiteral("1"));
    type("TxtUnitTag", QStringLiteral("FC-1"));
    toTab(DesignForm::kPerformanceTab);
    choose("CmbESP", QString::fromLatin1(c.step));
    press("CmdRefresh");
    ASSERT_FALSE(shown("TxtCTL").isEmpty());
    EXPECT_EQ(shown("CmbESP"), c.step);
    press("CmdSaveasNew");
    fireRefresh();
    reopenCurrent();
    EXPECT_EQ(shown("CmbESP"), c.step);
}

INSTANTIATE_TEST_SUITE_P(Steps, ChosenStaticPressure,
                         ::testing::Values(StepCase{"English", UnitSystem::English, ".10"},
                                           StepCase{"Metric", UnitSystem::Metric, "37.32"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vanto::fancoil
