#include "reports/rpt_summary_ma.h"

#include "common/number_pattern.h"
#include "common/numtext.h"
#include "report/air_handler_systems.h"
#include "report/sheet_rows.h"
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

// The first table: blower, cooling and heating, 14400 wide. The fan speed
// prints the window's decimals ("1440.00" in Metric).
constexpr SummaryColumn kCoilColumns[] = {
    {990, "Tag", "", "", "", "", "txtTag", "Tag", ""},
    {360, "Unit QTY", "", "", "", "", "txtQTY", "QTY", ""},
    {1440, "Model - Size", "", "", "", "", "txtModel", "Model", ""},
    {360, "Pipe 2/4", "", "", "", "", "txtPipe", "", ""},
    {360, "# of Rows", "", "Cool", "", "", "txtCRow", "CRow", ""},
    {360, "# of Rows", "", "Heat", "", "", "txtHRow", "HRow", ""},
    {540, "BLOWER", "", "Airflow", "TmpCFM", "", "txtCFM", "CFM", "#,##0"},
    {450, "BLOWER", "", "Ext. SP", "PA", "", "txtESP", "ESP", "#,##0.00"},
    {540, "BLOWER", "", "Blower RPM", "", "", "txtRPM", "RPM", ""},
    {450, "BLOWER", "", "Motor HP", "", "", "txtMHP", "MHP", ""},
    {450, kCoolingGroup, "Entering Air", "Dry Bulb", "TmpCF", "", "txtCDBE", "CDBE", "#,##0.0"},
    {450, kCoolingGroup, "Entering Air", "Wet Bulb", "TmpCF", "", "txtCWBE", "CWBE", ""},
    {450, kCoolingGroup, "Entering Fluid", "Temp", "TmpCF", "", "txtCWE", "CWE", "#,##0.0"},
    {540, kCoolingGroup, "Entering Fluid", "", "TmpGPM", "", "txtCGPM", "CGPM", "#,##0.00"},
    {630, kCoolingGroup, "Pressure Drop", "Water", "FTWG", "", "txtCPD", "CPD", "#,##0.0"},
    {450, kCoolingGroup, "Leaving Temp.", "Dry Bulb", "TmpCF", "", "txtCDBL", "CDBL", "#,##0.0"},
    {450, kCoolingGroup, "Leaving Temp.", "Wet Bulb", "TmpCF", "", "txtCWBL", "CWBL", "#,##0.0"},
    {450, kCoolingGroup, "Leaving Temp.", "Water", "TmpCF", "", "txtCWL", "CWL", "#,##0.0"},
    {540, kCoolingGroup, "Capacity", "Total", "CapCT", "", "txtCTL", "", ""},
    {540, kCoolingGroup, "Capacity", "Sensible", "CapCT", "", "txtCSL", "", ""},
    {450, kHeatingGroup, "Entering Temp.", "Dry Bulb", "TmpCF", "", "txtHDBE", "HDBE", "#,##0.0"},
    {450, kHeatingGroup, "Entering Temp.", "Water", "TmpCF", "", "txtHWE", "HWE", "#,##0.0"},
    {450, kHeatingGroup, "Entering Temp.", "", "TmpGPM", "", "txtHGPM", "HGPM", "#,##0.00"},
    {540, kHeatingGroup, "Press. Drop", "", "FTWG", "", "txtHPD", "HPD", "#,##0.0"},
    {540, kHeatingGroup, "Leaving Temp.", "Dry Bulb", "TmpCF", "", "txtHDBL", "HDBL", "#,##0.0"},
    {450, kHeatingGroup, "Leaving Temp.", "Water", "TmpCF", "", "txtHWL", "", ""},
    {720, kHeatingGroup, "Capacity ", "", "CapCT", "", "txtHSL", "", ""},
};

// The second table: mixing box, fluids, electric heat, 14130 wide.
constexpr SummaryColumn kMixingColumns[] = {
    {990, "Tag", "", "", "", "", "txtTag", "Tag", ""},
    {360, "Unit QTY", "", "", "", "", "txtQTY", "QTY", ""},
    {1440, "Model - Size", "", "", "", "", "txtModel", "Model", ""},
    {540, "Altd", "", "", "LEN", "", "txtAlt", "Alt", "0.0"},
    {720, "Fluids", "", "Cooling", "", "", "txtCFluid", "", ""},
    {720, "Fluids", "", "Heating", "", "", "txtHFluid", "", ""},
    {540, kSummer, "Return Air", "Dry Bulb", "TmpCF", "", "txtRDBE", "RDBE", "#,##0.0"},
    {540, kSummer, "Return Air", "Wet Bulb", "TmpCF", "", "txtRWBE", "RWBE", "0.0"},
    {630, kSummer, "Return Air", "CFM", "TmpCFM", "", "fldRCFM", "", ""},
    {540, kSummer, "Outside Air", "Dry Bulb", "TmpCF", "", "txtODBE", "ODBE", "###0.0"},
    {540, kSummer, "Outside Air", "Wet Bulb", "TmpCF", "", "txtOWBE", "OWBE", "#,##0.0"},
    {630, kSummer, "Outside Air", "Air Flow", "TmpCFM", "", "fldOCFM", "", ""},
    {630, kWinter, "Return Air", "Dry Bulb", "TmpCF", "", "txtHRDBE", "HRDBE", "#,##0.0"},
    {630, kWinter, "Return Air", "Air Flow", "TmpCFM", "", "fldHRCFM", "", ""},
    {630, kWinter, "Outside Air", "Temp", "TmpCF", "", "txtHODBE", "HODBE", "###0.0"},
    {630, kWinter, "Outside Air", "Air Flow", "TmpCFM", "", "fldHOCFM", "", ""},
    {540, kElectric, "", "Volt", "", "(V)", "txtEVolt", "EVolt", ""},
    {540, kElectric, "", "Power", "", "kW", "txtEKW", "EKW", "#,##0.0"},
    {720, kElectric, "", "Leaving  Temp.  Dry    Bulb", "TmpCF", "", "txtEHAT2", "EHAT2", "###0.0"},
    {630, kElectric, "", "Capacity ", "CapCT", "", "txtEHSHA", "", ""},
    {450, "Elect. Motor Volt (Volts)", "", "", "", "", "txtMVolt", "MVolt", ""},
    {540, "Face Bypass", "", "", "", "", "txtFldBPass", "", ""},
};

// Each cell prints with the decimals the air-handler window shows the value
// with (the fan speed and the altitude as its other plain values); the fluid
// flows follow their rows, the heater kilowatts its list.
constexpr ShownCell kCoilShownCells[] = {
    {"txtCFM", Shown::AirFlow},       {"txtRPM", Shown::Plain},  {"txtCDBE", Shown::Temperature},
    {"txtCWBE", Shown::Temperature},  {"txtCWE", Shown::Temperature},  {"txtCPD", Shown::PressureDrop},
    {"txtCDBL", Shown::Temperature},  {"txtCWBL", Shown::Temperature}, {"txtCWL", Shown::Temperature},
    {"txtCTL", Shown::Capacity},      {"txtCSL", Shown::Capacity},     {"txtHDBE", Shown::Temperature},
    {"txtHWE", Shown::Temperature},   {"txtHPD", Shown::PressureDrop}, {"txtHDBL", Shown::Temperature},
    {"txtHWL", Shown::Temperature},   {"txtHSL", Shown::Capacity},
};
constexpr ShownCell kMixingShownCells[] = {
    {"txtAlt", Shown::Plain}  ,   {"txtRDBE", Shown::Temperature},  {"txtRWBE", Shown::Temperature},
    {"fldRCFM", Shown::AirFlow},      {"txtODBE", Shown::Temperature},  {"txtOWBE", Shown::Temperature},
    {"fldOCFM", Shown::AirFlow},      {"txtHRDBE", Shown::Temperature}, {"fldHRCFM", Shown::AirFlow},
    {"txtHODBE", Shown::Temperature}, {"fldHOCFM", Shown::AirFlow},     {"txtEHAT2", Shown::Temperature},
    {"txtEHSHA", Shown::Capacity},
};

// A table's bands around its columns; its "GroupFooter1" holds the notes
// with notes set (the first table), else only the invisible "Label88".
Report tableReport(std::span<const SummaryColumn> columns, Twips headingHeight, Twips rowHeight,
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
    addDetailCells(detail, columns);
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
// stored row holds: the hot-water coil's, the heating's (entering air for
// a coil or electric heat), the electric heat's, the mixing box's in summer
// and, for a unit that heats, in winter.
void formatCoilRow(Band& detail, const Record& row, UnitSystem units) {
    stretchDetailLines(detail);
    const std::string model = row.text("Model");
    detail.item("txtPipe").text = model.size() >= 7 ? model.substr(6, 1) : std::string();
    detail.item("txtHWL").text = heatingLeavingWater(row, detail.item("txtHWL").format);
    detail.item("txtCGPM").text = fluidFlowText(row, "CGPM", "C_G_D", Family::AirHandler, units);
    detail.item("txtHGPM").text = fluidFlowText(row, "HGPM", "H_G_D", Family::AirHandler, units);
    showCapacity(detail, "txtCTL", row, "CTL", units);
    showCapacity(detail, "txtCSL", row, "CSL", units);
    showCapacity(detail, "txtHSL", row, "HSL", units);
    const AirHandlerParts parts = airHandlerPartsOf(row);
    if (!parts.hotWater) emptyCells(detail, {"txtHWE", "txtHWL", "txtHGPM", "txtHPD", "txtHDBL", "txtHSL"});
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
    Report r = tableReport(kCoilColumns, 1350, 285, 1815, 900, true);
    useShownPatterns(r.band("Detail"), kCoilShownCells, Family::AirHandler, data.units);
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
    Report r = tableReport(kMixingColumns, 1395, 300, 1755, 945, false);
    useShownPatterns(r.band("Detail"), kMixingShownCells, Family::AirHandler, data.units);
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
