// The job notes in both project summaries as they print: short notes print
// whole, line by line; notes longer than their place end cleanly inside it,
// with whole lines only, above the disclaimer footer.
#include "platform/report/report_painter.h"
#include "report/produce.h"
#include "reports/rpt_summary.h"
#include "reports/rpt_summary_ma.h"
#include "summary_fixture.h"
#include "support/screenshots.h"

#include <QStringList>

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
    report::Document produce(const std::string& notes) const {
        const char* model = GetParam().airHandler ? "QUN08C2400R" : "QNT08-2-1-A";
        return report::produce(GetParam().summary(project("0", {{{"Tag", "U-1"}, {"Model", model}}}, notes.c_str())));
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

TEST_P(SummaryNotes, LongNotesEndWithWholeLinesInsideTheirPlaceAboveTheFooter) {
    const std::string stored = longNotes();
    const report::Document doc = produce(stored);
    const report::Page& page = notesPage(doc);
    const report::PlacedText& notes = *page.named("txtNotes");
    ASSERT_NE(page.named("Label56"), nullptr) << "the footer prints on the notes' page";
    const report::PlacedText& footer = *page.named("Label56");

    const std::vector<platform::PrintedLine> lines = platform::wrappedLines(notes);
    ASSERT_FALSE(lines.empty());
    QString printedText;
    for (const platform::PrintedLine& l : lines) {
        EXPECT_GE(l.box.top(), notes.top);
        EXPECT_LE(l.box.bottom(), notes.top + notes.height) << l.text.toStdString();
        EXPECT_LE(l.box.bottom(), footer.top) << l.text.toStdString();
        EXPECT_LE(l.box.bottom(), doc.height);
        printedText += l.text + ' ';
    }
    // What prints is the notes' beginning, unbroken; the rest is left out.
    const QString whole = QString::fromStdString(stored).replace(" ;13;  ;10; ", " ").simplified();
    EXPECT_TRUE(whole.startsWith(printedText.simplified())) << printedText.toStdString();
    EXPECT_LT(printedText.simplified().size(), whole.size());
    // The notes box itself lies above the footer.
    EXPECT_LE(notes.top + notes.height, footer.top);

    // On paper nothing of a cut line shows between the last whole line and
    // the foot of the box.
    constexpr int kDpi = 150;
    const int index = static_cast<int>(&page - doc.pages.data());
    const QImage picture = platform::renderPage(doc, index, kDpi, {});
    const auto px = [](double twips) { return static_cast<int>(twips * kDpi / report::kTwipsPerInch); };
    const QRect belowLastLine(px(notes.left), px(lines.back().box.bottom()) + 2, px(notes.width),
                              px(notes.top + notes.height) - px(lines.back().box.bottom()) - 2);
    ASSERT_GT(belowLastLine.height(), 0);
    EXPECT_EQ(vanto::testing::darkPixels(picture, belowLastLine), 0);
    EXPECT_TRUE(picture.save(vanto::testing::screenshotPath(
        (std::string("long_notes_") + GetParam().name + ".png").c_str())));
}

INSTANTIATE_TEST_SUITE_P(Summaries, SummaryNotes,
                         ::testing::Values(NotesCase{"FanCoilTerminal", &rptSummary, false},
                                           NotesCase{"AirHandler", &rptSummaryMA, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vanto::reports
