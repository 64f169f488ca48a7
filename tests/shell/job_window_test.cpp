// The job window: its controls, the design lists, Delete Design, the family
// and unit switches and its close request.
#include "shell_fixture.h"

#include "shell/design_list_model.h"
#include "shell/window_helpers.h"
#include "support/screenshots.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <ostream>

namespace vanto::shell {
namespace {

using platform::Answer;
using platform::Icon;

QStringList shownColumns(const QTableView* list) {
    QStringList names;
    for (int c = 0; c < list->model()->columnCount(); ++c)
        if (!list->isColumnHidden(c)) names << list->model()->headerData(c, Qt::Horizontal).toString();
    return names;
}

QStringList allColumnsButId(ProjectTable table) {
    QStringList names;
    const auto columns = columnsOf(table);
    for (std::size_t c = 1; c < columns.size(); ++c)
        names << QString::fromLatin1(columns[c].name.data(), columns[c].name.size());
    return names;
}

// The window is its table: every control the job window is known by is in
// it with its caption, and the window holds it, built, with that caption.
TEST_F(ShellTest, EveryControlCarriesItsNameAndCaption) {
    FrmJob* w = newProject();
    const struct {
        const char* name;
        const char* caption;
    } expected[] = {
        {"TxtJobName", ""}, {"TxtJobDate", ""}, {"txtREp", ""}, {"Txtlocation", ""}, {"TxtQuote", ""},
        {"TxtContractor", ""}, {"TxtEngr", ""}, {"CmbSIUnit", ""},
        {"lblJobName", "Job Name"}, {"lblJobDate", "Job Date"}, {"lblRepOffice", "Rep. Office"},
        {"lblLocation", "Location"}, {"lblQuoteNumber", "Quote Number"}, {"lblContractor", "Contractor"},
        {"lblEngineer", "Engineer"}, {"lblUnits", "Units"},
        {"FmProduct", "Product Family"}, {"optFamily_0", "Fan Coil"}, {"optFamily_1", "Terminal"},
        {"optFamily_2", "Air Handler - Belt Driven"}, {"FraNotes", "Notes"}, {"txtNotes", ""},
        {"CmdClear", "Clear Project"}, {"CmdDesign", "New Design"}, {"CmdDelUnit", "Delete Design"},
        {"CmdPrtSummary", "View Summary Report"}, {"lblProjectData", "Project Data"},
        {"DGFileData", ""}, {"DGFileDataMA", ""},
    };
    const FormSpec form = jobWindowForm();
    EXPECT_EQ(QString::fromLatin1(form.caption), "Job Information");
    for (const auto& e : expected) {
        const auto spec = std::find_if(form.controls.begin(), form.controls.end(),
                                       [&](const ControlSpec& c) { return std::string_view(c.name) == e.name; });
        ASSERT_NE(spec, form.controls.end()) << e.name;
        EXPECT_STREQ(spec->caption, e.caption) << e.name;
        QWidget* control = w->findChild<QWidget*>(QLatin1String(e.name));
        ASSERT_TRUE(control) << e.name;
        QString shown;
        if (auto* b = qobject_cast<QAbstractButton*>(control)) shown = b->text();
        if (auto* g = qobject_cast<QGroupBox*>(control)) shown = g->title();
        if (auto* l = qobject_cast<QLabel*>(control)) shown = l->text();
        EXPECT_EQ(shown, QLatin1String(e.caption)) << e.name;
    }
    // The job fields sit in two columns on the dark-blue job frame.
    EXPECT_EQ(w->TxtJobName()->parentWidget()->objectName(), "FraJob");
    EXPECT_EQ(w->TxtJobName()->x(), w->TxtQuote()->x());
    EXPECT_EQ(w->TxtJobDate()->x(), w->TxtContractor()->x());
    EXPECT_EQ(w->findChild<QButtonGroup*>("optFamily")->buttons().size(), 3);
    EXPECT_TRUE(w->findChild<QObject*>("AdodcFileData"));
    EXPECT_TRUE(w->findChild<QObject*>("AdodcFileDataMA"));
    // Main window: menus by name, with their captions.
    EXPECT_EQ(main->MnuProject()->title(), "&Project");
    EXPECT_EQ(main->mnutools()->title(), "&Tools");
    QStringList items;
    for (QAction* a : main->MnuProject()->actions()) items << (a->isSeparator() ? "-" : a->objectName() + "=" + a->text());
    EXPECT_EQ(items, QStringList({"mnuNewProject=&New Project", "mnuOpenProject=&Open Project", "-",
                                  "MnuProjectSAve=&Save Project", "mnuProjectSaveAs=Save Project &as", "-",
                                  "mnuFileExit=E&xit"}));
    EXPECT_EQ(main->mnuToolsBxOver()->text(), "Batch Override");
    EXPECT_EQ(main->windowTitle(), "Vanto Selection 1.0");
}

TEST_F(ShellTest, ListsShowTheNumbersAsTheWindowAndTheFamilysColumnsAfterEveryRefresh) {
    FrmJob* w = newProject();
    fireRefresh();
    addDesign("FC-1", "26.666666667");
    addDesign("FC-2", "");
    main->Refresh_DataGrid();
    const QAbstractItemModel* m = w->DGFileData()->model();
    ASSERT_EQ(m->rowCount(), 2);
    // As the fan-coil window shows them; the row keeps the stored value.
    EXPECT_EQ(m->data(m->index(0, fd::CFM)).toString(), "27");
    EXPECT_EQ(m->data(m->index(0, fd::CFM), Qt::EditRole).toString(), "26.66667");
    EXPECT_EQ(w->currentDesignValues()[fd::CFM], "26.66667");
    EXPECT_EQ(m->data(m->index(1, fd::CFM)).toString(), "");
    EXPECT_EQ(m->data(m->index(0, fd::CDBE)).toString(), "80.0");
    EXPECT_EQ(shownColumns(w->DGFileData()), allColumnsButId(ProjectTable::FileData));
    EXPECT_EQ(w->DGFileData()->columnWidth(1), twips(1500));
    EXPECT_EQ(w->DGFileData()->currentIndex().row(), 0);

    const QStringList terminal{"Tag", "Model", "HDBE", "HWE", "HDBL", "HGPM", "HDT", "HPD",
                               "EKW", "EVolt", "Alt", "HSL", "HDPAJ", "C_G_D", "H_G_D"};
    w->optFamily(1)->click();
    addDesign("T-1");
    EXPECT_EQ(shownColumns(w->DGFileData()), terminal);
    main->Refresh_DataGrid();
    EXPECT_EQ(shownColumns(w->DGFileData()), terminal);
    w->lockFamilyAndUnits(true);
    main->startDeferredRefresh();
    fireRefresh();
    EXPECT_EQ(shownColumns(w->DGFileData()), terminal);

    w->Form_Reset();
    w->optFamily(2)->click();
    addAirHandler("AHU-1");
    main->Refresh_DataGrid();
    EXPECT_TRUE(w->DGFileDataMA()->isVisible());
    EXPECT_EQ(shownColumns(w->DGFileDataMA()), allColumnsButId(ProjectTable::MAFieldData));
    const QAbstractItemModel* ma = w->DGFileDataMA()->model();
    EXPECT_EQ(ma->data(ma->index(0, 23)).toString(), "False");  // FaceBypass

    w->optFamily(0)->click();
    addDesign("FC-3");
    main->Refresh_DataGrid();
    EXPECT_EQ(shownColumns(w->DGFileData()), allColumnsButId(ProjectTable::FileData));
}

TEST_F(ShellTest, DeleteDesignNamesTheUnitThenTheListFollowsAtOnce) {
    FrmJob* w = newProject();
    fireRefresh();
    w->CmdDelUnit_Click();  // an empty list: no question
    EXPECT_TRUE(messages.shown().empty());

    const qint64 first = addDesign("FC-1");
    addDesign("FC-2");
    main->Refresh_DataGrid();
    w->DGFileData()->selectRow(1);

    messages.answer(Answer::Cancel);
    w->CmdDelUnit_Click();
    EXPECT_EQ(shownTitles(), QStringList{"Delete: Do you want to delete this unit (Unit Tag \"FC-2\", row 2 of 2)? "
                                         "Click OK to Proceed ."});
    EXPECT_EQ(rows(ProjectTable::FileData), 2);
    EXPECT_FALSE(main->RefreshTimer()->isActive());

    w->CmdDelUnit_Click();  // the current row, FC-2
    EXPECT_EQ(rows(ProjectTable::FileData), 1);
    ASSERT_EQ(w->DGFileData()->model()->rowCount(), 1);  // at once
    EXPECT_EQ(w->currentDesignKey(ProjectTable::FileData), first);
    // The deferred refresh still follows, and leaves the list as it is.
    EXPECT_EQ(main->cursor().shape(), Qt::WaitCursor);
    EXPECT_EQ(main->RefreshTimer()->interval(), 1500);
    fireRefresh();
    ASSERT_EQ(w->DGFileData()->model()->rowCount(), 1);
    EXPECT_EQ(w->currentDesignKey(ProjectTable::FileData), first);
    EXPECT_NE(main->cursor().shape(), Qt::WaitCursor);
    EXPECT_TRUE(ctx.state().ProjectUnsaved);  // the work file still holds FC-2

    // A design without a tag is named by its row alone.
    addDesign(QString());
    main->Refresh_DataGrid();
    w->DGFileData()->selectRow(1);
    messages.clear();
    messages.answer(Answer::Cancel);
    w->CmdDelUnit_Click();
    EXPECT_EQ(shownTitles(),
              QStringList{"Delete: Do you want to delete this unit (no Unit Tag, row 2 of 2)? Click OK to Proceed ."});
}

// A refresh leaves the list on the design it pointed at, for the rows it
// still holds; the design gone, the row that took its place (the one before
// when it was the last) becomes current.
TEST_F(ShellTest, ARefreshKeepsTheCurrentDesign) {
    FrmJob* w = newProject();
    fireRefresh();
    addDesign("FC-1");
    const qint64 second = addDesign("FC-2");
    const qint64 third = addDesign("FC-3");
    const qint64 air = addAirHandler("AHU-1");
    const qint64 air2 = addAirHandler("AHU-2");
    main->Refresh_DataGrid();
    w->DGFileData()->selectRow(1);
    w->DGFileDataMA()->selectRow(1);
    main->Refresh_DataGrid();
    EXPECT_EQ(w->currentDesignKey(ProjectTable::FileData), second);
    EXPECT_EQ(w->currentDesignKey(ProjectTable::MAFieldData), air2);

    w->setCurrentDesignKey(ProjectTable::FileData, third);
    EXPECT_EQ(w->currentDesignKey(ProjectTable::FileData), third);
    ctx.store().DeleteDesignfromDB(third, ProjectTable::FileData);
    ctx.store().DeleteDesignfromDB(air2, ProjectTable::MAFieldData);
    main->Refresh_DataGrid();
    EXPECT_EQ(w->currentDesignKey(ProjectTable::FileData), second);
    EXPECT_EQ(w->currentDesignKey(ProjectTable::MAFieldData), air);
}

TEST_F(ShellTest, DeletingTheLastDesignResetsTheProjectAndReleasesTheLocks) {
    FrmJob* w = newProject();
    fireRefresh();
    w->TxtJobName()->setText("Tower");
    addDesign("FC-1");
    addDesign("FC-2");
    main->Refresh_DataGrid();
    dialogs.answer(projectsPath("p"));
    main->MnuProjectSAve_Click();
    w->selectUnits(1);
    w->lockFamilyAndUnits(true);
    ctx.state().StdValuesSet = true;
    ctx.state().StdAltitude = 1500.0f;
    ASSERT_TRUE(main->mnuProjectSaveAs()->isEnabled());

    // One design left: still locked.
    w->CmdDelUnit_Click();
    fireRefresh();
    EXPECT_EQ(w->CmbSIUnit()->currentText(), "Metric");
    EXPECT_FALSE(w->FmProduct()->isEnabled());
    EXPECT_FALSE(w->CmbSIUnit()->isEnabled());
    EXPECT_TRUE(ctx.state().StdValuesSet);

    w->CmdDelUnit_Click();  // at once
    EXPECT_EQ(w->windowTitle(), "Job Information:");
    EXPECT_TRUE(main->Filename().isEmpty());
    EXPECT_EQ(w->CmbSIUnit()->currentText(), "English");
    EXPECT_FALSE(main->MnuProjectSAve()->isEnabled());
    EXPECT_FALSE(main->mnuProjectSaveAs()->isEnabled());
    EXPECT_FALSE(main->mnuToolsBxOver()->isEnabled());
    EXPECT_FALSE(w->CmdPrtSummary()->isEnabled());
    EXPECT_TRUE(w->CmdDesign()->isEnabled());
    // No design holds the family and units any more: the Metric job gets
    // Metric back, and keeps its fields.
    EXPECT_TRUE(w->FmProduct()->isEnabled());
    EXPECT_TRUE(w->CmbSIUnit()->isEnabled());
    // The project's media and altitude went with its last design.
    EXPECT_FALSE(ctx.state().StdValuesSet);
    EXPECT_EQ(ctx.state().StdAltitude, 0.0f);
    // The user's choice right after stays: the deferred refresh finds the
    // list as empty as it was and changes nothing.
    w->selectUnits(1);
    fireRefresh();
    EXPECT_EQ(w->CmbSIUnit()->currentText(), "Metric");
    EXPECT_EQ(w->TxtJobName()->text(), "Tower");

    // Likewise after Clear Project.
    addDesign("FC-3");
    main->Refresh_DataGrid();
    w->CmdClear_Click();
    EXPECT_EQ(w->CmbSIUnit()->currentText(), "English");
    w->selectUnits(1);
    fireRefresh();
    EXPECT_EQ(w->CmbSIUnit()->currentText(), "Metric");
}

TEST_F(ShellTest, ClearProjectAsksBeforeUnsavedDesignsAreLost) {
    registerFakeWindows();
    FrmJob* w = newProject();
    fireRefresh();
    w->TxtJobName()->setText("Tower");
    w->CmdDesign_Click();
    addDesign("FC-1");
    ctx.designSaved(*created[0], true);  // Save As New: listed at once
    ASSERT_TRUE(w->isGridHasData());

    // Cancel keeps everything.
    messages.answer(Answer::Cancel);
    w->CmdClear_Click();
    EXPECT_EQ(shownTitles(), QStringList{"Alert: Please Save Project.Click OK to Proceed and Lose Data"});
    EXPECT_EQ(rows(ProjectTable::FileData), 1);
    EXPECT_EQ(w->TxtJobName()->text(), "Tower");
    EXPECT_TRUE(ctx.state().ProjectUnsaved);
    EXPECT_FALSE(w->FmProduct()->isEnabled());
    settle();
    EXPECT_TRUE(created[0]);
    fireRefresh();
    EXPECT_TRUE(w->isGridHasData());

    // OK clears.
    messages.clear();
    w->CmdClear_Click();
    EXPECT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(rows(ProjectTable::FileData), 0);
    EXPECT_EQ(w->TxtJobName()->text(), "");
    EXPECT_TRUE(w->FmProduct()->isEnabled());

    // Saved, the project clears without a question.
    fireRefresh();
    addDesign("FC-2");
    main->Refresh_DataGrid();
    ctx.state().ProjectUnsaved = true;
    dialogs.answer(projectsPath("p"));
    main->MnuProjectSAve_Click();
    messages.clear();
    w->CmdClear_Click();
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(rows(ProjectTable::FileData), 0);

    // New Project clears through the same step after its own question: one
    // question, not two.
    fireRefresh();
    addDesign("FC-3");
    main->Refresh_DataGrid();
    ctx.state().ProjectUnsaved = true;
    main->mnuNewProject_Click();
    EXPECT_EQ(shownTitles(), QStringList{"Alert: Please Save Project.Click OK to Proceed and Lose Data"});
    EXPECT_EQ(rows(ProjectTable::FileData), 0);
}

TEST_F(ShellTest, ProjectCommandsNeedAnOpenProject) {
    QPointer<QWidget> batch;
    ctx.reports().registerBatchWindow([&](ShellContext&) {
        batch = new QWidget;
        return batch.data();
    });
    // At start no command of a project is on.
    EXPECT_FALSE(main->MnuProjectSAve()->isEnabled());
    EXPECT_FALSE(main->mnuProjectSaveAs()->isEnabled());
    EXPECT_FALSE(main->mnuToolsBxOver()->isEnabled());

    FrmJob* w = newProject();
    fireRefresh();
    addDesign("FC-1");
    dialogs.answer(projectsPath("p"));
    main->Refresh_DataGrid();
    main->MnuProjectSAve_Click();
    ASSERT_TRUE(main->MnuProjectSAve()->isEnabled());
    ASSERT_TRUE(main->mnuProjectSaveAs()->isEnabled());
    ASSERT_TRUE(main->mnuToolsBxOver()->isEnabled());

    // The project closed, none of them is left on, and Batch Override opens
    // nothing however it is reached.
    qobject_cast<QMdiSubWindow*>(w->parentWidget())->close();
    settle();
    ASSERT_FALSE(ctx.jobWindow());
    EXPECT_FALSE(main->MnuProjectSAve()->isEnabled());
    EXPECT_FALSE(main->mnuProjectSaveAs()->isEnabled());
    EXPECT_FALSE(main->mnuToolsBxOver()->isEnabled());
    main->mnuToolsBxOver()->trigger();
    main->mnuToolsBxOver_Click();
    EXPECT_FALSE(batch);
    EXPECT_FALSE(main->batchWindow());
    // Whatever a window asks meanwhile.
    ctx.commands().setEnabled(Command::BatchOverride, true);
    EXPECT_FALSE(main->mnuToolsBxOver()->isEnabled());
    ctx.commands().setEnabled(Command::BatchOverride, false);

    // A new project starts with them off until its list has designs.
    w = newProject();
    EXPECT_FALSE(main->MnuProjectSAve()->isEnabled());
    EXPECT_FALSE(main->mnuToolsBxOver()->isEnabled());
    fireRefresh();
    addDesign("FC-1");
    main->Refresh_DataGrid();
    EXPECT_TRUE(main->mnuToolsBxOver()->isEnabled());
}

TEST_F(ShellTest, OpeningARowOfAnEmptyListIsADataGridError) {
    FrmJob* w = newProject();
    fireRefresh();
    registerFakeWindows();
    w->DGFileData_DblClick();
    EXPECT_EQ(shownTitles(), QStringList{"Error in Data Grid: Data Access Error: No Data in Grid"});
    messages.clear();
    // A double click on the empty list itself.
    QTest::mouseDClick(w->DGFileData()->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    settle();
    EXPECT_EQ(shownTitles(), QStringList{"Error in Data Grid: Data Access Error: No Data in Grid"});
    EXPECT_TRUE(created.empty());
}

TEST_F(ShellTest, FamilySwitchBeforeTheFirstSaveDiscardsTheProjectWithoutAQuestion) {
    FrmJob* w = newProject();
    fireRefresh();
    w->TxtJobName()->setText("Tower");
    ctx.store().SaveJobRecord(JobValues(kJobColumns, "x"));
    addDesign("FC-1");
    main->Refresh_DataGrid();

    w->optFamily(1)->click();
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(rows(ProjectTable::FileData), 0);
    EXPECT_EQ(rows(ProjectTable::JobData), 0);
    EXPECT_EQ(w->DGFileData()->model()->rowCount(), 0);
    EXPECT_EQ(w->TxtJobName()->text(), "Tower");
    EXPECT_FALSE(main->mnutools()->isEnabled());
    w->optFamily(2)->click();
    EXPECT_FALSE(main->mnutools()->isEnabled());
    EXPECT_TRUE(w->DGFileDataMA()->isVisible());
    w->optFamily(0)->click();
    EXPECT_TRUE(main->mnutools()->isEnabled());
    EXPECT_TRUE(w->DGFileData()->isVisible());
}

TEST_F(ShellTest, ASavedDesignLocksFamilyAndUnitsUntilClearProject) {
    registerFakeWindows();
    FrmJob* w = newProject();
    fireRefresh();
    w->CmdDesign_Click();
    ASSERT_EQ(created.size(), 1u);
    addDesign("FC-1");
    ctx.designSaved(*created[0], false);  // what the design window's Save does after storing
    EXPECT_TRUE(ctx.state().ProjectUnsaved);
    EXPECT_FALSE(w->FmProduct()->isEnabled());
    EXPECT_FALSE(w->CmbSIUnit()->isEnabled());
    EXPECT_EQ(w->DGFileData()->model()->rowCount(), 1);  // Save refreshes at once
    EXPECT_TRUE(main->RefreshTimer()->isActive());
    fireRefresh();

    w->CmdClear_Click();
    EXPECT_TRUE(w->FmProduct()->isEnabled());
    EXPECT_TRUE(w->CmbSIUnit()->isEnabled());
    EXPECT_TRUE(w->optFamily(0)->isChecked());
    EXPECT_EQ(rows(ProjectTable::FileData), 0);
    EXPECT_FALSE(ctx.state().ProjectUnsaved);
    settle();
    EXPECT_FALSE(created[0]);  // Clear Project closed the design window
    fireRefresh();
    EXPECT_EQ(w->windowTitle(), "Job Information:");
}

TEST_F(ShellTest, ClosingAsksOnlyForUnsavedDesignsThenClosesEveryProjectWindow) {
    registerFakeWindows();
    QPointer<QWidget> batch;
    ctx.reports().registerBatchWindow([&](ShellContext&) {
        batch = new QWidget;
        return batch.data();
    });
    FrmJob* w = newProject();
    fireRefresh();
    addDesign("FC-1");
    main->Refresh_DataGrid();

    // Right after Save Project: no question.
    ctx.state().ProjectUnsaved = false;
    main->mnuToolsBxOver_Click();
    w->CmdDesign_Click();
    ctx.state().ProjectUnsaved = true;

    messages.answer(Answer::Cancel);
    EXPECT_FALSE(main->close());  // Exit stops at the job window's question
    EXPECT_EQ(shownTitles(), QStringList{"Alert: Please Save Project.Click OK to Proceed and Lose Data"});
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(ctx.jobWindow(), w);
    EXPECT_TRUE(created[0] && created[0]->isVisible());

    messages.answer(Answer::Ok);
    auto* jobSub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    ASSERT_TRUE(jobSub);
    EXPECT_TRUE(jobSub->close());
    EXPECT_FALSE(ctx.jobWindow());
    EXPECT_FALSE(ctx.store().isOpen());
    EXPECT_FALSE(main->MnuProjectSAve()->isEnabled());
    EXPECT_FALSE(main->mnuProjectSaveAs()->isEnabled());
    EXPECT_FALSE(ctx.designWindows().anyLoaded());
    EXPECT_FALSE(ctx.state().StdValuesSet);
    settle();
    EXPECT_FALSE(created[0]);
    EXPECT_FALSE(batch);
    EXPECT_TRUE(main->workArea()->subWindowList().isEmpty());

    // With nothing unsaved, Exit closes without a question.
    messages.clear();
    newProject();
    fireRefresh();
    EXPECT_TRUE(main->close());
    EXPECT_TRUE(messages.shown().empty());
}

// Changes the work file does not hold yet: closing asks before they are lost.
struct Edit {
    const char* what;
    std::function<void(FrmJob*)> make;
};
std::ostream& operator<<(std::ostream& os, const Edit& e) { return os << e.what; }

class UnsavedEdit : public ShellTest, public ::testing::WithParamInterface<Edit> {};

TEST_P(UnsavedEdit, MakesClosingAsk) {
    FrmJob* w = newProject();
    fireRefresh();
    addDesign("FC-1");
    addDesign("FC-2");
    main->Refresh_DataGrid();
    w->TxtJobName()->setText("Tower");
    w->txtNotes()->setPlainText("call first");
    dialogs.answer(projectsPath("p"));
    main->MnuProjectSAve_Click();
    ASSERT_FALSE(ctx.state().ProjectUnsaved);

    GetParam().make(w);
    EXPECT_TRUE(ctx.state().ProjectUnsaved);
    messages.clear();
    messages.answer(Answer::Cancel);
    EXPECT_FALSE(main->close());
    EXPECT_EQ(shownTitles(), QStringList{"Alert: Please Save Project.Click OK to Proceed and Lose Data"});
    EXPECT_EQ(ctx.jobWindow(), w);

    // Saved, the file holds the change: closing asks nothing.
    main->MnuProjectSAve_Click();
    messages.clear();
    EXPECT_TRUE(main->close());
    EXPECT_TRUE(messages.shown().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Edits, UnsavedEdit,
    ::testing::Values(Edit{"job name typed", [](FrmJob* w) { QTest::keyClicks(w->TxtJobName(), " B"); }},
                      Edit{"job date typed",
                           [](FrmJob* w) {
                               QTest::keyClick(w->TxtJobDate(), Qt::Key_Backspace);
                               QTest::keyClicks(w->TxtJobDate(), "8");
                           }},
                      Edit{"notes typed", [](FrmJob* w) { QTest::keyClicks(w->txtNotes(), "x"); }},
                      Edit{"design deleted", [](FrmJob* w) { w->CmdDelUnit_Click(); }}));

TEST_F(ShellTest, FieldsFilledByTheProgramLeaveTheProjectSavedAndTabLeavesTheNotes) {
    const QString path = writeFile("p.vwf", {"Plant,03-01-24  10:00,,,,,,0,0,first ;13;  ;10; second",
                                             QStringLiteral(",A").leftJustified(47, ',')});
    dialogs.answer(path);
    main->mnuOpenProject_Click();
    FrmJob* w = job();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->txtNotes()->toPlainText(), "first\nsecond");
    EXPECT_FALSE(ctx.state().ProjectUnsaved);
    w->CmdClear_Click();
    EXPECT_FALSE(ctx.state().ProjectUnsaved);

    // Tab in the notes moves the focus on; no tab character is stored.
    w->txtNotes()->setPlainText("a");
    w->txtNotes()->setFocus();
    ASSERT_EQ(w->focusWidget(), w->txtNotes());
    QTest::keyClick(w->txtNotes(), Qt::Key_Tab);
    EXPECT_EQ(w->txtNotes()->toPlainText(), "a");
    EXPECT_NE(w->focusWidget(), w->txtNotes());
}

// Clear Project empties the project without a question, so neither Tab nor
// Shift+Tab out of a box the user types in may land on it: Tab and then
// Space from the notes would throw the project away.
TEST_F(ShellTest, TabFromTheTypedFieldsNeverReachesClearProject) {
    messages.setMode(vanto::testing::ScriptedMessages::Mode::Strict);
    FrmJob* w = newProject();
    fireRefresh();
    addDesign("FC-1");
    main->Refresh_DataGrid();
    const auto focusAfter = [&](QWidget* from, Qt::Key key) {
        from->setFocus();
        QTest::keyClick(from, key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        return w->focusWidget();
    };
    QList<QWidget*> typed{w->txtNotes()};
    for (const char* name : {"TxtJobName", "TxtJobDate", "txtREp", "Txtlocation", "TxtQuote", "TxtContractor",
                             "TxtEngr"})
        typed << w->controls().text(name);
    for (QWidget* field : typed) {
        EXPECT_NE(focusAfter(field, Qt::Key_Tab), w->CmdClear()) << field->objectName().toStdString();
        EXPECT_NE(focusAfter(field, Qt::Key_Backtab), w->CmdClear()) << field->objectName().toStdString();
    }

    // The notes hand on to New Design; Space there keeps the project.
    ASSERT_EQ(focusAfter(w->txtNotes(), Qt::Key_Tab), w->CmdDesign());
    QTest::keyClick(w->CmdDesign(), Qt::Key_Space);
    EXPECT_EQ(rows(ProjectTable::FileData), 1);
}

// "View Summary Report", "Delete Design" and "Save Project" have something to
// act on only while the list shows a design: after each gesture they are on
// exactly when it shows one, at once and after the refresh that follows. The project
// starts with FC-1 listed.
enum class ListGesture {
    Nothing,
    ClearProject,
    NewProject,
    DeleteTheLastDesign,
    OpenAFileWithoutDesigns,
    OpenAFileWithADesign,  // after Clear Project
    SwitchTheFamily,
    ListAnAirHandler,  // after switching to the air handlers
};

struct ListCase {
    const char* name;
    ListGesture gesture;
    bool listed;  // the list shows a design after the gesture
};

void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }

class ListCommands : public ShellTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(ListCommands, AreOnExactlyWhileTheListShowsADesign) {
    const ListCase& c = GetParam();
    FrmJob* w = newProject();
    fireRefresh();
    EXPECT_FALSE(w->CmdPrtSummary()->isEnabled());
    EXPECT_FALSE(w->CmdDelUnit()->isEnabled());
    addDesign("FC-1");
    main->Refresh_DataGrid();
    const QString jobLine = QStringLiteral("Other,03-01-24  10:00,,,,,,0,0,");
    auto design = QStringList(qsizetype(kFileDataColumns));
    design[fd::Tag] = QStringLiteral("A");
    design[fd::CFM] = QStringLiteral("400");
    switch (c.gesture) {
    case ListGesture::Nothing: break;
    case ListGesture::ClearProject: w->CmdClear_Click(); break;
    case ListGesture::NewProject: main->mnuNewProject_Click(); break;  // its question answered OK
    case ListGesture::DeleteTheLastDesign: w->CmdDelUnit_Click(); break;
    case ListGesture::OpenAFileWithoutDesigns:
        dialogs.answer(writeFile(QStringLiteral("empty.vwf"), {jobLine}));
        main->mnuOpenProject_Click();
        break;
    case ListGesture::OpenAFileWithADesign:
        w->CmdClear_Click();
        dialogs.answer(writeFile(QStringLiteral("one.vwf"), {jobLine, design.join(u',')}));
        main->mnuOpenProject_Click();
        break;
    case ListGesture::SwitchTheFamily: w->optFamily(indexOf(Family::Terminal))->click(); break;
    case ListGesture::ListAnAirHandler:
        w->optFamily(indexOf(Family::AirHandler))->click();
        addAirHandler("AHU-1");
        main->Refresh_DataGrid();
        break;
    }
    ASSERT_EQ(job(), w);
    EXPECT_EQ(w->isGridHasData(), c.listed);
    EXPECT_EQ(w->CmdPrtSummary()->isEnabled(), c.listed);
    EXPECT_EQ(w->CmdDelUnit()->isEnabled(), c.listed);
    EXPECT_EQ(main->MnuProjectSAve()->isEnabled(), c.listed);
    if (main->RefreshTimer()->isActive()) fireRefresh();
    EXPECT_EQ(w->isGridHasData(), c.listed);
    EXPECT_EQ(w->CmdPrtSummary()->isEnabled(), c.listed);
    EXPECT_EQ(w->CmdDelUnit()->isEnabled(), c.listed);
    EXPECT_EQ(main->MnuProjectSAve()->isEnabled(), c.listed);
    const std::string picture = std::string("job_window_buttons_") + c.name + ".png";
    EXPECT_TRUE(w->grab().save(vanto::testing::screenshotPath(picture.c_str())));
}

INSTANTIATE_TEST_SUITE_P(Gestures, ListCommands,
                         ::testing::Values(ListCase{"DesignListed", ListGesture::Nothing, true},
                                           ListCase{"ClearProject", ListGesture::ClearProject, false},
                                           ListCase{"NewProject", ListGesture::NewProject, false},
                                           ListCase{"DeleteTheLastDesign", ListGesture::DeleteTheLastDesign, false},
                                           ListCase{"OpenAFileWithoutDesigns", ListGesture::OpenAFileWithoutDesigns,
                                                    false},
                                           ListCase{"OpenAFileWithADesign", ListGesture::OpenAFileWithADesign, true},
                                           ListCase{"SwitchTheFamily", ListGesture::SwitchTheFamily, false},
                                           ListCase{"ListAnAirHandler", ListGesture::ListAnAirHandler, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShellTest, RestoredMainWindowMovesToTheTopLeftCorner) {
    main->showNormal();
    main->move(120, 80);
    main->resize(900, 700);
    EXPECT_EQ(main->pos(), QPoint(0, 0));
}

} // namespace
} // namespace vanto::shell
