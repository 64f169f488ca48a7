#include "reports/rpt_summary.h"

#include "common/fluid_names.h"
#include "common/number_pattern.h"
#include "common/numtext.h"
#include "report/sheet_rows.h"
#include "report/tag_continuation.h"
#include "report/unit_data_sheet.h"
#include "reports/summary_units.h"

#include <cctype>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace vanto::reports {

using namespace vanto::report;

namespace {


// The fan-coil table, left to right from x 0 to 15210. The model, whose
// high-capacity sizes print "-HI", the heating flow under its "(GPM)" and
// the heater volts, which a terminal prints with its phase (the widest
// "208/240 1Ph" in the cell's own 7 points), are wider than drawn at first;
// the static pressure, the heating pressure drop and the capacities, which
// print four figures at most, narrower. The entering-fluid heading over the
// suction and flow columns is "LblEntRef"; its layout caption is the
// refrigerant's. Each cell prints with the decimals the fan-coil window
// shows its shown column with: the leaving water the entering water's, the
// refrigerant's pressure drop the water's.
constexpr SummaryColumn kColumns[] = {
    {1080, "Tag", "", "", "", "", "txtTag", "Tag", ""},
    {360, "Unit QTY", "", "", "", "", "txtQTY", "QTY", ""},
    {720, "Model - Size", "", "", "", "", "txtModel", "Model", ""},
    {360, "Pipe 2/4", "", "", "", "", "txtPipe", "", ""},
    {450, "# of Rows", "", "Cool", "", "", "txtCRow", "CRow", ""},
    {360, "# of Rows", "", "Heat", "", "", "txtHRow", "HRow", ""},
    {540, "BLOWER", "", "Airflow", "TmpCFM", "", "txtCFM", "CFM", "CFM"},
    {450, "BLOWER", "", "Ext. SP", "PA", "", "txtESP", "ESP", "ESP"},
    {450, "BLOWER", "", "Motor Speed", "", "", "Field1", "SPD", ""},
    {450, kCoolingGroup, "Entering Air", "Dry Bulb", "TmpCF", "", "txtCDBE", "CDBE", "CDBE"},
    {450, kCoolingGroup, "Entering Air", "Wet Bulb", "TmpCF", "", "txtCWBE", "CWBE", "CWBE"},
    {540, kCoolingGroup, "Refrig. Suction", "Temp", "TmpCF", "", "txtDXSuct", "DXSuct", "DXSuct"},
    {450, kCoolingGroup, "Refrig. Suction", "", "TmpGPM", "", "txtCGPM", "CGPM", "CGPM"},
    {540, kCoolingGroup, "Pressure Drop", "Water", "FTWG", "", "txtCPD", "CPD", "CPD"},
    {450, kCoolingGroup, "Pressure Drop", "Refrig.", "PSI", "", "txtCDT", "CPD", "CPD"},
    {450, kCoolingGroup, "Leaving Temp.", "Dry Bulb", "TmpCF", "", "txtCDBL", "CDBL", "CDBL"},
    {450, kCoolingGroup, "Leaving Temp.", "Wet Bulb", "TmpCF", "", "txtCWBL", "CWBL", "CWBL"},
    {450, kCoolingGroup, "Leaving Temp.", "Water", "TmpCF", "", "txtCWL", "CWL", "CWE"},
    {540, kCoolingGroup, "Capacity", "Total", "CapCT", "", "txtCTL", "CTL", "CTL", Print::Thousands},
    {540, kCoolingGroup, "Capacity", "Sensible", "CapCT", "", "txtCSL", "CSL", "CSL", Print::Thousands},
    {450, kHeatingGroup, "Entering Temp.", "Dry Bulb", "TmpCF", "", "txtHDBE", "HDBE", "HDBE"},
    {450, kHeatingGroup, "Entering Temp.", "Water", "TmpCF", "", "txtHWE", "HWE", "HWE"},
    {450, kHeatingGroup, "Entering Temp.", "", "TmpGPM", "", "txtHGPM", "HGPM", "HGPM"},
    {450, kHeatingGroup, "Press. Drop", "", "FTWG", "", "txtHPD", "HPD", "HPD"},
    {540, kHeatingGroup, "Leaving Temp.", "Dry Bulb", "TmpCF", "", "txtHDBL", "HDBL", "HDBL"},
    {450, kHeatingGroup, "Leaving Temp.", "Water", "TmpCF", "", "txtHWL", "HWE", "HWE"},
    {540, kHeatingGroup, "Capacity ", "", "CapCT", "", "txtHSL", "HSL", "HSL", Print::Thousands},
    {900, "Electric Heater", "", "Volt", "", "(V)", "Field3", "EVolt", ""},
    {450, "Electric Heater", "", "Power  kW", "", "", "Field4", "EKW", ""},
    {450, "Elect. Motor Volt (Volts)", "", "", "", "", "txtEVolt", "MVolt", ""},
};

// The terminal table, across the same 15210: a terminal has no cooling, no
// coil rows but the heating coil's, no static pressure, fan speed or motor
// voltage of its own, and a single-duct unit no blower, so its table holds
// the columns its designs fill, each with the decimals the terminal window
// shows.
constexpr SummaryColumn kTerminalColumns[] = {
    {1800, "Tag", "", "", "", "", "txtTag", "Tag", ""},
    {630, "Unit QTY", "", "", "", "", "txtQTY", "QTY", ""},
    {1260, "Model - Size", "", "", "", "", "txtModel", "Model", ""},
    {630, "Pipe 2/4", "", "", "", "", "txtPipe", "", ""},
    {810, "# of Rows", "", "Heat", "", "", "txtHRow", "HRow", ""},
    {990, "Airflow", "", "", "TmpCFM", "", "txtCFM", "CFM", "CFM"},
    {990, kHeatingGroup, "Entering Temp.", "Dry Bulb", "TmpCF", "", "txtHDBE", "HDBE", "HDBE"},
    {990, kHeatingGroup, "Entering Temp.", "Water", "TmpCF", "", "txtHWE", "HWE", "HWE"},
    {990, kHeatingGroup, "Entering Temp.", "", "TmpGPM", "", "txtHGPM", "HGPM", "HGPM"},
    {990, kHeatingGroup, "Press. Drop", "", "FTWG", "", "txtHPD", "HPD", "HPD"},
    {990, kHeatingGroup, "Leaving Temp.", "Dry Bulb", "TmpCF", "", "txtHDBL", "HDBL", "HDBL"},
    {990, kHeatingGroup, "Leaving Temp.", "Water", "TmpCF", "", "txtHWL", "HWE", "HWE"},
    {990, kHeatingGroup, "Capacity ", "", "CapCT", "", "txtHSL", "HSL", "HSL", Print::Thousands},
    {1260, "Electric Heater", "", "Volt", "", "(V)", "Field3", "EVolt", ""},
    {900, "Electric Heater", "", "Power  kW", "", "", "Field4", "EKW", ""},
};

constexpr Twips kWidth = 15210;

std::span<const SummaryColumn> columnsOf(Family family) {
    if (family == Family::Terminal) return kTerminalColumns;
    return kColumns;
}

// The captions over the entering-fluid columns: a chilled fluid's, a
// refrigerant's, or both where the project has designs of each.
constexpr const char* kEnteringFluid = "Entering Fluid";
constexpr const char* kRefrigerantSuction = "Refrig. Suction";
constexpr const char* kBothEntering = "Entering Fluid / Refrig. Suction";

// The family of the project: the job's product, fan coils without a job.
Family familyOf(const SummaryData& data) {
    if (!data.job) return Family::FanCoil;
    return familyAt(static_cast<int>(textToNumber(data.job->text("Product")))).value_or(Family::FanCoil);
}

// A text of the system block: a field with the Tag of one blank, which the
// job-block fill passes by.
Item systemField(const char* name, Twips left, Twips top, Twips width) {
    Item f = field(name, left, top, width, 270, {});
    f.text = " ";
    f.tag = " ";
    return f;
}

// The lines of the system block, 270 apart from 1350: a caption and the
// texts beside it.
constexpr Twips kSystemLineHeight = 270;
struct SystemLine {
    const char* caption;
    const char* texts[2];
};
constexpr SystemLine kSystemLines[] = {
    {"lblCooling", {"txtCFluid", "txtCFluidPerc"}},
    {"lblHeating", {"TxtHFluid", "txtHFluidPerc"}},
    {"lblAltitude", {"txtAltd", nullptr}},
};

Band pageHeader() {
    Band b = sheetBand(BandKind::PageHeader, "PageHeader", 2295);
    addJobBlock(b);
    addFrame(b, "System", 5760, 1260, 4320, 990);
    b.items.push_back(label("lblCooling", 5850, 1350, 1440, 270, "Cooling"));
    b.items.push_back(systemField("txtCFluid", 7290, 1350, 1620));
    b.items.push_back(systemField("txtCFluidPerc", 8910, 1350, 810));
    b.items.push_back(label("lblHeating", 5850, 1620, 1440, 270, "Heating"));
    b.items.push_back(systemField("TxtHFluid", 7290, 1620, 1620));
    b.items.push_back(systemField("txtHFluidPerc", 8910, 1620, 810));
    b.items.push_back(label("lblAltitude", 6390, 1890, 900, 270, "Altitude"));
    b.items.push_back(systemField("txtAltd", 7290, 1890, 1620));
    for (const SystemLine& l : kSystemLines) b.item(l.caption).font.bold = true;
    return b;
}

// A system the first design lacks prints no line: the lines below it move
// up and the box closes under the last line that prints, so that the block
// never starts with, nor holds, an empty line.
void closeEmptySystemLines(Band& header) {
    Twips shift = 0;
    for (const SystemLine& l : kSystemLines) {
        std::vector<Item*> items{&header.item(l.caption)};
        for (const char* text : l.texts)
            if (text) items.push_back(&header.item(text));
        const bool empty = items.front()->text.empty();
        for (Item* i : items) {
            i->visible = i->visible && !empty;
            i->top -= shift;
        }
        if (empty) shift += kSystemLineHeight;
    }
    for (const char* side : {"SystemBottom", "SystemLeft", "SystemRight"}) header.item(side).y2 -= shift;
    header.item("SystemBottom").y1 -= shift;
}

// A glycol concentration in percent as the system block prints it: 30 as
// "30.00%"; an empty one prints empty.
std::string percentText(const std::string& percent) {
    return percent.empty() ? std::string() : formatPattern(textToNumber(percent) / 100, "Percent");
}

// A chilled or hot fluid of the system block: water, or a glycol with its
// concentration; any other code leaves the three texts as they are.
void nameSystemFluid(const std::string& code, const std::string& percent, const char* kind, Item& caption,
                     Item& fluid, Item& concentration) {
    const std::string name = fluidName(code);
    if (name.empty()) return;
    const bool water = code == "WTR";
    fluid.text = name;
    concentration.text = water ? std::string() : percentText(percent);
    caption.text = std::string(water ? "Water " : "Fluid ") + kind;
}

// The cooling and heating systems and the altitude of the first design, each
// named as it is: a chilled fluid or a refrigerant; a hot fluid, steam or
// electric heat. A system the design does not have leaves its line empty.
void fillSystemBlock(Band& header, const Record& first) {
    const std::string system1 = first.text("System1");
    if (system1 == "CW") {
        nameSystemFluid(first.text("CFluid"), first.text("CFluidP"), "Cooling", header.item("lblCooling"),
                        header.item("txtCFluid"), header.item("txtCFluidPerc"));
    } else if (system1 == "DX") {
        header.item("txtCFluid").text = first.text("REFTYP");
        header.item("lblCooling").text = "DX Cooling";
    } else {
        header.item("lblCooling").text.clear();
    }

    const bool metric = isMetricUnitsText(header.item("TxtUnit").text);
    header.item("txtAltd").text = first.text("Alt") + (metric ? " m" : " ft");

    const std::string system2 = first.text("System2");
    if (system2 == "HW") {
        nameSystemFluid(first.text("HFluid"), first.text("HFluidP"), "Heating", header.item("lblHeating"),
                        header.item("TxtHFluid"), header.item("txtHFluidPerc"));
        return;
    }
    header.item("txtHFluidPerc").text.clear();
    if (system2 == "STM") {
        header.item("lblHeating").text = "Steam Heating";
        header.item("TxtHFluid").text = "Steam";
    } else if (system2 == "ELE") {
        header.item("lblHeating").text = "Electric Heating";
    } else {
        header.item("lblHeating").text.clear();
    }
}

// The caption over the entering-fluid columns for the project's rows: a
// caption that names every row's value. Without cooling rows (a fan-coil
// project whose designs have no cooling) the columns stay empty, and so
// does their caption.
void nameEnteringHeading(Item& heading, const std::vector<Record>& rows) {
    bool chilled = false, refrigerant = false;
    for (const Record& row : rows) {
        const std::string system1 = row.text("System1");
        chilled = chilled || system1 == "CW";
        refrigerant = refrigerant || system1 == "DX";
    }
    if (chilled && refrigerant) heading.text = kBothEntering;
    else if (chilled) heading.text = kEnteringFluid;
    else if (refrigerant) heading.text = kRefrigerantSuction;
    else heading.text.clear();
}

// Model and size: the first five characters, and "-HI" for a high-capacity
// model.
std::string modelSize(const std::string& model) {
    return model.substr(0, 5) + (model.find("-HI") != std::string::npos ? "-HI" : "");
}

// "Ele" for an electric-only model (five characters); otherwise "2" when
// the seventh character is a digit, "4" when it is not.
std::string pipeText(const std::string& model) {
    if (model.size() == 5) return "Ele";
    return model.size() >= 7 && std::isdigit(static_cast<unsigned char>(model[6])) ? "2" : "4";
}

std::string speedText(const std::string& speed) { return speed == "Medium" ? "Med" : speed.substr(0, 2); }

// The cooling cells of a fan-coil table's row: the entering fluid or the
// refrigerant's suction, and each system's pressure drop in its column.
void formatCoolingCells(Band& detail, const Record& row, UnitSystem units) {
    const std::string system1 = row.text("System1");
    const std::string& temperature = detail.item("txtDXSuct").format;
    const std::string& pressureDrop = detail.item("txtCPD").format;
    if (system1 == "CW") {
        const double leaving = textToNumber(row.text("CWE")) + textToNumber(row.text("CDT"));
        detail.item("txtCWL").text = formatPattern(leaving, temperature);
        detail.item("txtDXSuct").text = formatTextPattern(row.text("CWE"), temperature);
        detail.item("txtCPD").text = formatTextPattern(row.text("CPD"), pressureDrop);
        detail.item("txtCDT").text.clear();
    } else if (system1 == "DX") {
        detail.item("txtCWL").text = "NA";
        detail.item("txtDXSuct").text = formatTextPattern(row.text("DXSuct"), temperature);
        detail.item("txtCDT").text = formatTextPattern(row.text("CPD"), pressureDrop);
        detail.item("txtCPD").text.clear();
    }

    detail.item("txtCGPM").text = fluidFlowText(row, "CGPM", "C_G_D", detail.item("txtCGPM").format);
    for (const char* capacity : {"txtCTL", "txtCSL"}) {
        Item& cell = detail.item(capacity);
        cell.text = capacityText(row.text(cell.dataField), units, cell.format);
    }

    // No chilled-fluid values without chilled-fluid cooling, no cooling
    // values at all without cooling (a terminal in a fan-coil project).
    if (system1 != "CW") emptyCells(detail, {"txtCGPM", "txtCPD"});
    if (system1 != "CW" && system1 != "DX")
        emptyCells(detail, {"txtCRow", "txtCDBE", "txtCWBE", "txtDXSuct", "txtCDT", "txtCDBL", "txtCWBL", "txtCWL",
                            "txtCTL", "txtCSL"});
}

void formatRow(Band& detail, const Record& row, Family family, UnitSystem units) {
    stretchDetailLines(detail);
    const std::string model = row.text("Model");
    detail.item("txtModel").text = modelSize(model);
    detail.item("txtPipe").text = pipeText(model);
    if (family != Family::Terminal) {
        detail.item("Field1").text = speedText(row.text("SPD"));
        formatCoolingCells(detail, row, units);
    }

    detail.item("txtHWL").text = heatingLeavingWater(row, detail.item("txtHWL").format);
    detail.item("txtHGPM").text = fluidFlowText(row, "HGPM", "H_G_D", detail.item("txtHGPM").format);
    detail.item("Field4").text = heaterKwText(row.text("EKW"));
    Item& heat = detail.item("txtHSL");
    heat.text = capacityText(row.text(heat.dataField), units, heat.format);

    // A row says only what its systems have, whatever the stored row holds:
    // no hot-water values without hot water, no coil rows for electric heat,
    // no heater without it, and no heating values at all without heating.
    const std::string system2 = row.text("System2");
    if (system2 != "HW") emptyCells(detail, {"txtHWE", "txtHWL", "txtHGPM", "txtHPD"});
    if (system2 != "ELE") emptyCells(detail, {"Field3", "Field4"});
    else emptyCells(detail, {"txtHRow"});
    if (system2 != "HW" && system2 != "STM" && system2 != "ELE")
        emptyCells(detail, {"txtHRow", "txtHDBE", "txtHDBL", "txtHSL"});

    emptyZeroCells(detail);
}

} // namespace

Report rptSummary(const SummaryData& data) {
    Report r;
    r.title = kSummaryTitle;
    r.page = summaryPage();
    r.continuation = tagContinuation(kWidth);

    Band header = pageHeader();
    header.format = [title = data.appTitle](Report& report, Band&, const Record*) {
        report.band("PageFooter").item("FldApp").text = title;
    };

    const Family family = familyOf(data);
    const bool cooling = family != Family::Terminal;
    Band headings = sheetBand(BandKind::GroupHeader, "GroupHeader1", 1380);
    addColumnHeadings(headings, columnsOf(family));
    if (cooling) headings.item("lblSubtxtDXSuct").name = "LblEntRef";
    headings.repeat = true;

    Band detail = sheetBand(BandKind::Detail, "Detail", 300);
    addDetailCells(detail, columnsOf(family), family, data.units);
    detail.item("txtPipe").text = "2";
    detail.format = [family, units = data.units](Report&, Band& band, const Record* row) {
        if (row) formatRow(band, *row, family, units);
    };

    Band notes = sheetBand(BandKind::GroupFooter, "GroupFooter2", 1890);
    addNotes(notes, 14310);

    Band footer = sheetBand(BandKind::PageFooter, "PageFooter", 990);
    addFooter(footer, kWidth);
    addPageLabel(footer, kWidth, 540);
    footer.format = [](Report&, Band& band, const Record*) { band.item("Label56").text = kSummaryFooter; };

    r.bands.push_back(std::move(header));
    r.bands.push_back(sheetBand(BandKind::GroupHeader, "GroupHeader2", 0));
    r.bands.push_back(std::move(headings));
    r.bands.push_back(std::move(detail));
    r.bands.push_back(sheetBand(BandKind::GroupFooter, "GroupFooter1", 0));
    r.bands.push_back(std::move(notes));
    r.bands.push_back(std::move(footer));

    r.start = [data, cooling](Report& report) {
        report.page.marginLeft = 300;
        startSummary(report, data, {"PageHeader", "GroupHeader1", "GroupFooter2"});
        if (!report.rows.empty()) {
            fillSystemBlock(report.band("PageHeader"), report.rows.front());
            closeEmptySystemLines(report.band("PageHeader"));
        }
        if (cooling) nameEnteringHeading(report.band("GroupHeader1").item("LblEntRef"), report.rows);
    };
    return r;
}

} // namespace vanto::reports
