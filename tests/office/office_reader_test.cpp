// A real word processor opens what the program saves: LibreOffice converts
// the Rich Text of every data sheet and of the summaries to PDF, and every
// word the pages print is in the converted PDF, page for page; the
// summaries' own PDF holds every word as well.
#include "layout_samples.h"
#include "platform/report/report_files.h"
#include "report/produce.h"
#include "report/unit_data_sheet.h"
#include "sheet_fixture.h"
#include "shell/data_sheet.h"
#include "support/report_files_reader.h"
#include "support/sample_documents.h"
#include "support/screenshots.h"

#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace vanto {
namespace {

using reports::testing::Layout;

void requireLibreOffice() {
    ASSERT_FALSE(testing::libreOfficeProgram().isEmpty())
        << "LibreOffice is not installed: scripts/setup-deps installs it";
}

int pageCount(const QString& pdf) {
    const QString info = testing::programOutput("pdfinfo", {pdf}).value_or(QString());
    const QRegularExpressionMatch m = QRegularExpression("Pages:\\s+(\\d+)").match(info);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// The words of a text, as pdftotext gives them back; a lone dash or other
// mark between words is no word (it may join a word where a line ends).
QSet<QString> wordsOf(const QString& text) {
    QSet<QString> words;
    for (const QString& w : text.simplified().split(' ', Qt::SkipEmptyParts))
        if (w.contains(QRegularExpression("[\\p{L}\\p{N}]"))) words.insert(w);
    return words;
}

// Every word the document's pages print.
QSet<QString> printedWords(const report::Document& doc) {
    QSet<QString> words;
    for (const report::Page& page : doc.pages)
        for (const report::PlacedText& t : page.texts) words.unite(wordsOf(QString::fromStdString(t.text)));
    return words;
}

// A word of a converted PDF and its box, in twips from the page's top left.
struct PdfWord {
    QString text;
    double left, top, right, bottom;
};

// The words of each page of a PDF as pdftotext places them.
std::vector<std::vector<PdfWord>> pdfWords(const QString& pdf) {
    const QString html = testing::programOutput("pdftotext", {"-bbox", pdf, "-"}).value_or(QString());
    std::vector<std::vector<PdfWord>> pages;
    static const QRegularExpression tag(
        "<page [^>]*>|<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>");
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(0).startsWith("<page")) {
            pages.emplace_back();
        } else if (!pages.empty()) {
            const double twips = report::kTwipsPerPoint;
            QString word = m.captured(5);
            word.replace("&amp;", "&").replace("&apos;", "'").replace("&quot;", "\"").replace("&lt;", "<").replace("&gt;", ">");
            pages.back().push_back({word, m.captured(1).toDouble() * twips, m.captured(2).toDouble() * twips,
                                    m.captured(3).toDouble() * twips, m.captured(4).toDouble() * twips});
        }
    }
    return pages;
}

// The one-line texts whose words LibreOffice does not print inside the
// text's box on its page: a word moved to a line of its own (the frame
// wrapped it, and cut the line it moved to) or onto another page.
QStringList wordsOutOfPlace(const report::Document& doc, const QString& pdf) {
    const std::vector<std::vector<PdfWord>> pages = pdfWords(pdf);
    QStringList out;
    constexpr double kSlack = 60;  // a line's ascent and descent beyond its box
    for (std::size_t p = 0; p < doc.pages.size(); ++p) {
        for (const report::PlacedText& t : doc.pages[p].texts) {
            if (t.wrap) continue;
            for (const QString& word : wordsOf(QString::fromStdString(t.text))) {
                bool inPlace = false;
                if (p < pages.size())
                    for (const PdfWord& w : pages[p])
                        inPlace |= w.text.contains(word) && w.left >= t.left - kSlack &&
                                   w.right <= t.left + t.width + kSlack && w.top >= t.top - kSlack &&
                                   w.bottom <= t.top + t.height + kSlack;
                if (!inPlace) out << QString::fromStdString(t.name) + ":" + word;
            }
        }
    }
    return out;
}

// Frames stay on their own page when a word processor lays the file out.
TEST(RichText, LibreOfficeKeepsEachPagesFramesOnThatPage) {
    requireLibreOffice();
    QTemporaryDir dir;
    const QString rtf = QDir(dir.path()).filePath("pages.rtf");
    platform::writeRichText(testing::twoPages(), rtf, testing::logo());
    const QString pdf = testing::convertWithLibreOffice(rtf, dir.path());
    ASSERT_FALSE(pdf.isEmpty());
    auto pageText = [&pdf](int n) {
        const QString number = QString::number(n);
        return testing::programOutput("pdftotext", {"-f", number, "-l", number, pdf, "-"}).value_or(QString()).simplified();
    };
    EXPECT_EQ(pageText(1), "Entering Dry Bulb Temp: (\u00B0F) a{b}c\\d Levels 2 to 9 Chilled water One line");
    EXPECT_EQ(pageText(2), "Page 2");
}

TEST(FanCoilDataSheet, LibreOfficeOpensTheSavedRichText) {
    requireLibreOffice();
    QTemporaryDir dir;
    const QString rtf = QDir(dir.path()).filePath("FC-101.rtf");
    platform::writeRichText(fancoil::testing::producedSheet(fancoil::testing::sampleDesign()), rtf,
                            shell::dataSheetPictures());
    const QString pdf = testing::convertWithLibreOffice(rtf, dir.path());
    ASSERT_FALSE(pdf.isEmpty()) << "LibreOffice did not convert the file";
    const QString text = testing::pdfText(pdf);
    for (const char* expected : {"Summary Output", "Riverside Tower", "QNT08-2-1-A", "24,000.00",
                                 "Cooling Performance:", "(Ft of Water)"})
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << " in " << text.toStdString();
    EXPECT_EQ(pageCount(pdf), 1);
}

// Every data sheet (the fan coil's of each system, the terminal's hot-water
// and electric ones, the air handler's with every block) and both
// summaries, in English and Metric, saved as Rich Text and opened in one
// start of LibreOffice: every word survives, and every word of a one-line
// text (each line of a long job field) prints inside that text's box, so
// no frame wraps a line and cuts what it wrapped.
TEST(OfficeReader, EveryWordOfEverySheetAndSummarySurvivesIntoTheConvertedPdf) {
    requireLibreOffice();
    QTemporaryDir dir;
    struct Saved {
        std::string name;
        report::Document doc;
        QString rtf;
    };
    std::vector<Saved> saved;
    for (const Layout layout : {Layout::FanCoilSheet, Layout::TerminalSheet, Layout::AirHandlerSheet,
                                Layout::FanCoilSummary, Layout::AirHandlerSummary}) {
        for (const UnitSystem units : {UnitSystem::English, UnitSystem::Metric}) {
            if (layout == Layout::FanCoilSheet && units == UnitSystem::Metric) continue;  // as English: one run less
            const std::vector<report::Document> docs = reports::testing::widestPages(layout, units);
            for (std::size_t i = 0; i < docs.size(); ++i) {
                const std::string name = reports::testing::layoutName(layout) +
                                         (units == UnitSystem::Metric ? "_Metric_" : "_English_") +
                                         std::to_string(i + 1);
                const QString rtf = QDir(dir.path()).filePath(QString::fromStdString(name) + ".rtf");
                platform::writeRichText(docs[i], rtf, shell::dataSheetPictures());
                saved.push_back({name, docs[i], rtf});
            }
        }
    }
    QStringList files;
    for (const Saved& s : saved) files << s.rtf;
    const QString converted = QDir(dir.path()).filePath("converted");
    QDir().mkpath(converted);
    const QStringList pdfs = testing::convertWithLibreOffice(files, converted);
    ASSERT_EQ(pdfs.size(), files.size());
    for (std::size_t i = 0; i < saved.size(); ++i) {
        const QString& pdf = pdfs[static_cast<qsizetype>(i)];
        ASSERT_FALSE(pdf.isEmpty()) << saved[i].name << " was not converted";
        EXPECT_EQ(pageCount(pdf), static_cast<int>(saved[i].doc.pages.size())) << saved[i].name;
        const QSet<QString> missing = printedWords(saved[i].doc) - wordsOf(testing::pdfText(pdf));
        EXPECT_TRUE(missing.isEmpty()) << saved[i].name << " lost: " << QStringList(missing.values()).join(' ').toStdString();
        const QStringList moved = wordsOutOfPlace(saved[i].doc, pdf);
        EXPECT_TRUE(moved.isEmpty()) << saved[i].name << " prints out of its box: " << moved.join(' ').toStdString();
        // The pages as LibreOffice lays them out, for a reviewer.
        testing::programOutput("pdftoppm", {"-png", "-r", "100", pdf,
                                            testing::screenshotPath(("office_" + saved[i].name).c_str())});
    }

    // The summaries' own PDF, as "Save" writes it.
    for (const Layout layout : {Layout::FanCoilSummary, Layout::AirHandlerSummary}) {
        const report::Document doc = reports::testing::widestPages(layout, UnitSystem::Metric).front();
        const QString pdf = QDir(dir.path()).filePath(QString::fromStdString(reports::testing::layoutName(layout)) + ".pdf");
        platform::writePdf(doc, pdf, shell::dataSheetPictures());
        const QSet<QString> missing = printedWords(doc) - wordsOf(testing::pdfText(pdf));
        EXPECT_TRUE(missing.isEmpty()) << QStringList(missing.values()).join(' ').toStdString();
    }
}

// The data sheets' rules on paper: in the program's own PDF and as
// LibreOffice draws them from the Rich Text, each rule is one straight line
// of one width along its whole length (not thinned where a text frame's box
// ends on it) with no second line beside it, and the title "Summary Output"
// keeps its descenders clear of the rule under it. A picture of each
// sheet's header goes to the screenshot folder for a reviewer.
struct PaperCase {
    const char* name;
    Layout layout;
    bool office;  // LibreOffice's PDF of the Rich Text, or the program's own PDF
};

void PrintTo(const PaperCase& c, std::ostream* os) { *os << c.name; }

class SheetRulesOnPaper : public ::testing::TestWithParam<PaperCase> {};

TEST_P(SheetRulesOnPaper, AreSingleStraightLinesClearOfTheTitle) {
    const PaperCase& c = GetParam();
    QTemporaryDir dir;
    const report::Document doc = reports::testing::widestPages(c.layout, UnitSystem::English).front();
    QString pdf;
    if (c.office) {
        requireLibreOffice();
        const QString rtf = QDir(dir.path()).filePath(QString::fromLatin1(c.name) + ".rtf");
        platform::writeRichText(doc, rtf, shell::dataSheetPictures());
        pdf = testing::convertWithLibreOffice(rtf, dir.path());
    } else {
        pdf = QDir(dir.path()).filePath(QString::fromLatin1(c.name) + ".pdf");
        platform::writePdf(doc, pdf, shell::dataSheetPictures());
    }
    ASSERT_FALSE(pdf.isEmpty());
    // The header, from the logo to the job block, at 200 dots per inch.
    const int headerTop = (1440 + 1200) * 200 / 1440;
    ASSERT_TRUE(testing::programOutput("pdftoppm", {"-png", "-r", "200", "-f", "1", "-l", "1", "-x", "0", "-y",
                                                    QString::number(headerTop), "-W", "1700", "-H", "200",
                                                    "-singlefile", pdf,
                                                    testing::screenshotPath((std::string("rules_") + c.name).c_str())})
                    .has_value());
    // Fine enough that a rule is several pixels wide.
    const QString fine = QDir(dir.path()).filePath("fine");
    ASSERT_TRUE(testing::programOutput("pdftoppm", {"-png", "-gray", "-r", "400", "-f", "1", "-l", "1", "-singlefile",
                                                    pdf, fine})
                    .has_value());
    const QImage page(fine + ".png");
    ASSERT_FALSE(page.isNull());
    const double pixelsPerTwip = page.width() / double(doc.width);
    const auto dark = [&page](int x, int y) { return qGray(page.pixel(x, y)) < 128; };
    const report::PlacedText* title = doc.pages.front().withText(report::kDataSheetTitle);
    ASSERT_NE(title, nullptr);
    const report::Twips* ruleUnderTitle = nullptr;

    for (const report::PlacedLine& l : doc.pages.front().lines) {
        if (l.y1 != l.y2) continue;
        if (l.y1 > title->top && (!ruleUnderTitle || l.y1 < *ruleUnderTitle)) ruleUnderTitle = &l.y1;
        const int y = static_cast<int>(l.y1 * pixelsPerTwip);
        const int x1 = static_cast<int>(std::min(l.x1, l.x2) * pixelsPerTwip) + 8;
        const int x2 = static_cast<int>(std::max(l.x1, l.x2) * pixelsPerTwip) - 8;
        // Across the rule, the dark pixels within a few twips of its height
        // are nowhere fewer than along most of it (a glyph that touches the
        // rule may add some); beside it, from 18 to 54 twips away on either
        // side, there is mostly nothing: no second rule runs along it.
        std::vector<int> widths, beside;
        for (int x = x1; x <= x2; x += 7) {
            int across = 0, near = 0;
            for (int dy = -5; dy <= 5; ++dy) across += dark(x, y + dy);
            for (int dy = 5; dy <= 15; ++dy) near += dark(x, y - dy) + dark(x, y + dy);
            widths.push_back(across);
            beside.push_back(near);
        }
        ASSERT_FALSE(widths.empty());
        std::sort(widths.begin(), widths.end());
        std::sort(beside.begin(), beside.end());
        const int usual = widths[widths.size() / 2];
        EXPECT_GE(usual, 3) << "rule at " << l.y1;
        EXPECT_GE(widths.front(), usual - 1) << "rule at " << l.y1 << " thins from " << usual << " to "
                                              << widths.front() << " pixels";
        EXPECT_LE(beside[beside.size() / 2], 1) << "a second line runs beside the rule at " << l.y1;
    }

    // Up from the rule under the title, over the title's box: the rule's own
    // rows, then blank rows before the first glyph.
    ASSERT_NE(ruleUnderTitle, nullptr);
    const int left = static_cast<int>(title->left * pixelsPerTwip);
    const int right = static_cast<int>((title->left + title->width) * pixelsPerTwip);
    const auto darkIn = [&](int y) {
        int n = 0;
        for (int x = left; x < right; ++x) n += dark(x, y);
        return n;
    };
    int y = static_cast<int>(*ruleUnderTitle * pixelsPerTwip) + 5;
    while (darkIn(y) < (right - left) * 8 / 10) --y;  // below the rule
    while (darkIn(y) >= (right - left) * 8 / 10) --y;  // the rule
    int blank = 0;
    while (blank < 40 && darkIn(y - blank) == 0) ++blank;
    EXPECT_GE(blank, 3) << "the title's glyphs come within " << blank << " pixels of the rule under it";
}

INSTANTIATE_TEST_SUITE_P(Sheets, SheetRulesOnPaper,
                         ::testing::Values(PaperCase{"FanCoilSheetOffice", Layout::FanCoilSheet, true},
                                           PaperCase{"FanCoilSheetPdf", Layout::FanCoilSheet, false},
                                           PaperCase{"TerminalSheetOffice", Layout::TerminalSheet, true},
                                           PaperCase{"TerminalSheetPdf", Layout::TerminalSheet, false},
                                           PaperCase{"AirHandlerSheetOffice", Layout::AirHandlerSheet, true},
                                           PaperCase{"AirHandlerSheetPdf", Layout::AirHandlerSheet, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vanto
