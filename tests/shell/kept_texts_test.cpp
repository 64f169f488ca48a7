// The job's texts and a design's tag kept exactly as a work file gave them,
// however long, through Open Project, Save Project and Save Project As: the
// job window's boxes show them whole and give them back unchanged, the notes
// keep the line breaks they were stored with until the user edits them.
#include "shell_fixture.h"
#include "support/kept_texts.h"

#include "shell/text_convert.h"
#include "shell/work_file.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace vanto::shell {
namespace {

using testing::KeptText;
using testing::sameText;
using testing::workFileLines;

// The job fields that hold free text, by their positions in the job line.
constexpr std::size_t kTextFields[] = {jd::Name,       jd::Representative, jd::Location, jd::Quote,
                                       jd::Contractor, jd::Engineer,       jd::Notes};

class KeptJobTexts : public ShellTest, public ::testing::WithParamInterface<KeptText> {
protected:
    // A fan-coil work file whose text fields and first tag hold the text.
    QStringList craftedLines(const QString& text) const {
        QString job = QStringLiteral("J,03-05-24  14:07,,,,,,0,0,");
        for (std::size_t field : kTextFields) job = testing::withValue(job, qsizetype(field), text);
        QString design = QStringLiteral("1") + QString(QLatin1Char(',')).repeated(kFileDataColumns - 1);
        design = testing::withValue(design, fd::Tag, text);
        design = testing::withValue(design, fd::Model, QStringLiteral("ZN04-2-1-W"));
        return {job, design};
    }

    // The file's job line and first design line hold the text as it was given.
    void expectWritten(const QString& path, const QStringList& crafted) {
        const QStringList lines = workFileLines(path);
        ASSERT_EQ(lines.size(), 2);
        EXPECT_TRUE(sameText(lines[0], crafted[0])) << "job line";
        // The key is the one the database gave the design.
        EXPECT_TRUE(sameText(lines[1].section(u',', 1), crafted[1].section(u',', 1))) << "design line";
    }
};

TEST_P(KeptJobTexts, OpenSaveAndSaveAsKeepThemWhole) {
    const KeptText& kept = GetParam();
    const QStringList crafted = craftedLines(kept.text);
    const QString path = projectsPath(QStringLiteral("kept.vwf"));
    FrmJob* w = newProject();
    QDir().mkpath(MDIFrmAppVanto::projectsFolder());
    ASSERT_TRUE(testing::writeUtf8WorkFile(path, crafted));

    dialogs.answer(path);
    main->mnuOpenProject_Click();
    fireRefresh();
    ASSERT_TRUE(messages.shown().empty()) << shownTitles().join(u'\n').toStdString();
    const auto job = ctx.store().storedJobRecord();
    ASSERT_TRUE(job);
    for (std::size_t field : kTextFields) {
        // The notes keep their line breaks as the file's tokens.
        const QString expected =
            field == jd::Notes ? decodeWorkFileValue(encodeWorkFileValue(kept.text), true) : kept.text;
        EXPECT_TRUE(sameText((*job)[qsizetype(field)].toString(), expected)) << jobFieldCaption(field).toStdString();
    }
    EXPECT_TRUE(sameText(ctx.store().readDesigns(ProjectTable::FileData).at(0)[fd::Tag], kept.text));
    for (QLineEdit* box : {w->TxtJobName(), w->txtREp(), w->Txtlocation(), w->TxtQuote(), w->TxtContractor(),
                           w->TxtEngr()})
        EXPECT_TRUE(sameText(box->text(), kept.text)) << box->objectName().toStdString();

    const QString savedAs = projectsPath(QStringLiteral("kept as.vwf"));
    if (!kept.codePage) {
        // The project keeps the text; the work file cannot and says so.
        main->MnuProjectSAve_Click();
        dialogs.answer(savedAs);
        main->mnuProjectSaveAs_Click();
        ASSERT_EQ(messages.shown().size(), 2u);
        for (const auto& shown : messages.shown()) {
            EXPECT_EQ(shown.title, "Error Saving Data");
            EXPECT_EQ(shown.text, "The job field \"Job Name\" holds the characters \"\u03A9\" (U+03A9), \"\u4E2D\" "
                                  "(U+4E2D), which a work file cannot hold. Replace them and save again.");
        }
        EXPECT_FALSE(QFile::exists(savedAs));
        EXPECT_TRUE(sameText(ctx.store().storedJobRecord()->at(jd::Name).toString(), kept.text));
        return;
    }

    main->MnuProjectSAve_Click();
    expectWritten(path, crafted);
    dialogs.answer(savedAs);
    main->mnuProjectSaveAs_Click();
    expectWritten(savedAs, crafted);
    EXPECT_EQ(shownTitles(), QStringList({"Status: Project has been saved", "Status: Project has been saved"}));
}

INSTANTIATE_TEST_SUITE_P(Texts, KeptJobTexts, ::testing::ValuesIn(testing::keptTexts()), testing::keptTextName);

// Notes the user edits are stored as the box holds them, every line break
// the same and every character kept (a no-break space stays one).
TEST_F(ShellTest, EditedNotesKeepTheirCharacters) {
    FrmJob* w = newProject();
    fireRefresh();
    addDesign(QStringLiteral("FC-1"));
    main->Refresh_DataGrid();
    const QString path = writeFile(QStringLiteral("notes.vwf"),
                                   {QStringLiteral("J,03-05-24  14:07,,,,,,0,0,a\u00A0b ;10; c"),
                                    QStringLiteral("1,FC-1,ZN04-2-1-W")});
    dialogs.answer(path);
    main->mnuOpenProject_Click();
    fireRefresh();
    QPlainTextEdit* notes = w->txtNotes();
    notes->moveCursor(QTextCursor::End);
    QTest::keyClicks(notes, QStringLiteral("d"));
    main->MnuProjectSAve_Click();
    EXPECT_EQ(testing::valueAt(workFileLines(path).value(0), jd::Notes), QStringLiteral("a\u00A0b ;13;  ;10; cd"));
}

} // namespace
} // namespace vanto::shell
