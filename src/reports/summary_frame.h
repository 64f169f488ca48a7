// What the project summaries share: the job block, the column headings with
// their unit captions, the framed detail row, the notes, the disclaimer
// footer with the application title and the page label, and the steps every
// summary takes when it starts (job block, notes, unit captions, then the
// design rows). Plain C++: the project comes in as records, the bands go out;
// reading the store and showing the preview are summary_window's.
#pragma once

#include "common/project_kinds.h"
#include "common/unit_system.h"
#include "report/record.h"
#include "report/report.h"
#include "reports/summary_units.h"

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vanto::reports {

using report::Twips;

// The project as a summary reads it.
struct SummaryData {
    std::optional<report::Record> job;     // the JobData record, or none
    std::vector<report::Record> designs;   // the design rows in key order
    UnitSystem units = UnitSystem::English;  // the job window's unit choice: the capacity divisor
    std::string appTitle;                   // printed in FldApp
};

// The footer's three sentences, joined as they print: the first ends without
// a blank, so its period meets the second sentence directly.
inline constexpr const char* kSummaryFooter =
    "Summary sheet is not automatically updated. Also, any changes made to this file will not update the project "
    "database."
    "The results of this program are only an aid to the designer, and are not a substitute for professional design "
    "services. "
    "Vanto accepts no liability for the adequacy of any resulting design or installation.  All data subject to change "
    "without notice.";

// A rectangle of four lines, named name + "Top", "Bottom", "Left", "Right".
void addFrame(report::Band& band, const std::string& name, Twips left, Twips top, Twips width, Twips height);

// ---- the job block ---------------------------------------------------------

// The logo "Image1" (0, 0, 3600 x 1000; the data sheets' picture key
// report::kLogoPicture), a frame at (5760, 0) of 7020 x 1170
// with the captions and fields of the job ("txtName", "txtREp", "Field5" ..
// "Field9", each tagged with its JobData column; a value too long for its
// box wraps and the frame grows, moving down what follows), the hidden "TxtUnit"
// (Tag "Units") and nothing else.
void addJobBlock(report::Band& band);

// ---- units -----------------------------------------------------------------

// Whether a units text (TxtUnit's, the job's Units) means Metric: its
// number is not 0.
bool isMetricUnitsText(std::string_view unitsText);

// The heating leaving water: HWE minus HDT as single-precision numbers, in
// the pattern; empty unless both are there.
std::string heatingLeavingWater(const report::Record& row, std::string_view pattern);

// A capacity cell: the column's number (empty counts as 0) divided by 1000
// for English jobs (thousands of Btu/h) and by 1 for Metric ones, in the
// pattern.
std::string capacityText(std::string_view value, UnitSystem units, std::string_view pattern);

// ---- the table -------------------------------------------------------------

// The group headings over the cooling and heating columns of both summaries.
inline constexpr const char* kCoolingGroup = "COOLING   PARAMETERS";
inline constexpr const char* kHeatingGroup = "HEATING   PARAMETERS";

// The name of the tag's cell in every summary table.
inline constexpr const char* kTagCell = "txtTag";

// One column of a summary table, left to right: up to three heading levels
// (a group over several columns, a sub-group, the column's own heading;
// neighbours with the same text at a level and above share one label), the
// unit caption at the bottom (a label with the unit Tag, or a fixed text),
// and the detail cell with its bound column and the design column whose
// decimals it prints with (summaryPattern).
struct SummaryColumn {
    Twips width;
    const char* group;
    const char* subgroup;
    const char* heading;
    const char* unitTag;    // "" none; otherwise the Tag and the English caption it starts with
    const char* fixedUnit;  // a unit caption that no Tag changes ("" none)
    const char* cell;       // the detail field's name
    const char* dataField;  // "" for a computed cell
    const char* shown;      // "" prints the text as the row holds it or the row's event sets it
    Print print = Print::Grouped;
};

// The heading labels, unit captions and their grid lines in a band of its
// height; the unit captions are named "unit" + the cell's name.
void addColumnHeadings(report::Band& band, std::span<const SummaryColumn> columns);

// The detail cells, framed: "LineDetail" at x 0, a separator at every column
// boundary and a line under the row, each cell and line the band's whole
// height, so that the grid runs unbroken from the headings to the last row.
// Each cell prints with the decimals the window of the project's family
// shows its shown column with. The tag's cell (kTagCell) prints whole: a tag
// too wide for it even at the smallest size wraps, and the row with every
// line of its grid grows (report::Item::whole); a tag too long for a page
// goes on after the summary (report/tag_continuation.h).
void addDetailCells(report::Band& band, std::span<const SummaryColumn> columns, Family family, UnitSystem units);

// Total width of the columns.
Twips tableWidth(std::span<const SummaryColumn> columns);

// The detail band's vertical lines run from the band's top to the lower end
// of "LineDetail", each at its own x2; level lines stay as they are.
void stretchDetailLines(report::Band& detail);

// Every field of the band whose text is a number equal to zero prints empty.
void emptyZeroCells(report::Band& band);

// The named cells of the band print empty.
void emptyCells(report::Band& band, std::initializer_list<const char*> cells);

// ---- notes and footer ------------------------------------------------------

// The label "Notes:" and "txtNotes" (width x 1530) under it. The notes print
// whole: longer notes make their place grow, moving down what follows, and
// go on on the next page where the page ends (report::Item::grow).
void addNotes(report::Band& band, Twips width);

// "Label56" (width x 540) for the footer text and "FldApp" under it for the
// application title, both filled by the band's format event.
void addFooter(report::Band& band, Twips width);

// "lblPage" ("Page " and the number of the page it prints on) at the right
// end of a line at top, over the hidden "txtPage".
void addPageLabel(report::Band& band, Twips width, Twips top);

// ---- starting a summary ----------------------------------------------------

// The frame's part of a summary's start: with a job record, the job block of
// jobBand (each field whose Tag is not blank shows the job column the Tag
// names; readSummaryData gives the date as mm/dd/yyyy), the notes (when
// notesBand is given; " ;13; " prints as a carriage return and " ;10; " as a
// line feed) and the unit captions of headingBand from the job's Units (the
// altitude's too withLength); then the design rows. Without a job
// record the job block, notes and unit captions keep their layout texts.
struct SummaryBands {
    const char* job;
    const char* heading;
    const char* notes;  // nullptr: the report prints no notes
    bool withLength = false;
};
void startSummary(report::Report& report, const SummaryData& data, const SummaryBands& bands);

// Landscape letter with the margins the summary tables are laid out for:
// 250 left, 100 right, 500 top and bottom.
report::PageSetup summaryPage();

} // namespace vanto::reports
