// The terminal selection tables: the types with their model codes, the sizes
// and heating-coil rows of each model, the heating systems, the heater
// voltages and the heater kW table, and the technical-data key a choice
// gives. The terminal window fills its lists from these, and the
// technical-data generator and its checks expand every unit key from them.
// Texts are the window's own captions.
#pragma once

#include "catalog/heater_kw.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace vanto::catalog {

// A model of the model list, with its size and rows lists (texts as listed;
// the last XKZ size is "24X16").
struct TerminalModel {
    std::string_view code;
    std::span<const std::string_view> sizes;
    std::span<const std::string_view> rows;
};

// An entry of the type list ("Series") with its models.
struct TerminalType {
    std::string_view caption;
    std::span<const TerminalModel> models;
};

// "Single Duct" and "Fan Powered", in list order.
std::span<const TerminalType> TerminalTypes();

// The model of a code such as "FHK"; nullptr when none.
const TerminalModel* FindTerminalModel(std::string_view code);

// "System": position 0 hot water, 1 electric heat.
inline constexpr std::array<std::string_view, 2> kTerminalSystems{"Water", "Electric"};

// The heating quantity list: entry 0 the water temperature difference is
// entered (the flow computed), entry 1 the flow.
inline constexpr std::array<std::string_view, 2> kTerminalHeatingQuantities{"Water Temp Diff", "Water Flow Rate"};

// "Electric Heat Volt", in list order: the columns of the heater kW table.
inline constexpr std::array<std::string_view, 4> kTerminalHeaterVoltages{"208/240 1Ph", "277 1Ph", "208 3Ph",
                                                                        "480 3Ph"};

// The heater ratings of a model, heater-voltage position and size text;
// 0 to 0 where the table has no cell (JDK, a size or voltage not listed).
HeaterKwRange TerminalHeaterKw(std::string_view modelCode, int voltagePosition, std::string_view sizeText);

// The model string a choice shows and stores: the model code, then the size
// in two digits when one is chosen, then "-", the rows and "Row" when rows
// are chosen ("XKZ" "4" "2" gives "XKZ04-2Row", "XKZ" "24X16" "3"
// "XKZ24X16-3Row", electric heat "JDG" "2" "" "JDG02"). Empty texts are
// pieces not chosen.
std::string TerminalModelString(std::string_view modelCode, std::string_view sizeText, std::string_view rowsText);

// Rows of the technical-data key of an electric-heat unit.
inline constexpr std::string_view kElectricHeatRows = "01";

// The technical-data key: the first five characters of model code and
// two-digit size, then the rows text as two digits ("XKZ" "24X16" "3" gives
// "XKZ2403"). For electric heat pass kElectricHeatRows.
std::string TerminalKey(std::string_view modelCode, std::string_view sizeText, std::string_view rowsText);

} // namespace vanto::catalog
