#include "report/sheet_rows.h"

#include "common/numtext.h"
#include "common/shown_decimals.h"
#include "report/tag_continuation.h"

#include <iterator>
#include <utility>

namespace vanto::report {

namespace {

constexpr SheetColumns kJobColumns{{360, 4320}, {2070, 6030}, {kSheetBlockWidth, kSheetBlockWidth}};

constexpr SheetRow kJobRows[] = {
    {360, Left, "Job Name:", "Name", "", nullptr, nullptr, ""},
    {360, Right, "Date:", "Date", "", nullptr, nullptr, ""},
    {630, Left, "Representative:", "Representative", "", nullptr, nullptr, ""},
    {630, Right, "Location:", "Location", "", nullptr, nullptr, ""},
    {900, Left, "Quote Number:", "Quote", "", nullptr, nullptr, ""},
    {900, Right, "Contractor:", "Contractor", "", nullptr, nullptr, ""},
    {1170, Left, "Engineer:", "Engineer", "", nullptr, nullptr, ""},
    {1170, Right, "Tag Number:", "Tag", "", nullptr, nullptr, ""},
    {1440, Left, "Quantity:", "QTY", "", nullptr, nullptr, ""},
};

} // namespace

Report sheetReport(std::string title, const Record& record) {
    Report r;
    r.title = std::move(title);
    r.rows.push_back(record);
    r.continuation = tagContinuation(kSheetBlockWidth);
    return r;
}

Band sheetBand(BandKind kind, const char* name, Twips height) {
    Band b;
    b.kind = kind;
    b.name = name;
    b.height = height;
    return b;
}

void addSheetRows(Band& b, const SheetColumns& c, std::span<const SheetRow> rows,
                  std::vector<UnitCaptionItem>& unitCaptions) {
    for (const SheetRow& r : rows) {
        const std::string name = r.name ? r.name : r.field;
        const int s = r.side;
        const bool hasUnit = r.unit || r.fixedUnit;
        const Twips columnEnd = s == Left ? c.caption[Right] : kSheetBlockWidth;
        const Twips valueEnd = hasUnit ? c.unit[s] : columnEnd;

        Item caption =
            label("lbl" + name, c.caption[s], r.top, c.value[s] - c.caption[s], kSheetRowHeight, r.caption);
        Item value = field(name, c.value[s], r.top, valueEnd - c.value[s], kSheetRowHeight, r.field, r.format);
        caption.tag = value.tag = r.system;
        b.items.push_back(std::move(caption));
        b.items.push_back(std::move(value));
        if (hasUnit) {
            const std::string unitName = r.unitName ? r.unitName : "unit" + name;
            Item unit = label(unitName, c.unit[s], r.top, columnEnd - c.unit[s], kSheetRowHeight,
                              r.fixedUnit ? r.fixedUnit : "");
            unit.tag = r.system;
            b.items.push_back(std::move(unit));
            if (r.unit) unitCaptions.push_back({b.name, unitName, r.unit});
        }
    }
}

void addSheetJobRows(Band& band, Twips firstTop) {
    std::vector<SheetRow> rows(std::begin(kJobRows), std::end(kJobRows));
    for (SheetRow& r : rows) r.top += firstTop - kJobRows[0].top;
    std::vector<UnitCaptionItem> none;
    addSheetRows(band, kJobColumns, rows, none);
    for (const SheetRow& r : rows) {
        Item& value = band.item(r.field);
        value.stretch = true;
        value.maxLines = kJobFieldMaxLines;
    }
    // The tag names the design: every character prints.
    band.item("Tag").whole = true;
}

Item sheetHeading(const char* name, const char* text, Twips top) {
    Item h = label(name, 360, top, 4000, 300, text);
    h.font.points = 10;
    h.font.bold = true;
    return h;
}

Item sheetRule(const char* name, Twips y) { return line(name, 0, y, kSheetBlockWidth, y); }

void setUnitCaptions(Report& report, const std::vector<UnitCaptionItem>& items, const UnitCaptions& captions) {
    for (const UnitCaptionItem& u : items) report.band(u.band).item(u.item).text = captions.*(u.caption);
}

void showSystemRows(Band& b, const std::string& system) {
    for (Item& i : b.items)
        if (!i.tag.empty()) i.visible = i.tag == system;
}

bool isMetricJob(const Record& record) { return textToNumber(record.text("Units")) != 0; }

void useMetricPatterns(Band& band, std::span<const MetricPattern> patterns, bool metric) {
    if (!metric) return;
    for (const MetricPattern& p : patterns) band.item(p.item).format = p.pattern;
}

void useTypedFlowPatterns(Band& band, std::span<const TypedFlow> flows, const Record& record) {
    for (const TypedFlow& f : flows) {
        Item& flow = band.item(f.item);
        flow.format = flowPattern(flow.format, record.text(f.givenColumn));
    }
}

} // namespace vanto::report
