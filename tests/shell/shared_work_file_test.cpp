// Two copies of the program (each folder runs its own, with its own
// database) may hold one work file open. Saving over a work file whose bytes
// changed on disk since this copy opened or last saved it asks first; OK
// replaces it, Cancel writes nothing. A file only touched, or gone, is simply
// written. The other copy's save is played here by writing the file between
// this copy's open (or save) and its next save.
#include "shell_fixture.h"

#include "shell/design_list_model.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>

namespace vanto::shell {
namespace {

using platform::Answer;
using platform::Buttons;
using platform::Icon;

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// What happens to the file after this copy opened or saved it.
enum class OnDisk {
    OtherCopySaved,  // the other copy deleted FC-2 and saved
    Touched,         // the same bytes, a later time
    Deleted,
};
// How this copy then saves.
enum class Gesture {
    SaveProject,
    SaveProjectAsOntoIt,  // the same file, named another way
    ViewSummaryReport,
};

struct SharedFileCase {
    const char* name;
    bool opened;  // the project came from Open Project, else from its first save
    OnDisk onDisk;
    Gesture gesture;
    bool asks;
    Answer answer;  // to the question
    bool writes;
};
void PrintTo(const SharedFileCase& c, std::ostream* os) { *os << c.name; }

class SharedWorkFile : public ShellTest, public ::testing::WithParamInterface<SharedFileCase> {};

TEST_P(SharedWorkFile, IsReplacedOnlyWhenTheUserAgrees) {
    const SharedFileCase& c = GetParam();
    int summaries = 0;
    ctx.reports().registerSummary(SummaryKind::FanCoilTerminal, [&](ShellContext&) { ++summaries; });
    const QString path = projectsPath("shared.vwf");
    FrmJob* w = newProject();
    fireRefresh();
    addDesign("FC-1");
    addDesign("FC-2");
    main->Refresh_DataGrid();
    w->TxtJobName()->setText("Tower");
    dialogs.answer(path);
    main->MnuProjectSAve_Click();
    if (c.opened) {
        main->mnuNewProject_Click();
        dialogs.answer(path);
        main->mnuOpenProject_Click();
        ASSERT_EQ(main->Filename(), path);
        ASSERT_EQ(w->AdodcFileData()->rowCount(), 2);
    }
    const QByteArray ours = fileBytes(path);
    QByteArray theirs = ours;
    switch (c.onDisk) {
    case OnDisk::OtherCopySaved:
        theirs.truncate(theirs.lastIndexOf("\r\n", theirs.size() - 3) + 2);
        ASSERT_EQ(theirs.count("\r\n"), 2);
        writeBytes(path, theirs);
        break;
    case OnDisk::Touched: {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(f.fileTime(QFileDevice::FileModificationTime).addSecs(3600),
                                  QFileDevice::FileModificationTime));
        break;
    }
    case OnDisk::Deleted: ASSERT_TRUE(QFile::remove(path)); break;
    }

    w->TxtJobName()->setText("Tower B");
    ctx.state().ProjectUnsaved = true;
    messages.clear();
    if (c.asks) messages.answer(c.answer);
    QString title = QStringLiteral("Save Project");
    switch (c.gesture) {
    case Gesture::SaveProject: main->MnuProjectSAve_Click(); break;
    case Gesture::SaveProjectAsOntoIt:
        title = QStringLiteral("Save Project as");
        dialogs.answer(QDir(MDIFrmAppVanto::projectsFolder()).filePath("../FC Projects/./shared.vwf"));
        main->mnuProjectSaveAs_Click();
        break;
    case Gesture::ViewSummaryReport: w->CmdPrtSummary_Click(); break;
    }

    QStringList expected;
    if (c.asks) {
        const QString question = QStringLiteral(
            "The work file '%1' has changed on disk since this project was opened or last saved (another copy of "
            "the program may have saved it). Replace it with this project? Click OK to replace it, or Cancel to "
            "leave it as it is and save this project under another name with Save Project as.");
        const QString named = c.gesture == Gesture::SaveProjectAsOntoIt
                                  ? dialogs.requests().back().folder + QStringLiteral("/../FC Projects/./shared.vwf")
                                  : path;
        ASSERT_FALSE(messages.shown().empty());
        EXPECT_EQ(messages.shown()[0].title, title);
        EXPECT_TRUE(messages.shown()[0].text == question.arg(QDir::toNativeSeparators(named)) ||
                    messages.shown()[0].text == question.arg(QDir::toNativeSeparators(QDir::cleanPath(named))))
            << messages.shown()[0].text.toStdString();
        EXPECT_EQ(messages.shown()[0].icon, Icon::Exclamation);
        EXPECT_EQ(messages.shown()[0].buttons, Buttons::OkCancel);
        expected << messages.shown()[0].title + QStringLiteral(": ") + messages.shown()[0].text;
    }
    if (c.writes) expected << QStringLiteral("Status: Project has been saved");
    EXPECT_EQ(shownTitles(), expected);
    // The summary shows the project on screen, written or not.
    EXPECT_EQ(summaries, c.gesture == Gesture::ViewSummaryReport ? 1 : 0);
    if (c.writes) {
        EXPECT_TRUE(fileBytes(path).startsWith("Tower B,"));
        EXPECT_EQ(fileBytes(path).count("\r\n"), 3);
        EXPECT_FALSE(ctx.state().ProjectUnsaved);
    } else {
        EXPECT_EQ(fileBytes(path), theirs);
        EXPECT_TRUE(ctx.state().ProjectUnsaved);
    }
    EXPECT_TRUE(w->isEnabled());
    EXPECT_EQ(QFileInfo(main->Filename()).canonicalFilePath(), QFileInfo(path).canonicalFilePath());

    // The next Save Project asks again only while the file still is not what
    // this copy last read or wrote.
    messages.clear();
    if (!c.writes) messages.answer(Answer::Cancel);
    main->MnuProjectSAve_Click();
    EXPECT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].title, c.writes ? "Status" : "Save Project");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SharedWorkFile,
    ::testing::Values(
        SharedFileCase{"SavedOtherCopySavedOk", false, OnDisk::OtherCopySaved, Gesture::SaveProject, true, Answer::Ok,
                       true},
        SharedFileCase{"SavedOtherCopySavedCancel", false, OnDisk::OtherCopySaved, Gesture::SaveProject, true,
                       Answer::Cancel, false},
        SharedFileCase{"OpenedOtherCopySavedOk", true, OnDisk::OtherCopySaved, Gesture::SaveProject, true, Answer::Ok,
                       true},
        SharedFileCase{"OpenedOtherCopySavedCancel", true, OnDisk::OtherCopySaved, Gesture::SaveProject, true,
                       Answer::Cancel, false},
        SharedFileCase{"OpenedTouched", true, OnDisk::Touched, Gesture::SaveProject, false, Answer::Ok, true},
        SharedFileCase{"SavedTouched", false, OnDisk::Touched, Gesture::SaveProject, false, Answer::Ok, true},
        SharedFileCase{"SavedDeleted", false, OnDisk::Deleted, Gesture::SaveProject, false, Answer::Ok, true},
        SharedFileCase{"SaveAsOntoItOk", false, OnDisk::OtherCopySaved, Gesture::SaveProjectAsOntoIt, true,
                       Answer::Ok, true},
        SharedFileCase{"SaveAsOntoItCancel", true, OnDisk::OtherCopySaved, Gesture::SaveProjectAsOntoIt, true,
                       Answer::Cancel, false},
        SharedFileCase{"SummaryOk", true, OnDisk::OtherCopySaved, Gesture::ViewSummaryReport, true, Answer::Ok,
                       true},
        SharedFileCase{"SummaryCancel", false, OnDisk::OtherCopySaved, Gesture::ViewSummaryReport, true,
                       Answer::Cancel, false},
        SharedFileCase{"SummaryTouched", true, OnDisk::Touched, Gesture::ViewSummaryReport, false, Answer::Ok,
                       true}),
    [](const auto& info) { return std::string(info.param.name); });

// Save Project as under another name asks nothing about the project's own
// file, changed or not, and leaves it as the other copy wrote it; saves to
// the new file then ask nothing either.
TEST_F(ShellTest, SaveAsUnderAnotherNameLeavesTheChangedFileAlone) {
    FrmJob* w = newProject();
    fireRefresh();
    addDesign("FC-1");
    main->Refresh_DataGrid();
    const QString path = projectsPath("shared.vwf");
    dialogs.answer(path);
    main->MnuProjectSAve_Click();
    const QByteArray theirs = "Other,03-01-24  10:00,,,,,,0,0,\r\n";
    writeBytes(path, theirs);

    w->TxtJobName()->setText("Tower");
    messages.clear();
    dialogs.answer(projectsPath("mine"));
    main->mnuProjectSaveAs_Click();
    main->MnuProjectSAve_Click();
    EXPECT_EQ(shownTitles(), (QStringList{"Status: Project has been saved", "Status: Project has been saved"}));
    EXPECT_EQ(fileBytes(path), theirs);
    EXPECT_TRUE(fileBytes(projectsPath("mine.vwf")).startsWith("Tower,"));
    EXPECT_EQ(main->Filename(), projectsPath("mine.vwf"));
}

// A project left unchanged since its save, whose file another copy then
// replaced: declining to replace it again leaves no work file holding this
// project, so opening another one asks before it is lost.
TEST_F(ShellTest, DecliningToReplaceTheChangedFileLeavesTheProjectUnsaved) {
    newProject();
    fireRefresh();
    addDesign("FC-1");
    addDesign("FC-2");
    main->Refresh_DataGrid();
    const QString path = projectsPath("shared.vwf");
    dialogs.answer(path);
    main->MnuProjectSAve_Click();
    ASSERT_FALSE(ctx.state().ProjectUnsaved);
    const QByteArray theirs = "Other,03-01-24  10:00,,,,,,0,0,\r\n";
    writeBytes(path, theirs);

    messages.clear();
    messages.answer(Answer::Cancel);
    main->MnuProjectSAve_Click();
    EXPECT_TRUE(ctx.state().ProjectUnsaved);
    messages.clear();
    messages.answer(Answer::Cancel);
    main->mnuOpenProject_Click();
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].title, "Alert");
    EXPECT_EQ(fileBytes(path), theirs);
}

} // namespace
} // namespace vanto::shell
