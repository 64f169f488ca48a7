// The air-handler selection tables: the unit types with their series, the
// coil codes the window knows (pipes, cooling and heating rows, preheat or
// reheat), the voltages of the motor and heater lists, and what a unit size
// means. The air-handler window fills its fixed lists from these, and the
// technical-data generator and its checks expand the units from them. The
// sizes each series offers and the coil codes each size has are technical
// data (qry_ModelSize), not listed here.
#pragma once

#include <array>
#include <string_view>

namespace vanto::catalog {

// "Series" (the unit type), the one series code each offers and the options
// the type offers on the Model tab: the mixing option under its caption (none:
// hidden with its "Edit" button), the face and bypass damper (shown, and
// whether choosing the type unticks it) and supplemental electric heat.
struct AirHandlerType {
    std::string_view caption;
    std::string_view series;
    std::string_view mixingCaption = "";
    bool faceBypassShown = false;
    bool faceBypassUnticked = false;
    bool electricHeat = true;
};
inline constexpr std::array<AirHandlerType, 4> kAirHandlerTypes{{
    {"Horizontal", "QUN", "Mixing Box", true, true, true},
    {"Vertical", "ZUN", "", false, false, true},
    {"Modular", "WUN", "Mixing Box", false, true, true},
    {"Rooftop", "YUN", "Outside Air Damper", false, false, false},
}};

// A coil code, characters 6-10 of the model number: "C", the pipes, the
// cooling rows, the heating rows ("0" on 2 pipes), "P" preheat, "R" reheat or
// "0" on 2 pipes.
struct AirHandlerCoilCode {
    std::string_view code;
    int pipes;
    int coolingRows;
    int heatingRows;  // 0: the cooling coil heats
};
inline constexpr std::array<AirHandlerCoilCode, 11> kAirHandlerCoilCodes{{
    {"C441P", 4, 4, 1}, {"C441R", 4, 4, 1}, {"C442P", 4, 4, 2}, {"C442R", 4, 4, 2},
    {"C461P", 4, 6, 1}, {"C461R", 4, 6, 1}, {"C462P", 4, 6, 2}, {"C462R", 4, 6, 2},
    {"C2400", 2, 4, 0}, {"C2600", 2, 6, 0}, {"C2300", 2, 3, 0},
}};

// "Motor Voltage" and "Electric Heat Volt", in list order.
inline constexpr std::array<std::string_view, 7> kAirHandlerVoltages{"115/1", "208/1", "230/1", "277/1",
                                                                      "208/3", "230/3", "460/3"};

// "Pipe Config", in list order; the first character is the coil code's pipe count.
inline constexpr std::array<std::string_view, 2> kAirHandlerPipes{"2-Pipe", "4-Pipe"};

// "Pipe Entry", in list order; the first character ends the model number.
inline constexpr std::array<std::string_view, 2> kAirHandlerPipeEntries{"Right", "Left"};

// "Filter Type", in list order (the fan selection tells them apart by text).
inline constexpr std::array<std::string_view, 2> kAirHandlerFilters{"2in Flat", "2in Pleated"};

// The cooling and heating fluid lists are the fan coil's (kFluids).

// A unit size is its nominal air flow in hundreds of CFM (size 12: 1200 CFM).
constexpr double AirHandlerNominalCfm(int size) { return size * 100.0; }

} // namespace vanto::catalog
