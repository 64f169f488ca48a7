// Designs into the project through the window's buttons: Save As New adds a
// row that the list shows current at once, Save changes the design the
// window holds and no other, a failing store is said and changes nothing;
// and the first design's media and altitude become the project's standard
// values, which the next window applies and locks.
#include "fan_coil_fixture.h"

#include "support/design_values.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSqlQuery>
#include <QTimer>

#include <functional>

namespace vanto::fancoil {
namespace {

using shell::DesignForm;

constexpr UnitChoice kTwoPipe{"Horizontal Basic Series", "QNT", "8", "2-Pipe", "3-Row Coil", "Right"};
constexpr UnitChoice kFourPipe{"Horizontal Basic Series", "QNT", "8", "4-Pipe", "3-Row Cooling & 1-Row Heating",
                               "Right"};
const QString kSaveTitle = QStringLiteral("Error in Saving to Database");

class SaveTest : public FanCoilTest {
public:
    using FanCoilTest::job;
    // A new 4-pipe design with its tag, rated at the standard conditions.
    void ratedDesign(const QString& tag) {
        newDesign();
        choose(kFourPipe);
        type("TxtUnitTag", tag);
        toTab(DesignForm::kPerformanceTab);
    }
    QPushButton* button(const char* name) const { return window->findChild<QPushButton*>(QLatin1String(name)); }
    std::vector<DesignValues> stored() { return ctx.store().readDesigns(ProjectTable::FileData); }
    void closeWindow() {
        ctx.designWindows().close(Family::FanCoil);
        settle();
    }
    // Three designs added one after another, FC-1 to FC-3; the window closed.
    void threeDesigns() {
        ratedDesign("FC-1");
        press("CmdSaveasNew");
        for (const char* tag : {"FC-2", "FC-3"}) {
            type("TxtUnitTag", tag);
            press("CmdSaveasNew");
        }
        fireRefresh();
        closeWindow();
    }
};

TEST_F(SaveTest, SaveAsNewAddsTheLastRowWhichTheListMakesCurrent) {
    const qint64 earlier = addDesign("EARLIER");
    main->Refresh_DataGrid();
    ratedDesign("FC-1");
    EXPECT_TRUE(button("CmdSave")->isHidden());
    ASSERT_FALSE(shown("TxtCTL").isEmpty());

    press("CmdSaveasNew");
    const qint64 first = window->designKey();
    ASSERT_GT(first, earlier);
    ASSERT_EQ(stored().size(), 2u);
    EXPECT_EQ(stored()[1][fd::Tag], "FC-1");
    EXPECT_EQ(stored()[1][fd::Model], shown("TxtModel").toStdString());
    EXPECT_FALSE(stored()[1][fd::CTL].empty());
    EXPECT_FALSE(button("CmdSave")->isHidden());
    EXPECT_TRUE(ctx.state().ProjectUnsaved);
    EXPECT_FALSE(job()->FmProduct()->isEnabled());
    EXPECT_FALSE(job()->CmbSIUnit()->isEnabled());
    // The list shows it at once, current; the deferred refresh keeps it.
    EXPECT_EQ(main->RefreshTimer()->interval(), 1500);
    EXPECT_EQ(job()->currentDesignKey(), first);
    fireRefresh();
    EXPECT_EQ(job()->currentDesignKey(), first);
    EXPECT_FALSE(window->BSaveAsNew);

    // Twice gives two rows; Save then changes the one added last.
    type("TxtUnitTag", "FC-2");
    press("CmdSaveasNew");
    const qint64 second = window->designKey();
    EXPECT_NE(second, first);
    fireRefresh();
    EXPECT_EQ(job()->currentDesignKey(), second);
    type("TxtUnitTag", "FC-2b");
    press("CmdSave");
    fireRefresh();
    ASSERT_EQ(stored().size(), 3u);
    EXPECT_EQ(stored()[1][fd::Tag], "FC-1");
    EXPECT_EQ(stored()[2][fd::Tag], "FC-2b");

    // The project now holds unsaved designs: closing the job asks first.
    closeWindow();
    auto* jobSub = qobject_cast<QMdiSubWindow*>(job()->parentWidget());
    ASSERT_TRUE(jobSub);
    messages.expect("Alert", "Please Save Project.Click OK to Proceed and Lose Data", platform::Answer::Cancel);
    EXPECT_FALSE(jobSub->close());
    EXPECT_TRUE(ctx.jobWindow());
}

TEST_F(SaveTest, SaveChangesTheDesignTheWindowHoldsInPlace) {
    threeDesigns();
    const std::vector<DesignValues> before = stored();
    ASSERT_EQ(before.size(), 3u);

    // Design 2 of 3, saved twice with a refresh of the list in between.
    // Reopened, it shows its stored rating of the inputs it shows: it may
    // be saved as it is.
    job()->setCurrentDesignRow(1);
    job()->DGFileData_DblClick();
    ASSERT_TRUE(window);
    const qint64 key = window->designKey();
    EXPECT_EQ(std::to_string(key), before[1][fd::ID]);
    EXPECT_TRUE(button("CmdSave")->isEnabled());
    type("TxtUnitTag", "FC-2a");
    toTab(DesignForm::kPerformanceTab);
    press("CmdSave");
    EXPECT_EQ(stored()[1][fd::Tag], "FC-2a");  // the list shows it at once
    fireRefresh();
    type("TxtUnitTag", "FC-2b");
    press("CmdSave");
    fireRefresh();

    const std::vector<DesignValues> after = stored();
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after[0], before[0]);
    EXPECT_EQ(after[2], before[2]);
    DesignValues expected = before[1];
    expected[fd::Tag] = "FC-2b";
    EXPECT_EQ(after[1], expected);

    // The design is gone from the project: Save says so and adds nothing.
    ctx.store().DeleteDesignfromDB(key, ProjectTable::FileData);
    messages.expect(kSaveTitle,
                    QStringLiteral("The design to update is no longer in the project: it was deleted from the "
                                   "design list. Save As New stores it again."));
    press("CmdSave");
    EXPECT_EQ(messages.shown().back().icon, platform::Icon::Critical);
    EXPECT_EQ(stored().size(), 2u);
    // As the message says, Save As New stores it again.
    press("CmdSaveasNew");
    fireRefresh();
    ASSERT_EQ(stored().size(), 3u);
    EXPECT_EQ(stored().back()[fd::Tag], "FC-2b");
}

// After Save the design list points at the design saved, wherever it
// stood: Delete Design right after deletes that design.
TEST_F(SaveTest, DeleteDesignAfterSaveDeletesTheSavedDesign) {
    threeDesigns();

    job()->setCurrentDesignRow(1);
    job()->DGFileData_DblClick();
    ASSERT_TRUE(window);
    const qint64 key = window->designKey();
    job()->setCurrentDesignRow(0);  // the user looks at another row
    type("TxtUnitTag", "FC-2a");
    toTab(DesignForm::kPerformanceTab);
    press("CmdSave");
    EXPECT_EQ(job()->currentDesignKey(), key);
    fireRefresh();
    EXPECT_EQ(job()->currentDesignKey(), key);

    messages.expect("Delete", "Do you want to delete this unit (Unit Tag \"FC-2a\", row 2 of 3)? Click OK to Proceed .",
                    platform::Answer::Ok);
    job()->CmdDelUnit_Click();
    fireRefresh();
    std::vector<std::string> tags;
    for (const DesignValues& d : stored()) tags.push_back(d[fd::Tag]);
    EXPECT_EQ(tags, (std::vector<std::string>{"FC-1", "FC-3"}));
}

TEST_F(SaveTest, AFailingStoreIsSaidAndNothingIsLockedOrRefreshed) {
    ratedDesign("FC-1");
    QSqlQuery refuse(ctx.store().database());
    ASSERT_TRUE(refuse.exec(QStringLiteral("create temp trigger refuse before insert on FileData "
                                           "begin select raise(abort, 'database or disk is full'); end")));
    EXPECT_FALSE(main->RefreshTimer()->isActive());

    messages.expect(kSaveTitle);
    press("CmdSaveasNew");
    const vanto::testing::ShownMessage& said = messages.shown().back();
    EXPECT_TRUE(said.text.contains(QLatin1String("database or disk is full"))) << said.text.toStdString();
    EXPECT_EQ(said.icon, platform::Icon::Critical);
    EXPECT_TRUE(stored().empty());
    EXPECT_EQ(window->designKey(), 0);
    EXPECT_TRUE(button("CmdSave")->isHidden());
    EXPECT_TRUE(ctx.state().ProjectUnsaved);  // marked before the store was asked
    EXPECT_TRUE(job()->FmProduct()->isEnabled());
    EXPECT_TRUE(job()->CmbSIUnit()->isEnabled());
    EXPECT_FALSE(main->RefreshTimer()->isActive());
}

// ---- the project standard values ---------------------------------------------------

// What the next New Design shows of the first design's media and altitude.
struct StandardCase {
    const char* name;
    // Leaves its window open on a rated design to Save As New, or closed
    // when opening a stored design fixed the values.
    std::function<void(SaveTest&)> firstDesign;
    const char* coolingOption;
    const char* coolingFluid;
    const char* coolingPercent;
    const char* refrigerant;
    const char* heatingOption;
    const char* heatingFluid;
    const char* heatingPercent;
    const char* altitude;
    friend std::ostream& operator<<(std::ostream& os, const StandardCase& c) { return os << c.name; }
};

class StandardValues : public SaveTest, public ::testing::WithParamInterface<StandardCase> {};

TEST_P(StandardValues, OfTheFirstDesignAreAppliedAndLockedInTheNextWindow) {
    const StandardCase& c = GetParam();
    c.firstDesign(*this);
    if (window) {
        press("CmdSaveasNew");
        fireRefresh();
        // The window that fixed them locks them at once.
        EXPECT_FALSE(control("FrmSysCooling")->isEnabled());
        EXPECT_TRUE(box("TxtAlt")->isReadOnly());
        closeWindow();
    }

    newDesign();
    EXPECT_TRUE(checked(c.coolingOption)) << c.coolingOption;
    if (*c.coolingFluid) {
        EXPECT_EQ(shown("CmbCFluid"), c.coolingFluid);
        EXPECT_EQ(shown("TxtCFPerc"), c.coolingPercent);
    }
    if (*c.refrigerant) {
        EXPECT_EQ(shown("CmbRefTyp"), c.refrigerant);
    }
    EXPECT_TRUE(checked(c.heatingOption)) << c.heatingOption;
    if (*c.heatingFluid) {
        EXPECT_EQ(shown("CmbHFluid"), c.heatingFluid);
        EXPECT_EQ(shown("TxtHFPerc"), c.heatingPercent);
    }
    EXPECT_EQ(shown("TxtAlt"), c.altitude);
    EXPECT_TRUE(box("TxtAlt")->isReadOnly());
    EXPECT_FALSE(control("FrmSysCooling")->isEnabled());
    EXPECT_FALSE(control("FrmSysHeating")->isEnabled());

    // They hold over the choice of a unit too.
    choose(kFourPipe);
    EXPECT_TRUE(checked(c.heatingOption)) << c.heatingOption;
    EXPECT_EQ(shown("TxtAlt"), c.altitude);
}

INSTANTIATE_TEST_SUITE_P(
    FirstDesigns, StandardValues,
    ::testing::Values(
        StandardCase{"GlycolHeatingAtAltitude",
                     [](SaveTest& t) {
                         t.ratedDesign("FC-1");
                         t.toTab(DesignForm::kModelTab);
                         t.choose("CmbHFluid", "Propylene Glycol");
                         t.type("TxtHFPerc", "30");
                         t.toTab(DesignForm::kPerformanceTab);
                         t.type("TxtAlt", "1000");
                         t.press("CmdRefresh");
                     },
                     "OptSysCool_0", "Water", "0", "", "OptSysHeat_0", "Propylene Glycol", "30", "1000"},
        // Concentrations round to whole numbers, halves to the even one.
        StandardCase{"HalfPercentsToEven",
                     [](SaveTest& t) {
                         t.newDesign();
                         t.choose(kFourPipe);
                         t.choose("CmbCFluid", "Ethylene Glycol");
                         t.type("TxtCFPerc", "30.5");
                         t.choose("CmbHFluid", "Propylene Glycol");
                         t.type("TxtHFPerc", "31.5");
                         t.toTab(DesignForm::kPerformanceTab);
                     },
                     "OptSysCool_0", "Ethylene Glycol", "30", "", "OptSysHeat_0", "Propylene Glycol", "32", "0"},
        StandardCase{"RefrigerantAndElectricHeat",
                     [](SaveTest& t) {
                         t.newDesign();
                         t.choose(kTwoPipe);
                         t.click("OptSysCool_1");
                         t.choose("CmbRefTyp", "R-410A");
                         t.click("OptSysHeat_2");
                         t.chooseElectricHeat();
                         t.toTab(DesignForm::kPerformanceTab);
                     },
                     "OptSysCool_1", "", "", "R-410A", "OptSysHeat_2", "", "", "0"},
        // Steam comes only from a stored design; opening it fixes the values.
        StandardCase{"SteamBecomesElectric",
                     [](SaveTest& t) {
                         t.storeDesign(vanto::testing::designWith(
                             {{fd::Tag, "FC-S"}, {fd::Model, "QNT08-B-1-D"}, {fd::System1, "CW"},
                              {fd::CFluid, "WTR"}, {fd::System2, "STM"}, {fd::Alt, "250"}, {fd::MVolt, "115"},
                              {fd::CRow, "3"}, {fd::HRow, "1"},
                              {fd::SPD, "High"}, {fd::ESP, "0"}, {fd::Filter, "STD"}, {fd::QTY, "1"}}));
                         t.job()->DGFileData_DblClick();
                         ASSERT_TRUE(t.window);
                         t.closeWindow();
                     },
                     "OptSysCool_0", "Water", "0", "", "OptSysHeat_2", "", "", "250"}),
    [](const auto& info) { return std::string(info.param.name); });

// A refrigerant design keeps the liquid temperature it was rated with, so
// that it rates the same again, in its window or in a batch run.
TEST_F(SaveTest, ARefrigerantDesignKeepsItsLiquidTemperature) {
    newDesign();
    choose(kTwoPipe);
    type("TxtUnitTag", "DX-1");
    click("OptSysCool_1");
    choose("CmbRefTyp", "R-410A");
    click("OptSysHeat_2");
    chooseElectricHeat();
    toTab(DesignForm::kPerformanceTab);
    const QString total = shown("TxtCTL");
    press("CmdSaveasNew");
    ASSERT_EQ(stored().size(), 1u);
    EXPECT_EQ(stored()[0][fd::CWE], "100");

    type("TxtCDBE", "79");
    type("TxtCDBE", "80");
    press("CmdRefresh");
    EXPECT_EQ(shown("TxtCTL"), total);
}

} // namespace
} // namespace vanto::fancoil
