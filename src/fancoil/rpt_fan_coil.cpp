#include "fancoil/rpt_fan_coil.h"

#include "report/sheet_rows.h"
#include "report/unit_data_sheet.h"

#include <span>
#include <string>
#include <utility>
#include <vector>

namespace vanto::fancoil {

using namespace vanto::report;

namespace {

// The concentration beside a fluid name.
constexpr Twips kConcentrationLeft = 4680;

constexpr SheetRow kUnitRows[] = {
    {2070, Left, "Model:", "Model", "", nullptr, nullptr, "", nullptr},
    {2070, Right, "Altitude:", "Alt", "", &UnitCaptions::UnitLength, nullptr, "", nullptr},
    {2340, Left, "Air Flow Rate:", "CFM", "#,##0.0", &UnitCaptions::UnitAirFlow, nullptr, "", nullptr},
    {2340, Right, "Fan Speed:", "SPD", "", nullptr, nullptr, "", nullptr},
    {2610, Left, "Face Velocity:", "FAV", "#,##0.0", &UnitCaptions::UnitVelocity, nullptr, "", nullptr},
    {2610, Right, "External Static Pressure:", "ESP", "", &UnitCaptions::UnitStaticPressure, nullptr, "", nullptr},
    {2880, Left, "Filter  Type:", "Filter", "", nullptr, nullptr, "", nullptr},
    {2880, Right, "Motor Voltage:", "MVolt", "#,##0", nullptr, "(Volts)", "", nullptr},
};

// Refrigerant cooling prints no entering liquid, as the window shows it
// (the liquid temperature is no input there): its suction temperature and
// refrigerant close up under the entering air instead.
constexpr SheetRow kCoolingRows[] = {
    {450, Left, "Entering Dry Bulb Temp:", "CDBE", "0.00", &UnitCaptions::UnitTemp, nullptr, "", nullptr},
    {450, Right, "Sensible Cooling:", "CSL", "#,##0.00", &UnitCaptions::UnitCapacity, nullptr, "", nullptr},
    {720, Left, "Entering Wet Bulb Temp:", "CWBE", "0.00", &UnitCaptions::UnitTemp, nullptr, "", nullptr},
    {720, Right, "Total Cooling:", "CTL", "#,##0.00", &UnitCaptions::UnitCapacity, nullptr, "", nullptr},
    {990, Left, "Entering Liquid Temp:", "CWE", "0.00", &UnitCaptions::UnitTemp, nullptr, "CW", nullptr},
    {990, Left, "Suction Temp:", "DXSuct", "0.00", &UnitCaptions::UnitTemp, nullptr, "DX", nullptr},
    {990, Right, "Leaving Dry Bulb Temp:", "CDBL", "0.00", &UnitCaptions::UnitTemp, nullptr, "", nullptr},
    {1260, Left, "Fluid Flow Rate:", "CGPM", "0.00#", &UnitCaptions::UnitWaterFlow, nullptr, "CW", nullptr},
    {1260, Left, "Refrigerant Type :", "REFTYP", "", nullptr, nullptr, "DX", nullptr},
    {1260, Right, "Leaving Wet  Bulb Temp:", "CWBL", "0.00", &UnitCaptions::UnitTemp, nullptr, "", nullptr},
    {1530, Left, "Fluid Temp Rise:", "CDT", "0.00", &UnitCaptions::UnitTemp, nullptr, "CW", nullptr},
    {1530, Right, "Liquid Pressure Drop:", "CPD", "#,##0.00", &UnitCaptions::UnitWaterPD, nullptr, "CW", nullptr},
    {1530, Right, "Refrig. Pressure Drop:", "CPD", "#,##0.00", &UnitCaptions::UnitPressure, nullptr, "DX", "CPDDX"},
    {1800, Left, "Fluid Type:", "CFluid", "", nullptr, nullptr, "CW", nullptr},
};

constexpr SheetRow kHeatingRows[] = {
    {450, Left, "Entering Dry Bulb Temp:", "HDBE", "0.00", &UnitCaptions::UnitTemp, nullptr, "", nullptr},
    {450, Right, "Sensible Heat:", "HSL", "#,##0.00", &UnitCaptions::UnitCapacity, nullptr, "", nullptr},
    {720, Left, "Entering Fluid Temp:", "HWE", "0.00", &UnitCaptions::UnitTemp, nullptr, "HW", nullptr},
    {720, Left, "Steam Pressure:", "SSMTP", "", &UnitCaptions::UnitPressure, nullptr, "STM", nullptr},
    {720, Right, "Leaving Dry Bulb Temp:", "HDBL", "0.00", &UnitCaptions::UnitTemp, nullptr, "", nullptr},
    {990, Left, "Fluid Flow Rate:", "HGPM", "0.00#", &UnitCaptions::UnitWaterFlow, nullptr, "HW", nullptr},
    {990, Left, "Steam Load:", "SSTML", "0.00", &UnitCaptions::UnitMassFlow, nullptr, "STM", nullptr},
    {990, Right, "Liquid Pressure Drop:", "HPD", "#,##0.00", &UnitCaptions::UnitWaterPD, nullptr, "HW", nullptr},
    {990, Right, "Heater Volt:", "EVolt", "", nullptr, "(Volts)", "ELE", nullptr},
    {1260, Left, "Fluid Temp Drop:", "HDT", "0.00", &UnitCaptions::UnitTemp, nullptr, "HW", nullptr},
    {1260, Right, "Electric Heat:", "EKW", "#,###.0", nullptr, "(kW)", "ELE", nullptr},
    {1530, Left, "Fluid Type:", "HFluid", "", nullptr, nullptr, "HW", nullptr},
};

// Metric air flows and face velocity with two decimals, fluid flows in
// litres per second with three, as the window shows them.
constexpr MetricPattern kUnitMetricPatterns[] = {{"CFM", "#,##0.00"}, {"FAV", "#,##0.00"}};
constexpr MetricPattern kCoolingMetricPatterns[] = {{"CGPM", "#,##0.000"}};
constexpr MetricPattern kHeatingMetricPatterns[] = {{"HGPM", "#,##0.000"}};
constexpr TypedFlow kCoolingFlows[] = {{"CGPM", "C_G_D"}};
constexpr TypedFlow kHeatingFlows[] = {{"HGPM", "H_G_D"}};

// A fluid row: the fluid's name reaches to the concentration beside it.
void addConcentration(Band& b, const char* fluidItem, const char* name) {
    Item& fluid = b.item(fluidItem);
    fluid.width = kConcentrationLeft - fluid.left;
    Item pct = field(name, kConcentrationLeft, fluid.top, 900, kSheetRowHeight, {});
    pct.tag = fluid.tag;
    b.items.push_back(std::move(pct));
}

} // namespace

Report RptFanCoil(const DataSheetRecord& record, const UnitCaptions& captions) {
    Report r = sheetReport("Fan Coil Data Sheet", record);
    std::vector<UnitCaptionItem> units;

    Band detail = sheetBand(BandKind::Detail, "Detail", 3510);
    addSheetJobRows(detail);
    addSheetRows(detail, kSheetUnitColumns, kUnitRows, units);
    detail.item("Model").width = kSheetUnitColumns.caption[Right] - kSheetUnitColumns.value[Left];
    detail.items.push_back(sheetRule("LineJob", 1800));
    detail.items.push_back(sheetRule("LineUnit", 3420));
    const bool metric = isMetricJob(record);
    useMetricPatterns(detail, kUnitMetricPatterns, metric);

    Band cooling = sheetBand(BandKind::GroupFooter, "GFCool", 2250);
    cooling.items.push_back(sheetHeading("lblCooling", "Cooling Performance:"));
    addSheetRows(cooling, kSheetPerformanceColumns, kCoolingRows, units);
    addConcentration(cooling, "CFluid", "CFluidPct");
    cooling.items.push_back(sheetRule("LineCool", 2160));
    useMetricPatterns(cooling, kCoolingMetricPatterns, metric);
    useTypedFlowPatterns(cooling, kCoolingFlows, record);

    Band heating = sheetBand(BandKind::GroupFooter, "GFHeat", 1980);
    heating.items.push_back(sheetHeading("lblHeating", "Heating Performance:"));
    addSheetRows(heating, kSheetPerformanceColumns, kHeatingRows, units);
    addConcentration(heating, "HFluid", "HFluidPct");
    heating.items.push_back(sheetRule("LineHeat", 1890));
    useMetricPatterns(heating, kHeatingMetricPatterns, metric);
    useTypedFlowPatterns(heating, kHeatingFlows, record);

    detail.format = [captions, units](Report& report, Band&, const Record* row) {
        setUnitCaptions(report, units, captions);

        const std::string s1 = row ? row->text("System1") : std::string();
        const std::string s2 = row ? row->text("System2") : std::string();

        Band& cool = report.band("GFCool");
        cool.visible = !s1.empty();
        showSystemRows(cool, s1);
        if (s1 == "CW")
            nameFluid(cool.item("CFluid"), cool.item("CFluidPct"), row->text("CFluid"), row->text("CFluidP"));

        Band& heat = report.band("GFHeat");
        showSystemRows(heat, s2);
        if (s2 == "HW")
            nameFluid(heat.item("HFluid"), heat.item("HFluidPct"), row->text("HFluid"), row->text("HFluidP"));
    };

    r.bands.push_back(dataSheetPageHeader());
    r.bands.push_back(sheetBand(BandKind::GroupHeader, "GHHeat", 0));
    r.bands.push_back(sheetBand(BandKind::GroupHeader, "GHCool", 0));
    r.bands.push_back(std::move(detail));
    r.bands.push_back(std::move(cooling));
    r.bands.push_back(std::move(heating));
    r.bands.push_back(dataSheetPageFooter());
    return r;
}

} // namespace vanto::fancoil
