// The registries through which the design windows, the summary reports and
// the batch override plug into the shell, driven with a fake design window.
#include "shell_fixture.h"

#include "shell/design_list_model.h"
#include "shell/report_registry.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

namespace vanto::shell {
namespace {

using platform::Answer;

int childWindows(const MDIFrmAppVanto& main) { return int(main.workArea()->subWindowList().size()); }

TEST_F(ShellTest, NewDesignWithoutARegisteredWindowDoesNothingVisible) {
    FrmJob* w = newProject();
    fireRefresh();
    w->CmdDesign_Click();
    EXPECT_EQ(childWindows(*main), 1);
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_TRUE(w->CmdDesign()->isEnabled());
    EXPECT_TRUE(ctx.state().NewDesign);
    EXPECT_FALSE(ctx.state().EditDesign);
}

TEST_F(ShellTest, NewDesignShowsAFreshWindowOfTheFamily) {
    registerFakeWindows();
    FrmJob* w = newProject();
    fireRefresh();
    ctx.state().EditDesign = true;

    w->CmdDesign_Click();
    ASSERT_EQ(created.size(), 1u);
    FakeDesignWindow* first = created[0];
    EXPECT_EQ(first->family(), Family::FanCoil);
    EXPECT_EQ(childWindows(*main), 2);
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(w->CmdDesign()->isEnabled());
    EXPECT_TRUE(ctx.state().NewDesign);
    EXPECT_FALSE(ctx.state().EditDesign);
    EXPECT_EQ(first->standardValuesApplied, 1);

    // New Design again: the window is discarded and created afresh.
    w->CmdDesign_Click();
    settle();
    EXPECT_FALSE(created[0]);
    ASSERT_EQ(created.size(), 2u);
    EXPECT_TRUE(created[1]->isVisible());

    // The user closes it: New Design is offered again.
    qobject_cast<QMdiSubWindow*>(created[1]->parentWidget())->close();
    settle();
    EXPECT_TRUE(w->CmdDesign()->isEnabled());

    // A terminal window gets no standard values.
    w->optFamily(1)->click();
    w->CmdDesign_Click();
    ASSERT_EQ(created.size(), 3u);
    EXPECT_EQ(created[2]->family(), Family::Terminal);
    EXPECT_EQ(created[2]->standardValuesApplied, 0);

    // The family switch closes it.
    w->optFamily(2)->click();
    settle();
    EXPECT_FALSE(created[2]);
    EXPECT_TRUE(w->CmdDesign()->isEnabled());
}

// One design window at a time: the refresh of an emptied list, which turns
// New Design on, leaves it off while the window is open, so New Design cannot
// discard the open window's work.
TEST_F(ShellTest, NewDesignStaysOffWhileADesignWindowIsOpen) {
    messages.setMode(vanto::testing::ScriptedMessages::Mode::Strict);
    registerFakeWindows();
    FrmJob* w = newProject();
    fireRefresh();
    addDesign("FC-1");
    main->Refresh_DataGrid();
    w->CmdDesign_Click();
    ASSERT_EQ(created.size(), 1u);
    ASSERT_FALSE(w->CmdDesign()->isEnabled());

    // The last design deleted.
    messages.expect("Delete", QString(), Answer::Ok);
    w->CmdDelUnit_Click();
    fireRefresh();
    EXPECT_EQ(rows(ProjectTable::FileData), 0);
    EXPECT_FALSE(w->CmdDesign()->isEnabled());
    main->Refresh_DataGrid();
    EXPECT_FALSE(w->CmdDesign()->isEnabled());
    ASSERT_TRUE(created[0]);

    // Closed, the window gives New Design back.
    qobject_cast<QMdiSubWindow*>(created[0]->parentWidget())->close();
    settle();
    EXPECT_TRUE(w->CmdDesign()->isEnabled());
}

TEST_F(ShellTest, OpeningAListedDesignHandsTheRowToItsWindow) {
    registerFakeWindows();
    FrmJob* w = newProject();
    fireRefresh();
    addDesign("FC-1", "26.666666667");
    const qint64 second = addDesign("FC-2", "");
    main->Refresh_DataGrid();
    w->DGFileData()->selectRow(1);

    w->DGFileData_DblClick();
    ASSERT_EQ(created.size(), 1u);
    const DesignValues& v = ctx.state().designValues;
    ASSERT_EQ(v.size(), kFileDataColumns);
    EXPECT_EQ(v[fd::ID], std::to_string(second));
    EXPECT_EQ(v[fd::Tag], "FC-2");
    EXPECT_EQ(v[fd::CFM], "");
    EXPECT_EQ(v[fd::CDBE], "80");
    EXPECT_TRUE(ctx.state().EditDesign);
    EXPECT_FALSE(ctx.state().NewDesign);
    EXPECT_EQ(created[0]->standardValuesApplied, 1);

    // The first row, by a double click on it: the open window is closed (not
    // discarded) and a new one shows that row.
    const QRect firstRow = w->DGFileData()->visualRect(w->DGFileData()->model()->index(0, fd::Tag));
    QTest::mouseDClick(w->DGFileData()->viewport(), Qt::LeftButton, {}, firstRow.center());
    settle();
    ASSERT_EQ(created.size(), 2u);
    EXPECT_FALSE(created[0]);
    EXPECT_EQ(ctx.state().designValues[fd::CFM], "26.66667");
    EXPECT_TRUE(ctx.state().EditDesign);

    // The unit switch reaches the open window only.
    w->CmbSIUnit()->setEnabled(true);
    w->selectUnits(1);
    EXPECT_EQ(created[1]->unitSwitches, 1);
}

TEST_F(ShellTest, OpeningAListedAirHandlerDesignLeavesTheRowToItsWindow) {
    registerFakeWindows();
    FrmJob* w = newProject();
    fireRefresh();
    w->optFamily(2)->click();
    const qint64 key = addAirHandler("AHU-1");
    main->Refresh_DataGrid();
    w->DGFileDataMA_DblClick();
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(created[0]->family(), Family::AirHandler);
    EXPECT_EQ(w->currentDesignKey(ProjectTable::MAFieldData), key);
    EXPECT_TRUE(ctx.state().EditDesign);
    // New Design only brings the open air-handler window to the front.
    w->CmdDesign()->setEnabled(true);
    w->CmdDesign_Click();
    EXPECT_EQ(created.size(), 1u);
}

// Save As New lists the new design at once as the current row; the deferred
// refresh after it leaves the list where the user then put it.
TEST_F(ShellTest, SaveAsNewMakesTheNewLastRowCurrentAtOnce) {
    registerFakeWindows();
    FrmJob* w = newProject();
    fireRefresh();
    addDesign("FC-1");
    addDesign("FC-2");
    main->Refresh_DataGrid();
    w->CmdDesign_Click();
    FakeDesignWindow* window = created.at(0);

    const qint64 added = addDesign("FC-3");
    ctx.designSaved(*window, true);
    EXPECT_EQ(w->DGFileData()->model()->rowCount(), 3);
    EXPECT_EQ(w->currentDesignKey(ProjectTable::FileData), added);
    EXPECT_FALSE(window->BSaveAsNew);
    fireRefresh();
    EXPECT_EQ(w->currentDesignKey(ProjectTable::FileData), added);

    // The user picks another row before the deferred refresh: it stays.
    const qint64 fourth = addDesign("FC-4");
    ctx.designSaved(*window, true);
    EXPECT_EQ(w->currentDesignKey(ProjectTable::FileData), fourth);
    w->DGFileData()->selectRow(0);
    fireRefresh();
    EXPECT_EQ(w->DGFileData()->currentIndex().row(), 0);

    // A window closed before the refresh leaves its new row current.
    addDesign("FC-5");
    ctx.designSaved(*window, true);
    ctx.designWindows().close(Family::FanCoil);
    fireRefresh();
    EXPECT_EQ(w->DGFileData()->currentIndex().row(), 4);
}

// Save points the list at the design saved, wherever the list stood, and
// the refreshes after it leave it there.
TEST_F(ShellTest, SaveMovesTheListToTheSavedDesign) {
    FrmJob* w = newProject();
    fireRefresh();
    addDesign("FC-1");
    const qint64 second = addDesign("FC-2");
    addDesign("FC-3");
    main->Refresh_DataGrid();
    FakeDesignWindow window(second);
    w->setCurrentDesignRow(2);
    ctx.designSaved(window, false);
    EXPECT_EQ(w->currentDesignKey(ProjectTable::FileData), second);
    fireRefresh();
    EXPECT_EQ(w->currentDesignKey(ProjectTable::FileData), second);
}

TEST_F(ShellTest, ViewSummaryReportSavesFirstThenShowsTheFamilysReport) {
    std::vector<SummaryKind> shown;
    ctx.reports().registerSummary(SummaryKind::FanCoilTerminal, [&](ShellContext&) { shown.push_back(SummaryKind::FanCoilTerminal); });
    ctx.reports().registerSummary(SummaryKind::AirHandler, [&](ShellContext&) { shown.push_back(SummaryKind::AirHandler); });
    FrmJob* w = newProject();
    fireRefresh();
    addDesign("FC-1");
    main->Refresh_DataGrid();

    dialogs.answer(projectsPath("p"));
    w->CmdPrtSummary_Click();
    EXPECT_EQ(shownTitles(), QStringList{"Status: Project has been saved"});
    EXPECT_EQ(shown, std::vector<SummaryKind>{SummaryKind::FanCoilTerminal});
    EXPECT_TRUE(QFile::exists(projectsPath("p.vwf")));
    EXPECT_TRUE(w->DGFileData()->isEnabled());

    // A failing save shows its text and no report.
    w->TxtJobDate()->setText("soon");
    messages.clear();
    w->CmdPrtSummary_Click();
    EXPECT_EQ(shownTitles(),
              QStringList{"Error in Viewing Data: Invalid date format. Please enter a valid date for job date"});
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_TRUE(w->DGFileData()->isEnabled());

    // Air handlers have their own summary.
    w->Form_Reset();
    w->optFamily(2)->click();
    addAirHandler("AHU-1");
    main->Refresh_DataGrid();
    dialogs.answer(projectsPath("ahu"));
    w->CmdPrtSummary_Click();
    EXPECT_EQ(shown.back(), SummaryKind::AirHandler);
}

TEST_F(ShellTest, BatchOverrideShowsItsWindowAndTheListFollowsWhenItCloses) {
    FrmJob* w = newProject();
    fireRefresh();
    main->mnuToolsBxOver_Click();  // nothing registered
    EXPECT_EQ(childWindows(*main), 1);

    QPointer<QWidget> batch;
    ctx.reports().registerBatchWindow([&](ShellContext&) {
        batch = new QWidget;
        batch->setObjectName("frmBatch");
        return batch.data();
    });
    main->mnuToolsBxOver_Click();
    ASSERT_TRUE(batch);
    EXPECT_EQ(main->batchWindow(), batch);
    main->mnuToolsBxOver_Click();  // one at a time
    EXPECT_EQ(childWindows(*main), 2);

    addDesign("FC-1");  // as the batch run would change the table
    qobject_cast<QMdiSubWindow*>(batch->parentWidget())->close();
    settle();
    EXPECT_FALSE(batch);
    EXPECT_EQ(w->DGFileData()->model()->rowCount(), 1);
}

} // namespace
} // namespace vanto::shell
