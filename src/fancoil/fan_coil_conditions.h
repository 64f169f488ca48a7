// The conditions under which the fan-coil window's field bindings apply:
// which cooling and heating systems are chosen and which quantity each
// quantity list says is entered. The binding table names them; the window
// decides them (FrmFanCoil::holds).
#pragma once

namespace vanto::fancoil {

enum When : int {
    Always = 0,
    AnyCooling,         // cooling "Fluid" or "DX"
    FluidCooling,       // cooling "Fluid"
    CoolingGlycol,      // cooling "Fluid" with a glycol
    DXCooling,          // cooling "DX"
    NotFluidCooling,    // DX or no cooling
    CoolingDiffGiven,   // fluid cooling, "Water Temp Diff" entered, flow computed
    CoolingFlowGiven,   // fluid cooling, "Water Flow Rate" entered
    FluidHeating,       // heating "Fluid"
    HeatingGlycol,      // heating "Fluid" with a glycol
    SteamHeating,       // heating "Steam"
    ElectricHeating,    // heating "Electric"
    AnyHeating,         // heating "Fluid", "Steam" or "Electric"
    HeatingDiffGiven,   // fluid heating, "Water Temp Diff" entered
    HeatingFlowGiven,   // fluid heating, "Water Flow Rate" entered
    HeatingListDiff,    // the heating list on "Water Temp Diff", whatever the system
    HeatingListFlow,    // the heating list on "Water Flow Rate", whatever the system
    CoilHeating,        // heating "Fluid" or "Steam": a coil with rows
};

} // namespace vanto::fancoil
