#include "airhandler/rpt_air_handler.h"

#include "common/number_pattern.h"
#include "common/numtext.h"
#include "common/text_pieces.h"
#include "report/air_handler_systems.h"
#include "report/sheet_rows.h"
#include "report/unit_data_sheet.h"

#include <string>
#include <utility>
#include <vector>

namespace vanto::airhandler {

using namespace vanto::report;

namespace {

using U = UnitCaptions;

// The header: the picture at the top left, the title between rules at 1350
// and 1800 across the sheet's width, placed as on the other sheets.
constexpr DataSheetHeaderPlaces kHeader{1845, 0, 0, 3960, 0, 1440, 1440, 5760, 1350, 1800};

// Job block from 90, a rule, the unit block from 1530, a rule.
constexpr Twips kJobTop = 90;
// Every air flow of the sheet: the supply air and the mixed air's shares.
constexpr const char* kAirFlow = "#,##0.0";
constexpr SheetRow kUnitRows[] = {
    {1530, Left, "Model:", "Model", "", nullptr, nullptr, ""},
    {1530, Right, "Fan Speed:", "RPM", "", nullptr, "RPM", ""},
    {1800, Left, "Air Flow Rate:", "CFM", kAirFlow, &U::UnitAirFlow, nullptr, ""},
    {1800, Right, "External Static Pressure:", "ESP", "", &U::UnitStaticPressure, nullptr, ""},
    {2070, Left, "Face Velocity:", "FAV", "#,##0.0", &U::UnitVelocity, nullptr, ""},
    {2070, Right, "Motor HP:", "MHP", "", nullptr, "HP", ""},
    {2340, Left, "Filter  Type:", "Filter", "", nullptr, nullptr, ""},
    {2340, Right, "Motor Voltage:", "MVolt", "", nullptr, "(Volts)", ""},
    {2610, Left, "Altitude:", "Alt", "", &U::UnitLength, nullptr, ""},
    // Unbound: the report's start writes "Yes" when the damper is fitted.
    {2610, Right, "Face Bypass:", "", "", nullptr, nullptr, "", "FaceBypass"},
};

// Performance blocks: a heading, then rows 270 apart from 330.
constexpr Twips kRow1 = 330, kRow2 = 600, kRow3 = 870, kRow4 = 1140, kRow5 = 1410, kRow6 = 1680;

// The fluid names ("fld" + column) are unbound; so are the concentrations.
constexpr SheetRow kCoolingRows[] = {
    {kRow1, Left, "Entering Dry Bulb Temp:", "CDBE", "0.00", &U::UnitTemp, nullptr, ""},
    {kRow1, Right, "Sensible Cooling:", "CSL", "#,##0", &U::UnitCapacity, nullptr, ""},
    {kRow2, Left, "Entering Wet Bulb Temp:", "CWBE", "0.00", &U::UnitTemp, nullptr, ""},
    {kRow2, Right, "Total Cooling:", "CTL", "#,##0", &U::UnitCapacity, nullptr, ""},
    {kRow3, Left, "Entering Liquid Temp:", "CWE", "0.00", &U::UnitTemp, nullptr, ""},
    {kRow3, Right, "Leaving Dry Bulb Temp:", "CDBL", "0.00", &U::UnitTemp, nullptr, ""},
    {kRow4, Left, "Fluid Flow Rate:", "CGPM", "0.00#", &U::UnitWaterFlow, nullptr, ""},
    {kRow4, Right, "Leaving Wet  Bulb Temp:", "CWBL", "0.00", &U::UnitTemp, nullptr, ""},
    {kRow5, Left, "Fluid Temp Rise:", "CDT", "0.00", &U::UnitTemp, nullptr, ""},
    {kRow5, Right, "Liquid Pressure Drop:", "CPD", "#,##0.00", &U::UnitWaterPD, nullptr, ""},
    {kRow6, Left, "Fluid Type:", "", "", nullptr, nullptr, "", "fldCFluid"},
};

constexpr SheetRow kHeatingRows[] = {
    {kRow1, Left, "Entering Dry Bulb Temp:", "HDBE", "0.00", &U::UnitTemp, nullptr, ""},
    {kRow1, Right, "Sensible Heat:", "HSL", "#,##0", &U::UnitCapacity, nullptr, ""},
    {kRow2, Left, "Entering Fluid Temp:", "HWE", "0.00", &U::UnitTemp, nullptr, ""},
    {kRow2, Right, "Leaving Dry Bulb Temp:", "HDBL", "0.00", &U::UnitTemp, nullptr, ""},
    {kRow3, Left, "Fluid Flow Rate:", "HGPM", "0.00#", &U::UnitWaterFlow, nullptr, ""},
    {kRow3, Right, "Liquid Pressure Drop:", "HPD", "#,##0.00", &U::UnitWaterPD, nullptr, ""},
    {kRow4, Left, "Fluid Temp Drop:", "HDT", "0.00", &U::UnitTemp, nullptr, ""},
    {kRow4, Right, "Fluid Type:", "", "", nullptr, nullptr, "", "fldHFluid"},
};

constexpr SheetRow kElectricRows[] = {
    {kRow1, Left, "Entering Dry Bulb Temp:", "HDBE", "0.00", &U::UnitTemp, nullptr, "", "ElecHDBE"},
    {kRow1, Right, "Leaving Dry Bulb Temp:", "EHAT2", "0.00", &U::UnitTemp, nullptr, ""},
    {kRow2, Left, "Sensible Heat:", "EHSHA", "#,##0", &U::UnitCapacity, nullptr, ""},
};

// The mixing box: column heads, the summer rows, the winter rows. The air
// flows ("fld...CFM") are unbound: the report's start computes them. Return
// and outside air print alike: the air flows as the unit block's, the
// temperatures as every other temperature of the sheet.
constexpr Twips kHeadsTop = 330, kSummerTop = 600, kWinterTop = 1710;
constexpr Twips kSummer1 = 870, kSummer2 = 1140, kSummer3 = 1410, kWinter1 = 1980, kWinter2 = 2250;
constexpr SheetRow kMixingRows[] = {
    {kSummer1, Left, "Air Flow:", "", kAirFlow, &U::UnitAirFlow, nullptr, "", "fldRCFM"},
    {kSummer1, Right, "Air Flow:", "", kAirFlow, &U::UnitAirFlow, nullptr, "", "fldOCFM"},
    {kSummer2, Left, "Entering Dry Bulb Temp:", "RDBE", "0.00", &U::UnitTemp, nullptr, ""},
    {kSummer2, Right, "Entering Dry Bulb Temp:", "ODBE", "0.00", &U::UnitTemp, nullptr, ""},
    {kSummer3, Left, "Entering Wet Bulb Temp:", "RWBE", "0.00", &U::UnitTemp, nullptr, ""},
    {kSummer3, Right, "Entering Wet Bulb Temp:", "OWBE", "0.00", &U::UnitTemp, nullptr, ""},
    {kWinter1, Left, "Air Flow:", "", kAirFlow, &U::UnitAirFlow, nullptr, "", "fldHRCFM"},
    {kWinter1, Right, "Air Flow:", "", kAirFlow, &U::UnitAirFlow, nullptr, "", "fldHOCFM"},
    {kWinter2, Left, "Entering Dry Bulb Temp:", "HRDBE", "0.00", &U::UnitTemp, nullptr, ""},
    {kWinter2, Right, "Entering Dry Bulb Temp:", "HODBE", "0.00", &U::UnitTemp, nullptr, ""},
};

// In a Metric job: capacities in kilowatts with two decimals, air flows and
// face velocity with two, fluid flows in litres per second with three, as
// the window shows them.
constexpr MetricPattern kUnitMetricPatterns[] = {{"CFM", "#,##0.00"}, {"FAV", "#,##0.00"}};
constexpr MetricPattern kCoolingMetricPatterns[] = {
    {"CSL", "#,##0.00"}, {"CTL", "#,##0.00"}, {"CGPM", "#,##0.000"}};
constexpr MetricPattern kHeatingMetricPatterns[] = {{"HSL", "#,##0.00"}, {"HGPM", "#,##0.000"}};
constexpr MetricPattern kElectricMetricPatterns[] = {{"EHSHA", "#,##0.00"}};
constexpr TypedFlow kCoolingFlows[] = {{"CGPM", "C_G_D"}};
constexpr TypedFlow kHeatingFlows[] = {{"HGPM", "H_G_D"}};
constexpr MetricPattern kMixingMetricPatterns[] = {
    {"fldRCFM", "#,##0.00"}, {"fldOCFM", "#,##0.00"}, {"fldHRCFM", "#,##0.00"}, {"fldHOCFM", "#,##0.00"}};

// A glycol's concentration beside its fluid's name, which then ends there.
void addConcentration(Band& b, const char* fluidItem, const char* name, Twips left, Twips width) {
    Item& fluid = b.item(fluidItem);
    fluid.width = left - fluid.left;
    b.items.push_back(field(name, left, fluid.top, width, kSheetRowHeight, {}));
}

Item subHeading(const char* name, const char* text, Twips left, Twips top) {
    Item h = label(name, left, top, 3000, kSheetRowHeight, text);
    h.font.bold = true;
    return h;
}

// A yes/no column as the record holds it: "True" or "Yes" (any case), or a
// number other than 0; Null and anything else are no.
bool isYes(const std::string& text) {
    if (sameCodeIgnoringCase(text, "True") || sameCodeIgnoringCase(text, "Yes")) return true;
    return isNumber(text) && strictNumber(text) != 0;
}

// A computed flow in its field's output pattern.
void showFlow(Band& b, const char* item, double cfm) {
    Item& f = b.item(item);
    f.text = formatPattern(cfm, f.format);
}

void showMixedFlows(Band& mixing, const Record& row) {
    const double cfm = textToNumber(row.text("CFM"));
    const double summer = textToNumber(row.text("CFMR")) / 100;
    const double winter = textToNumber(row.text("HCFMR")) / 100;
    showFlow(mixing, "fldRCFM", (1 - summer) * cfm);
    showFlow(mixing, "fldOCFM", summer * cfm);
    showFlow(mixing, "fldHRCFM", (1 - winter) * cfm);
    showFlow(mixing, "fldHOCFM", winter * cfm);
}

// The mixing block without its winter heading and rows: the closing rule
// moves up under the summer rows and the block ends there.
void hideWinterRows(Band& mixing) {
    for (Item& i : mixing.items)
        if (i.kind != ItemKind::Line && i.top >= kWinterTop) i.visible = false;
    Item& rule = mixing.item("LineMixing");
    const Twips shift = rule.y1 - kWinterTop;
    rule.y1 -= shift;
    rule.y2 -= shift;
    mixing.height -= shift;
}

} // namespace

Report RptAirHandler(const DataSheetRecord& record, const UnitCaptions& captions, bool mixingAir) {
    Report r = sheetReport("Air Handler Data Sheet", record);
    std::vector<UnitCaptionItem> units;

    Band unit = sheetBand(BandKind::GroupHeader, "GroupHeader1", 2895);
    addSheetJobRows(unit, kJobTop);
    unit.items.push_back(sheetRule("LineJob", 1485));
    addSheetRows(unit, kSheetUnitColumns, kUnitRows, units);
    unit.items.push_back(sheetRule("LineUnit", 2880));

    Band cooling = sheetBand(BandKind::GroupHeader, "GHCool", 2010);
    cooling.items.push_back(sheetHeading("lblCooling", "Cooling Performance:", 0));
    addSheetRows(cooling, kSheetPerformanceColumns, kCoolingRows, units);
    addConcentration(cooling, "fldCFluid", "CFluiDP", 4680, 900);
    // One rule closes the block, 30 under its last row as under the others.
    cooling.items.push_back(sheetRule("LineCool", 1980));

    Band heating = sheetBand(BandKind::GroupHeader, "GHHeat", 1485);
    heating.items.push_back(sheetHeading("lblHeating", "Heating Performance:", 0));
    addSheetRows(heating, kSheetPerformanceColumns, kHeatingRows, units);
    addConcentration(heating, "fldHFluid", "HFluidP", 8370, kSheetBlockWidth - 8370);
    heating.items.push_back(sheetRule("LineHeat", 1440));

    Band electric = sheetBand(BandKind::GroupHeader, "GHElec", 930);
    electric.items.push_back(sheetHeading("lblElectric", "Supplemental Electric Heat:", 0));
    addSheetRows(electric, kSheetPerformanceColumns, kElectricRows, units);
    electric.items.push_back(sheetRule("LineElec", 900));

    Band mixing = sheetBand(BandKind::GroupFooter, "GFMixingAir", 2670);
    mixing.items.push_back(sheetHeading("lblMixing", "Mixing Box:", 0));
    const SheetColumns& columns = kSheetPerformanceColumns;
    mixing.items.push_back(subHeading("lblReturnAir", "Return Air:", columns.caption[Left], kHeadsTop));
    mixing.items.push_back(subHeading("lblOutsideAir", "Outside Air:", columns.caption[Right], kHeadsTop));
    mixing.items.push_back(subHeading("lblSummer", "Summer Conditions:", 360, kSummerTop));
    mixing.items.push_back(subHeading("lblWinter", "Winter Conditions:", 360, kWinterTop));
    addSheetRows(mixing, kSheetPerformanceColumns, kMixingRows, units);
    mixing.items.push_back(sheetRule("LineMixing", 2610));

    const bool metric = isMetricJob(record);
    useMetricPatterns(unit, kUnitMetricPatterns, metric);
    useMetricPatterns(cooling, kCoolingMetricPatterns, metric);
    useMetricPatterns(heating, kHeatingMetricPatterns, metric);
    useMetricPatterns(electric, kElectricMetricPatterns, metric);
    useMetricPatterns(mixing, kMixingMetricPatterns, metric);
    useTypedFlowPatterns(cooling, kCoolingFlows, record);
    useTypedFlowPatterns(heating, kHeatingFlows, record);

    r.start = [captions, units, mixingAir](Report& report) {
        setUnitCaptions(report, units, captions);
        const Record& row = report.rows.front();

        Band& cool = report.band("GHCool");
        nameFluid(cool.item("fldCFluid"), cool.item("CFluiDP"), row.text("CFluid"), row.text("CFluidP"));

        Band& heat = report.band("GHHeat");
        heat.visible = !row.text("HFluid").empty();
        nameFluid(heat.item("fldHFluid"), heat.item("HFluidP"), row.text("HFluid"), row.text("HFluidP"));

        report.band("GHElec").visible = textToNumber(row.text("EKW")) != 0;

        Band& mix = report.band("GFMixingAir");
        mix.visible = mixingAir;
        if (mixingAir) showMixedFlows(mix, row);
        // The winter conditions belong to a unit that heats: a cooling-only
        // unit's sheet leaves them out rather than print its zeros.
        if (!airHandlerPartsOf(row).heats()) hideWinterRows(mix);

        Band& head = report.band("GroupHeader1");
        const bool faceBypass = isYes(row.text("FaceBypass"));
        head.item("FaceBypass").text = "Yes";
        head.item("FaceBypass").visible = faceBypass;
        head.item("lblFaceBypass").visible = faceBypass;
    };

    Band empty = sheetBand(BandKind::Detail, "Detail", 0);
    r.bands.push_back(dataSheetPageHeader(kHeader));
    r.bands.push_back(std::move(unit));
    r.bands.push_back(std::move(cooling));
    r.bands.push_back(std::move(heating));
    r.bands.push_back(std::move(electric));
    r.bands.push_back(std::move(empty));
    r.bands.push_back(std::move(mixing));
    for (const char* footer : {"GFHeat", "GFCool", "GroupFooter1"}) {
        Band hidden = sheetBand(BandKind::GroupFooter, footer, 0);
        hidden.visible = false;
        r.bands.push_back(std::move(hidden));
    }
    r.bands.push_back(dataSheetPageFooter());
    return r;
}

} // namespace vanto::airhandler
