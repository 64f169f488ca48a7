// A banded report as content: bands of items placed in twips, the rows the
// detail band repeats for, and the events that fill the bands before they
// print. Plain C++: tests read a report and its produced pages without
// painting; the platform's report layer paints, previews and exports them.
//
// Bands, in the order a report lists them: the page header, group headers
// (outermost first), the detail, group footers (innermost first), the page
// footer. Group bands have no grouping column: each header prints once before
// the first row and each footer once after the last. Items are labels, fields
// (bound to a column of the row, shown through an output pattern, or filled
// by an event), lines, pictures, page-number fields and sub-reports, whose
// bands print in place of the item and make its band grow.
#pragma once

#include "report/record.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vanto::report {

using Twips = int;  // 1440 to the inch
inline constexpr Twips kTwipsPerInch = 1440;
inline constexpr Twips kTwipsPerPoint = 20;

enum class ItemKind { Label, Field, Line, Picture, PageNumber, SubReport };
enum class Align { Left, Center, Right };

struct Font {
    double points = 8;
    bool bold = false;
    bool italic = false;
};

struct Report;

struct Item {
    ItemKind kind = ItemKind::Label;
    std::string name;
    // Box of a text, picture or sub-report, relative to its band.
    Twips left = 0, top = 0, width = 0, height = 0;
    // End points of a line, relative to its band.
    Twips x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Twips lineWidth = 15;
    bool visible = true;
    // A label's caption, a field's text, the text before a page number.
    std::string text;
    // A field's bound column ("" when unbound) and the output pattern its
    // value is shown with (see common/number_pattern.h).
    std::string dataField;
    std::string format;
    std::string tag;
    Font font;
    Align align = Align::Left;
    // Text broken into lines at word boundaries, from the top of its box,
    // printing only the lines that fit whole in its height (a longer text
    // ends cleanly with its last whole line); otherwise one line, centred in
    // the box's height and cut at its edges.
    bool wrap = false;
    // A wrapped text that prints whole: its box grows to hold every line,
    // moving down what lies below it in its band, and lines that do not fit
    // on a page go on at the top of the next (see produce.h). Its box's
    // height is the least it takes.
    bool grow = false;
    // A text that prints whole in its place on as many lines as it takes:
    // one that does not fit its box's width on one line breaks into lines
    // at word boundaries, one text per line, and the box grows by as many
    // lines, moving down everything of its band that lies at or below the
    // box's foot (lines reaching there stretch) and making the band taller;
    // the band stays in one piece where a page holds it. It keeps its font.
    // A text that needs more than maxLines lines (0: no limit) prints
    // maxLines and ends the last one with "…", so that a cut shows on the
    // page.
    bool stretch = false;
    int maxLines = 0;
    // A text that never loses a character (a design's tag): where it would
    // end in "…" (a one-line text too wide even at the smallest size, a
    // stretching text past maxLines, which it then ignores) it prints as a
    // stretching text in its own font, at any word or, within a word, at
    // any character, on as many lines as keep its band within three pages
    // (a taller band runs on over the pages, see produce.h). A text that
    // needs more prints those lines, the last one ending in "…" and a
    // reference, and prints whole after the body (see
    // Report::continuation); without a continuation it ends in "…".
    bool whole = false;
    std::string picture;  // a picture's key; the painter looks it up
    std::shared_ptr<const Report> subReport;
};

Item label(std::string name, Twips left, Twips top, Twips width, Twips height, std::string caption);
Item field(std::string name, Twips left, Twips top, Twips width, Twips height, std::string dataField,
           std::string format = {});
Item line(std::string name, Twips x1, Twips y1, Twips x2, Twips y2);
Item picture(std::string name, Twips left, Twips top, Twips width, Twips height, std::string key);
// Prints `prefix` followed by the number of the page it is printed on.
Item pageNumber(std::string name, Twips left, Twips top, Twips width, Twips height, std::string prefix);
Item subReport(std::string name, Twips left, Twips top, Twips width, Twips height,
               std::shared_ptr<const Report> report);

enum class BandKind { PageHeader, GroupHeader, Detail, GroupFooter, PageFooter };

struct Band;
// Runs each time the band is about to print (the page header and footer
// once per page, before and after the page's body); row is the current row,
// the first one for the page header and footer, null when the report has no
// rows. When a row becomes current, every bound field
// of every band takes its value, before the group headers (first row) or the
// detail (each row) are formatted; group footers print with the last row's.
// An event may change any band's items and visibility, but adds and removes
// no bands.
using FormatEvent = std::function<void(Report&, Band&, const Record* row)>;

struct Band {
    BandKind kind = BandKind::Detail;
    std::string name;
    Twips height = 0;
    bool visible = true;
    bool newPage = false;  // starts on a new page unless the page is still empty
    // A group header that prints again at the top of each further page its
    // report's detail rows run onto (a table's column headings).
    bool repeat = false;
    std::vector<Item> items;
    FormatEvent format;

    // The item of that name; throws std::out_of_range when there is none.
    Item& item(std::string_view itemName);
    const Item& item(std::string_view itemName) const;
};

struct PageSetup {
    Twips paperWidth = 12240;   // letter, upright
    Twips paperHeight = 15840;
    bool landscape = false;
    Twips marginLeft = 1440, marginRight = 1440, marginTop = 1440, marginBottom = 1440;

    // The page as it prints, turned when landscape.
    Twips width() const { return landscape ? paperHeight : paperWidth; }
    Twips height() const { return landscape ? paperWidth : paperHeight; }
};

// Where whole texts (Item::whole) too long for a page go on: after the
// report's body, `heading` prints once and `text` once for each such text,
// numbered 1, 2, … in the order they first printed (a text printed in
// several places, such as a tag in both tables of a summary, once), with
// its fields bound to a record of "Reference" (reference(number), "(1)")
// and "Text" (the whole text). The box the text started in ends its last
// line with "… " and the same reference.
struct Continuation {
    Band heading;
    Band text;
    std::function<std::string(int number)> reference;
};

struct Report {
    std::string title;
    PageSetup page;
    std::vector<Band> bands;
    std::vector<Record> rows;
    // Only the report that is produced (not a sub-report) continues texts;
    // its sub-reports' whole texts go on after its body.
    std::optional<Continuation> continuation;
    // Runs once before the first band is formatted (a sub-report's when its
    // item prints).
    std::function<void(Report&)> start;

    // The band of that name; throws std::out_of_range when there is none.
    Band& band(std::string_view bandName);
    const Band& band(std::string_view bandName) const;
};

} // namespace vanto::report
