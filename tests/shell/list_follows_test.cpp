// A list command acts on the design the list shows when the command is
// given. Delete Design names that design and deletes it, whatever moves the
// list while its question is open; after Delete Design and Clear Project the
// list and every command that follows it change at once, and the deferred
// refresh a moment later moves nothing. A delete keeps the user's place in
// the list.
#include "shell_fixture.h"

#include "shell/design_list_model.h"
#include "shell/text_convert.h"

#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QScrollBar>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <functional>

namespace vanto::shell {
namespace {

using platform::Answer;

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList tagsOf(const std::vector<DesignValues>& rows) {
    QStringList tags;
    for (const DesignValues& row : rows) tags << qs(row.at(fd::Tag));
    return tags;
}

QStringList listedTags(const FrmJob* w) {
    QStringList tags;
    const DesignListModel* model = w->AdodcFileData();
    for (int row = 0; row < model->rowCount(); ++row) tags << qs(model->rowValues(row).at(fd::Tag));
    return tags;
}

QString currentTag(const FrmJob* w) { return qs(w->currentDesignValues(ProjectTable::FileData).at(fd::Tag)); }

QString deleteQuestion(const char* tag, int row, int rows) {
    return QStringLiteral("Delete: Do you want to delete this unit (Unit Tag \"%1\", row %2 of %3)? Click OK to "
                          "Proceed .")
        .arg(QLatin1String(tag))
        .arg(row)
        .arg(rows);
}

// While it lives, every box runs the action while it is open (as a timer's
// tick runs under a modal box), is recorded and answered OK.
class WhileAsked {
public:
    WhileAsked(testing::ScriptedMessages& messages, std::function<void()> action) : messages_(messages) {
        platform::setMessageHandler([this, action](QWidget*, const QString& title, const QString& text,
                                                   platform::Icon, platform::Buttons) {
            shown << title + QStringLiteral(": ") + text;
            action();
            return Answer::Ok;
        });
    }
    ~WhileAsked() { messages_.install(); }
    QStringList shown;

private:
    testing::ScriptedMessages& messages_;
};

// When the second Delete Design comes after the first.
enum class Second { AtOnce, AfterTheRefresh, RefreshWhileAsked, ListMovedWhileAsked };

class DeleteThenDelete : public ShellTest, public ::testing::WithParamInterface<Second> {};

TEST_P(DeleteThenDelete, EachDeletesTheDesignItNames) {
    FrmJob* w = newProject();
    fireRefresh();
    for (const char* tag : {"FC-1", "FC-2", "FC-3"}) addDesign(QLatin1String(tag));
    main->Refresh_DataGrid();
    w->DGFileData()->selectRow(1);

    w->CmdDelUnit_Click();
    EXPECT_EQ(shownTitles(), QStringList{deleteQuestion("FC-2", 2, 3)});
    // The list follows at once; the design that took FC-2's row is current.
    EXPECT_EQ(listedTags(w), (QStringList{"FC-1", "FC-3"}));
    EXPECT_EQ(currentTag(w), "FC-3");
    EXPECT_TRUE(main->RefreshTimer()->isActive());

    messages.clear();
    QStringList asked;
    switch (GetParam()) {
    case Second::AtOnce: w->CmdDelUnit_Click(); break;
    case Second::AfterTheRefresh:
        fireRefresh();
        EXPECT_EQ(currentTag(w), "FC-3");  // the tick moved nothing
        w->CmdDelUnit_Click();
        break;
    case Second::RefreshWhileAsked: {
        WhileAsked whileAsked(messages, [&] { fireRefresh(); });
        w->CmdDelUnit_Click();
        asked = whileAsked.shown;
        break;
    }
    case Second::ListMovedWhileAsked: {
        WhileAsked whileAsked(messages, [&] { w->setCurrentDesignRow(0); });
        w->CmdDelUnit_Click();
        asked = whileAsked.shown;
        break;
    }
    }
    if (asked.isEmpty()) asked = shownTitles();
    EXPECT_EQ(asked, QStringList{deleteQuestion("FC-3", 2, 2)});
    EXPECT_EQ(tagsOf(ctx.store().readDesigns(ProjectTable::FileData)), QStringList{"FC-1"});
    EXPECT_EQ(listedTags(w), QStringList{"FC-1"});
    EXPECT_EQ(currentTag(w), "FC-1");
    if (main->RefreshTimer()->isActive()) fireRefresh();
    EXPECT_EQ(currentTag(w), "FC-1");
}

INSTANTIATE_TEST_SUITE_P(Gestures, DeleteThenDelete,
                         ::testing::Values(Second::AtOnce, Second::AfterTheRefresh, Second::RefreshWhileAsked,
                                           Second::ListMovedWhileAsked),
                         [](const auto& info) {
                             switch (info.param) {
                             case Second::AtOnce: return "AtOnce";
                             case Second::AfterTheRefresh: return "AfterTheRefresh";
                             case Second::RefreshWhileAsked: return "RefreshWhileAsked";
                             case Second::ListMovedWhileAsked: return "ListMovedWhileAsked";
                             }
                             return "";
                         });

// The gesture's command given at once, or after the deferred refresh.
class AtOnceOrAfterTheRefresh : public ShellTest, public ::testing::WithParamInterface<bool> {
protected:
    bool afterTheRefresh() const { return GetParam(); }
    // One design, FC-1, saved as p.vwf; a summary registered that counts its
    // showings.
    FrmJob* savedProject() {
        ctx.reports().registerSummary(SummaryKind::FanCoilTerminal, [this](ShellContext&) { ++summaries; });
        FrmJob* w = newProject();
        fireRefresh();
        addDesign("FC-1");
        main->Refresh_DataGrid();
        dialogs.answer(projectsPath("p"));
        main->MnuProjectSAve_Click();
        saved = fileBytes(projectsPath("p.vwf"));
        EXPECT_EQ(saved.count("\r\n"), 2);
        messages.clear();
        return w;
    }
    int summaries = 0;
    QByteArray saved;
};

// Deleting the last design leaves nothing to report: "View Summary Report" is
// off at once, and reached all the same it neither saves nor shows anything;
// the work file keeps the design.
using DeleteTheLastThenViewSummaryReport = AtOnceOrAfterTheRefresh;

TEST_P(DeleteTheLastThenViewSummaryReport, SavesAndShowsNothing) {
    FrmJob* w = savedProject();
    w->CmdDelUnit_Click();
    if (afterTheRefresh()) fireRefresh();
    EXPECT_FALSE(w->CmdPrtSummary()->isEnabled());
    EXPECT_FALSE(main->MnuProjectSAve()->isEnabled());
    EXPECT_TRUE(main->Filename().isEmpty());
    EXPECT_EQ(w->windowTitle(), "Job Information:");
    QTest::mouseClick(w->CmdPrtSummary(), Qt::LeftButton);
    w->CmdPrtSummary_Click();
    EXPECT_EQ(shownTitles(), QStringList{deleteQuestion("FC-1", 1, 1)});
    EXPECT_EQ(summaries, 0);
    EXPECT_EQ(dialogs.requests().size(), 1u);  // the first save's
    EXPECT_EQ(fileBytes(projectsPath("p.vwf")), saved);
}

INSTANTIATE_TEST_SUITE_P(Gestures, DeleteTheLastThenViewSummaryReport, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "AfterTheRefresh" : "AtOnce"; });

// After Clear Project every command follows the empty project at once: those
// that act on designs are off and, reached all the same, do nothing; New
// Design is on.
enum class Then { DeleteDesign, ViewSummaryReport, SaveProject, SaveProjectAs, BatchOverride, NewDesign };

class ClearThen : public ShellTest, public ::testing::WithParamInterface<std::tuple<Then, bool>> {};

TEST_P(ClearThen, EveryCommandFollowsTheEmptyProject) {
    const auto [command, afterTheRefresh] = GetParam();
    registerFakeWindows();
    int summaries = 0;
    ctx.reports().registerSummary(SummaryKind::FanCoilTerminal, [&](ShellContext&) { ++summaries; });
    int batches = 0;
    ctx.reports().registerBatchWindow([&](ShellContext&) {
        ++batches;
        return new QWidget;
    });
    FrmJob* w = newProject();
    fireRefresh();
    addDesign("FC-1");
    main->Refresh_DataGrid();
    dialogs.answer(projectsPath("p"));
    main->MnuProjectSAve_Click();
    const QByteArray saved = fileBytes(projectsPath("p.vwf"));
    ASSERT_TRUE(main->mnuProjectSaveAs()->isEnabled());
    ASSERT_TRUE(main->mnuToolsBxOver()->isEnabled());
    messages.clear();

    w->CmdClear_Click();  // saved: no question
    if (afterTheRefresh) fireRefresh();
    const auto offAndInert = [&](QAction* a) {
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
        a->trigger();
    };
    const auto offAndInertButton = [&](QPushButton* b, void (FrmJob::*handler)()) {
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
        QTest::mouseClick(b, Qt::LeftButton);
        (w->*handler)();
    };
    switch (command) {
    case Then::DeleteDesign: offAndInertButton(w->CmdDelUnit(), &FrmJob::CmdDelUnit_Click); break;
    case Then::ViewSummaryReport: offAndInertButton(w->CmdPrtSummary(), &FrmJob::CmdPrtSummary_Click); break;
    case Then::SaveProject: offAndInert(main->MnuProjectSAve()); break;
    case Then::SaveProjectAs: offAndInert(main->mnuProjectSaveAs()); break;
    case Then::BatchOverride: offAndInert(main->mnuToolsBxOver()); break;
    case Then::NewDesign:
        EXPECT_TRUE(w->CmdDesign()->isEnabled());
        QTest::mouseClick(w->CmdDesign(), Qt::LeftButton);
        EXPECT_EQ(created.size(), 1u);
        break;
    }
    EXPECT_TRUE(messages.shown().empty()) << shownTitles().join(u'\n').toStdString();
    EXPECT_EQ(dialogs.requests().size(), 1u);  // the first save's
    EXPECT_EQ(summaries, 0);
    EXPECT_EQ(batches, 0);
    EXPECT_EQ(fileBytes(projectsPath("p.vwf")), saved);
    EXPECT_EQ(rows(ProjectTable::FileData), 0);
}

std::string clearThenName(const ::testing::TestParamInfo<std::tuple<Then, bool>>& info) {
    static const char* const names[] = {"DeleteDesign",  "ViewSummaryReport", "SaveProject",
                                        "SaveProjectAs", "BatchOverride",     "NewDesign"};
    return std::string(names[int(std::get<0>(info.param))]) + (std::get<1>(info.param) ? "AfterTheRefresh" : "AtOnce");
}

INSTANTIATE_TEST_SUITE_P(Gestures, ClearThen,
                         ::testing::Combine(::testing::Values(Then::DeleteDesign, Then::ViewSummaryReport,
                                                              Then::SaveProject, Then::SaveProjectAs,
                                                              Then::BatchOverride, Then::NewDesign),
                                            ::testing::Bool()),
                         clearThenName);

// In a long list a delete leaves the user where they were: the design that
// took the deleted one's row is current (the one before, for the last row),
// and the view stays scrolled there.
TEST_F(ShellTest, ADeleteKeepsTheUsersPlaceInALongList) {
    FrmJob* w = newProject();
    fireRefresh();
    {
        QSqlDatabase db = ctx.store().database();
        ASSERT_TRUE(db.transaction());
        QSqlQuery q(db);
        q.prepare(QStringLiteral("insert into FileData (Tag, Model, QTY) values (?, 'ZN04-2-1-W', 1)"));
        for (int i = 1; i <= 500; ++i) {
            q.addBindValue(QStringLiteral("FC-%1").arg(i, 3, 10, QLatin1Char('0')));
            ASSERT_TRUE(q.exec());
        }
        ASSERT_TRUE(db.commit());
    }
    main->Refresh_DataGrid();
    QTableView* list = w->DGFileData();
    const auto currentShown = [list] {
        return list->viewport()->rect().contains(list->visualRect(list->currentIndex()).center());
    };

    list->selectRow(249);
    list->scrollTo(list->currentIndex(), QAbstractItemView::PositionAtCenter);
    const int scrolled = list->verticalScrollBar()->value();
    ASSERT_GT(scrolled, 0);
    w->CmdDelUnit_Click();
    EXPECT_EQ(currentTag(w), "FC-251");
    EXPECT_EQ(list->currentIndex().row(), 249);
    EXPECT_EQ(list->verticalScrollBar()->value(), scrolled);
    EXPECT_TRUE(currentShown());
    fireRefresh();
    EXPECT_EQ(currentTag(w), "FC-251");
    EXPECT_EQ(list->verticalScrollBar()->value(), scrolled);

    list->selectRow(498);
    list->scrollToBottom();
    ASSERT_EQ(currentTag(w), "FC-500");
    w->CmdDelUnit_Click();
    EXPECT_EQ(currentTag(w), "FC-499");
    EXPECT_EQ(list->currentIndex().row(), 497);
    EXPECT_TRUE(currentShown());
    EXPECT_EQ(rows(ProjectTable::FileData), 498);
}

} // namespace
} // namespace vanto::shell
