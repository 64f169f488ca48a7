// The terminal window as tables: its controls in twips, and the places of
// its values in the design record. What the tables cannot say (the fixed
// codes of the heating system, the list that picks the quantity entered)
// stays in design_record.cpp.
#include "terminal/frm_terminal.h"

namespace vanto::terminal {
namespace {

using shell::bind::In;
using shell::bind::Out;
using shell::bind::Show;
using shell::ControlKind;
using shell::ControlSpec;
using shell::Display;
using shell::FieldBinding;
using shell::FieldKind;
using shell::UnitCaption;
namespace look = shell::look;
using K = ControlKind;
using W = FrmTerminal::When;

constexpr unsigned kEntry = look::Numeric | look::SelectAll;
// The entering water temperature takes a minus: water typed below its
// freezing point is refused by name, never read as its positive.
constexpr unsigned kFluidTemp = kEntry | look::Signed;
// The results the user may select to copy.
constexpr unsigned kResult = look::Locked | look::SelectAll;

constexpr ControlSpec kControls[] = {
    {"SSTMain", K::Tabs, "", "", {0, 0, 9600, 4800}},
    {"TabModel", K::TabPage, "Model", "SSTMain", {}},
    {"TabPerformance", K::TabPage, "Performance", "SSTMain", {}},
    {"TabSubmittal", K::TabPage, "Submittal", "SSTMain", {}},

    // Model tab: the unit, captions 1440 twips left of their list.
    {"FmModel", K::GroupBox, "Unit", "TabModel", {120, 120, 4440, 3840}},
    {"lblQty", K::Label, "Quantity", "FmModel", {120, 360, 1320, 285}},
    // A number of units, as in the other windows: a letter typed would
    // store as 0.
    {"TxtQty", K::TextBox, "", "FmModel", {1560, 360, 2700, 285}, kEntry},
    {"lblUnitTAG", K::Label, "Unit Tag", "FmModel", {120, 780, 1320, 285}},
    {"TxtUnitTAG", K::TextBox, "", "FmModel", {1560, 780, 2700, 285}},
    {"lblModel", K::Label, "Model:", "FmModel", {120, 1200, 1320, 285}},
    {"TxtModel", K::TextBox, "", "FmModel", {1560, 1200, 2700, 285}, look::Locked},
    {"lblType", K::Label, "Series", "FmModel", {120, 1620, 1320, 285}},
    {"CmbType", K::List, "", "FmModel", {1560, 1605, 2700, 315}},
    {"lblModels", K::Label, "Models", "FmModel", {120, 2040, 1320, 285}},
    {"CmbModel", K::List, "", "FmModel", {1560, 2025, 2700, 315}},
    {"lblSize", K::Label, "Unit Size", "FmModel", {120, 2460, 1320, 285}},
    {"CmbSize", K::List, "", "FmModel", {1560, 2445, 2700, 315}},
    {"lblSystem", K::Label, "System", "FmModel", {120, 2880, 1320, 285}},
    {"CmbSystem", K::List, "", "FmModel", {1560, 2865, 2700, 315}},
    {"lblRows", K::Label, "Rows", "FmModel", {120, 3300, 1320, 285}},
    {"CmbRows", K::List, "", "FmModel", {1560, 3285, 2700, 315}},

    // Model tab: air flow within the unit's range, altitude, electric heat.
    {"FmProperty", K::GroupBox, "Air Flow and Electric Heat", "TabModel", {4680, 120, 4800, 3840}},
    {"lblCFM", K::Label, "CFM", "FmProperty", {120, 360, 1560, 285}},
    {"TxtCFM", K::TextBox, "", "FmProperty", {1800, 360, 1080, 285}, kEntry},
    {"Label4_9", K::Label, "", "FmProperty", {2940, 360, 1260, 285}},
    {"Label3", K::Label, "", "FmProperty", {1800, 690, 2880, 285}},
    {"lblAlt", K::Label, "Altitude", "FmProperty", {120, 1200, 1560, 285}},
    {"TxtAlt", K::TextBox, "", "FmProperty", {1800, 1200, 1080, 285}, kEntry},
    {"Label4_10", K::Label, "", "FmProperty", {2940, 1200, 1260, 285}},
    {"lblHVolt", K::Label, "Electric Heat Volt", "FmProperty", {120, 2040, 1560, 285}, look::Hidden},
    {"CmbHVolt", K::List, "", "FmProperty", {1800, 2025, 2700, 315}, look::Hidden},
    {"lblEKW", K::Label, "Electric Heat kW", "FmProperty", {120, 2460, 1560, 285}, look::Hidden},
    {"CmbEKW", K::List, "", "FmProperty", {1800, 2445, 2700, 315}, look::Hidden},

    // Performance tab: the heating conditions entered.
    {"FraTemp", K::GroupBox, "Heating", "TabPerformance", {120, 120, 4440, 1740}},
    {"lblHDBE", K::Label, "Entering Dry Bulb Temp", "FraTemp", {120, 360, 2400, 285}},
    {"TxtHDBE", K::TextBox, "", "FraTemp", {2520, 360, 900, 285}, kEntry},
    {"Label4_0", K::Label, "", "FraTemp", {3480, 360, 840, 285}},
    {"lblHWE", K::Label, "Entering Water Temp ", "FraTemp", {120, 780, 2400, 285}, look::Hidden},
    {"TxtHWE", K::TextBox, "", "FraTemp", {2520, 780, 900, 285}, kFluidTemp | look::Hidden},
    {"Label4_1", K::Label, "", "FraTemp", {3480, 780, 840, 285}, look::Hidden},
    {"LstHGPMDT", K::List, "", "FraTemp", {120, 1185, 2280, 315}, look::Hidden},
    {"TxtHGPMDT", K::TextBox, "", "FraTemp", {2520, 1200, 900, 285}, kEntry | look::Hidden},
    {"Label4_2", K::Label, "", "FraTemp", {3480, 1200, 840, 285}, look::Hidden},

    // Performance tab: the results.
    {"Frame2", K::GroupBox, "Performance", "TabPerformance", {4680, 120, 4800, 1140}},
    {"lblHSL", K::Label, "Sensible Load", "Frame2", {120, 360, 2280, 285}},
    {"TxtHSL", K::TextBox, "", "Frame2", {2520, 360, 960, 285}, kResult},
    {"Label4_3", K::Label, "", "Frame2", {3540, 360, 1200, 285}},
    {"lblHDBL", K::Label, "Leaving Dry Bulb Temp", "Frame2", {120, 720, 2280, 285}},
    {"TxtHDBL", K::TextBox, "", "Frame2", {2520, 720, 960, 285}, kResult},
    {"Label4_4", K::Label, "", "Frame2", {3540, 720, 1200, 285}},
    {"FrOutput", K::GroupBox, "Hot Water Coil", "TabPerformance", {4680, 1380, 4800, 1860}},
    {"lblFV", K::Label, "Face Velocity", "FrOutput", {120, 360, 2280, 285}},
    {"TxtFV", K::TextBox, "", "FrOutput", {2520, 360, 960, 285}, look::Locked},
    {"Label4_5", K::Label, "", "FrOutput", {3540, 360, 1200, 285}},
    {"lblHPD", K::Label, "Fluid Pressure Drop", "FrOutput", {120, 720, 2280, 285}},
    {"TxtHPD", K::TextBox, "", "FrOutput", {2520, 720, 960, 285}, look::Locked},
    {"Label4_6", K::Label, "", "FrOutput", {3540, 720, 1200, 285}},
    {"lblHDPAJ", K::Label, "Air Pressure Drop", "FrOutput", {120, 1080, 2280, 285}},
    {"TxtHDPAJ", K::TextBox, "", "FrOutput", {2520, 1080, 960, 285}, look::Locked},
    {"Label4_7", K::Label, "", "FrOutput", {3540, 1080, 1200, 285}},
    {"Label8", K::Label, "Water Temp Diff", "FrOutput", {120, 1440, 2280, 285}},
    {"TxtHGPMDTO", K::TextBox, "", "FrOutput", {2520, 1440, 960, 285}, look::Locked},
    {"Label4_8", K::Label, "", "FrOutput", {3540, 1440, 1200, 285}},

    {"CmdRefresh", K::Button, "Recalculate", "TabPerformance", {120, 3480, 1455, 375}},
    {"CmdSave", K::Button, "Save", "TabPerformance", {1680, 3480, 1455, 375}, look::Hidden},
    {"CmdSaveasNew", K::Button, "Save As New", "TabPerformance", {3240, 3480, 1455, 375}},

    // Submittal tab.
    {"CmdReport", K::Button, "Technical Data", "TabSubmittal", {3360, 840, 2760, 435}},
    {"Command1", K::Button, "Product Information", "TabSubmittal", {3360, 1560, 2760, 435}, look::Disabled},
    {"Command2", K::Button, "Installation Instructions", "TabSubmittal", {3360, 2280, 2760, 435},
     look::Disabled},
};

// Numbers show as in the fan-coil window: one decimal in English, two in
// Metric; the water pressure drop one more; the air pressure drop two in
// either unit system; a water flow in litres per second with three (one
// would show most terminals' flows as .0), an entered one with every
// decimal the user typed. The shown results are rounded; the record keeps
// the rating's own values (InitializeOutputs). The entries that name a
// quantity are converted when the job's units are switched.
// The heating quantity boxes hold the flow or the temperature difference as
// the list says.
constexpr FieldBinding kBindings[] = {
    {"TxtHDBE", fd::HDBE, FieldKind::Number, In | Out | Show, W::Always, Display::Fmt, "Label4_0",
     UnitCaption::UnitTemp, Quantity::Temperature},
    {"TxtAlt", fd::Alt, FieldKind::Number, In | Show, W::Always, Display::Fmt, "Label4_10",
     UnitCaption::UnitLength, Quantity::Length},
    {"TxtCFM", fd::CFM, FieldKind::Number, In | Show, W::Always, Display::Fmt, "Label4_9",
     UnitCaption::UnitAirFlow, Quantity::AirFlow},
    {"TxtModel", fd::Model, FieldKind::Text, In},
    {"TxtQty", fd::QTY, FieldKind::NumberOrEmpty, In},
    {"TxtUnitTAG", fd::Tag, FieldKind::Text, In},
    {"CmbEKW", fd::EKW, FieldKind::Number, In, W::Electric},
    {"CmbHVolt", fd::EVolt, FieldKind::Text, In, W::Electric},
    {"CmbRows", fd::HRow, FieldKind::Number, In, W::Water},
    {"TxtHWE", fd::HWE, FieldKind::Number, In | Out, W::Water},
    {"TxtHWE", fd::HWE, FieldKind::Number, Show, W::Always, Display::Fmt, "Label4_1", UnitCaption::UnitTemp,
     Quantity::Temperature},
    {"TxtHGPMDT", fd::HGPM, FieldKind::Number, In | Out, W::WaterFlowGiven},
    {"TxtHGPMDT", fd::HDT, FieldKind::Number, In | Out, W::WaterDiffGiven},
    {"TxtHGPMDT", fd::HGPM, FieldKind::Number, Show, W::FlowGiven, Display::EnteredWaterFlow, "Label4_2",
     UnitCaption::UnitWaterFlow, Quantity::FluidFlow},
    {"TxtHGPMDT", fd::HDT, FieldKind::Number, Show, W::DiffGiven, Display::Fmt, "Label4_2",
     UnitCaption::UnitTemp, Quantity::TemperatureDifference},
    {"TxtHSL", fd::HSL, FieldKind::Number, Out | Show, W::Always, Display::Fmt, "Label4_3",
     UnitCaption::UnitCapacity},
    {"TxtHDBL", fd::HDBL, FieldKind::Number, Out | Show, W::Always, Display::Fmt, "Label4_4",
     UnitCaption::UnitTemp},
    {"TxtFV", fd::FAV, FieldKind::Number, Out | Show, W::Always, Display::Fmt, "Label4_5",
     UnitCaption::UnitVelocity},
    {"TxtHGPMDTO", fd::HDT, FieldKind::Number, Out, W::WaterFlowGiven},
    {"TxtHGPMDTO", fd::HGPM, FieldKind::Number, Out, W::WaterDiffGiven},
    {"TxtHGPMDTO", fd::HDT, FieldKind::Number, Show, W::FlowGiven, Display::Fmt, "Label4_8",
     UnitCaption::UnitTemp},
    {"TxtHGPMDTO", fd::HGPM, FieldKind::Number, Show, W::DiffGiven, Display::WaterFlow, "Label4_8",
     UnitCaption::UnitWaterFlow},
    {"TxtHPD", fd::HPD, FieldKind::Number, Out, W::Water},
    {"TxtHPD", fd::HPD, FieldKind::Number, Show, W::Always, Display::FmtPlusOne, "Label4_6",
     UnitCaption::UnitWaterPD},
    {"TxtHDPAJ", fd::HDPAJ, FieldKind::Number, Out, W::Water},
    {"TxtHDPAJ", fd::HDPAJ, FieldKind::Number, Show, W::Always, Display::TwoDecimals, "Label4_7",
     UnitCaption::UnitAirPD},
};

// ClearOutput empties these.
constexpr const char* kResultFrames[] = {"Frame2", "FrOutput"};
// The tag and the quantity leave the results as they are.
constexpr const char* kUnratedInputs[] = {"TxtUnitTAG", "TxtQty"};

} // namespace

shell::DesignForm::Layout terminalLayout() {
    return {.form = {"FrmTerminal", "Terminal Unit", 9600, 4800, kControls},
            .bindings = kBindings,
            .table = ProjectTable::FileData,
            .resultFrames = kResultFrames,
            .calculationBox = shell::DesignForm::wrongDataBox(),
            .tabCalculationClearsRecalc = false,
            .checksLeavingPerformance = true,
            .altitude = "TxtAlt",
            .altitudeCaption = "lblAlt",
            .unratedInputs = kUnratedInputs};
}

} // namespace vanto::terminal
