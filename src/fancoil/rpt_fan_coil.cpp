#include "fancoil/rpt_fan_coil.h"

#include "report/unit_data_sheet.h"

#include <span>
#include <string>
#include <utility>
#include <vector>

namespace vanto::fancoil {

using namespace vanto::report;

namespace {

using UnitCaption = std::string UnitCaptions::*;

constexpr Twips kRowHeight = 270;
constexpr Twips kBlockWidth = 9090;

// Left edges of a block's two columns of caption, value and unit caption.
struct Columns {
    Twips caption[2];
    Twips value[2];
    Twips unit[2];
};
constexpr Columns kJobColumns{{360, 4320}, {2070, 6030}, {kBlockWidth, kBlockWidth}};
constexpr Columns kUnitColumns{{360, 4410}, {2250, 6840}, {3510, 7830}};
constexpr Columns kPerformanceColumns{{360, 4590}, {2880, 7110}, {3690, 7920}};
// The concentration beside a fluid name.
constexpr Twips kConcentrationLeft = 4680;

enum Side { Left = 0, Right = 1 };

// One value row: caption, bound field and unit caption (a unit-label
// variable or a fixed text), and the system code that shows it ("" always).
// Items are named after the field (or `name`): "lbl" + name, name, "unit" + name.
struct ValueRow {
    Twips top;
    Side side;
    const char* caption;
    const char* field;
    const char* format;
    UnitCaption unit;
    const char* fixedUnit;
    const char* system;
    const char* name;
};

constexpr ValueRow kJobRows[] = {
    {360, Left, "Job Name:", "Name", "", nullptr, nullptr, "", nullptr},
    {360, Right, "Date:", "Date", "", nullptr, nullptr, "", nullptr},
    {630, Left, "Representative:", "Representative", "", nullptr, nullptr, "", nullptr},
    {630, Right, "Location:", "Location", "", nullptr, nullptr, "", nullptr},
    {900, Left, "Quote Number:", "Quote", "", nullptr, nullptr, "", nullptr},
    {900, Right, "Contractor:", "Contractor", "", nullptr, nullptr, "", nullptr},
    {1170, Left, "Engineer:", "Engineer", "", nullptr, nullptr, "", nullptr},
    {1170, Right, "Tag Number:", "Tag", "", nullptr, nullptr, "", nullptr},
    {1440, Left, "Quantity:", "QTY", "", nullptr, nullptr, "", nullptr},
};

constexpr ValueRow kUnitRows[] = {
    {2070, Left, "Model:", "Model", "", nullptr, nullptr, "", nullptr},
    {2070, Right, "Altitude:", "Alt", "", &UnitCaptions::UnitLength, nullptr, "", nullptr},
    {2340, Left, "Air Flow Rate:", "CFM", "#,##0.0", &UnitCaptions::UnitAirFlow, nullptr, "", nullptr},
    {2340, Right, "Fan Speed:", "SPD", "", nullptr, nullptr, "", nullptr},
    {2610, Left, "Face Velocity:", "FAV", "#,##0.0", &UnitCaptions::UnitVelocity, nullptr, "", nullptr},
    {2610, Right, "External Static Pressure:", "ESP", "", &UnitCaptions::UnitStaticPressure, nullptr, "", nullptr},
    {2880, Left, "Filter  Type:", "Filter", "", nullptr, nullptr, "", nullptr},
    {2880, Right, "Motor Voltage:", "MVolt", "#,##0", nullptr, "(Volts)", "", nullptr},
};

// The entering-liquid caption at 990 reads by system (see the format event).
constexpr ValueRow kCoolingRows[] = {
    {450, Left, "Entering Dry Bulb Temp:", "CDBE", "0.00", &UnitCaptions::UnitTemp, nullptr, "", nullptr},
    {450, Right, "Sensible Cooling:", "CSL", "0.00", &UnitCaptions::UnitCapacity, nullptr, "", nullptr},
    {720, Left, "Entering Wet Bulb Temp:", "CWBE", "0.00", &UnitCaptions::UnitTemp, nullptr, "", nullptr},
    {720, Right, "Total Cooling:", "CTL", "0.00", &UnitCaptions::UnitCapacity, nullptr, "", nullptr},
    {990, Left, "Entering Liquid Temp:", "CWE", "0.00", &UnitCaptions::UnitTemp, nullptr, "CW", nullptr},
    {990, Right, "Leaving Dry Bulb Temp:", "CDBL", "0.00", &UnitCaptions::UnitTemp, nullptr, "", nullptr},
    {1260, Left, "Fluid Flow Rate:", "CGPM", "0.00", &UnitCaptions::UnitWaterFlow, nullptr, "CW", nullptr},
    {1260, Left, "Suction Temp:", "DXSuct", "0.00", &UnitCaptions::UnitTemp, nullptr, "DX", nullptr},
    {1260, Right, "Leaving Wet  Bulb Temp:", "CWBL", "0.00", &UnitCaptions::UnitTemp, nullptr, "", nullptr},
    {1530, Left, "Fluid Temp Rise:", "CDT", "0.00", &UnitCaptions::UnitTemp, nullptr, "CW", nullptr},
    {1530, Left, "Refrigerant Type :", "REFTYP", "", nullptr, nullptr, "DX", nullptr},
    {1530, Right, "Liquid Pressure Drop:", "CPD", "#,##0.00", &UnitCaptions::UnitWaterPD, nullptr, "CW", nullptr},
    {1530, Right, "Refrig. Pressure Drop:", "CPD", "#,##0.00", &UnitCaptions::UnitPressure, nullptr, "DX", "CPDDX"},
    {1800, Left, "Fluid Type:", "CFluid", "", nullptr, nullptr, "CW", nullptr},
};

constexpr ValueRow kHeatingRows[] = {
    {450, Left, "Entering Dry Bulb Temp:", "HDBE", "0.00", &UnitCaptions::UnitTemp, nullptr, "", nullptr},
    {450, Right, "Sensible Heat:", "HSL", "0.00", &UnitCaptions::UnitCapacity, nullptr, "", nullptr},
    {720, Left, "Entering Fluid Temp:", "HWE", "0.00", &UnitCaptions::UnitTemp, nullptr, "HW", nullptr},
    {720, Left, "Steam Pressure:", "SSMTP", "", &UnitCaptions::UnitPressure, nullptr, "STM", nullptr},
    {720, Right, "Leaving Dry Bulb Temp:", "HDBL", "0.00", &UnitCaptions::UnitTemp, nullptr, "", nullptr},
    {990, Left, "Fluid Flow Rate:", "HGPM", "0.00", &UnitCaptions::UnitWaterFlow, nullptr, "HW", nullptr},
    {990, Left, "Steam Load:", "SSTML", "0.00", &UnitCaptions::UnitMassFlow, nullptr, "STM", nullptr},
    {990, Right, "Liquid Pressure Drop:", "HPD", "#,##0.00", &UnitCaptions::UnitWaterPD, nullptr, "HW", nullptr},
    {990, Right, "Heater Volt:", "EVolt", "", nullptr, "(Volts)", "ELE", nullptr},
    {1260, Left, "Fluid Temp Drop:", "HDT", "0.00", &UnitCaptions::UnitTemp, nullptr, "HW", nullptr},
    {1260, Right, "Electric Heat:", "EKW", "#,###.0", nullptr, "(KW)", "ELE", nullptr},
    {1530, Left, "Fluid Type:", "HFluid", "", nullptr, nullptr, "HW", nullptr},
};

// Which unit-caption item takes which unit-label variable.
struct UnitBinding {
    std::string band;
    std::string item;
    UnitCaption caption;
};

Band band(BandKind kind, const char* name, Twips height) {
    Band b;
    b.kind = kind;
    b.name = name;
    b.height = height;
    return b;
}

// Adds a row's caption, field and unit caption, each tagged with the system
// that shows it; notes which unit caption takes which variable.
void addRows(Band& b, const Columns& c, std::span<const ValueRow> rows, std::vector<UnitBinding>& units) {
    for (const ValueRow& r : rows) {
        const std::string name = r.name ? r.name : r.field;
        const int s = r.side;
        const bool hasUnit = r.unit || r.fixedUnit;
        const Twips columnEnd = s == Left ? c.caption[Right] : kBlockWidth;
        const Twips valueEnd = hasUnit ? c.unit[s] : columnEnd;

        Item caption = label("lbl" + name, c.caption[s], r.top, c.value[s] - c.caption[s], kRowHeight, r.caption);
        Item value = field(name, c.value[s], r.top, valueEnd - c.value[s], kRowHeight, r.field, r.format);
        caption.tag = value.tag = r.system;
        b.items.push_back(std::move(caption));
        b.items.push_back(std::move(value));
        if (hasUnit) {
            Item unit = label("unit" + name, c.unit[s], r.top, columnEnd - c.unit[s], kRowHeight,
                              r.fixedUnit ? r.fixedUnit : "");
            unit.tag = r.system;
            b.items.push_back(std::move(unit));
            if (r.unit) units.push_back({b.name, "unit" + name, r.unit});
        }
    }
}

Item heading(const char* name, const char* text) {
    Item h = label(name, 360, 90, 4000, 300, text);
    h.font.points = 10;
    h.font.bold = true;
    return h;
}

Item rule(const char* name, Twips y) { return line(name, 0, y, kBlockWidth, y); }

// A fluid row: the fluid's name reaches to the concentration beside it.
void addConcentration(Band& b, const char* fluidItem, const char* name) {
    Item& fluid = b.item(fluidItem);
    fluid.width = kConcentrationLeft - fluid.left;
    Item pct = field(name, kConcentrationLeft, fluid.top, 900, kRowHeight, {});
    pct.tag = fluid.tag;
    b.items.push_back(std::move(pct));
}

// Rows tagged with a system print exactly when the design has that system.
void showSystemRows(Band& b, const std::string& system) {
    for (Item& i : b.items)
        if (!i.tag.empty()) i.visible = i.tag == system;
}

// A known fluid code prints its name and, for a glycol, its concentration;
// any other code leaves both fields as they are.
void nameFluid(Item& fluid, Item& concentration, const std::string& code, const std::string& percent) {
    const std::string name = fluidName(code);
    if (name.empty()) return;
    fluid.text = name;
    concentration.text = code == "WTR" ? std::string() : concentrationText(percent);
}

} // namespace

Report RptFanCoil(const DataSheetRecord& record, const UnitCaptions& captions) {
    Report r;
    r.title = "Fan Coil Data Sheet";
    r.rows.push_back(record);
    std::vector<UnitBinding> units;

    Band detail = band(BandKind::Detail, "Detail", 3510);
    addRows(detail, kJobColumns, kJobRows, units);
    addRows(detail, kUnitColumns, kUnitRows, units);
    detail.item("Model").width = kUnitColumns.caption[Right] - kUnitColumns.value[Left];
    detail.items.push_back(rule("LineTop", 0));
    detail.items.push_back(rule("LineJob", 1800));
    detail.items.push_back(rule("LineUnit", 3420));

    Band cooling = band(BandKind::GroupFooter, "GFCool", 2250);
    cooling.items.push_back(heading("lblCooling", "Cooling Performance:"));
    addRows(cooling, kPerformanceColumns, kCoolingRows, units);
    addConcentration(cooling, "CFluid", "CFluidPct");
    cooling.items.push_back(rule("LineCool", 2160));

    Band heating = band(BandKind::GroupFooter, "GFHeat", 1980);
    heating.items.push_back(heading("lblHeating", "Heating Performance:"));
    addRows(heating, kPerformanceColumns, kHeatingRows, units);
    addConcentration(heating, "HFluid", "HFluidPct");
    heating.items.push_back(rule("LineHeat", 1890));

    detail.format = [captions, units](Report& report, Band&, const Record* row) {
        for (const UnitBinding& u : units) report.band(u.band).item(u.item).text = captions.*(u.caption);

        const std::string s1 = row ? row->text("System1") : std::string();
        const std::string s2 = row ? row->text("System2") : std::string();

        Band& cool = report.band("GFCool");
        cool.visible = !s1.empty();
        showSystemRows(cool, s1);
        // One place, two captions: the entering liquid of chilled fluid, or
        // the entering fluid of refrigerant cooling, which takes no value.
        Item& entering = cool.item("lblCWE");
        entering.visible = s1 == "CW" || s1 == "DX";
        entering.text = s1 == "DX" ? "Entering Fluid Temp:" : "Entering Liquid Temp:";
        if (s1 == "CW")
            nameFluid(cool.item("CFluid"), cool.item("CFluidPct"), row->text("CFluid"), row->text("CFluidP"));

        Band& heat = report.band("GFHeat");
        showSystemRows(heat, s2);
        if (s2 == "HW")
            nameFluid(heat.item("HFluid"), heat.item("HFluidPct"), row->text("HFluid"), row->text("HFluidP"));
    };

    r.bands.push_back(dataSheetPageHeader());
    r.bands.push_back(band(BandKind::GroupHeader, "GHHeat", 0));
    r.bands.push_back(band(BandKind::GroupHeader, "GHCool", 0));
    r.bands.push_back(std::move(detail));
    r.bands.push_back(std::move(cooling));
    r.bands.push_back(std::move(heating));
    r.bands.push_back(dataSheetPageFooter());
    return r;
}

} // namespace vanto::fancoil
