// The rows the unit data sheets are laid out in: a caption, the bound field
// and its unit caption, in the left or the right column of a block, shown
// always or only for one system of the design. The fan-coil, terminal and
// air-handler sheets declare their rows in tables and build their bands from
// them; their format events set the unit captions of the job's units and
// show the rows of the design's systems.
#pragma once

#include "report/report.h"
#include "report/unit_captions.h"

#include <span>
#include <string>
#include <vector>

namespace vanto::report {

// The width of a data sheet's blocks and of their rules.
inline constexpr Twips kSheetBlockWidth = 9090;
inline constexpr Twips kSheetRowHeight = 270;

// Left edges of a block's two columns of caption, value and unit caption.
// A column ends where the next begins; the right one at the block's width.
struct SheetColumns {
    Twips caption[2];
    Twips value[2];
    Twips unit[2];
};

enum SheetSide { Left = 0, Right = 1 };

// The columns every unit data sheet uses: its unit block (model, air flow
// and the like) and its performance blocks.
inline constexpr SheetColumns kSheetUnitColumns{{360, 4410}, {2250, 6840}, {3510, 7830}};
inline constexpr SheetColumns kSheetPerformanceColumns{{360, 4590}, {2880, 7110}, {3690, 7920}};

using UnitCaptionOf = std::string UnitCaptions::*;

// One value row: caption, bound field (output pattern "" for none) and unit
// caption, a unit-label variable or a fixed text (neither: no unit caption);
// system is the code that shows the row ("" always). Items are named after
// the field, or `name` where two rows share a field: "lbl" + name, name, and
// the unit caption "unit" + name unless `unitName` names it.
struct SheetRow {
    Twips top;
    SheetSide side;
    const char* caption;
    const char* field;
    const char* format;
    UnitCaptionOf unit;
    const char* fixedUnit;
    const char* system;
    const char* name = nullptr;
    const char* unitName = nullptr;
};

// Which unit-caption item of which band takes which unit-label variable.
struct UnitCaptionItem {
    std::string band;
    std::string item;
    UnitCaptionOf caption;
};

// A unit data sheet's report over its one record, with no bands yet; a
// tag too long for its page goes on after the sheet (report/tag_continuation.h).
Report sheetReport(std::string title, const Record& record);

Band sheetBand(BandKind kind, const char* name, Twips height);

// Adds each row's caption, field and unit caption, tagged with the system
// that shows them, and notes the unit captions that take a variable.
void addSheetRows(Band& band, const SheetColumns& columns, std::span<const SheetRow> rows,
                  std::vector<UnitCaptionItem>& unitCaptions);

// The most lines a job field prints on before it ends in "…": its box
// grows line by line, moving down what follows (Item::stretch).
inline constexpr int kJobFieldMaxLines = 4;

// The job block every unit data sheet opens with, five lines 270 apart from
// firstTop (360 to 1440 by default): job name and date, representative and
// location, quote and contractor, engineer and tag, quantity. A value too
// long for its box wraps and the box grows (kJobFieldMaxLines); the tag
// prints whole (Item::whole).
void addSheetJobRows(Band& band, Twips firstTop = 360);

// A block's heading, bold, at the block's left.
Item sheetHeading(const char* name, const char* text, Twips top = 90);

// A rule across the block.
Item sheetRule(const char* name, Twips y);

// The unit captions of the job's units into their items.
void setUnitCaptions(Report& report, const std::vector<UnitCaptionItem>& items, const UnitCaptions& captions);

// The items tagged with a system print exactly when the design has that
// system; untagged items are left as they are.
void showSystemRows(Band& band, const std::string& system);

// Whether the sheet's record is of a Metric job (its Units field, "0"
// English, "1" Metric, read as a number, is not 0).
bool isMetricJob(const Record& record);

// A value whose pattern was made for English magnitudes (whole Btu/h, one
// decimal of CFM, two of GPM), and the pattern it takes in a Metric job so
// that the sheet prints it as the design window shows it: kilowatts with
// two decimals, litres per second with three.
struct MetricPattern {
    const char* item;
    const char* pattern;
};

// In a Metric job, the band's items take their Metric patterns.
void useMetricPatterns(Band& band, std::span<const MetricPattern> patterns, bool metric);

// A fluid flow of a sheet and the design column that says whether the user
// typed it ("C_G_D" or "H_G_D" holding "GPM").
struct TypedFlow {
    const char* item;
    const char* givenColumn;
};

// Each flow the record's design was given prints every digit typed: its
// item's pattern (set the job's units first), then every further decimal,
// as on the summaries (common/shown_decimals.h). A computed flow keeps the
// pattern.
void useTypedFlowPatterns(Band& band, std::span<const TypedFlow> flows, const Record& record);

} // namespace vanto::report
