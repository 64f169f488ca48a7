#include "reports/summary_frame.h"

#include "common/number_pattern.h"
#include "common/numtext.h"
#include "report/sheet_rows.h"
#include "report/unit_data_sheet.h"
#include "reports/summary_units.h"

#include <algorithm>
#include <array>
#include <utility>

namespace vanto::reports {

using namespace vanto::report;

namespace {

constexpr Twips kRowHeight = 270;
constexpr double kHeadingPoints = 7;
constexpr double kCellPoints = 7;
constexpr Twips kPageLabelWidth = 1440;

// The job block: captions at 5850 and 9540, fields at 7020 and 10440, rows
// 270 apart from 90, inside a frame at (5760, 0) of 7020 x 1170.
struct JobEntry {
    const char* caption;
    const char* captionName;
    const char* fieldName;
    const char* column;
    int side;
    int row;
};
constexpr std::array<JobEntry, 7> kJobEntries{{
    {"Job Name:", "lblName", "txtName", "Name", 0, 0},
    {"Rep. Office:", "lblRep", "txtREp", "Representative", 0, 1},
    {"Contractor:", "lblContractor", "Field5", "Contractor", 0, 2},
    {"Quote #:", "lblQuote", "Field6", "Quote", 0, 3},
    {"Location:", "lblLocation", "Field7", "Location", 1, 0},
    {"Engineer:", "lblEngineer", "Field8", "Engineer", 1, 1},
    {"Date:", "lblDate", "Field9", "Date", 1, 2},
}};
constexpr Twips kJobCaptionLeft[2] = {5850, 9540};
constexpr Twips kJobFieldLeft[2] = {7020, 10440};
constexpr Twips kJobFieldWidth = 2160;

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

bool isBlank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

// The heading texts of a column by level.
std::array<std::string_view, 3> levels(const SummaryColumn& c) { return {c.group, c.subgroup, c.heading}; }

bool hasUnit(const SummaryColumn& c) { return *c.unitTag || *c.fixedUnit; }

// Whether two neighbouring columns share one label at a level: the same
// text there and at every level above it.
bool sameLabel(const SummaryColumn& a, const SummaryColumn& b, std::size_t level) {
    const auto la = levels(a), lb = levels(b);
    if (la[level].empty()) return false;
    for (std::size_t l = 0; l <= level; ++l)
        if (la[l] != lb[l]) return false;
    return true;
}

void fillJobBlock(Band& band, const Record& job) {
    for (Item& i : band.items)
        if (i.kind == ItemKind::Field && !isBlank(i.tag)) i.text = job.text(i.tag);
}

std::string decodeNotes(std::string_view stored) {
    return replaceAll(replaceAll(std::string(stored), " ;13; ", "\r"), " ;10; ", "\n");
}

void setHeadingUnitCaptions(Band& band, std::string_view unitsText, bool withLength) {
    const UnitSystem units = isMetricUnitsText(unitsText) ? UnitSystem::Metric : UnitSystem::English;
    for (Item& i : band.items)
        if (i.kind == ItemKind::Label)
            if (std::optional<std::string> caption = summaryUnitCaption(i.tag, units, withLength)) i.text = *caption;
}

} // namespace

void addFrame(Band& band, const std::string& name, Twips left, Twips top, Twips width, Twips height) {
    band.items.push_back(line(name + "Top", left, top, left + width, top));
    band.items.push_back(line(name + "Bottom", left, top + height, left + width, top + height));
    band.items.push_back(line(name + "Left", left, top, left, top + height));
    band.items.push_back(line(name + "Right", left + width, top, left + width, top + height));
}

PageSetup summaryPage() {
    PageSetup page;
    page.landscape = true;
    page.marginLeft = 250;
    page.marginRight = 100;
    page.marginTop = 500;
    page.marginBottom = 500;
    return page;
}

std::string heatingLeavingWater(const Record& row, std::string_view pattern) {
    const std::string hwe = row.text("HWE"), hdt = row.text("HDT");
    if (hwe.empty() || hdt.empty()) return {};
    return formatPattern(static_cast<float>(textToNumber(hwe)) - static_cast<float>(textToNumber(hdt)), pattern);
}

// ---- the job block -----------------------------------------------------------

void addJobBlock(Band& band) {
    band.items.push_back(picture("Image1", 0, 0, 3600, 1000, kLogoPicture));
    addFrame(band, "JobFrame", 5760, 0, 7020, 1170);
    for (const JobEntry& e : kJobEntries) {
        const Twips top = 90 + e.row * kRowHeight;
        Item caption = label(e.captionName, kJobCaptionLeft[e.side], top, kJobFieldLeft[e.side] - kJobCaptionLeft[e.side],
                             kRowHeight, e.caption);
        caption.font.bold = true;
        band.items.push_back(std::move(caption));
        Item value = field(e.fieldName, kJobFieldLeft[e.side], top, kJobFieldWidth, kRowHeight, {});
        value.tag = e.column;
        // A long value wraps and the block grows, moving down what follows.
        value.stretch = true;
        value.maxLines = kJobFieldMaxLines;
        band.items.push_back(std::move(value));
    }
    Item units = field("TxtUnit", 12960, 90, 360, kRowHeight, {});
    units.tag = "Units";
    units.visible = false;
    band.items.push_back(std::move(units));
}

// ---- units -------------------------------------------------------------------

bool isMetricUnitsText(std::string_view unitsText) { return textToNumber(unitsText) != 0; }

std::string capacityText(std::string_view value, UnitSystem units, std::string_view pattern) {
    const double divisor = units == UnitSystem::English ? 1000 : 1;
    return formatPattern(textToNumber(value) / divisor, pattern);
}

// ---- the table ---------------------------------------------------------------

Twips tableWidth(std::span<const SummaryColumn> columns) {
    Twips w = 0;
    for (const SummaryColumn& c : columns) w += c.width;
    return w;
}

void addColumnHeadings(Band& band, std::span<const SummaryColumn> columns) {
    // A line for the groups, two for the sub-groups, the rest for the
    // headings; the unit captions in the band's last 300, or higher up where
    // a column has no heading of its own over it.
    const Twips levelTop[3] = {0, 270, 600};
    const Twips unitTop = band.height - 300;
    const Twips width = tableWidth(columns);

    // A unit caption that stands alone under a heading its column shares
    // with a neighbour (such as the fluid flow under "Entering Fluid")
    // reaches up to that heading.
    auto unitLabelTop = [&](std::size_t c) {
        const auto l = levels(columns[c]);
        if (!l[2].empty()) return unitTop;
        for (std::size_t level = 2; level-- > 0;) {
            if (l[level].empty()) continue;
            const bool shared = (c > 0 && sameLabel(columns[c - 1], columns[c], level)) ||
                                (c + 1 < columns.size() && sameLabel(columns[c], columns[c + 1], level));
            return shared ? levelTop[level + 1] : unitTop;
        }
        return unitTop;
    };
    // Where a column's next text below a level begins.
    auto nextTop = [&](std::size_t c, std::size_t level) {
        const auto l = levels(columns[c]);
        for (std::size_t below = level + 1; below < 3; ++below)
            if (!l[below].empty()) return levelTop[below];
        return hasUnit(columns[c]) ? unitLabelTop(c) : band.height;
    };

    std::vector<Twips> lefts(columns.size(), 0);
    for (std::size_t c = 1; c < columns.size(); ++c) lefts[c] = lefts[c - 1] + columns[c - 1].width;
    // The lower end of the label over each column at each level.
    std::array<std::vector<Twips>, 3> labelBottom;

    for (std::size_t level = 0; level < 3; ++level) {
        labelBottom[level].assign(columns.size(), levelTop[level]);
        for (std::size_t first = 0; first < columns.size();) {
            std::size_t end = first + 1;
            while (end < columns.size() && sameLabel(columns[first], columns[end], level)) ++end;
            const std::string_view text = levels(columns[first])[level];
            if (!text.empty()) {
                Twips bottom = band.height;
                for (std::size_t c = first; c < end; ++c) bottom = std::min(bottom, nextTop(c, level));
                std::fill(labelBottom[level].begin() + static_cast<std::ptrdiff_t>(first),
                          labelBottom[level].begin() + static_cast<std::ptrdiff_t>(end), bottom);
                const Twips left = lefts[first];
                const Twips right = lefts[end - 1] + columns[end - 1].width;
                const char* prefix = level == 0 ? "lblGroup" : level == 1 ? "lblSub" : "lbl";
                Item l = label(prefix + std::string(columns[first].cell), left, levelTop[level], right - left,
                               bottom - levelTop[level], std::string(text));
                l.font.points = kHeadingPoints;
                l.font.bold = level == 0;
                l.align = Align::Center;
                l.wrap = true;
                band.items.push_back(std::move(l));
                if (bottom < band.height)
                    band.items.push_back(line("lineUnder" + std::string(columns[first].cell) + std::to_string(level),
                                              left, bottom, right, bottom));
            }
            first = end;
        }
    }

    for (std::size_t c = 0; c < columns.size(); ++c) {
        const SummaryColumn& col = columns[c];
        if (hasUnit(col)) {
            const Twips top = unitLabelTop(c);
            Item unit = label("unit" + std::string(col.cell), lefts[c], top, col.width, band.height - top,
                              *col.unitTag ? *summaryUnitCaption(col.unitTag, UnitSystem::English, true)
                                           : std::string(col.fixedUnit));
            unit.tag = col.unitTag;
            unit.font.points = kHeadingPoints;
            unit.align = Align::Center;
            band.items.push_back(std::move(unit));
        }
        // A boundary runs down from under the lowest label its two columns share.
        if (c > 0) {
            std::size_t shared = 0;
            while (shared < 3 && sameLabel(columns[c - 1], col, shared)) ++shared;
            const Twips top = shared == 0 ? 0 : labelBottom[shared - 1][c];
            band.items.push_back(line("lineHead" + std::string(col.cell), lefts[c], top, lefts[c], band.height));
        }
    }
    addFrame(band, "HeadFrame", 0, 0, width, band.height);
}

void addDetailCells(Band& band, std::span<const SummaryColumn> columns, Family family, UnitSystem units) {
    // The row's lines and cells take the band's whole height: the grid runs
    // on from one row into the next.
    const Twips height = band.height;
    Twips left = 0;
    band.items.push_back(line("LineDetail", 0, 0, 0, height));
    for (const SummaryColumn& c : columns) {
        Item cell = field(c.cell, left, 0, c.width, height, c.dataField,
                          *c.shown ? summaryPattern(family, c.shown, units, c.print) : std::string());
        cell.font.points = kCellPoints;
        cell.align = Align::Center;
        // The tag tells the rows apart: every character prints, the row
        // growing where it wraps.
        cell.whole = std::string_view(c.cell) == kTagCell;
        band.items.push_back(std::move(cell));
        left += c.width;
        band.items.push_back(line("lineAfter" + std::string(c.cell), left, 0, left, height));
    }
    band.items.push_back(line("LineBottom", 0, height, left, height));
}

void stretchDetailLines(Band& detail) {
    const Twips bottom = detail.item("LineDetail").y2;
    for (Item& i : detail.items) {
        if (i.kind != ItemKind::Line || i.y1 == i.y2) continue;
        i.x1 = i.x2;
        i.y1 = 0;
        i.y2 = bottom;
    }
}

void emptyZeroCells(Band& band) {
    for (Item& i : band.items)
        if (i.kind == ItemKind::Field && isNumber(i.text) && strictNumber(i.text) == 0) i.text.clear();
}

void emptyCells(Band& band, std::initializer_list<const char*> cells) {
    for (const char* cell : cells) band.item(cell).text.clear();
}

// ---- notes and footer --------------------------------------------------------

void addNotes(Band& band, Twips width) {
    Item caption = label("lblNotes", 0, 0, 1440, kRowHeight, "Notes:");
    caption.font.bold = true;
    band.items.push_back(std::move(caption));
    Item notes = field("txtNotes", 0, kRowHeight, width, 1530, {});
    notes.wrap = true;
    notes.grow = true;
    band.items.push_back(std::move(notes));
}

void addFooter(Band& band, Twips width) {
    Item text = label("Label56", 0, 0, width, 540, {});
    text.font.points = 7;
    text.wrap = true;
    band.items.push_back(std::move(text));
    Item app = field("FldApp", 0, 540, width - kPageLabelWidth, kRowHeight, {});
    app.font.points = 7;
    band.items.push_back(std::move(app));
}

void addPageLabel(Band& band, Twips width, Twips top) {
    Item page = field("txtPage", width - kPageLabelWidth, top, kPageLabelWidth, kRowHeight, {});
    page.visible = false;
    band.items.push_back(std::move(page));
    Item pageLabel = pageNumber("lblPage", width - kPageLabelWidth, top, kPageLabelWidth, kRowHeight, "Page ");
    pageLabel.font.points = 7;
    pageLabel.align = Align::Right;
    band.items.push_back(std::move(pageLabel));
}

// ---- starting a summary ------------------------------------------------------

void startSummary(Report& report, const SummaryData& data, const SummaryBands& bands) {
    if (data.job) {
        fillJobBlock(report.band(bands.job), *data.job);
        if (bands.notes) report.band(bands.notes).item("txtNotes").text = decodeNotes(data.job->text("Notes"));
        setHeadingUnitCaptions(report.band(bands.heading), report.band(bands.job).item("TxtUnit").text,
                               bands.withLength);
    }
    report.rows = data.designs;
}

} // namespace vanto::reports
