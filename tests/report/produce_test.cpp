// Laying out banded reports: page header and footer on every page, bands
// flowing and breaking onto new pages, bound fields and format events, hidden
// bands and items, sub-reports and growing texts that grow, page numbers.
#include "report/produce.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <string>
#include <vector>

namespace vanto::report {
namespace {

Band makeBand(BandKind kind, const char* name, Twips height, std::vector<Item> items = {}) {
    Band b;
    b.kind = kind;
    b.name = name;
    b.height = height;
    b.items = std::move(items);
    return b;
}

Record row(const std::string& tag, const std::string& cfm) {
    Record r;
    r.add("Tag", tag);
    r.add("CFM", cfm);
    return r;
}

// Letter page, one-inch margins: the body runs from 1440 + 1000 (header) to
// 15840 - 1440 - 500 (footer), 11460 twips, so three 3000-twip rows fit a page.
Report rowsReport(int rows) {
    Report r;
    r.title = "Rows";
    r.bands.push_back(makeBand(BandKind::PageHeader, "PageHeader", 1000, {label("title", 0, 100, 5000, 300, "Job Summary")}));
    r.bands.push_back(makeBand(BandKind::Detail, "Detail", 3000,
                               {field("txtTag", 0, 0, 1000, 270, "tag"), field("txtCFM", 1200, 0, 1000, 270, "CFM", "#,##0")}));
    r.bands.push_back(makeBand(BandKind::PageFooter, "PageFooter", 500, {pageNumber("lblPage", 8000, 100, 1000, 270, "Page ")}));
    for (int i = 1; i <= rows; ++i) r.rows.push_back(row("FC-" + std::to_string(i), std::to_string(i * 1000 + 0.5)));
    return r;
}

std::vector<std::string> textsNamed(const Page& page, const std::string& name) {
    std::vector<std::string> out;
    for (const PlacedText& t : page.texts)
        if (t.name == name) out.push_back(t.text);
    return out;
}

TEST(Produce, RowsFlowOntoNewPagesUnderTheHeaderAndAboveTheFooter) {
    const Document doc = produce(rowsReport(7));
    ASSERT_EQ(doc.pages.size(), 3u);
    EXPECT_EQ(doc.width, 12240);
    EXPECT_EQ(doc.height, 15840);
    EXPECT_EQ(textsNamed(doc.pages[0], "txtTag"), (std::vector<std::string>{"FC-1", "FC-2", "FC-3"}));
    EXPECT_EQ(textsNamed(doc.pages[1], "txtTag"), (std::vector<std::string>{"FC-4", "FC-5", "FC-6"}));
    EXPECT_EQ(textsNamed(doc.pages[2], "txtTag"), (std::vector<std::string>{"FC-7"}));
    for (std::size_t p = 0; p < doc.pages.size(); ++p) {
        const Page& page = doc.pages[p];
        ASSERT_NE(page.withText("Job Summary"), nullptr) << p;
        EXPECT_EQ(page.withText("Job Summary")->top, 1440 + 100);
        ASSERT_NE(page.named("lblPage"), nullptr);
        EXPECT_EQ(page.named("lblPage")->text, "Page " + std::to_string(p + 1));
        EXPECT_EQ(page.named("lblPage")->top, 15840 - 1440 - 500 + 100);
        EXPECT_EQ(page.named("txtTag")->top, 1440 + 1000);  // each page's first row right under the header
        EXPECT_EQ(page.named("txtTag")->left, 1440);
    }
    EXPECT_EQ(doc.pages[0].texts[3].top - doc.pages[0].texts[1].top, 3000);  // rows follow without gaps
    EXPECT_EQ(doc.pages[0].named("txtCFM")->text, "1,001");                  // bound through its pattern
}

TEST(Produce, LandscapeTurnsThePage) {
    Report r = rowsReport(1);
    r.page.landscape = true;
    const Document doc = produce(r);
    EXPECT_TRUE(doc.landscape);
    EXPECT_EQ(doc.width, 15840);
    EXPECT_EQ(doc.height, 12240);
    EXPECT_EQ(doc.pages[0].named("lblPage")->top, 12240 - 1440 - 500 + 100);
}

TEST(Produce, AReportWithoutRowsStillPrintsOnePage) {
    const Document doc = produce(rowsReport(0));
    ASSERT_EQ(doc.pages.size(), 1u);
    EXPECT_NE(doc.pages[0].withText("Page 1"), nullptr);
    EXPECT_EQ(doc.pages[0].named("txtTag"), nullptr);
}

// Group headers print once before the rows with the first row's values,
// group footers once after them with the last row's; events see the row and
// may change later bands; what an event writes into a field replaces its
// bound text.
TEST(Produce, GroupBandsAndFormatEvents) {
    Report r = rowsReport(3);
    r.bands.insert(r.bands.begin() + 1, makeBand(BandKind::GroupHeader, "GroupHeader1", 400,
                                                 {field("firstTag", 0, 0, 1000, 270, "Tag"), label("heading", 1200, 0, 2000, 270, "Entering Fluid")}));
    r.bands.insert(r.bands.end() - 1, makeBand(BandKind::GroupFooter, "GroupFooter1", 400, {field("lastTag", 0, 0, 1000, 270, "Tag")}));
    std::vector<std::string> seen;
    r.band("Detail").format = [&seen](Report& report, Band& detail, const Record* current) {
        seen.push_back(current->text("Tag"));
        if (current->text("Tag") == "FC-2") detail.item("txtCFM").text = "NA";
        report.band("GroupFooter1").item("lastTag").visible = current->text("Tag") != "FC-2";
    };
    std::string started;
    r.start = [&started](Report& report) { started = report.title; };

    const Document doc = produce(r);
    EXPECT_EQ(started, "Rows");
    EXPECT_EQ(seen, (std::vector<std::string>{"FC-1", "FC-2", "FC-3"}));
    const Page& page = doc.pages[0];
    EXPECT_EQ(page.named("firstTag")->text, "FC-1");
    EXPECT_EQ(page.named("firstTag")->top, 1440 + 1000);
    EXPECT_EQ(page.named("txtTag")->top, 1440 + 1000 + 400);
    EXPECT_EQ(textsNamed(page, "txtCFM"), (std::vector<std::string>{"1,001", "NA", "3,001"}));
    ASSERT_NE(page.named("lastTag"), nullptr);  // shown again by the last row's event
    EXPECT_EQ(page.named("lastTag")->text, "FC-3");
    EXPECT_EQ(page.named("lastTag")->top, 1440 + 1000 + 400 + 3 * 3000);
}

TEST(Produce, HiddenBandsTakeNoSpaceAndHiddenOrEmptyItemsPrintNothing) {
    Report r;
    r.rows.push_back(row("FC-1", "400"));
    r.bands.push_back(makeBand(BandKind::Detail, "Detail", 1000,
                               {label("shown", 0, 0, 1000, 270, "Shown"), label("hidden", 0, 300, 1000, 270, "Hidden"),
                                label("empty", 0, 600, 1000, 270, ""), line("rule", 0, 900, 9000, 900)}));
    r.bands.push_back(makeBand(BandKind::GroupFooter, "GFCool", 2000, {label("cool", 0, 90, 3000, 270, "Cooling Performance:")}));
    r.bands.push_back(makeBand(BandKind::GroupFooter, "GFHeat", 2000, {label("heat", 0, 90, 3000, 270, "Heating Performance:")}));
    r.band("Detail").item("hidden").visible = false;
    r.band("GFCool").visible = false;

    const Page page = produce(r).pages.at(0);
    EXPECT_NE(page.withText("Shown"), nullptr);
    EXPECT_EQ(page.withText("Hidden"), nullptr);
    EXPECT_EQ(page.named("empty"), nullptr);
    EXPECT_EQ(page.withText("Cooling Performance:"), nullptr);
    ASSERT_NE(page.withText("Heating Performance:"), nullptr);
    EXPECT_EQ(page.withText("Heating Performance:")->top, 1440 + 1000 + 90);
    ASSERT_EQ(page.lines.size(), 1u);
    EXPECT_EQ(page.lines[0].y1, 1440 + 900);
    EXPECT_EQ(page.lines[0].x2, 1440 + 9000);
}

TEST(Produce, ABandCanStartANewPageAndAnOversizedBandEndsTheLoop) {
    Report r = rowsReport(1);
    r.bands.insert(r.bands.end() - 1, makeBand(BandKind::GroupFooter, "Second", 500, {label("second", 0, 0, 1000, 270, "Second part")}));
    r.bands.insert(r.bands.end() - 1, makeBand(BandKind::GroupFooter, "Huge", 40000, {label("huge", 0, 0, 1000, 270, "Huge")}));
    r.band("Second").newPage = true;
    const Document doc = produce(r);
    ASSERT_EQ(doc.pages.size(), 3u);
    EXPECT_EQ(doc.pages[1].withText("Second part")->top, 1440 + 1000);
    EXPECT_EQ(doc.pages[2].withText("Huge")->top, 1440 + 1000);

    // A band marked for a new page on a page still empty stays there.
    Report first = rowsReport(0);
    first.bands.insert(first.bands.end() - 1, makeBand(BandKind::GroupHeader, "First", 500, {label("first", 0, 0, 1000, 270, "First")}));
    first.band("First").newPage = true;
    EXPECT_EQ(produce(first).pages.size(), 1u);
}

// A repeating heading heads each further page its rows run onto, and only
// while the rows go on: a footer on a page of its own comes without it.
TEST(Produce, ARepeatingHeadingHeadsEachPageOfItsRows) {
    Report r = rowsReport(5);  // rows 3000 high, a page body of 11460
    r.bands.insert(r.bands.begin() + 1, makeBand(BandKind::GroupHeader, "Headings", 2000, {label("colTag", 0, 0, 1000, 270, "Tag")}));
    r.bands.insert(r.bands.end() - 1, makeBand(BandKind::GroupFooter, "Notes", 8000, {label("notes", 0, 0, 1000, 270, "Notes:")}));
    r.band("Headings").repeat = true;
    const Document doc = produce(r);
    ASSERT_EQ(doc.pages.size(), 3u);
    EXPECT_EQ(textsNamed(doc.pages[0], "txtTag"), (std::vector<std::string>{"FC-1", "FC-2", "FC-3"}));
    EXPECT_EQ(textsNamed(doc.pages[1], "txtTag"), (std::vector<std::string>{"FC-4", "FC-5"}));
    for (int p : {0, 1}) {
        ASSERT_NE(doc.pages[p].withText("Tag"), nullptr) << p;
        EXPECT_EQ(doc.pages[p].withText("Tag")->top, 1440 + 1000);
    }
    EXPECT_EQ(doc.pages[1].named("txtTag")->top, 1440 + 1000 + 2000);
    EXPECT_NE(doc.pages[2].withText("Notes:"), nullptr);
    EXPECT_EQ(doc.pages[2].withText("Tag"), nullptr);
}

// A sub-report prints its own bands in place of its item, shifted to the
// item's left, and the band grows: what stood below the item moves down.
TEST(Produce, SubReportsGrowTheirBand) {
    auto child = std::make_shared<Report>();
    child->bands.push_back(makeBand(BandKind::GroupHeader, "Headings", 300, {label("colTag", 0, 0, 1000, 270, "Tag")}));
    child->bands.push_back(makeBand(BandKind::Detail, "Detail", 400, {field("cellTag", 100, 0, 1000, 270, "Tag")}));
    for (int i = 1; i <= 4; ++i) child->rows.push_back(row("AH-" + std::to_string(i), "0"));

    Report r;
    r.bands.push_back(makeBand(BandKind::GroupHeader, "GroupHeader1", 1000,
                               {label("above", 0, 0, 2000, 200, "Above"), subReport("sbrpt1", 500, 200, 9000, 300, child),
                                label("below", 0, 800, 2000, 200, "Below")}));
    r.bands.push_back(makeBand(BandKind::GroupFooter, "After", 300, {label("after", 0, 0, 1000, 270, "After")}));

    const Page page = produce(r).pages.at(0);
    const Twips top = 1440;
    EXPECT_EQ(page.withText("Above")->top, top);
    EXPECT_EQ(page.withText("Tag")->top, top + 200);
    EXPECT_EQ(page.withText("Tag")->left, 1440 + 500);
    EXPECT_EQ(textsNamed(page, "cellTag"), (std::vector<std::string>{"AH-1", "AH-2", "AH-3", "AH-4"}));
    EXPECT_EQ(page.named("cellTag")->left, 1440 + 500 + 100);
    // 300 + 4 x 400 = 1900 printed where the item was 300 high: 1600 more.
    EXPECT_EQ(page.withText("Below")->top, top + 800 + 1600);
    EXPECT_EQ(page.withText("After")->top, top + 1000 + 1600);

    // A sub-report that prints less than its item keeps the item's height.
    child->rows.clear();
    child->band("Headings").visible = false;
    const Page small = produce(r).pages.at(0);
    EXPECT_EQ(small.withText("Below")->top, top + 800);
    EXPECT_EQ(small.withText("After")->top, top + 1000);
}

// A stand-in for the printing side's measuring: every word a line of its
// own, 300 twips apart; each character 10 twips wide per point.
TextFlow wordPerLine() {
    return {[](const std::string& text, const Font&, Twips) {
                std::vector<std::string> words;
                std::string word;
                for (char c : text + " ") {
                    if (c != ' ') word += c;
                    else if (!word.empty()) words.push_back(std::exchange(word, {}));
                }
                return words;
            },
            [](const Font&) { return Twips{300}; },
            [](const std::string& text, const Font& font) { return static_cast<double>(text.size()) * font.points * 10; }};
}

// A letter page with one-inch margins, its 12960-twip body under a 1000-twip
// header and above a 500-twip footer: 11460 twips, 38 lines of 300.
Report notesReport(const std::string& notes) {
    Report r = rowsReport(1);
    Item text = field("txtNotes", 0, 270, 9000, 900, {});
    text.text = notes;
    text.wrap = true;
    text.grow = true;
    r.bands.push_back(makeBand(BandKind::GroupFooter, "Notes", 1500,
                               {label("lblNotes", 0, 0, 1000, 270, "Notes:"), text,
                                label("below", 0, 1200, 2000, 270, "Below")}));
    return r;
}

TEST(Produce, AGrowingTextPrintsEveryLineAndMovesDownWhatFollows) {
    // Without a flow the text prints once in its box.
    const Document plain = produce(notesReport("one two three four five"));
    EXPECT_EQ(textsNamed(plain.pages.at(0), "txtNotes"), (std::vector<std::string>{"one two three four five"}));

    // Short: three lines in the 900-twip box, which keeps its height.
    const Document shortNotes = produce(notesReport("one two three"), wordPerLine());
    const Page& first = shortNotes.pages.at(0);
    EXPECT_EQ(textsNamed(first, "txtNotes"), (std::vector<std::string>{"one", "two", "three"}));
    const Twips notesTop = 1440 + 1000 + 3000;  // below the header and the one row
    EXPECT_EQ(first.withText("Notes:")->top, notesTop);
    EXPECT_EQ(first.withText("one")->top, notesTop + 270);
    EXPECT_EQ(first.withText("three")->top, notesTop + 270 + 600);
    EXPECT_EQ(first.withText("Below")->top, notesTop + 1200);

    // Long: 60 lines run onto a second page, under its header, every word
    // printed once, and what follows moves below the last line.
    std::string words;
    for (int n = 1; n <= 60; ++n) words += "w" + std::to_string(n) + " ";
    const Document longNotes = produce(notesReport(words), wordPerLine());
    ASSERT_EQ(longNotes.pages.size(), 2u);
    std::vector<std::string> all;
    for (const Page& page : longNotes.pages) {
        for (const PlacedText& t : page.texts) {
            if (t.name != "txtNotes") continue;
            all.push_back(t.text);
            EXPECT_GE(t.top, 1440 + 1000);
            EXPECT_LE(t.top + t.height, 15840 - 1440 - 500) << t.text;
        }
    }
    ASSERT_EQ(all.size(), 60u);
    EXPECT_EQ(all.front(), "w1");
    EXPECT_EQ(all.back(), "w60");
    const Page& second = longNotes.pages.at(1);
    EXPECT_EQ(second.withText("Job Summary")->top, 1440 + 100);
    const Twips lastLine = second.withText("w60")->top;
    EXPECT_EQ(second.withText("Below")->top, lastLine + 300 + 30);  // 1200 - (270 + 900) after the box
    EXPECT_EQ(longNotes.pages.at(0).withText("Notes:")->top + 270, longNotes.pages.at(0).withText("w1")->top);
}

// A text too big for its box prints smaller, half a point at a time, down
// to the smallest size; one that fits keeps its font; without a flow none
// changes.
TEST(Produce, ATextTooBigForItsBoxShrinksToFit) {
    TextFlow flow = wordPerLine();
    flow.lineHeight = [](const Font& font) { return static_cast<Twips>(font.points * 40); };
    Report r;
    // Boxes with 1000 twips of room inside their padding (500 for bigWord).
    const Twips box = 1000 + 2 * kTextPadding;
    Item fits = label("fits", 0, 0, box, 270, "ABCDEFGHIJKL");         // 12 x 80 = 960
    Item shrinks = label("shrinks", 0, 300, box, 270, "ABCDEFGHIJKLMN"); // 14 x 80 = 1120; 14 x 70 = 980
    Item tooLong = label("tooLong", 0, 600, box, 270, std::string(30, 'W'));
    Item wrapped = label("wrapped", 0, 900, box, 600, "alpha beta");   // two lines of 320, then of 300
    wrapped.wrap = true;
    Item bigWord = label("bigWord", 0, 1500, 500 + 2 * kTextPadding, 900, "a centimetre"); // 80 x 8, 60 x 6 pt
    bigWord.wrap = true;
    r.bands.push_back(makeBand(BandKind::GroupHeader, "Header", 2400, {fits, shrinks, tooLong, wrapped, bigWord}));

    const Page page = produce(r, flow).pages.at(0);
    EXPECT_EQ(page.named("fits")->font.points, 8);
    EXPECT_EQ(page.named("shrinks")->font.points, 7);
    EXPECT_EQ(page.named("tooLong")->font.points, kSmallestPoints);
    EXPECT_EQ(page.named("wrapped")->font.points, 7.5);
    EXPECT_EQ(page.named("bigWord")->font.points, kSmallestPoints);
    EXPECT_EQ(page.named("shrinks")->text, "ABCDEFGHIJKLMN");
    EXPECT_FALSE(fitsBox("ABCDEFGHIJKLMN", Font{}, false, box, 270, flow));
    EXPECT_TRUE(fitsBox("ABCDEFGHIJKLMN", Font{7}, false, box, 270, flow));
    EXPECT_FALSE(fitsBox("ABCDEFGHIJKLMN", Font{7}, false, 1000, 270, flow));  // no room for the padding

    EXPECT_EQ(produce(r).pages.at(0).named("shrinks")->font.points, 8);
}

// A job block whose values print whole: a value too wide for its box takes
// a line per word here (200 twips apart), the rows below a grown box move
// down by its growth, added up row by row, the frame's sides stretch and
// what follows the band moves down; past maxLines the last line ends in
// "…". The same in a page header and in a body band.
TEST(Produce, AStretchingTextGrowsItsBoxAndMovesDownWhatLiesBelowIt) {
    TextFlow flow = wordPerLine();
    flow.lineHeight = [](const Font&) { return Twips{200}; };
    auto stretching = [](const char* name, Twips left, Twips top, const char* text) {
        Item i = label(name, left, top, 1000, 270, text);  // 940 of room: 11 characters of 8 points
        i.stretch = true;
        i.maxLines = 3;
        return i;
    };
    for (const BandKind kind : {BandKind::PageHeader, BandKind::GroupHeader}) {
        SCOPED_TRACE(kind == BandKind::PageHeader ? "page header" : "group header");
        Report r;
        r.bands.push_back(makeBand(kind, "Job", 1200,
                                   {label("lblName", 0, 90, 1000, 270, "Name:"),
                                    stretching("txtName", 1000, 90, "Central Plant Retrofit"),
                                    stretching("txtDate", 2000, 90, "03/05/2024"),
                                    label("lblRep", 0, 360, 1000, 270, "Rep:"), stretching("txtRep", 1000, 360, "alpha beta gamma delta"),
                                    label("lblQuote", 0, 630, 1000, 270, "Quote:"),
                                    line("frameLeft", 0, 0, 0, 1170), line("frameTop", 0, 0, 3000, 0),
                                    line("frameBottom", 0, 1170, 3000, 1170)}));
        r.bands.push_back(makeBand(BandKind::GroupFooter, "After", 300, {label("after", 0, 0, 1000, 270, "After")}));
        const Page page = produce(r, flow).pages.at(0);
        const Twips top = 1440;

        EXPECT_EQ(textsNamed(page, "txtName"), (std::vector<std::string>{"Central", "Plant", "Retrofit"}));
        EXPECT_EQ(page.withText("Central")->top, top + 90 + 35);
        EXPECT_EQ(page.withText("Retrofit")->top, top + 90 + 35 + 400);
        EXPECT_EQ(page.withText("Retrofit")->height, 200);
        EXPECT_EQ(page.withText("Central")->font.points, 8);  // keeps its font
        EXPECT_EQ(textsNamed(page, "txtDate"), (std::vector<std::string>{"03/05/2024"}));
        EXPECT_EQ(page.named("txtDate")->top, top + 90);
        EXPECT_EQ(page.withText("Name:")->top, top + 90);

        // The second row moves down by the first's two more lines, and its
        // fourth word does not print: the third line shows the cut.
        EXPECT_EQ(page.withText("Rep:")->top, top + 360 + 400);
        EXPECT_EQ(textsNamed(page, "txtRep"), (std::vector<std::string>{"alpha", "beta", "gamma\u2026"}));
        EXPECT_EQ(page.withText("Quote:")->top, top + 630 + 800);

        // The frame closes under the grown rows; its top stays.
        bool stretchedSide = false, movedBottom = false, keptTop = false;
        for (const PlacedLine& l : page.lines) {
            stretchedSide |= l.x1 == l.x2 && l.y1 == top && l.y2 == top + 1170 + 800;
            movedBottom |= l.y1 == l.y2 && l.y1 == top + 1170 + 800;
            keptTop |= l.y1 == l.y2 && l.y1 == top;
        }
        EXPECT_TRUE(stretchedSide);
        EXPECT_TRUE(movedBottom);
        EXPECT_TRUE(keptTop);
        EXPECT_EQ(page.withText("After")->top, top + 1200 + 800);
    }
}

// A one-line text too wide for its box even at the smallest size ends in
// "…" inside its box rather than running out of it unseen.
TEST(Produce, AOneLineTextThatCannotFitShowsItsCut) {
    Report r;
    r.bands.push_back(makeBand(BandKind::GroupHeader, "Header", 300,
                               {label("cell", 0, 0, 600 + 2 * kTextPadding, 270, "208/240 1Ph")}));
    const PlacedText* cell = produce(r, wordPerLine()).pages.at(0).named("cell");
    ASSERT_NE(cell, nullptr);
    // 60 twips a byte at 6 points: "208/240" and the three bytes of the ellipsis.
    EXPECT_EQ(cell->text, "208/240\u2026");
    EXPECT_EQ(cell->font.points, kSmallestPoints);
    EXPECT_EQ(produce(r).pages.at(0).named("cell")->text, "208/240 1Ph");
}

// ---- whole texts ---------------------------------------------------------------

// A table of rows 300 high under a heading that repeats on each page (600
// high; rows have 11460 - 600 = 10860 on a page): the tag's cell prints
// whole, 1000 twips of room inside its padding; a grid line at x 0, one
// after the tag and a line under each row.
Report tableOfTags(const std::vector<std::string>& tags) {
    Report r = rowsReport(0);
    Band heading = makeBand(BandKind::GroupHeader, "Headings", 600,
                            {label("colTag", 0, 0, 1060, 600, "Tag"), line("headLeft", 0, 0, 0, 600),
                             line("headUnder", 0, 600, 2060, 600)});
    heading.repeat = true;
    Item tag = field("txtTag", 0, 0, 1000 + 2 * kTextPadding, 300, "tag");
    tag.whole = true;
    r.band("Detail") = makeBand(BandKind::Detail, "Detail", 300,
                                {tag, field("txtCFM", 1060, 0, 1000, 300, "CFM"), line("lineLeft", 0, 0, 0, 300),
                                 line("lineTag", 1060, 0, 1060, 300), line("lineBottom", 0, 300, 2060, 300)});
    r.bands.insert(r.bands.begin() + 1, std::move(heading));
    for (std::size_t n = 0; n < tags.size(); ++n) r.rows.push_back(row(tags[n], std::to_string(n + 1)));
    return r;
}

std::string words(int from, int to) {
    std::string text;
    for (int n = from; n <= to; ++n) text += (n > from ? " w" : "w") + std::to_string(n);
    return text;
}

// Each span of the upright lines at x on a page, merged.
std::vector<std::pair<Twips, Twips>> spansAt(const Page& page, Twips x) {
    std::vector<std::pair<Twips, Twips>> spans;
    for (const PlacedLine& l : page.lines)
        if (l.x1 == x && l.x2 == x) spans.emplace_back(std::min(l.y1, l.y2), std::max(l.y1, l.y2));
    std::sort(spans.begin(), spans.end());
    std::vector<std::pair<Twips, Twips>> merged;
    for (const auto& sp : spans) {
        if (!merged.empty() && sp.first <= merged.back().second) merged.back().second = std::max(merged.back().second, sp.second);
        else merged.push_back(sp);
    }
    return merged;
}

// A whole text keeps every character: it shrinks as any text where that
// fits it on one line, else prints a line per word (the stand-in's lines,
// 300 apart) in its own font, its row and the row's lines growing and the
// rows below moving down; a word wider than the box takes a smaller size
// still. Nothing ends in "…".
TEST(Produce, AWholeTextShrinksOrWrapsAndItsRowGrows) {
    const Report r = tableOfTags({"FC-1", "ABCDEFGHIJKLMN", "ALPHABETA GAMMADELTA", std::string(26, 'Z')});
    const Page page = produce(r, wordPerLine()).pages.at(0);
    const std::vector<std::string> expected{"FC-1", "ABCDEFGHIJKLMN", "ALPHABETA", "GAMMADELTA", std::string(26, 'Z')};
    EXPECT_EQ(textsNamed(page, "txtTag"), expected);
    const Twips firstRow = 1440 + 1000 + 600;
    EXPECT_EQ(page.withText("FC-1")->font.points, 8);
    EXPECT_EQ(page.withText("ABCDEFGHIJKLMN")->font.points, 7);  // 14 x 70 = 980
    EXPECT_EQ(page.withText("ALPHABETA")->font.points, 8);
    EXPECT_EQ(page.withText("ALPHABETA")->top, firstRow + 600);
    EXPECT_EQ(page.withText("GAMMADELTA")->top, firstRow + 900);
    // The next row starts under the grown one, which is 600 high.
    EXPECT_EQ(page.withText("4")->top, firstRow + 1200);
    const PlacedText* wide = page.withText(std::string(26, 'Z'));
    EXPECT_LT(wide->font.points, kSmallestPoints);
    EXPECT_LE(wordPerLine().width(wide->text, wide->font), wide->width);
    // The grid: each upright line one span from the heading to the last row.
    for (const Twips x : {1440, 1440 + 1060}) {
        const auto spans = spansAt(page, x);
        ASSERT_EQ(spans.size(), 1u) << x;
        EXPECT_LE(spans.front().first, firstRow);
        EXPECT_EQ(spans.front().second, firstRow + 1500);
    }
}

// A row grown taller than a page runs on over the next pages, each slice
// cut between two lines under the heading repeated over it, its grid lines
// cut with it; every word prints once, in order, inside the page body; the
// rows after it follow its last line.
TEST(Produce, ARowTallerThanAPageRunsOnUnderItsHeading) {
    const Report r = tableOfTags({"FC-1", words(1, 60), "FC-3"});
    const Document doc = produce(r, wordPerLine());
    ASSERT_EQ(doc.pages.size(), 2u);
    std::vector<std::string> printed;
    for (const Page& page : doc.pages) {
        ASSERT_NE(page.withText("Tag"), nullptr);
        const Twips body = page.withText("Tag")->top + 600;
        EXPECT_EQ(page.withText("Tag")->top, 1440 + 1000);
        Twips lowest = 0;
        for (const PlacedText& t : page.texts) {
            if (t.name != "txtTag") continue;
            printed.push_back(t.text);
            EXPECT_GE(t.top, body);
            EXPECT_LE(t.top + t.height, 15840 - 1440 - 500) << t.text;
            lowest = std::max(lowest, t.top + t.height);
        }
        const auto spans = spansAt(page, 1440);
        ASSERT_EQ(spans.size(), 1u);
        EXPECT_GE(spans.front().second, lowest);
        EXPECT_LE(spans.front().second, 15840 - 1440 - 500);
    }
    std::vector<std::string> expected{"FC-1"};
    for (int n = 1; n <= 60; ++n) expected.push_back("w" + std::to_string(n));
    expected.push_back("FC-3");
    EXPECT_EQ(printed, expected);
    EXPECT_EQ(textsNamed(doc.pages[0], "txtCFM"), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(textsNamed(doc.pages[1], "txtCFM"), (std::vector<std::string>{"3"}));
    EXPECT_EQ(doc.pages[1].withText("FC-3")->top, doc.pages[1].withText("w60")->top + 300);
}

// A whole text needing more lines than three pages hold prints those, the
// last ending in "… (1)", and prints whole after the body under the
// continuation's heading, once however many rows show it; a second such
// text is "(2)". A report without a continuation ends the box in "…".
TEST(Produce, AWholeTextLongerThanThreePagesGoesOnAfterTheBody) {
    Report r = tableOfTags({words(1, 150), "FC-2", words(1, 150), words(2, 151)});
    Continuation c;
    c.heading = makeBand(BandKind::GroupFooter, "InFullHeading", 300, {label("lblInFull", 0, 0, 3000, 300, "In full:")});
    Item text = field("txtInFull", 600, 0, 8000, 300, "Text");
    text.wrap = true;
    text.grow = true;
    c.text = makeBand(BandKind::GroupFooter, "InFull", 300, {field("txtReference", 0, 0, 600, 300, "Reference"), text});
    c.reference = [](int n) { return "(" + std::to_string(n) + ")"; };
    r.continuation = c;
    const Document doc = produce(r, wordPerLine());

    std::vector<std::string> cells, references, inFull;
    int headings = 0;
    for (const Page& page : doc.pages)
        for (const PlacedText& t : page.texts) {
            if (t.name == "txtTag") cells.push_back(t.text);
            if (t.name == "txtReference") references.push_back(t.text);
            if (t.name == "txtInFull") inFull.push_back(t.text);
            headings += t.name == "lblInFull";
        }
    // 3 x 10860 - 300 = 32280 more than the row: 108 lines of 300.
    const auto ends = [&](const std::string& ending) { return std::count(cells.begin(), cells.end(), ending); };
    EXPECT_EQ(ends("w108… (1)"), 2);
    EXPECT_EQ(ends("w109… (2)"), 1);
    EXPECT_EQ(std::count(cells.begin(), cells.end(), "w109"), 0);
    EXPECT_EQ(cells.size(), 3 * 108u + 1);
    EXPECT_EQ(headings, 1);
    EXPECT_EQ(references, (std::vector<std::string>{"(1)", "(2)"}));
    std::vector<std::string> expected;
    for (int n = 1; n <= 150; ++n) expected.push_back("w" + std::to_string(n));
    for (int n = 2; n <= 151; ++n) expected.push_back("w" + std::to_string(n));
    EXPECT_EQ(inFull, expected);

    r.continuation.reset();
    const Document cut = produce(r, wordPerLine());
    int ellipses = 0;
    for (const Page& page : cut.pages) ellipses += page.withText("w108…") != nullptr;
    EXPECT_GE(ellipses, 1);
    for (const Page& page : cut.pages) EXPECT_EQ(page.named("txtInFull"), nullptr);
}

// A number is never cut: too wide at the smallest size it takes its box's
// padding, then a smaller size in half points, and every digit prints in
// the box. A number that fits at the smallest size keeps its padding.
struct WholeNumber {
    const char* text;
    double points;
};

class NumberInANarrowCell : public ::testing::TestWithParam<WholeNumber> {};

TEST_P(NumberInANarrowCell, PrintsEveryDigitInsideItsBox) {
    // 450 twips, 390 inside the padding: 60 twips a byte at 6 points.
    Report r;
    r.bands.push_back(
        makeBand(BandKind::Detail, "Detail", 300, {label("cell", 0, 0, 450, 270, GetParam().text)}));
    r.rows.emplace_back();
    const TextFlow flow = wordPerLine();
    const PlacedText* cell = produce(r, flow).pages.at(0).named("cell");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text, GetParam().text);
    EXPECT_EQ(cell->font.points, GetParam().points);
    EXPECT_LE(flow.width(cell->text, cell->font), 450);
}

INSTANTIATE_TEST_SUITE_P(Produce, NumberInANarrowCell,
                         ::testing::Values(WholeNumber{"5.40", 8},            // 4 x 80 = 320: fits as it is
                                           WholeNumber{"5.4016", 6.5},        // 6 x 65 = 390 within the padding
                                           WholeNumber{"7.31256", 6},         // 7 x 60 = 420: the padding taken
                                           WholeNumber{"1,234.567", 5},       // 9 x 50 = 450 at 5 points
                                           WholeNumber{"-12.3456789", 4},     // 11 x 40 = 440
                                           WholeNumber{"12.5%", 7.5}));        // 5 x 75 = 375

} // namespace
} // namespace vanto::report
