// The air-handler window as tables: its controls in twips, the Tags of its
// text-box array txtMACTL (the MAFieldData column each box shows), and its
// unit captions. The values themselves move by the Tags (text_box_binding.h)
// and by the window's rules (frm_air_handler.cpp, performance.cpp).
#include "airhandler/frm_air_handler.h"

namespace vanto::airhandler {
namespace {

using shell::ControlKind;
using shell::ControlSpec;
using shell::FieldBinding;
using shell::FieldKind;
using shell::UnitCaption;
namespace look = shell::look;
using K = ControlKind;
using W = FrmAirHandler::When;

constexpr unsigned kEntry = look::Numeric | look::SelectAll;
// An entering fluid temperature: a glycol runs below 0, down to the
// freezing point the checks name.
constexpr unsigned kFluidTemp = kEntry | look::Signed;
constexpr unsigned kResult = look::Locked | look::SelectAll;

// Wider than the window's 8340 twips: the result boxes hold the largest
// result a unit gives ("1357332.0" Btu/h) and the unit captions beside them
// need the room in the toolkit's font; taller than its 7665: the result
// frames carry captions above their rows.
constexpr int kWidth = 9840;
constexpr int kHeight = 7905;

// The tab order is the table order: on the Model tab down the left column
// (the unit, then its air flow), then the options and voltages on the
// right; the read-only boxes take no stop.
constexpr ControlSpec kControls[] = {
    {"SSTMain", K::Tabs, "", "", {0, 0, kWidth, kHeight}},
    {"TabModel", K::TabPage, "Model", "SSTMain", {}},
    {"TabPerformance", K::TabPage, "Performance", "SSTMain", {}},
    {"TabSubmittal", K::TabPage, "Submittal", "SSTMain", {}},

    // ---- Model: the unit and its selection lists ------------------------------
    {"FraModel", K::GroupBox, "", "TabModel", {120, 120, 4680, 3780}},
    {"lblQty", K::Label, "Quantity", "FraModel", {120, 300, 1200, 285}},
    {"txtMACTL_25", K::TextBox, "", "FraModel", {1320, 270, 1200, 315}, kEntry},
    {"lblUnitTag", K::Label, "Unit Tag", "FraModel", {120, 690, 1200, 285}},
    // The window keeps the tag to its length (FrmAirHandler::kTagLength) and
    // says so beside it, emphasised when a key or a paste did not fit.
    {"txtMACTL_26", K::TextBox, "", "FraModel", {1320, 660, 1140, 315}, look::SelectAll},
    {"lblTagHint", K::Label, "", "FraModel", {2520, 690, 2100, 285}},
    {"lblType", K::Label, "Series", "FraModel", {120, 1080, 1200, 285}},
    {"CmbType", K::List, "", "FraModel", {1320, 1050, 3240, 315}},
    {"lblModels", K::Label, "Models", "FraModel", {120, 1470, 1200, 285}},
    {"CmbModel", K::List, "", "FraModel", {1320, 1440, 3240, 315}},
    {"lblSize", K::Label, "Unit Size", "FraModel", {120, 1860, 1200, 285}},
    {"CmbSize", K::List, "", "FraModel", {1320, 1830, 3240, 315}},
    {"lblPipe", K::Label, "Pipe Config", "FraModel", {120, 2250, 1200, 285}},
    {"CmbPipe", K::List, "", "FraModel", {1320, 2220, 3240, 315}},
    {"lblPipeSystem", K::Label, "Pipe System", "FraModel", {120, 2640, 1200, 285}},
    {"CmbPipeSystem", K::List, "", "FraModel", {1320, 2610, 3240, 315}},
    {"lblPipeEntry", K::Label, "Pipe Entry", "FraModel", {120, 3030, 1200, 285}},
    {"CmbPipeEntry", K::List, "", "FraModel", {1320, 3000, 3240, 315}},
    {"lblFilter", K::Label, "Filter Type", "FraModel", {120, 3420, 1200, 285}},
    {"CmbFilter", K::List, "", "FraModel", {1320, 3390, 3240, 315}},

    // ---- Model: air flow and static pressure ----------------------------------
    {"Frame11", K::GroupBox, "", "TabModel", {120, 4020, 4680, 1800}},
    {"lblCFMA", K::Label, "Air Flow Rate", "Frame11", {120, 300, 1560, 285}},
    {"txtMACTL_0", K::TextBox, "", "Frame11", {1740, 270, 1020, 315}, kEntry},
    {"Label3_23", K::Label, "", "Frame11", {2820, 300, 1740, 285}},
    {"lblCFMRangeA_0", K::Label, "", "Frame11", {1740, 630, 2820, 285}},
    {"lblESPA", K::Label, "Ext Static Pres.", "Frame11", {120, 1050, 1560, 285}},
    {"txtMACTL_1", K::TextBox, "", "Frame11", {1740, 1020, 1020, 315}, kEntry},
    {"Label3_22", K::Label, "", "Frame11", {2820, 1050, 1740, 285}},
    {"lblESPRng", K::Label, "", "Frame11", {1740, 1380, 2820, 285}},

    // ---- Model: the model number and its rows ---------------------------------
    {"Frame4", K::GroupBox, "Unit Configuration", "TabModel", {4920, 120, 4800, 1500}},
    {"lblModelNo", K::Label, "Model:", "Frame4", {120, 390, 900, 285}},
    {"txtMACTL_27", K::TextBox, "", "Frame4", {1080, 360, 2700, 315}, kResult},
    {"Frame6", K::GroupBox, "Rows", "Frame4", {120, 750, 4080, 690}},
    {"lblCRow", K::Label, "Cooling", "Frame6", {120, 360, 780, 285}},
    {"txtMACTL_28", K::TextBox, "", "Frame6", {960, 330, 720, 315}, kResult},
    {"lblHRow", K::Label, "Heating", "Frame6", {1980, 360, 780, 285}},
    {"txtMACTL_29", K::TextBox, "", "Frame6", {2820, 330, 720, 315}, kResult},

    // ---- Model: fluids and options --------------------------------------------
    {"FrmSysCooling", K::GroupBox, "", "TabModel", {4920, 1740, 4800, 2820}},
    {"lblCFluid", K::Label, "Cooling Fluid", "FrmSysCooling", {120, 240, 2280, 285}},
    {"CmbCFluid", K::List, "", "FrmSysCooling", {120, 540, 2280, 315}},
    {"Label10", K::Label, "%Conc", "FrmSysCooling", {2520, 570, 720, 285}, look::Hidden},
    {"txtMACTL_23", K::TextBox, "", "FrmSysCooling", {3240, 540, 720, 315}, kEntry | look::Hidden},
    {"optsys_0", K::CheckBox, "Heating Fluid", "FrmSysCooling", {120, 960, 2280, 285}},
    {"CmbHFluid", K::List, "", "FrmSysCooling", {120, 1260, 2280, 315}, look::Hidden},
    {"Label9", K::Label, "%Conc", "FrmSysCooling", {2520, 1290, 720, 285}, look::Hidden},
    {"txtMACTL_24", K::TextBox, "", "FrmSysCooling", {3240, 1260, 720, 315}, kEntry | look::Hidden},
    {"optsys_1", K::CheckBox, "Supplemental Electric Heat", "FrmSysCooling", {120, 1680, 3600, 285}},
    {"optsys_2", K::CheckBox, "Mixing Box", "FrmSysCooling", {120, 2040, 2280, 285}, look::Hidden},
    {"cmdMixingAir_0", K::Button, "Edit", "FrmSysCooling", {2520, 1995, 900, 345}, look::Hidden | look::Disabled},
    {"optsys_3", K::CheckBox, "Face And Bypass Damper", "FrmSysCooling", {120, 2400, 3600, 285}, look::Hidden},

    // ---- Model: voltages ----------------------------------------------------------
    {"fraElectric", K::GroupBox, "Electrical ", "TabModel", {4920, 4680, 4800, 1500}},
    {"Label19", K::Label, "Motor Voltage", "fraElectric", {120, 390, 1980, 285}},
    {"CmbMotorVolt", K::List, "", "fraElectric", {2160, 360, 2040, 315}},
    {"Label21", K::Label, "Electric Heat Volt", "fraElectric", {120, 780, 1980, 285}},
    {"CmbHVolt", K::List, "", "fraElectric", {2160, 750, 2040, 315}},
    {"Label20", K::Label, "Electric Heat kW", "fraElectric", {120, 1170, 1980, 285}},
    {"CmbHKW", K::List, "", "fraElectric", {2160, 1140, 2040, 315}},

    // ---- Performance: air -------------------------------------------------------
    {"FraTab_1", K::GroupBox, "", "TabPerformance", {120, 120, 4440, 2040}},
    {"lblCFM", K::Label, "Air Flow Rate", "FraTab_1", {120, 270, 1560, 285}},
    {"txtMACTL_2", K::TextBox, "", "FraTab_1", {1740, 240, 1020, 315}, kEntry},
    {"Label3_0", K::Label, "", "FraTab_1", {2820, 270, 1500, 285}},
    {"lblCFMRangeA_1", K::Label, "", "FraTab_1", {1740, 570, 2580, 255}},
    {"lblFAV", K::Label, "Face Velocity", "FraTab_1", {120, 870, 1560, 285}},
    {"txtMACTL_4", K::TextBox, "", "FraTab_1", {1740, 840, 1020, 315}, kResult},
    {"Label3_1", K::Label, "", "FraTab_1", {2820, 870, 1500, 285}},
    {"lblESP", K::Label, "Ext Static Pres.", "FraTab_1", {120, 1230, 1560, 285}},
    {"txtMACTL_3", K::TextBox, "", "FraTab_1", {1740, 1200, 1020, 315}, kEntry},
    {"Label3_3", K::Label, "", "FraTab_1", {2820, 1230, 1500, 285}},
    {"lblAlt", K::Label, "Altitude", "FraTab_1", {120, 1590, 1560, 285}},
    {"txtMACTL_5", K::TextBox, "", "FraTab_1", {1740, 1560, 1020, 315}, kEntry},
    {"Label3_2", K::Label, "", "FraTab_1", {2820, 1590, 1500, 285}},
    {"cmdMixingAir_1", K::Button, "Edit Mixed Air", "TabPerformance", {120, 2220, 1800, 345}, look::Disabled},

    // ---- Performance: entering conditions ----------------------------------------
    {"Frame7", K::GroupBox, "Cooling", "TabPerformance", {120, 2640, 4440, 1800}},
    {"lblCDBE", K::Label, "Entering Dry Bulb Temp", "Frame7", {120, 390, 2220, 285}},
    {"txtMACTL_6", K::TextBox, "", "Frame7", {2340, 360, 900, 315}, kEntry},
    {"Label3_4", K::Label, "", "Frame7", {3300, 390, 1020, 285}},
    {"lblCWBE", K::Label, "Entering Wet Bulb Temp", "Frame7", {120, 750, 2220, 285}},
    {"txtMACTL_7", K::TextBox, "", "Frame7", {2340, 720, 900, 315}, kEntry},
    {"Label3_5", K::Label, "", "Frame7", {3300, 750, 1020, 285}},
    {"lblCWE", K::Label, "Entering Fluid Temp", "Frame7", {120, 1110, 2220, 285}},
    {"txtMACTL_8", K::TextBox, "", "Frame7", {2340, 1080, 900, 315}, kFluidTemp},
    {"Label3_6", K::Label, "", "Frame7", {3300, 1110, 1020, 285}},
    {"LstCGPMDT", K::List, "", "Frame7", {120, 1440, 2160, 315}},
    {"txtMACTL_9", K::TextBox, "", "Frame7", {2340, 1440, 900, 315}, kEntry},
    {"Label3_7", K::Label, "", "Frame7", {3300, 1470, 1020, 285}},

    {"FrmHtgIn", K::GroupBox, "Heating", "TabPerformance", {120, 4560, 4440, 1440}},
    {"lblHDBE", K::Label, "Entering Dry Bulb Temp", "FrmHtgIn", {120, 390, 2220, 285}},
    {"txtMACTL_10", K::TextBox, "", "FrmHtgIn", {2340, 360, 900, 315}, kEntry},
    {"Label3_8", K::Label, "", "FrmHtgIn", {3300, 390, 1020, 285}},
    {"Label32", K::Label, "Entering Fluid Temp", "FrmHtgIn", {120, 750, 2220, 285}},
    {"txtMACTL_11", K::TextBox, "", "FrmHtgIn", {2340, 720, 900, 315}, kFluidTemp},
    {"Label3_9", K::Label, "", "FrmHtgIn", {3300, 750, 1020, 285}},
    {"LstHGPMDT", K::List, "", "FrmHtgIn", {120, 1080, 2160, 315}},
    {"txtMACTL_12", K::TextBox, "", "FrmHtgIn", {2340, 1080, 900, 315}, kEntry},
    {"Label3_10", K::Label, "", "FrmHtgIn", {3300, 1110, 1020, 285}},

    // ---- Performance: results -----------------------------------------------------
    {"FrmCoolOut", K::GroupBox, "Cooling", "TabPerformance", {4680, 120, 5040, 3300}},
    {"lblCTL", K::Label, "Total Load", "FrmCoolOut", {120, 390, 2160, 285}},
    {"txtMACTL_13", K::TextBox, "", "FrmCoolOut", {2280, 360, 1320, 315}, kResult},
    {"Label3_11", K::Label, "", "FrmCoolOut", {3660, 390, 1260, 285}},
    {"lblCSL", K::Label, "Sensible Load", "FrmCoolOut", {120, 750, 2160, 285}},
    {"txtMACTL_14", K::TextBox, "", "FrmCoolOut", {2280, 720, 1320, 315}, kResult},
    {"Label3_12", K::Label, "", "FrmCoolOut", {3660, 750, 1260, 285}},
    {"lblCDBL", K::Label, "Leaving Dry Bulb Temp", "FrmCoolOut", {120, 1110, 2160, 285}},
    {"txtMACTL_15", K::TextBox, "", "FrmCoolOut", {2280, 1080, 1320, 315}, kResult},
    {"Label3_13", K::Label, "", "FrmCoolOut", {3660, 1110, 1260, 285}},
    {"lblCWBL", K::Label, "Leaving Wet Bulb Temp", "FrmCoolOut", {120, 1470, 2160, 285}},
    {"txtMACTL_16", K::TextBox, "", "FrmCoolOut", {2280, 1440, 1320, 315}, kResult},
    {"Label3_14", K::Label, "", "FrmCoolOut", {3660, 1470, 1260, 285}},
    {"Label35", K::Label, "Fl. Pressure Drop", "FrmCoolOut", {120, 1830, 2160, 285}},
    {"txtMACTL_17", K::TextBox, "", "FrmCoolOut", {2280, 1800, 1320, 315}, kResult},
    {"Label3_15", K::Label, "", "FrmCoolOut", {3660, 1830, 1260, 285}},
    {"Label7", K::Label, "Water Temp Diff", "FrmCoolOut", {120, 2190, 2160, 285}},
    {"txtMACTL_18", K::TextBox, "", "FrmCoolOut", {2280, 2160, 1320, 315}, kResult},
    {"Label3_20", K::Label, "", "FrmCoolOut", {3660, 2190, 1260, 285}},
    {"lblRPM", K::Label, "Blower RPM", "FrmCoolOut", {120, 2550, 2160, 285}},
    {"txtMACTL_30", K::TextBox, "", "FrmCoolOut", {2280, 2520, 1320, 315}, kResult},
    {"Label3_19", K::Label, "(RPM)", "FrmCoolOut", {3660, 2550, 1260, 285}},
    {"lblMHP", K::Label, "Motor Size", "FrmCoolOut", {120, 2910, 2160, 285}},
    {"txtMACTL_31", K::TextBox, "", "FrmCoolOut", {2280, 2880, 1320, 315}, kResult},
    {"Label3_24", K::Label, "", "FrmCoolOut", {3660, 2910, 1260, 285}},

    {"FrmHtgOut", K::GroupBox, "Heating", "TabPerformance", {4680, 3540, 5040, 1860}, look::Hidden},
    {"lblHSL", K::Label, "Sensible Load", "FrmHtgOut", {120, 390, 2160, 285}},
    {"txtMACTL_19", K::TextBox, "", "FrmHtgOut", {2280, 360, 1320, 315}, kResult},
    {"Label3_17", K::Label, "", "FrmHtgOut", {3660, 390, 1260, 285}},
    {"lblHDBL", K::Label, "Leaving Dry Bulb Temp", "FrmHtgOut", {120, 750, 2160, 285}},
    {"txtMACTL_20", K::TextBox, "", "FrmHtgOut", {2280, 720, 1320, 315}, kResult},
    {"Label3_16", K::Label, "", "FrmHtgOut", {3660, 750, 1260, 285}},
    {"Label37", K::Label, "Fl. Pressure Drop", "FrmHtgOut", {120, 1110, 2160, 285}},
    {"txtMACTL_21", K::TextBox, "", "FrmHtgOut", {2280, 1080, 1320, 315}, kResult},
    {"Label3_18", K::Label, "", "FrmHtgOut", {3660, 1110, 1260, 285}},
    {"Label8", K::Label, "Water Temp Diff", "FrmHtgOut", {120, 1470, 2160, 285}},
    {"txtMACTL_22", K::TextBox, "", "FrmHtgOut", {2280, 1440, 1320, 315}, kResult},
    {"Label3_21", K::Label, "", "FrmHtgOut", {3660, 1470, 1260, 285}},

    // The electric heat's entering air is never shown: it is the heating's.
    {"FrmElectric", K::GroupBox, "Supplemental Electric Heat", "TabPerformance", {4680, 5520, 5040, 1140},
     look::Hidden},
    {"lblEHDBE", K::Label, "Entering Dry Bulb Temp", "FrmElectric", {120, 390, 2160, 285}, look::Hidden},
    {"txtMACTL_33", K::TextBox, "", "FrmElectric", {2280, 360, 1320, 315}, kResult | look::Hidden},
    {"Label3_25", K::Label, "", "FrmElectric", {3660, 390, 1260, 285}, look::Hidden},
    {"lblEHAT2", K::Label, "Leaving Dry Bulb Temp", "FrmElectric", {120, 390, 2160, 285}},
    {"txtMACTL_32", K::TextBox, "", "FrmElectric", {2280, 360, 1320, 315}, kResult},
    {"Label3_26", K::Label, "", "FrmElectric", {3660, 390, 1260, 285}},
    {"lblEHSHA", K::Label, "Sensible Load", "FrmElectric", {120, 750, 2160, 285}},
    {"txtMACTL_34", K::TextBox, "", "FrmElectric", {2280, 720, 1320, 315}, kResult},
    {"Label3_27", K::Label, "", "FrmElectric", {3660, 750, 1260, 285}},

    {"CmdRefresh", K::Button, "Recalculate", "TabPerformance", {120, 6780, 1800, 420}},
    {"CmdSave", K::Button, "Save", "TabPerformance", {2040, 6780, 1800, 420}, look::Hidden},
    {"CmdSaveasNew", K::Button, "Save As New", "TabPerformance", {3960, 6780, 1800, 420}},

    // ---- Submittal: the data sheet, the documents and the series picture ----------
    {"Frame10", K::GroupBox, "", "TabSubmittal", {1140, 120, 5535, 1440}},
    {"CmdReport", K::Button, "Selected Design Data", "Frame10", {120, 240, 2535, 495}},
    {"CmdPrnInstal", K::Button, "Submittal", "Frame10", {2820, 240, 2535, 495}},
    {"CmdPrnUnitconfig", K::Button, "Product Information", "Frame10", {120, 840, 2535, 495}},
    {"CmdPrnSpecs", K::Button, "Specifications", "Frame10", {2820, 840, 2535, 495}},
    {"FrmPicModel", K::GroupBox, "", "TabSubmittal", {1140, 1620, 6855, 5175}},
    {"Shape1", K::Label, "", "FrmPicModel", {720, 360, 5415, 4455}, look::Boxed},
    {"picmodel", K::Picture, "", "FrmPicModel", {720, 360, 5415, 4455}, look::Hidden},
};

// The Tags of txtMACTL(0..34): the MAFieldData column each box shows; the
// Tags CGPMDT, HGPMDT, CGPMDTO, HGPMDTO and WBL name no column, and the
// window fills those boxes itself.
constexpr const char* kTags[FrmAirHandler::kBoxCount] = {
    "CFM",  "ESP",     "CFM",     "ESP",  "FAV",  "ALT",     "CDBE", "CWBE", "CWE",  "CGPMDT", "HDBE",  "HWE",
    "HGPMDT", "CTL",   "CSL",     "CDBL", "WBL",  "CPD",     "CGPMDTO", "HSL", "HDBL", "HPD",  "HGPMDTO", "CFluidP",
    "HFluidP", "QTY",  "TAG",     "MODEL", "CROW", "HROW",   "WBL",  "MHP",  "EHAT2", "HDBE",  "EHSHA"};

// The unit captions (Label3_0 .. Label3_27). The captions of the given and
// computed fluid quantities (7, 10, 20, 21) start as the temperature
// difference's; the lists LstCGPMDT and LstHGPMDT set them by their choice.
constexpr unsigned kCaptionOnly = 0;
constexpr FieldBinding kCaptions[] = {
    {"txtMACTL_2", 0, FieldKind::Number, kCaptionOnly, W::Always, {}, "Label3_0", UnitCaption::UnitAirFlow},
    {"txtMACTL_4", 0, FieldKind::Number, kCaptionOnly, W::Always, {}, "Label3_1", UnitCaption::UnitVelocity},
    {"txtMACTL_5", 0, FieldKind::Number, kCaptionOnly, W::Always, {}, "Label3_2", UnitCaption::UnitLength},
    {"txtMACTL_3", 0, FieldKind::Number, kCaptionOnly, W::Always, {}, "Label3_3", UnitCaption::UnitStaticPressure},
    {"txtMACTL_6", 0, FieldKind::Number, kCaptionOnly, W::Always, {}, "Label3_4", UnitCaption::UnitTemp},
    {"txtMACTL_7", 0, FieldKind::Number, kCaptionOnly, W::Always, {}, "Label3_5", UnitCaption::UnitTemp},
    {"txtMACTL_8", 0, FieldKind::Number, kCaptionOnly, W::Always, {}, "Label3_6", UnitCaption::UnitTemp},
    {"txtMACTL_9", 0, FieldKind::Number, kCaptionOnly, W::CoolingDiffGiven, {}, "Label3_7", UnitCaption::UnitTemp},
    {"txtMACTL_9", 0, FieldKind::Number, kCaptionOnly, W::CoolingFlowGiven, {}, "Label3_7",
     UnitCaption::UnitWaterFlow},
    {"txtMACTL_10", 0, FieldKind::Number, kCaptionOnly, W::Always, {}, "Label3_8", UnitCaption::UnitTemp},
    {"txtMACTL_11", 0, FieldKind::Number, kCaptionOnly, W::HeatingFluid, {}, "Label3_9", UnitCaption::UnitTemp},
    {"txtMACTL_12", 0, FieldKind::Number, kCaptionOnly, W::HeatingDiffGiven, {}, "Label3_10",
     UnitCaption::UnitTemp},
    {"txtMACTL_12", 0, FieldKind::Number, kCaptionOnly, W::HeatingFlowGiven, {}, "Label3_10",
     UnitCaption::UnitWaterFlow},
    {"txtMACTL_13", 0, FieldKind::Number, kCaptionOnly, W::Always, {}, "Label3_11", UnitCaption::UnitCapacity},
    {"txtMACTL_14", 0, FieldKind::Number, kCaptionOnly, W::Always, {}, "Label3_12", UnitCaption::UnitCapacity},
    {"txtMACTL_15", 0, FieldKind::Number, kCaptionOnly, W::Always, {}, "Label3_13", UnitCaption::UnitTemp},
    {"txtMACTL_16", 0, FieldKind::Number, kCaptionOnly, W::Always, {}, "Label3_14", UnitCaption::UnitTemp},
    {"txtMACTL_17", 0, FieldKind::Number, kCaptionOnly, W::Always, {}, "Label3_15", UnitCaption::UnitWaterPD},
    {"txtMACTL_20", 0, FieldKind::Number, kCaptionOnly, W::Always, {}, "Label3_16", UnitCaption::UnitTemp},
    {"txtMACTL_19", 0, FieldKind::Number, kCaptionOnly, W::Always, {}, "Label3_17", UnitCaption::UnitCapacity},
    {"txtMACTL_21", 0, FieldKind::Number, kCaptionOnly, W::HeatingFluid, {}, "Label3_18",
     UnitCaption::UnitWaterPD},
    {"txtMACTL_18", 0, FieldKind::Number, kCaptionOnly, W::CoolingDiffGiven, {}, "Label3_20",
     UnitCaption::UnitWaterFlow},
    {"txtMACTL_18", 0, FieldKind::Number, kCaptionOnly, W::CoolingFlowGiven, {}, "Label3_20",
     UnitCaption::UnitTemp},
    {"txtMACTL_22", 0, FieldKind::Number, kCaptionOnly, W::HeatingDiffGiven, {}, "Label3_21",
     UnitCaption::UnitWaterFlow},
    {"txtMACTL_22", 0, FieldKind::Number, kCaptionOnly, W::HeatingFlowGiven, {}, "Label3_21",
     UnitCaption::UnitTemp},
    {"txtMACTL_1", 0, FieldKind::Number, kCaptionOnly, W::Always, {}, "Label3_22", UnitCaption::UnitStaticPressure},
    {"txtMACTL_0", 0, FieldKind::Number, kCaptionOnly, W::Always, {}, "Label3_23", UnitCaption::UnitAirFlow},
    {"txtMACTL_31", 0, FieldKind::Number, kCaptionOnly, W::Always, {}, "Label3_24", UnitCaption::UnitPower},
    {"txtMACTL_33", 0, FieldKind::Number, kCaptionOnly, W::Always, {}, "Label3_25", UnitCaption::UnitTemp},
    {"txtMACTL_32", 0, FieldKind::Number, kCaptionOnly, W::Always, {}, "Label3_26", UnitCaption::UnitTemp},
    {"txtMACTL_34", 0, FieldKind::Number, kCaptionOnly, W::Always, {}, "Label3_27", UnitCaption::UnitCapacity},
};

// ClearOutput empties these, in this order, and the face velocity.
constexpr const char* kResultFrames[] = {"FrmHtgOut", "FrmElectric", "FrmCoolOut"};
constexpr const char* kResultBoxes[] = {"txtMACTL_4"};
// The Unit Tag and the motor voltage leave the results as they are.
constexpr const char* kUnratedInputs[] = {"txtMACTL_26", "CmbMotorVolt"};

} // namespace

std::span<const char* const> FrmAirHandler::tags() { return kTags; }

shell::DesignForm::Layout airHandlerLayout() {
    return {.form = {"FrmAirHandler", "Air Handler Unit", kWidth, kHeight, kControls},
            .bindings = kCaptions,
            .table = ProjectTable::MAFieldData,
            .resultFrames = kResultFrames,
            .resultBoxes = kResultBoxes,
            .calculationBox = {QStringLiteral("Design Calculation"), platform::Icon::None, {}},
            .checksLeavingPerformance = true,
            .altitude = "txtMACTL_5",
            .altitudeCaption = "lblAlt",
            .unratedInputs = kUnratedInputs};
}

} // namespace vanto::airhandler
