// A design's tag on every page that prints it, as the customer reads it:
// whole, wrapping in its box where it must (the row and its grid growing,
// the rows below moving down), and no two designs printing alike. Read as
// the produced page, as the PDF's text of each tag's box (pdftotext of the
// box alone) and as a picture of the page; the pictures are kept for a
// reviewer. A tag longer than a page holds prints its beginning in its box
// and whole after the report's body.
#include "layout_samples.h"
#include "platform/report/report_files.h"
#include "platform/report/report_painter.h"
#include "report/produce.h"
#include "report/tag_continuation.h"
#include "support/report_files_reader.h"
#include "support/screenshots.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace vanto::reports {
namespace {

using testing::Layout;

// ---- the tags -----------------------------------------------------------------

struct TagSet {
    const char* name;
    std::vector<std::string> tags;
};

// A text of n characters of the piece over and over, its last character
// `last`.
std::string repeated(const std::string& piece, std::size_t n, char last) {
    std::string text;
    while (text.size() < n) text += piece;
    text.resize(n);
    text.back() = last;
    return text;
}

std::vector<TagSet> tagSets() {
    std::vector<std::string> six;
    for (int n = 1; n <= 6; ++n) six.push_back("FC-LONG-TAG-NUMBER-0" + std::to_string(n));
    return {
        // All a "Unit Tag" box takes, of its widest letters.
        {"WidestLetters", {"WWWWWWWWWW", "MMMMMMMMMM", "WWWWWWWWW1", "MMMMMMMMM2"}},
        // A work file's tags, which no box limits, alike but for their end.
        {"WorkFileTags", {"FCU-L2-EAST-R15", "FCU-L2-EAST-RM16"}},
        {"SixLongTags", six},
        // 300 characters, one word or words, two alike but for the last.
        {"ThreeHundredCharacters",
         {repeated("AHU-ROOF-LEVEL-12-EAST-", 300, '1'), repeated("AHU-ROOF-LEVEL-12-EAST-", 300, '2'),
          repeated("Level 3 east wing room 301 ", 300, 'Z')}},
    };
}

std::string withoutBlanks(const std::string& text) {
    std::string out;
    for (const char c : text)
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t') out += c;
    return out;
}

// ---- what a page shows --------------------------------------------------------

bool isSummary(Layout layout) {
    return layout == Layout::FanCoilSummary || layout == Layout::TerminalSummary || layout == Layout::AirHandlerSummary;
}

// The item a layout prints the tag in.
const char* tagItem(Layout layout) { return isSummary(layout) ? "txtTag" : "Tag"; }

// The vertical lines at x, merged: one span when the grid is unbroken.
std::vector<std::pair<report::Twips, report::Twips>> spansAt(const report::Page& page, report::Twips x) {
    std::vector<std::pair<report::Twips, report::Twips>> spans;
    for (const report::PlacedLine& l : page.lines)
        if (l.x1 == x && l.x2 == x) spans.emplace_back(std::min(l.y1, l.y2), std::max(l.y1, l.y2));
    std::sort(spans.begin(), spans.end());
    std::vector<std::pair<report::Twips, report::Twips>> merged;
    for (const auto& s : spans) {
        if (!merged.empty() && s.first <= merged.back().second)
            merged.back().second = std::max(merged.back().second, s.second);
        else
            merged.push_back(s);
    }
    return merged;
}

// One box's lines of a tag on a page, and the box: a summary's row between
// the level lines of the grid above and below it (or the grid's end, where
// the row runs on over the next page), a sheet's field from its first line
// to its last. A box that began on an earlier page is `continued`.
struct TagBox {
    std::vector<const report::PlacedText*> lines;
    report::Twips left = 0, top = 0, width = 0, bottom = 0;
    bool continued = false;

    std::string text() const {
        std::string t;
        for (const report::PlacedText* l : lines) t += l->text;
        return t;
    }
};

// The level lines of a page that cross x, top to bottom.
std::vector<report::Twips> levelLinesAcross(const report::Page& page, report::Twips x) {
    std::vector<report::Twips> ys;
    for (const report::PlacedLine& l : page.lines)
        if (l.y1 == l.y2 && std::min(l.x1, l.x2) < x && std::max(l.x1, l.x2) > x) ys.push_back(l.y1);
    std::sort(ys.begin(), ys.end());
    return ys;
}

// The tag boxes of a page, top to bottom: in a summary one per row (the
// rows found by their model cell, which a row prints once, at its top).
std::vector<TagBox> tagBoxes(const report::Page& page, Layout layout) {
    std::vector<const report::PlacedText*> lines;
    for (const report::PlacedText& t : page.texts)
        if (t.name == tagItem(layout)) lines.push_back(&t);
    std::sort(lines.begin(), lines.end(), [](auto* a, auto* b) { return a->top < b->top; });
    std::vector<TagBox> boxes;
    if (lines.empty()) return boxes;
    const report::PlacedText& first = *lines.front();
    if (!isSummary(layout)) {
        // A field that runs on from a page before has no caption beside it.
        boxes.push_back({lines, first.left, first.top, first.width, lines.back()->top + lines.back()->height,
                         page.named("lblTag") == nullptr});
        return boxes;
    }
    const auto grid = spansAt(page, first.left);
    const report::Twips gridEnd = grid.empty() ? 0 : grid.back().second;
    const std::vector<report::Twips> levels = levelLinesAcross(page, first.left + first.width / 2);
    // Each box's top, and whether its row goes on from a page before.
    std::vector<std::pair<report::Twips, bool>> tops;
    for (const report::PlacedText& t : page.texts)
        if (t.name == "txtModel") tops.emplace_back(t.top, false);
    std::sort(tops.begin(), tops.end());
    if (tops.empty() || first.top < tops.front().first) {
        const auto above = std::upper_bound(levels.begin(), levels.end(), first.top);
        tops.insert(tops.begin(), {above == levels.begin() ? first.top : *std::prev(above), true});
    }
    for (const auto& [top, continued] : tops) {
        TagBox box{{}, first.left, top, first.width, gridEnd, continued};
        const auto below = std::upper_bound(levels.begin(), levels.end(), top);
        if (below != levels.end()) box.bottom = std::min(box.bottom, *below);
        for (const report::PlacedText* l : lines)
            if (l->top >= top && l->top < box.bottom) box.lines.push_back(l);
        boxes.push_back(box);
    }
    return boxes;
}

// The text pdftotext reads in a box of a page of the PDF alone (twips,
// from the paper's top left corner), without its white space; as laid out,
// so that a line ending in a hyphen is read as it prints.
std::string pdfTextIn(const QString& pdf, std::size_t page, report::Twips left, report::Twips top,
                      report::Twips width, report::Twips height) {
    // At 72 dots per inch a dot is a point, 20 twips.
    const int x = static_cast<int>(std::ceil(left / 20.0)), y = static_cast<int>(std::ceil(top / 20.0));
    const int w = static_cast<int>(std::floor((left + width) / 20.0)) - x;
    const int h = static_cast<int>(std::floor((top + height) / 20.0)) - y;
    const QString pageNumber = QString::number(page + 1);
    const auto text = vanto::testing::programOutput(
        QStringLiteral("pdftotext"),
        {QStringLiteral("-layout"), QStringLiteral("-nopgbrk"), QStringLiteral("-f"), pageNumber, QStringLiteral("-l"),
         pageNumber, QStringLiteral("-r"), QStringLiteral("72"),
         QStringLiteral("-x"), QString::number(x), QStringLiteral("-y"), QString::number(y), QStringLiteral("-W"),
         QString::number(w), QStringLiteral("-H"), QString::number(h), pdf, QStringLiteral("-")});
    return withoutBlanks(text.value_or(QStringLiteral("(pdftotext failed)")).toStdString());
}

// The dark pixels each text makes painted alone on an empty page with all
// the room it wants (the texts lie one under another, none beside another):
// what its box must show of it on the real page.
std::vector<int> darkPixelsAlone(const report::Document& doc, const std::vector<const report::PlacedText*>& texts,
                                 int dpi) {
    report::Document alone{doc.title, doc.width, doc.height, doc.landscape, {report::Page{}}};
    for (const report::PlacedText* t : texts) {
        alone.pages.front().texts.push_back(*t);
        alone.pages.front().texts.back().width = doc.width - t->left;
    }
    const QImage picture = platform::renderPage(alone, 0, dpi, {});
    const double perTwip = dpi / double(report::kTwipsPerInch);
    std::vector<int> dark;
    for (const report::PlacedText* t : texts)
        dark.push_back(vanto::testing::darkPixels(
            picture, QRect(0, static_cast<int>(t->top * perTwip), picture.width(),
                           static_cast<int>(t->height * perTwip + 0.5))));
    return dark;
}

// ---- every tag whole ----------------------------------------------------------

class TagPages : public ::testing::TestWithParam<std::tuple<Layout, TagSet>> {};

TEST_P(TagPages, PrintEveryTagWholeInItsBoxAndNoTwoAlike) {
    const auto& [layout, set] = GetParam();
    const std::string name = testing::layoutName(layout) + "_" + set.name;
    QTemporaryDir dir;
    constexpr int kDpi = 144;
    // Each box's text as the page prints it, in the order the boxes print.
    std::vector<std::string> printed;
    const std::vector<report::Report> reports = testing::taggedReports(layout, UnitSystem::English, set.tags);
    for (std::size_t d = 0; d < reports.size(); ++d) {
        const report::Document doc = report::produce(reports[d], platform::reportTextFlow());
        const QString pdf = QDir(dir.path()).filePath(QStringLiteral("pages_%1.pdf").arg(d));
        platform::writePdf(doc, pdf, {});
        for (std::size_t p = 0; p < doc.pages.size(); ++p) {
            const report::Page& page = doc.pages[p];
            const std::vector<TagBox> boxes = tagBoxes(page, layout);
            if (boxes.empty()) continue;
            const std::string where = name + " " + std::to_string(d + 1) + " page " + std::to_string(p + 1);
            const QImage picture = platform::renderPage(doc, static_cast<int>(p), kDpi, {});
            const double perTwip = kDpi / double(report::kTwipsPerInch);
            std::vector<const report::PlacedText*> all;
            for (const TagBox& box : boxes) all.insert(all.end(), box.lines.begin(), box.lines.end());
            const std::vector<int> alone = darkPixelsAlone(doc, all, kDpi);
            std::size_t line = 0;
            for (const TagBox& box : boxes) {
                ASSERT_FALSE(box.lines.empty()) << where << ": a row without its tag at " << box.top;
                for (const report::PlacedText* l : box.lines) {
                    // Inside the box, never cut, never smaller than the
                    // smallest size, and whole on the picture.
                    EXPECT_EQ(l->text.find("\u2026"), std::string::npos) << where << ": \"" << l->text << "\"";
                    EXPECT_GE(l->font.points, report::kSmallestPoints) << where;
                    EXPECT_TRUE(report::fitsBox(l->text, l->font, false, l->width, l->height, platform::reportTextFlow()))
                        << where << ": \"" << l->text << "\" " << platform::textWidth(l->text, l->font) << " wide in "
                        << l->width;
                    EXPECT_GE(l->top, box.top) << where;
                    EXPECT_LE(l->top + l->height, box.bottom) << where << ": \"" << l->text << "\" below its row";
                    for (const report::PlacedText& other : page.texts)
                        EXPECT_FALSE(&other != l && other.left < l->left + l->width && l->left < other.left + other.width &&
                                     other.top < l->top + l->height && l->top < other.top + other.height)
                            << where << ": \"" << l->text << "\" overlaps " << other.name << " \"" << other.text << "\"";
                    const QRect onPicture(static_cast<int>(l->left * perTwip), static_cast<int>(l->top * perTwip),
                                          static_cast<int>(l->width * perTwip + 0.5),
                                          static_cast<int>(l->height * perTwip + 0.5));
                    EXPECT_GE(vanto::testing::darkPixels(picture, onPicture), alone[line++] * 97 / 100)
                        << where << ": \"" << l->text << "\" is cut on the picture";
                }
                if (box.continued && !printed.empty()) printed.back() += box.text();
                else printed.push_back(box.text());
                // The PDF's text of the box alone is the tag, all of it.
                EXPECT_EQ(pdfTextIn(pdf, p, box.left, box.top, box.width, box.bottom - box.top),
                          withoutBlanks(box.text()))
                    << where << ": the PDF's box at " << box.top;
            }
            if (isSummary(layout)) {
                // The grid at the tag's column runs unbroken from the
                // headings past the last row, each row below the one before.
                for (const report::Twips x : {boxes.front().left, boxes.front().left + boxes.front().width}) {
                    const auto spans = spansAt(page, x);
                    ASSERT_EQ(spans.size(), 1u) << where << ": the line at " << x << " is broken";
                    EXPECT_LT(spans.front().first, boxes.front().top) << where;
                    EXPECT_GE(spans.front().second, boxes.back().bottom) << where;
                }
                for (std::size_t b = 1; b < boxes.size(); ++b) EXPECT_GE(boxes[b].top, boxes[b - 1].bottom) << where;
            }
            const std::string picturePath = "tags_" + name + "_" + std::to_string(d + 1) + "_" + std::to_string(p + 1) + ".png";
            EXPECT_TRUE(picture.save(vanto::testing::screenshotPath(picturePath.c_str())));
        }
    }

    // Every tag whole, in the order of the designs, in each table that
    // prints them (the air handler's two), and no two boxes of a table alike.
    std::vector<std::string> expected;
    const int copies = layout == Layout::AirHandlerSummary ? 2 : 1;
    for (int c = 0; c < copies; ++c)
        for (const std::string& tag : set.tags) expected.push_back(withoutBlanks(tag));
    std::vector<std::string> got;
    for (const std::string& p : printed) got.push_back(withoutBlanks(p));
    EXPECT_EQ(got, expected);
    EXPECT_EQ(std::set<std::string>(printed.begin(), printed.end()).size(), set.tags.size());
}

INSTANTIATE_TEST_SUITE_P(Pages, TagPages,
                         ::testing::Combine(::testing::Values(Layout::FanCoilSummary, Layout::TerminalSummary,
                                                              Layout::AirHandlerSummary, Layout::FanCoilSheet,
                                                              Layout::TerminalSheet, Layout::AirHandlerSheet),
                                            ::testing::ValuesIn(tagSets())),
                         [](const auto& info) {
                             return testing::layoutName(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name;
                         });

// ---- a tag of a mebibyte --------------------------------------------------------

// A tag as pasted by mistake into a work file: a mebibyte of one word or
// of words.
std::string mebibyteTag(bool words) {
    const std::string piece = words ? "Riverside Medical Center Expansion, Phase 2 " : "FC-0123456789ABCDEFGHIJ";
    std::string text;
    while (text.size() < (1u << 20)) text += piece;
    text.resize(1u << 20);
    return text;
}

struct LongTagCase {
    const char* name;
    Layout layout;
    bool words;
};

void PrintTo(const LongTagCase& c, std::ostream* os) { *os << c.name; }

class LongTag : public ::testing::TestWithParam<LongTagCase> {};

// A tag of a mebibyte prints, in each box that shows it, as many lines as
// keep its row within a few pages, the last one ending in "… (1)"; after the
// body of each report "Tags in full:" prints it once, whole, under "(1)",
// however many rows show it; no line runs off its page.
TEST_P(LongTag, PrintsItsBeginningInItsBoxAndWholeAfterTheBody) {
    const LongTagCase& c = GetParam();
    const std::string tag = mebibyteTag(c.words);
    const std::string ending = "\u2026 (1)";
    const std::vector<report::Document> docs =
        testing::widestPages(c.layout, UnitSystem::English, testing::sampleJob(UnitSystem::English), {{"Tag", tag}});
    ASSERT_FALSE(docs.empty());
    for (const report::Document& doc : docs) {
        std::vector<std::string> boxes;
        std::string inFull;
        int headings = 0, references = 0;
        for (const report::Page& page : doc.pages) {
            for (const TagBox& box : tagBoxes(page, c.layout)) {
                if (box.lines.empty()) continue;
                if (box.continued && !boxes.empty()) boxes.back() += box.text();
                else boxes.push_back(box.text());
            }
            bool shown = false;  // the page shows where the box ends or the tag in full begins
            for (const report::PlacedText& t : page.texts) {
                EXPECT_LE(t.top + t.height, doc.height) << t.name << " runs off its page";
                if (t.name == "txtTagInFull") inFull += t.text;
                headings += t.name == "lblTagsInFull" && t.text == report::kTagsInFullCaption;
                references += t.name == "txtTagReference" && t.text == "(1)";
                shown = shown || t.name == "lblTagsInFull" || (t.name == tagItem(c.layout) && t.text.ends_with(ending));
            }
            if (shown && &doc == &docs.front()) {
                const std::string picture = std::string("tags_mebibyte_") + c.name + "_" +
                                            std::to_string(&page - doc.pages.data() + 1) + ".png";
                EXPECT_TRUE(platform::renderPage(doc, static_cast<int>(&page - doc.pages.data()), 120, {})
                                .save(vanto::testing::screenshotPath(picture.c_str())));
            }
        }
        ASSERT_EQ(boxes.size(), c.layout == Layout::AirHandlerSummary ? 4u : isSummary(c.layout) ? 5u : 1u);
        for (const std::string& b : boxes) {
            ASSERT_TRUE(b.ends_with(ending)) << b.substr(0, 200);
            EXPECT_TRUE(withoutBlanks(tag).starts_with(withoutBlanks(b.substr(0, b.size() - ending.size()))));
            EXPECT_GT(b.size(), 100u);
            EXPECT_LT(b.size(), 20000u);
        }
        EXPECT_EQ(withoutBlanks(inFull), withoutBlanks(tag));
        EXPECT_EQ(headings, 1);
        EXPECT_EQ(references, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, LongTag,
                         ::testing::Values(LongTagCase{"FanCoilSummary", Layout::FanCoilSummary, false},
                                           LongTagCase{"AirHandlerSummaryInWords", Layout::AirHandlerSummary, true},
                                           LongTagCase{"FanCoilSheetInWords", Layout::FanCoilSheet, true},
                                           LongTagCase{"AirHandlerSheet", Layout::AirHandlerSheet, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vanto::reports
