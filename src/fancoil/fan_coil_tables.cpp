// The fan-coil window as tables: its controls in twips, tab by tab, and
// its field bindings between the controls and the design record.
#include "fancoil/fan_coil_conditions.h"
#include "fancoil/fan_coil_window.h"

#include "common/project_tables.h"

namespace vanto::fancoil {
namespace {

using shell::ControlKind;
using shell::ControlSpec;
using shell::FieldBinding;
using K = ControlKind;
namespace look = shell::look;

constexpr unsigned kEntry = look::Numeric | look::SelectAll;
// An entering fluid temperature: a glycol runs below 0, down to the
// freezing point the checks name.
constexpr unsigned kFluidTemp = kEntry | look::Signed;

// The tab order is the table order: down the unit's lists, then the
// systems on the right, then the voltages below; the results take no stop.
constexpr ControlSpec kControls[] = {
    {"SSTMain", K::Tabs, "", "", {0, 0, 11040, 7380}},
    {"TabModel", K::TabPage, "Model", "SSTMain", {}},
    {"TabPerformance", K::TabPage, "Performance", "SSTMain", {}},
    {"TabSubmittal", K::TabPage, "Submittal", "SSTMain", {}},

    // ---- Model ----------------------------------------------------------------
    {"FraModel", K::GroupBox, "", "TabModel", {120, 120, 5700, 4500}},
    {"lblQty", K::Label, "Quantity", "FraModel", {120, 270, 1860, 285}},
    {"TxtQty", K::TextBox, "", "FraModel", {2040, 240, 900, 315}, kEntry},
    {"lblUnitTag", K::Label, "Unit Tag", "FraModel", {120, 690, 1860, 285}},
    {"TxtUnitTag", K::TextBox, "", "FraModel", {2040, 660, 1800, 315}, look::SelectAll, 10},
    {"lblType", K::Label, "Series", "FraModel", {120, 1110, 1860, 285}},
    {"CmbType", K::List, "", "FraModel", {2040, 1080, 3480, 315}},
    {"lblModel", K::Label, "Models", "FraModel", {120, 1530, 1860, 285}},
    {"CmbModel", K::List, "", "FraModel", {2040, 1500, 3480, 315}},
    {"lblSize", K::Label, "Unit Size", "FraModel", {120, 1950, 1860, 285}},
    {"CmbSize", K::List, "", "FraModel", {2040, 1920, 900, 315}},
    {"lblPipe", K::Label, "Pipe Config", "FraModel", {120, 2370, 1860, 285}},
    {"CmbPipe", K::List, "", "FraModel", {2040, 2340, 1800, 315}},
    {"lblPipeSystem", K::Label, "Pipe System", "FraModel", {120, 2790, 1860, 285}},
    {"CmbPipeSystem", K::List, "", "FraModel", {2040, 2760, 3480, 315}},
    {"lblPipeEntry", K::Label, "Pipe Entry", "FraModel", {120, 3210, 1860, 285}},
    {"CmbPipeEntry", K::List, "", "FraModel", {2040, 3180, 1800, 315}},
    {"lblFilter", K::Label, "Filter Type", "FraModel", {120, 3630, 1860, 285}},
    {"CmbFilter", K::List, "", "FraModel", {2040, 3600, 1800, 315}},
    {"lblHighStat", K::Label, " High Static Motor  ", "FraModel", {120, 4050, 1860, 285}, look::Hidden},
    {"CmbHighStat", K::List, "", "FraModel", {2040, 4020, 900, 315}, look::Hidden},

    {"Frame4", K::GroupBox, "Unit Configuration", "TabModel", {5940, 120, 4980, 1560}},
    {"lblModelNo", K::Label, "Model:", "Frame4", {120, 390, 780, 285}},
    {"TxtModel", K::TextBox, "", "Frame4", {960, 360, 2880, 315}, look::Locked},
    {"Frame6", K::GroupBox, "Rows", "Frame4", {120, 780, 4740, 660}},
    {"lblCRow", K::Label, "Cooling", "Frame6", {120, 360, 900, 285}},
    {"TxtCRow", K::TextBox, "", "Frame6", {1080, 330, 600, 315}, look::Locked},
    {"lblHRow", K::Label, "Heating", "Frame6", {2160, 360, 900, 285}},
    {"TxtHRow", K::TextBox, "", "Frame6", {3120, 330, 600, 315}, look::Locked},

    // The system frames stay off until a unit is chosen (CheckInitProperty);
    // "DX" and "Steam" are laid out but never shown.
    {"FrmSysCooling", K::GroupBox, "Cooling", "TabModel", {5940, 1800, 4980, 1200}},
    {"OptSysCool_0", K::OptionButton, "Fluid", "FrmSysCooling", {240, 360, 1000, 315}, look::Disabled},
    {"OptSysCool_1", K::OptionButton, "DX", "FrmSysCooling", {240, 780, 1000, 315}, look::Disabled | look::Hidden},
    {"CmbCFluid", K::List, "", "FrmSysCooling", {1320, 360, 2040, 315}, look::Hidden},
    {"CmbRefTyp", K::List, "", "FrmSysCooling", {1320, 780, 2040, 315}, look::Hidden},
    {"TxtCFPerc", K::TextBox, "", "FrmSysCooling", {3480, 360, 600, 315}, kEntry | look::Hidden},
    {"Label10", K::Label, "%Conc", "FrmSysCooling", {4140, 390, 780, 285}, look::Hidden},

    {"FrmSysHeating", K::GroupBox, "Heating", "TabModel", {5940, 3120, 4980, 1500}},
    {"OptSysHeat_0", K::OptionButton, "Fluid", "FrmSysHeating", {240, 360, 1000, 315}, look::Disabled},
    {"OptSysHeat_1", K::OptionButton, "Steam", "FrmSysHeating", {240, 1080, 1000, 315}, look::Disabled | look::Hidden},
    {"OptSysHeat_2", K::OptionButton, "Electric", "FrmSysHeating", {240, 780, 1000, 315}, look::Disabled},
    {"CmbHFluid", K::List, "", "FrmSysHeating", {1320, 360, 2040, 315}, look::Hidden},
    {"TxtHFPerc", K::TextBox, "", "FrmSysHeating", {3480, 360, 600, 315}, kEntry | look::Hidden},
    {"Label9", K::Label, "%Conc", "FrmSysHeating", {4140, 390, 780, 285}, look::Hidden},

    {"Frame1", K::GroupBox, "Electrical ", "TabModel", {120, 4740, 10800, 900}},
    {"Label19", K::Label, "Motor Voltage", "Frame1", {120, 420, 1500, 285}},
    {"CmbMotorVolt", K::List, "", "Frame1", {1680, 390, 1200, 315}},
    // The heater's voltage before its kW: the kW list follows the voltage.
    {"Label21", K::Label, "Electric Heat Volt", "Frame1", {3240, 420, 1860, 285}, look::Disabled},
    {"CmbHVolt", K::List, "", "Frame1", {5160, 390, 1200, 315}, look::Disabled},
    {"Label20", K::Label, "Electric Heat kW", "Frame1", {6780, 420, 1860, 285}, look::Disabled},
    {"CmbHKW", K::List, "", "Frame1", {8700, 390, 1200, 315}, look::Disabled},

    // ---- Performance ------------------------------------------------------------
    {"FraTab_1", K::GroupBox, "", "TabPerformance", {120, 120, 10800, 1200}},
    {"lblCFM", K::Label, "Air Flow Rate", "FraTab_1", {120, 270, 1500, 285}},
    {"CmbCFM", K::List, "", "FraTab_1", {1680, 240, 1140, 315}},
    {"TxtCFM", K::TextBox, "", "FraTab_1", {2880, 240, 1020, 315}, look::Locked},
    {"Label3_0", K::Label, "", "FraTab_1", {3960, 270, 1300, 285}},
    {"lblFV", K::Label, "Face Velocity", "FraTab_1", {5520, 270, 1500, 285}},
    {"TxtFV", K::TextBox, "", "FraTab_1", {7080, 240, 1020, 315}, look::Locked},
    {"Label3_1", K::Label, "", "FraTab_1", {8160, 270, 1300, 285}},
    {"Label22", K::Label, "Ext Static Pres.", "FraTab_1", {120, 750, 1500, 285}},
    {"CmbESP", K::EditableList, "", "FraTab_1", {1680, 720, 1140, 315}},
    {"Label3_3", K::Label, "", "FraTab_1", {2880, 750, 1300, 285}},
    {"lblAlt", K::Label, "Altitude", "FraTab_1", {5520, 750, 1500, 285}},
    {"TxtAlt", K::TextBox, "", "FraTab_1", {7080, 720, 1020, 315}, kEntry},
    {"Label3_2", K::Label, "", "FraTab_1", {8160, 750, 1300, 285}},

    // Inputs: cooling on the left, heating on the right (its home: Frame5).
    {"Frame7", K::GroupBox, "Cooling", "TabPerformance", {120, 1440, 5340, 1980}},
    {"lblCDBE", K::Label, "Entering Dry Bulb Temp", "Frame7", {120, 390, 2280, 285}},
    {"TxtCDBE", K::TextBox, "", "Frame7", {2460, 360, 1140, 315}, kEntry},
    {"Label3_4", K::Label, "", "Frame7", {3660, 390, 1560, 285}},
    {"lblCWBE", K::Label, "Entering Wet Bulb Temp", "Frame7", {120, 780, 2280, 285}},
    {"TxtCWBE", K::TextBox, "", "Frame7", {2460, 750, 1140, 315}, kEntry},
    {"Label3_5", K::Label, "", "Frame7", {3660, 780, 1560, 285}},
    {"Label41", K::Label, "Entering Fluid Temp", "Frame7", {120, 1170, 2280, 285}},
    {"TxtCWE", K::TextBox, "", "Frame7", {2460, 1140, 1140, 315}, kFluidTemp},
    {"Label3_6", K::Label, "", "Frame7", {3660, 1170, 1560, 285}},
    {"LstCGPMDT", K::List, "", "Frame7", {120, 1530, 2280, 315}},
    {"Label49", K::Label, "Suction Temp", "Frame7", {120, 1560, 2280, 285}, look::Hidden},
    {"TxtCGPMDTSuct", K::TextBox, "", "Frame7", {2460, 1530, 1140, 315}, kEntry},
    {"Label3_7", K::Label, "", "Frame7", {3660, 1560, 1560, 285}},

    {"Frame8", K::GroupBox, "Heating", "TabPerformance", {5580, 1440, 5340, 1980}},
    {"lblHDBE", K::Label, "Entering Dry Bulb Temp", "Frame8", {120, 390, 2280, 285}},
    {"TxtHDBE", K::TextBox, "", "Frame8", {2460, 360, 1140, 315}, kEntry},
    {"Label3_8", K::Label, "", "Frame8", {3660, 390, 1560, 285}},
    {"Label32", K::Label, "Entering Fluid Temp", "Frame8", {120, 780, 2280, 285}},
    {"TxtHWESTMP", K::TextBox, "", "Frame8", {2460, 750, 1140, 315}, kFluidTemp},
    {"Label3_9", K::Label, "", "Frame8", {3660, 780, 1560, 285}},
    {"LstHGPMDT", K::List, "", "Frame8", {120, 1140, 2280, 315}},
    {"TxtHGPMDT", K::TextBox, "", "Frame8", {2460, 1140, 1140, 315}, kEntry},
    {"Label3_10", K::Label, "", "Frame8", {3660, 1170, 1560, 285}},

    // The home places of the heating input and result frames.
    {"Frame5", K::Frame, "", "TabPerformance", {5580, 1440, 120, 120}, look::Hidden},
    {"Frame9", K::Frame, "", "TabPerformance", {5580, 3540, 120, 120}, look::Hidden},

    {"CmdRefresh", K::Button, "Recalculate", "TabPerformance", {120, 6240, 1800, 420}},
    {"CmdSave", K::Button, "Save", "TabPerformance", {2040, 6240, 1800, 420}, look::Hidden},
    {"CmdSaveasNew", K::Button, "Save As New", "TabPerformance", {3960, 6240, 1800, 420}},

    // Results, all locked, under their captions: cooling on the left, heating
    // on the right (its home: Frame9).
    {"Frame2", K::GroupBox, "Cooling", "TabPerformance", {120, 3540, 5340, 2580}},
    {"lblCTL", K::Label, "Total Load", "Frame2", {120, 390, 2280, 285}},
    {"TxtCTL", K::TextBox, "", "Frame2", {2460, 360, 1140, 315}, look::Locked},
    {"Label3_11", K::Label, "", "Frame2", {3660, 390, 1560, 285}},
    {"lblCSL", K::Label, "Sensible Load", "Frame2", {120, 750, 2280, 285}},
    {"TxtCSL", K::TextBox, "", "Frame2", {2460, 720, 1140, 315}, look::Locked},
    {"Label3_12", K::Label, "", "Frame2", {3660, 750, 1560, 285}},
    {"lblCDBL", K::Label, "Leaving Dry Bulb Temp", "Frame2", {120, 1110, 2280, 285}},
    {"TxtCDBL", K::TextBox, "", "Frame2", {2460, 1080, 1140, 315}, look::Locked},
    {"Label3_13", K::Label, "", "Frame2", {3660, 1110, 1560, 285}},
    {"lblWBL", K::Label, "Leaving Wet Bulb Temp", "Frame2", {120, 1470, 2280, 285}},
    {"TxtWBL", K::TextBox, "", "Frame2", {2460, 1440, 1140, 315}, look::Locked},
    {"Label3_14", K::Label, "", "Frame2", {3660, 1470, 1560, 285}},
    {"Label35", K::Label, "Fl. Pressure Drop", "Frame2", {120, 1830, 2280, 285}},
    {"TxtCPD", K::TextBox, "", "Frame2", {2460, 1800, 1140, 315}, look::Locked},
    {"Label3_15", K::Label, "", "Frame2", {3660, 1830, 1560, 285}},
    {"Label7", K::Label, "Water Temp Diff", "Frame2", {120, 2190, 2280, 285}},
    {"TxtCGPMDTO", K::TextBox, "", "Frame2", {2460, 2160, 1140, 315}, look::Locked},
    {"Label3_20", K::Label, "", "Frame2", {3660, 2190, 1560, 285}},

    {"Frame3", K::GroupBox, "Heating", "TabPerformance", {5580, 3540, 5340, 2580}},
    {"lblHSL", K::Label, "Sensible Load", "Frame3", {120, 390, 2280, 285}},
    {"TxtHSL", K::TextBox, "", "Frame3", {2460, 360, 1140, 315}, look::Locked},
    {"Label3_17", K::Label, "", "Frame3", {3660, 390, 1560, 285}},
    {"lblHDBL", K::Label, "Leaving Dry Bulb Temp", "Frame3", {120, 750, 2280, 285}},
    {"TxtHDBL", K::TextBox, "", "Frame3", {2460, 720, 1140, 315}, look::Locked},
    {"Label3_16", K::Label, "", "Frame3", {3660, 750, 1560, 285}},
    {"Label8", K::Label, "Water Temp Diff", "Frame3", {120, 1110, 2280, 285}},
    {"TxtHGPMDTO", K::TextBox, "", "Frame3", {2460, 1080, 1140, 315}, look::Locked},
    {"Label3_21", K::Label, "", "Frame3", {3660, 1110, 1560, 285}},
    {"Label4", K::Label, "Steam Temp", "Frame3", {120, 1470, 2280, 285}, look::Hidden},
    {"TxtTSS", K::TextBox, "", "Frame3", {2460, 1440, 1140, 315}, look::Locked | look::Hidden},
    {"Label3_19", K::Label, "", "Frame3", {3660, 1470, 1560, 285}, look::Hidden},
    {"Label37", K::Label, "Fl. Pressure Drop", "Frame3", {120, 1830, 2280, 285}},
    {"TxtPDSTML", K::TextBox, "", "Frame3", {2460, 1800, 1140, 315}, look::Locked},
    {"Label3_18", K::Label, "", "Frame3", {3660, 1830, 1560, 285}},

    // ---- Submittal --------------------------------------------------------------
    {"Frame10", K::GroupBox, "", "TabSubmittal", {120, 120, 3300, 2640}},
    {"CmdReport", K::Button, "Selected Design Data", "Frame10", {240, 360, 2820, 420}},
    {"CmdPrnUnitconfig", K::Button, "Product Information", "Frame10", {240, 900, 2820, 420}},
    {"CmdPrnInstal", K::Button, "Submittal Drawing", "Frame10", {240, 1440, 2820, 420}},
    {"CmdPrnSpecs", K::Button, "Specifications", "Frame10", {240, 1980, 2820, 420}},

    // The series picture: stretched inside its frame line, or (stack series)
    // unscaled in the picture box.
    {"FrmPicModel", K::GroupBox, "", "TabSubmittal", {3600, 120, 7320, 6540}},
    {"Shape1", K::Label, "", "FrmPicModel", {240, 360, 6840, 5940}, look::Boxed},
    {"picmodel", K::Picture, "", "FrmPicModel", {300, 420, 6720, 5820}},
    {"Picture1", K::Picture, "", "FrmPicModel", {240, 360, 6840, 5940}, look::Hidden},
};

using shell::Display;
using shell::FieldKind;
using shell::UnitCaption;
namespace bind = shell::bind;
constexpr unsigned kIn = bind::In;
constexpr unsigned kOut = bind::Out;
constexpr unsigned kShow = bind::Show;
constexpr unsigned kCaptionOnly = 0;

// Controls and the design record. A position may have several rows, one per
// condition and direction; rows without a direction only set their unit
// caption. Captions are set in table order, so a later row whose condition
// holds overrides an earlier one for the same label; so are the quantities
// that a switch of the job's units converts. An entered flow keeps the
// decimals the user typed; a computed one shows three in Metric.
constexpr FieldBinding kBindings[] = {
    {"TxtUnitTag", fd::Tag, FieldKind::Text, kIn},
    {"TxtModel", fd::Model, FieldKind::Text, kIn},
    {"CmbCFM", fd::SPD, FieldKind::Text, kIn},
    {"TxtAlt", fd::Alt, FieldKind::Number, kIn | kShow, Always, Display::Fmt, "Label3_2", UnitCaption::UnitLength,
     Quantity::Length},
    {"CmbMotorVolt", fd::MVolt, FieldKind::Number, kIn},
    {"CmbESP", fd::ESP, FieldKind::Number, kIn | kShow, Always, Display::AsStored, "Label3_3",
     UnitCaption::UnitStaticPressure},
    {"TxtQty", fd::QTY, FieldKind::NumberOrEmpty, kIn},
    {"TxtCRow", fd::CRow, FieldKind::Number, kIn},
    {"CmbFilter", fd::Filter, FieldKind::Text, kIn},

    // Cooling.
    {"TxtCFPerc", fd::CFluidP, FieldKind::Number, kIn, CoolingGlycol},
    // For refrigerant cooling the box holds the liquid temperature, which rating the design again needs.
    {"TxtCWE", fd::CWE, FieldKind::Number, kIn, AnyCooling},
    {"TxtCWE", fd::CWE, FieldKind::Number, kShow, Always, Display::Fmt, "Label3_6", UnitCaption::UnitTemp,
     Quantity::Temperature},
    {"TxtCGPMDTSuct", fd::CGPM, FieldKind::Number, kCaptionOnly, Always, Display::Fmt, "Label3_7",
     UnitCaption::UnitTemp, Quantity::TemperatureDifference},
    {"TxtCGPMDTSuct", fd::CGPM, FieldKind::Number, kIn | kShow, CoolingFlowGiven, Display::EnteredWaterFlow,
     "Label3_7", UnitCaption::UnitWaterFlow, Quantity::FluidFlow},
    {"TxtCGPMDTO", fd::CGPM, FieldKind::Number, kOut | kShow, CoolingDiffGiven, Display::WaterFlow, "Label3_20",
     UnitCaption::UnitWaterFlow},
    {"TxtCGPMDTSuct", fd::CDT, FieldKind::Number, kIn | kShow, CoolingDiffGiven, Display::Fmt, "", UnitCaption::None,
     Quantity::TemperatureDifference},
    {"TxtCGPMDTO", fd::CDT, FieldKind::Number, kOut | kShow, CoolingFlowGiven, Display::Fmt, "Label3_20",
     UnitCaption::UnitTemp},
    {"CmbRefTyp", fd::REFTYP, FieldKind::Text, kIn, DXCooling},
    {"TxtCGPMDTSuct", fd::DXSuct, FieldKind::Number, kIn | kShow, DXCooling, Display::Fmt, "", UnitCaption::None,
     Quantity::Temperature},
    {"TxtCDBE", fd::CDBE, FieldKind::Number, kIn, AnyCooling},
    {"TxtCDBE", fd::CDBE, FieldKind::Number, kShow, Always, Display::Fmt, "Label3_4", UnitCaption::UnitTemp,
     Quantity::Temperature},
    {"TxtCWBE", fd::CWBE, FieldKind::Number, kIn, AnyCooling},
    {"TxtCWBE", fd::CWBE, FieldKind::Number, kShow, Always, Display::Fmt, "Label3_5", UnitCaption::UnitTemp,
     Quantity::Temperature},

    // Heating. A steam coil is rated at its entering air like the others,
    // and keeps its leaving air and capacity.
    {"TxtHRow", fd::HRow, FieldKind::Number, kIn, CoilHeating},
    {"TxtHWESTMP", fd::HWE, FieldKind::Number, kCaptionOnly, Always, Display::Fmt, "Label3_9",
     UnitCaption::UnitTemp, Quantity::Temperature},
    {"TxtHWESTMP", fd::HWE, FieldKind::Number, kIn | kShow, FluidHeating, Display::Fmt},
    {"TxtHWESTMP", fd::SSMTP, FieldKind::Number, kIn | kShow, SteamHeating, Display::Fmt, "Label3_9",
     UnitCaption::UnitPressure, Quantity::SteamPressure},
    {"TxtHFPerc", fd::HFluidP, FieldKind::Number, kIn, HeatingGlycol},
    {"TxtHGPMDT", fd::HGPM, FieldKind::Number, kIn, HeatingFlowGiven},
    {"TxtHGPMDT", fd::HDT, FieldKind::Number, kIn, HeatingDiffGiven},
    {"TxtHGPMDTO", fd::HGPM, FieldKind::Number, kOut, HeatingDiffGiven},
    {"TxtHGPMDTO", fd::HDT, FieldKind::Number, kOut, HeatingFlowGiven},
    {"TxtHGPMDT", fd::HGPM, FieldKind::Number, kShow, HeatingListFlow, Display::EnteredWaterFlow, "Label3_10",
     UnitCaption::UnitWaterFlow, Quantity::FluidFlow},
    {"TxtHGPMDTO", fd::HGPM, FieldKind::Number, kShow, HeatingListDiff, Display::WaterFlow, "Label3_21",
     UnitCaption::UnitWaterFlow},
    {"TxtHGPMDT", fd::HDT, FieldKind::Number, kShow, HeatingListDiff, Display::Fmt, "Label3_10",
     UnitCaption::UnitTemp, Quantity::TemperatureDifference},
    {"TxtHGPMDTO", fd::HDT, FieldKind::Number, kShow, HeatingListFlow, Display::Fmt, "Label3_21",
     UnitCaption::UnitTemp},
    {"CmbHKW", fd::EKW, FieldKind::Number, kIn, ElectricHeating},
    {"CmbHVolt", fd::EVolt, FieldKind::Number, kIn, ElectricHeating},
    {"TxtHDBE", fd::HDBE, FieldKind::Number, kIn, AnyHeating},
    {"TxtHDBE", fd::HDBE, FieldKind::Number, kShow, Always, Display::Fmt, "Label3_8", UnitCaption::UnitTemp,
     Quantity::Temperature},

    // Results.
    {"TxtCFM", fd::CFM, FieldKind::Number, kOut | kShow, Always, Display::WholeInEnglish, "Label3_0",
     UnitCaption::UnitAirFlow},
    {"TxtFV", fd::FAV, FieldKind::Number, kOut | kShow, Always, Display::WholeInEnglish, "Label3_1",
     UnitCaption::UnitVelocity},
    {"TxtPDSTML", fd::HPD, FieldKind::Number, kCaptionOnly, Always, Display::AsStored, "Label3_18",
     UnitCaption::UnitWaterPD},
    {"TxtPDSTML", fd::HPD, FieldKind::Number, kOut | kShow, FluidHeating, Display::FmtPlusOne},
    {"TxtPDSTML", fd::SSTML, FieldKind::Number, kOut | kShow, SteamHeating, Display::FmtPlusOne, "Label3_18",
     UnitCaption::UnitMassFlow},
    {"TxtTSS", fd::TSS, FieldKind::Number, kOut, SteamHeating},
    {"TxtTSS", fd::TSS, FieldKind::Number, kShow, Always, Display::Fmt, "Label3_19", UnitCaption::UnitTemp},
    {"TxtHDBL", fd::HDBL, FieldKind::Number, kOut, AnyHeating},
    {"TxtHDBL", fd::HDBL, FieldKind::Number, kShow, Always, Display::Fmt, "Label3_16", UnitCaption::UnitTemp},
    {"TxtHSL", fd::HSL, FieldKind::Number, kOut, AnyHeating},
    {"TxtHSL", fd::HSL, FieldKind::Number, kShow, Always, Display::Fmt, "Label3_17", UnitCaption::UnitCapacity},
    {"TxtCTL", fd::CTL, FieldKind::Number, kOut, AnyCooling},
    {"TxtCTL", fd::CTL, FieldKind::Number, kShow, Always, Display::Fmt, "Label3_11", UnitCaption::UnitCapacity},
    {"TxtCSL", fd::CSL, FieldKind::Number, kOut, AnyCooling},
    {"TxtCSL", fd::CSL, FieldKind::Number, kShow, Always, Display::Fmt, "Label3_12", UnitCaption::UnitCapacity},
    {"TxtCDBL", fd::CDBL, FieldKind::Number, kOut, AnyCooling},
    {"TxtCDBL", fd::CDBL, FieldKind::Number, kShow, Always, Display::Fmt, "Label3_13", UnitCaption::UnitTemp},
    {"TxtWBL", fd::CWBL, FieldKind::Number, kOut, AnyCooling},
    {"TxtWBL", fd::CWBL, FieldKind::Number, kShow, Always, Display::Fmt, "Label3_14", UnitCaption::UnitTemp},
    {"TxtCPD", fd::CPD, FieldKind::Number, kOut, AnyCooling},
    {"TxtCPD", fd::CPD, FieldKind::Number, kShow, Always, Display::FmtPlusOne, "Label3_15",
     UnitCaption::UnitWaterPD},
    {"TxtCPD", fd::CPD, FieldKind::Number, kCaptionOnly, NotFluidCooling, Display::AsStored, "Label3_15",
     UnitCaption::UnitPressure},
};

// ClearOutput empties the result frames, and the face velocity the last
// rating gave.
constexpr const char* kResultFrames[] = {"Frame2", "Frame3"};
constexpr const char* kResultBoxes[] = {"TxtFV"};
// The air flow the speed moves, which a rating shows and a speed chosen
// empties; the tag and the motor voltage, which leave the results as they are.
constexpr const char* kRatedShows[] = {"TxtCFM"};
constexpr const char* kUnratedInputs[] = {"TxtUnitTag", "CmbMotorVolt"};

} // namespace

// A stored design opened from the list shows its stored rating until it is
// changed; the way to the Performance tab checks its entering values all the
// same.
shell::DesignForm::Layout fanCoilLayout() {
    return {.form = {"FrmFanCoil", "Fan Coil Unit", 11040, 7380, kControls},
            .bindings = kBindings,
            .table = ProjectTable::FileData,
            .resultFrames = kResultFrames,
            .resultBoxes = kResultBoxes,
            .calculationBox = {QStringLiteral("Design Calculation"), platform::Icon::None, {}},
            .tabChecksStoredDesign = true,
            .checksLeavingPerformance = true,
            .altitude = "TxtAlt",
            .altitudeCaption = "lblAlt",
            .unratedInputs = kUnratedInputs,
            .ratedShows = kRatedShows};
}

} // namespace vanto::fancoil
