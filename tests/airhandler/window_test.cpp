// The air-handler window's life: opening, tabs, the text boxes' rules.
#include "air_handler_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace vanto::airhandler {
namespace {

// WindowTest adds nothing to AirHandlerTest and only groups these window cases under one name.
class WindowTest : public AirHandlerTest {};

TEST_F(WindowTest, ANewDesignOpensOnTheModelTabAndStoresNothingWhenClosed) {
    // A new design opens on the model tab with the job's Design command disabled and Save hidden,
    // and it holds one entry per MAFieldData column. Discarding it and letting events settle
    // writes no MAFieldData row and enables Design again.
    FrmAirHandler* w = newDesign();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Air Handler Unit");
    EXPECT_EQ(w->currentTab(), shell::DesignForm::kModelTab);
    EXPECT_FALSE(job()->CmdDesign()->isEnabled());
    EXPECT_TRUE(w->controls().button("CmdSave")->isHidden());
    EXPECT_EQ(w->mAHrs().size(), kMAFieldDataColumns);
    EXPECT_TRUE(w->bCDefault && w->bHDefault && w->bEDefault);
    ctx.designWindows().discard(Family::AirHandler);
    settle();
    EXPECT_EQ(rows(ProjectTable::MAFieldData), 0);
    EXPECT_TRUE(job()->CmdDesign()->isEnabled());
}

TEST_F(WindowTest, TheStaticPressureRangeFollowsTheJobsUnits) {
    newDesign();
    // The range label is filled in when the window opens, so the units are switched between two
    // designs rather than while one is open.
    EXPECT_EQ(shown("lblESPRng"), "(0-1.5)");
    ctx.designWindows().discard(Family::AirHandler);
    job()->CmbSIUnit()->setCurrentIndex(1);
    newDesign();
    EXPECT_EQ(shown("lblESPRng"), "(0-373.2)");
}

TEST_F(WindowTest, AirFlowAndStaticPressureAreCopiedToTheirTwinBothWays) {
    newDesign();
    // Boxes 0 and 2 mirror each other, as do boxes 1 and 3, and typing into either box of a pair
    // copies the text into its twin.
    type(0, QStringLiteral("1200"));
    EXPECT_EQ(box(2), "1200");
    type(3, QStringLiteral("0.7"));
    EXPECT_EQ(box(1), "0.7");
    type(2, QStringLiteral("900"));
    EXPECT_EQ(box(0), "900");
    // A copy of a text the twin already holds does not stop the next copy.
    window->txtMACTL(2)->setText(QStringLiteral("900"));
    type(0, QStringLiteral("950"));
    EXPECT_EQ(box(2), "950");
}

TEST_F(WindowTest, ANewModelNumberEmptiesTheAltitude) {
    newDesign();
    type(5, QStringLiteral("1000"));
    // Setting box 27 directly, without typing, is enough to empty what was typed into box 5.
    window->txtMACTL(27)->setText(QStringLiteral("QUN12C441PR"));
    EXPECT_EQ(box(5), "");
}

TEST_F(WindowTest, TheUnitTagTakesTenCharactersAndOtherBoxesOnlyNumbers) {
    newDesign();
    // Box 26 keeps only the first ten characters: "AHU-01-NORTH" has twelve, so "TH" is dropped.
    // Backspace still works once the box is at its limit.
    type(26, QStringLiteral("AHU-01-NORTH"));
    EXPECT_EQ(box(26), "AHU-01-NOR");
    QTest::keyClick(window->txtMACTL(26), Qt::Key_Backspace);
    EXPECT_EQ(box(26), "AHU-01-NO");
    // A numeric box drops the minus sign and the letter but keeps the decimal point, so "-7a5.5"
    // becomes "75.5".
    type(6, QStringLiteral("-7a5.5"));
    EXPECT_EQ(box(6), "75.5");
}

TEST_F(WindowTest, LeavingTheModelTabWithAnIncompleteSelectionReturnsWithTheMessage) {
    newDesign();
    for (int tab : {shell::DesignForm::kPerformanceTab, shell::DesignForm::kSubmittalTab}) {
        // The expectation is set again before each click, because every refused tab change raises
        // the message once.
        messages.expect(QStringLiteral("Error in Calculation"), QStringLiteral("Unit model not selected"));
        clickTab(tab);
        EXPECT_EQ(window->currentTab(), shell::DesignForm::kModelTab);
    }
}

} // namespace
} // namespace vanto::airhandler
