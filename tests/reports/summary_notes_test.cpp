// The job notes in both project summaries as they print: short notes line by
// line in their place; long notes whole, going on on further pages, never
// under the tables or the footer, every word in the saved PDF.
#include "platform/report/report_files.h"
#include "platform/report/report_painter.h"
#include "support/report_files_reader.h"
#include "report/produce.h"
#include "reports/rpt_summary.h"
#include "reports/rpt_summary_ma.h"
#include "summary_fixture.h"
#include "support/screenshots.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>

namespace vanto::reports {
namespace {

using testing::project;

// Notes as the trial typed them: 40 paragraphs of some 400 characters, each
// stored with its line break as the two markers.
std::string longNotes() {
    std::string notes;
    for (int n = 1; n <= 40; ++n) {
        if (n > 1) notes += " ;13;  ;10; ";
        for (int sentence = 0; sentence < 4; ++sentence)
            notes += "Paragraph " + std::to_string(n) +
                     ": the quick brown fox jumps over the lazy dog & <tags> \"quoted\",comma; semicolon \xC3\xBC\xC2\xB0. ";
    }
    return notes;
}

struct NotesCase {
    const char* name;
    report::Report (*summary)(const SummaryData&);
    bool airHandler;
};

void PrintTo(const NotesCase& c, std::ostream* os) { *os << c.name; }

class SummaryNotes : public ::testing::TestWithParam<NotesCase> {
protected:
    const char* model() const { return GetParam().airHandler ? "QUN08C2400R" : "QNT08-2-1-A"; }
    report::Document produce(const std::string& notes) const {
        return report::produce(GetParam().summary(project("0", {{{"Tag", "U-1"}, {"Model", model()}}}, notes.c_str())));
    }

    // The page the notes print on.
    static const report::Page& notesPage(const report::Document& doc) {
        for (const report::Page& page : doc.pages)
            if (page.named("txtNotes")) return page;
        throw std::runtime_error("the notes print on no page");
    }
};

TEST_P(SummaryNotes, ShortNotesPrintWholeLineByLine) {
    const report::Document doc = produce("Roof units ;13;  ;10; Level 9 ;13;  ;10; Chilled water");
    const std::vector<platform::PrintedLine> lines = platform::wrappedLines(*notesPage(doc).named("txtNotes"));
    QStringList texts;
    for (const platform::PrintedLine& l : lines) texts << l.text;
    EXPECT_EQ(texts, (QStringList{"Roof units", "Level 9", "Chilled water"}));
}

// A 5,000-character note prints whole: every line inside the page's body,
// above the footer, the pages after the first under their header; nothing
// else printed over it; every word in the PDF that "Save" writes.
TEST_P(SummaryNotes, LongNotesPrintWholeOnFurtherPagesWithoutOverprinting) {
    const std::string stored = longNotes();
    ASSERT_GE(stored.size(), 5000u);
    const report::Document doc = report::produce(GetParam().summary(project(
                                                     "0", {{{"Tag", "U-1"}, {"Model", model()}}}, stored.c_str())),
                                                 platform::reportTextFlow());

    QStringList lines;
    int notesPages = 0;
    for (const report::Page& page : doc.pages) {
        std::vector<const report::PlacedText*> notes, others;
        for (const report::PlacedText& t : page.texts) (t.name == "txtNotes" ? notes : others).push_back(&t);
        if (notes.empty()) continue;
        ++notesPages;
        for (const report::PlacedText* n : notes) {
            lines << QString::fromStdString(n->text);
            EXPECT_LE(n->top + n->height, doc.height - 500) << n->text;  // inside the bottom margin
            for (const report::PlacedText* o : others) {
                const bool apart = o->top >= n->top + n->height || o->top + o->height <= n->top ||
                                   o->left >= n->left + n->width || o->left + o->width <= n->left;
                EXPECT_TRUE(apart) << o->name << " over the notes line " << n->text;
            }
        }
    }
    EXPECT_GE(notesPages, 2);
    const QString whole = QString::fromStdString(stored).replace(" ;13;  ;10; ", " ").simplified();
    EXPECT_EQ(lines.join(' ').simplified(), whole);

    // The footer's text still prints, after the notes.
    EXPECT_FALSE(testing::printed(doc, "Label56").empty());

    QTemporaryDir dir;
    const QString pdf = QDir(dir.path()).filePath("notes.pdf");
    platform::writePdf(doc, pdf, {});
    const QString text = vanto::testing::pdfText(pdf);
    for (int n = 1; n <= 40; ++n) {
        const QString paragraph = QStringLiteral("Paragraph %1:").arg(n);
        EXPECT_EQ(text.count(paragraph), 4) << paragraph.toStdString();
    }
    EXPECT_EQ(text.count(QStringLiteral("lazy dog")), 160);

    for (std::size_t p = 0; p < doc.pages.size(); ++p)
        EXPECT_TRUE(platform::renderPage(doc, static_cast<int>(p), 100, {})
                        .save(vanto::testing::screenshotPath(
                            (std::string("long_notes_") + GetParam().name + "_" + std::to_string(p + 1) + ".png")
                                .c_str())));
}

INSTANTIATE_TEST_SUITE_P(Summaries, SummaryNotes,
                         ::testing::Values(NotesCase{"FanCoilTerminal", &rptSummary, false},
                                           NotesCase{"AirHandler", &rptSummaryMA, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vanto::reports
