#include "terminal/rpt_terminal.h"

#include "common/fluid_names.h"
#include "report/sheet_rows.h"
#include "report/unit_data_sheet.h"

#include <string>
#include <utility>
#include <vector>

namespace vanto::terminal {

using namespace vanto::report;

namespace {

// The detail under the header's rule: the job block, a rule, the unit
// block, a rule, the heating block and a closing rule.
constexpr Twips kDetailHeight = 5220;
constexpr Twips kHeatingTop = 3330;

constexpr SheetRow kUnitRows[] = {
    {2070, Left, "Model:", "Model", "", nullptr, nullptr, ""},
    {2340, Left, "Air Flow Rate:", "CFM", "#,##0.0", &UnitCaptions::UnitAirFlow, nullptr, "", nullptr, "Label102"},
    {2610, Left, "Face Velocity:", "FAV", "#,##0.0", &UnitCaptions::UnitVelocity, nullptr, "", nullptr, "Label103"},
    {2880, Left, "Altitude:", "Alt", "", &UnitCaptions::UnitLength, nullptr, "", nullptr, "Label105"},
};

// "HW" rows print for hot water, "ELE" rows for electric heat; the two share
// the places of the right column's third and fourth lines.
constexpr Twips kLine1 = kHeatingTop + 360, kLine2 = kLine1 + 270, kLine3 = kLine2 + 270, kLine4 = kLine3 + 270,
                kLine5 = kLine4 + 270;
constexpr SheetRow kHeatingRows[] = {
    {kLine1, Left, "Entering Dry Bulb Temp:", "HDBE", "0.00", &UnitCaptions::UnitTemp, nullptr, "", nullptr,
     "Label122"},
    {kLine1, Right, "Sensible Heat:", "HSL", "#,##0.00", &UnitCaptions::UnitCapacity, nullptr, "", nullptr, "Label127"},
    {kLine2, Left, "Entering Fluid Temp:", "HWE", "0.00", &UnitCaptions::UnitTemp, nullptr, "HW", nullptr, "Label123"},
    {kLine2, Right, "Leaving Dry Bulb Temp:", "HDBL", "0.00", &UnitCaptions::UnitTemp, nullptr, "", nullptr,
     "Label128"},
    {kLine3, Left, "Fluid Flow Rate:", "HGPM", "0.00#", &UnitCaptions::UnitWaterFlow, nullptr, "HW", nullptr,
     "Label113"},
    {kLine3, Right, "Air Pressure Drop:", "HDPAJ", "#,##0.00", &UnitCaptions::UnitAirPD, nullptr, "HW", nullptr,
     "Label132"},
    {kLine3, Right, "Heater Volt:", "EVolt", "", nullptr, "(Volts)", "ELE", nullptr, "Label129"},
    {kLine4, Left, "Fluid Temp Drop:", "HDT", "0.00", &UnitCaptions::UnitTemp, nullptr, "HW", nullptr, "Label125"},
    {kLine4, Right, "Liquid Pressure Drop:", "HPD", "#,##0.00", &UnitCaptions::UnitWaterPD, nullptr, "HW", nullptr,
     "Label131"},
    {kLine4, Right, "Heater kW:", "EKW", "#,##0.00", nullptr, "(kW)", "ELE", nullptr, "Label139"},
    {kLine5, Left, "Fluid Type:", "HFluid", "", nullptr, nullptr, "HW", "Field144"},
};

// Metric air flow and face velocity with two decimals, the fluid flow in
// litres per second with three, as the window shows them.
constexpr MetricPattern kMetricPatterns[] = {{"CFM", "#,##0.00"}, {"FAV", "#,##0.00"}, {"HGPM", "#,##0.000"}};
constexpr TypedFlow kFlows[] = {{"HGPM", "H_G_D"}};

} // namespace

Report RptTerminal(const DataSheetRecord& record, const UnitCaptions& captions) {
    Report r = sheetReport("Terminal Data Sheet", record);
    std::vector<UnitCaptionItem> units;

    Band detail = sheetBand(BandKind::Detail, "Detail", kDetailHeight);
    addSheetJobRows(detail);
    addSheetRows(detail, kSheetUnitColumns, kUnitRows, units);
    detail.item("Model").width = kSheetUnitColumns.caption[Right] - kSheetUnitColumns.value[Left];
    detail.items.push_back(sheetHeading("lblHeating", "Heating Performance:", kHeatingTop));
    addSheetRows(detail, kSheetPerformanceColumns, kHeatingRows, units);
    detail.items.push_back(sheetRule("Line9", 1800));
    detail.items.push_back(sheetRule("Line10", kHeatingTop - 90));
    detail.items.push_back(sheetRule("Line11", kDetailHeight - 90));
    useMetricPatterns(detail, kMetricPatterns, isMetricJob(record));
    useTypedFlowPatterns(detail, kFlows, record);

    detail.format = [captions, units](Report& report, Band& band, const Record* row) {
        setUnitCaptions(report, units, captions);
        const std::string system = row ? row->text("System2") : std::string();
        showSystemRows(band, system);
        if (system == "HW") {
            // A known fluid code prints its name; any other stays as bound.
            const std::string name = fluidName(row->text("HFluid"));
            if (!name.empty()) band.item("Field144").text = name;
        }
    };

    r.bands.push_back(dataSheetPageHeader());
    r.bands.push_back(std::move(detail));
    r.bands.push_back(dataSheetPageFooter());
    return r;
}

} // namespace vanto::terminal
