#include "reports/rpt_summary_ma.h"

#include "common/number_pattern.h"
#include "common/numtext.h"
#include "report/air_handler_systems.h"
#include "report/sheet_rows.h"
#include "report/tag_continuation.h"
#include "reports/rpt_summary.h"
#include "reports/summary_units.h"

#include <memory>
#include <string>
#include <utility>

namespace vanto::reports {

using namespace vanto::report;

namespace {

constexpr const char* kSummer = "MIXING BOX - SUMMER CONDITIONS";
constexpr const char* kWinter = "MIXING BOX - WINTER CONDITIONS";
constexpr const char* kElectric = "Supplemental Electric Heat";

// The first table: blower, cooling and heating, 14400 wide. Each cell
// prints with the decimals the air-handler window shows its shown column
// with (the fan speed in whole revolutions, the static pressure as typed),
// the leaving water the entering water's.
constexpr SummaryColumn kCoilColumns[] = {
    {990, "Tag", "", "", "", "", "txtTag", "Tag", ""},
    {360, "Unit QTY", "", "", "", "", "txtQTY", "QTY", ""},
    {1440, "Model - Size", "", "", "", "", "txtModel", "Model", ""},
    {360, "Pipe 2/4", "", "", "", "", "txtPipe", "", ""},
    {360, "# of Rows", "", "Cool", "", "", "txtCRow", "CRow", ""},
    {360, "# of Rows", "", "Heat", "", "", "txtHRow", "HRow", ""},
    {540, "BLOWER", "", "Airflow", "TmpCFM", "", "txtCFM", "CFM", "CFM"},
    {450, "BLOWER", "", "Ext. SP", "PA", "", "txtESP", "ESP", "ESP"},
    {540, "BLOWER", "", "Blower RPM", "", "", "txtRPM", "RPM", "RPM", Print::Plain},
    {450, "BLOWER", "", "Motor HP", "", "", "txtMHP", "MHP", ""},
    {450, kCoolingGroup, "Entering Air", "Dry Bulb", "TmpCF", "", "txtCDBE", "CDBE", "CDBE"},
    {450, kCoolingGroup, "Entering Air", "Wet Bulb", "TmpCF", "", "txtCWBE", "CWBE", "CWBE"},
    {450, kCoolingGroup, "Entering Fluid", "Temp", "TmpCF", "", "txtCWE", "CWE", "CWE"},
    {540, kCoolingGroup, "Entering Fluid", "", "TmpGPM", "", "txtCGPM", "CGPM", "CGPM"},
    {630, kCoolingGroup, "Pressure Drop", "Water", "FTWG", "", "txtCPD", "CPD", "CPD"},
    {450, kCoolingGroup, "Leaving Temp.", "Dry Bulb", "TmpCF", "", "txtCDBL", "CDBL", "CDBL"},
    {450, kCoolingGroup, "Leaving Temp.", "Wet Bulb", "TmpCF", "", "txtCWBL", "CWBL", "CWBL"},
    {450, kCoolingGroup, "Leaving Temp.", "Water", "TmpCF", "", "txtCWL", "CWL", "CWE"},
    {540, kCoolingGroup, "Capacity", "Total", "CapCT", "", "txtCTL", "", "CTL", Print::Thousands},
    {540, kCoolingGroup, "Capacity", "Sensible", "CapCT", "", "txtCSL", "", "CSL", Print::Thousands},
    {450, kHeatingGroup, "Entering Temp.", "Dry Bulb", "TmpCF", "", "txtHDBE", "HDBE", "HDBE"},
    {450, kHeatingGroup, "Entering Temp.", "Water", "TmpCF", "", "txtHWE", "HWE", "HWE"},
    {450, kHeatingGroup, "Entering Temp.", "", "TmpGPM", "", "txtHGPM", "HGPM", "HGPM"},
    {540, kHeatingGroup, "Press. Drop", "", "FTWG", "", "txtHPD", "HPD", "HPD"},
    {540, kHeatingGroup, "Leaving Temp.", "Dry Bulb", "TmpCF", "", "txtHDBL", "HDBL", "HDBL"},
    {450, kHeatingGroup, "Leaving Temp.", "Water", "TmpCF", "", "txtHWL", "", "HWE"},
    {720, kHeatingGroup, "Capacity ", "", "CapCT", "", "txtHSL", "", "HSL", Print::Thousands},
};

// The second table: mixing box, fluids, electric heat, 14130 wide. The
// altitude prints as the window shows it, the mixed air's temperatures as
// its other temperatures and its flows as its supply air, under "Air Flow"
// in either unit system; the heater kilowatts as the heater list offers
// them (the row's event).
constexpr SummaryColumn kMixingColumns[] = {
    {990, "Tag", "", "", "", "", "txtTag", "Tag", ""},
    {360, "Unit QTY", "", "", "", "", "txtQTY", "QTY", ""},
    {1440, "Model - Size", "", "", "", "", "txtModel", "Model", ""},
    {540, "Altd", "", "", "LEN", "", "txtAlt", "Alt", "Alt", Print::Plain},
    {720, "Fluids", "", "Cooling", "", "", "txtCFluid", "", ""},
    {720, "Fluids", "", "Heating", "", "", "txtHFluid", "", ""},
    {540, kSummer, "Return Air", "Dry Bulb", "TmpCF", "", "txtRDBE", "RDBE", "RDBE"},
    {540, kSummer, "Return Air", "Wet Bulb", "TmpCF", "", "txtRWBE", "RWBE", "RWBE"},
    {630, kSummer, "Return Air", "Air Flow", "TmpCFM", "", "fldRCFM", "", "CFM"},
    {540, kSummer, "Outside Air", "Dry Bulb", "TmpCF", "", "txtODBE", "ODBE", "ODBE"},
    {540, kSummer, "Outside Air", "Wet Bulb", "TmpCF", "", "txtOWBE", "OWBE", "OWBE"},
    {630, kSummer, "Outside Air", "Air Flow", "TmpCFM", "", "fldOCFM", "", "CFM"},
    {630, kWinter, "Return Air", "Dry Bulb", "TmpCF", "", "txtHRDBE", "HRDBE", "HRDBE"},
    {630, kWinter, "Return Air", "Air Flow", "TmpCFM", "", "fldHRCFM", "", "CFM"},
    {630, kWinter, "Outside Air", "Temp", "TmpCF", "", "txtHODBE", "HODBE", "HODBE"},
    {630, kWinter, "Outside Air", "Air Flow", "TmpCFM", "", "fldHOCFM", "", "CFM"},
    {540, kElectric, "", "Volt", "", "(V)", "txtEVolt", "EVolt", ""},
    {540, kElectric, "", "Power", "", "kW", "txtEKW", "EKW", ""},
    {720, kElectric, "", "Leaving  Temp.  Dry    Bulb", "TmpCF", "", "txtEHAT2", "EHAT2", "EHAT2"},
    {630, kElectric, "", "Capacity ", "CapCT", "", "txtEHSHA", "", "EHSHA", Print::Thousands},
    {450, "Elect. Motor Volt (Volts)", "", "", "", "", "txtMVolt", "MVolt", ""},
    {540, "Face Bypass", "", "", "", "", "txtFldBPass", "", ""},
};

// A table's bands around its columns; its "GroupFooter1" holds the notes
// with notes set (the first table), else only the invisible "Label88".
Report tableReport(std::span<const SummaryColumn> columns, UnitSystem units, Twips headingHeight, Twips rowHeight,
                   Twips notesHeight, Twips footerHeight, bool notes) {
    const Twips width = tableWidth(columns);
    Report r;
    r.title = kSummaryTitle;
    r.page = summaryPage();

    Band jobBand = sheetBand(BandKind::GroupHeader, "GroupHeader2", 1320);
    addJobBlock(jobBand);
    Band headings = sheetBand(BandKind::GroupHeader, "GroupHeader1", headingHeight);
    addColumnHeadings(headings, columns);
    headings.repeat = true;
    Band detail = sheetBand(BandKind::Detail, "Detail", rowHeight);
    addDetailCells(detail, columns, Family::AirHandler, units);
    Band notesBand = sheetBand(BandKind::GroupFooter, "GroupFooter1", notesHeight);
    if (notes) {
        addNotes(notesBand, 14310);
    } else {
        Item blank = label("Label88", 0, 0, 1440, 270, {});
        blank.visible = false;
        notesBand.items.push_back(std::move(blank));
    }
    Band footer = sheetBand(BandKind::GroupFooter, "GroupFooter2", footerHeight);
    addFooter(footer, width);
    Band pageFooter = sheetBand(BandKind::PageFooter, "PageFooter", 0);
    addPageLabel(pageFooter, width, 0);

    r.bands.push_back(sheetBand(BandKind::PageHeader, "PageHeader", 0));
    r.bands.push_back(std::move(jobBand));
    r.bands.push_back(std::move(headings));
    r.bands.push_back(std::move(detail));
    r.bands.push_back(std::move(notesBand));
    r.bands.push_back(std::move(footer));
    r.bands.push_back(std::move(pageFooter));
    return r;
}

// A fluid with its concentration: "WTR" alone, a glycol as "EG 30%" (a
// missing percentage as 0).
std::string fluidText(const std::string& fluid, const std::string& percent) {
    if (fluid == "WTR") return fluid;
    return fluid + " " + (percent.empty() ? "0" : percent) + "%";
}

// A season's return-air and outside-air flows from the supply air and the
// outside-air share in percent, in the cell's pattern.
void showSeasonFlows(Band& detail, const Record& row, const char* share, const char* returnCell,
                     const char* outsideCell) {
    const double outside = textToNumber(row.text(share)) / 100;
    const double cfm = textToNumber(row.text("CFM"));
    Item& returnAir = detail.item(returnCell);
    Item& outsideAir = detail.item(outsideCell);
    returnAir.text = formatPattern((1 - outside) * cfm, returnAir.format);
    outsideAir.text = formatPattern(outside * cfm, outsideAir.format);
}

// A capacity the row holds, in the cell's pattern; none prints empty.
void showCapacity(Band& detail, const char* cell, const Record& row, const char* column, UnitSystem units) {
    Item& c = detail.item(cell);
    const std::string stored = row.text(column);
    c.text = stored.empty() ? std::string() : capacityText(stored, units, c.format);
}

// A row prints only the values of the parts its design has, whatever the
// stored row holds: the hot-water coil's (its rows included), the heating's
// (entering air for a coil or electric heat), the electric heat's, the
// mixing box's in summer and, for a unit that heats, in winter.
void formatCoilRow(Band& detail, const Record& row, UnitSystem units) {
    stretchDetailLines(detail);
    const std::string model = row.text("Model");
    detail.item("txtPipe").text = model.size() >= 7 ? model.substr(6, 1) : std::string();
    detail.item("txtHWL").text = heatingLeavingWater(row, detail.item("txtHWL").format);
    detail.item("txtCGPM").text = fluidFlowText(row, "CGPM", "C_G_D", detail.item("txtCGPM").format);
    detail.item("txtHGPM").text = fluidFlowText(row, "HGPM", "H_G_D", detail.item("txtHGPM").format);
    showCapacity(detail, "txtCTL", row, "CTL", units);
    showCapacity(detail, "txtCSL", row, "CSL", units);
    showCapacity(detail, "txtHSL", row, "HSL", units);
    const AirHandlerParts parts = airHandlerPartsOf(row);
    if (!parts.hotWater)
        emptyCells(detail, {"txtHRow", "txtHWE", "txtHWL", "txtHGPM", "txtHPD", "txtHDBL", "txtHSL"});
    if (!parts.heats()) emptyCells(detail, {"txtHDBE"});
}

void formatMixingRow(Band& detail, const Record& row, UnitSystem units) {
    showSeasonFlows(detail, row, "CFMR", "fldRCFM", "fldOCFM");
    showSeasonFlows(detail, row, "HCFMR", "fldHRCFM", "fldHOCFM");
    showCapacity(detail, "txtEHSHA", row, "EHSHA", units);
    detail.item("txtEKW").text = heaterKwText(row.text("EKW"));
    // A design without a face bypass value has none.
    detail.item("txtFldBPass").text = row.text("FaceBypass") == "True" ? "Yes" : "No";
    // Without a fluid (no coil of that kind) the cell stays empty.
    const std::string cooling = row.text("CFluid"), heating = row.text("HFluid");
    detail.item("txtCFluid").text = cooling.empty() ? std::string() : fluidText(cooling, row.text("CFluidP"));
    detail.item("txtHFluid").text = heating.empty() ? std::string() : fluidText(heating, row.text("HFluidP"));

    const AirHandlerParts parts = airHandlerPartsOf(row);
    if (!parts.mixingBox)
        emptyCells(detail, {"txtRDBE", "txtRWBE", "fldRCFM", "txtODBE", "txtOWBE", "fldOCFM"});
    if (!parts.mixingBox || !parts.heats()) emptyCells(detail, {"txtHRDBE", "fldHRCFM", "txtHODBE", "fldHOCFM"});
    if (!parts.electricHeat) emptyCells(detail, {"txtEVolt", "txtEKW", "txtEHAT2", "txtEHSHA"});
}

} // namespace

Report rptSummaryMA2(const SummaryData& data) {
    Report r = tableReport(kCoilColumns, data.units, 1350, 285, 1815, 900, true);
    r.band("GroupHeader2").format = [title = data.appTitle](Report& report, Band&, const Record*) {
        report.band("GroupFooter2").item("FldApp").text = title;
    };
    r.band("Detail").format = [units = data.units](Report&, Band& band, const Record* row) {
        if (row) formatCoilRow(band, *row, units);
    };
    r.band("GroupFooter2").format = [](Report&, Band& band, const Record*) {
        band.item("Label56").text = kSummaryFooter;
    };
    r.start = [data](Report& report) { startSummary(report, data, {"GroupHeader2", "GroupHeader1", "GroupFooter1"}); };
    return r;
}

Report rptSummaryMA1(const SummaryData& data) {
    Report r = tableReport(kMixingColumns, data.units, 1395, 300, 1755, 945, false);
    r.band("Detail").format = [units = data.units](Report&, Band& band, const Record* row) {
        if (row) formatMixingRow(band, *row, units);
    };
    r.band("GroupFooter2").format = [title = data.appTitle](Report&, Band& band, const Record*) {
        band.item("Label56").text = kSummaryFooter;
        band.item("FldApp").text = title;
    };
    r.start = [data](Report& report) {
        report.band("GroupHeader2").item("TxtUnit").text = data.units == UnitSystem::Metric ? "1" : "0";
        startSummary(report, data, {"GroupHeader2", "GroupHeader1", nullptr, true});
    };
    return r;
}

Report rptSummaryMA(const SummaryData& data) {
    constexpr Twips kBodyWidth = 14400;
    Report r;
    r.title = kSummaryMATitle;
    r.page.landscape = true;
    // A tag too long for a page, which both tables start, goes on once after
    // the second.
    r.continuation = tagContinuation(kBodyWidth);
    // The opener sets two margins, 500 and 200, and the start the second to
    // 500: left and right, so the 14400-twip tables fit across the page.
    r.page.marginLeft = 500;
    r.page.marginRight = 200;

    Band first = sheetBand(BandKind::GroupHeader, "GroupHeader1", 360);
    first.items.push_back(subReport("sbrpt1", 0, 0, kBodyWidth, 360, nullptr));
    Band hidden = sheetBand(BandKind::Detail, "Detail", 0);
    hidden.visible = false;
    Band second = sheetBand(BandKind::GroupFooter, "GroupFooter1", 360);
    second.newPage = true;
    second.items.push_back(subReport("sbrpt2", 0, 0, kBodyWidth, 360, nullptr));

    r.bands.push_back(sheetBand(BandKind::PageHeader, "PageHeader", 15));
    r.bands.push_back(std::move(first));
    r.bands.push_back(std::move(hidden));
    r.bands.push_back(std::move(second));
    r.bands.push_back(sheetBand(BandKind::PageFooter, "PageFooter", 360));

    r.start = [data](Report& report) {
        report.page.marginRight = 500;
        if (data.job) report.rows = {*data.job};
        report.band("GroupHeader1").item("sbrpt1").subReport = std::make_shared<const Report>(rptSummaryMA2(data));
        report.band("GroupFooter1").item("sbrpt2").subReport = std::make_shared<const Report>(rptSummaryMA1(data));
    };
    return r;
}

} // namespace vanto::reports
