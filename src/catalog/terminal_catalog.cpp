// The terminal selection tables.
#include "catalog/terminal_catalog.h"

#include "catalog/size_code.h"

#include <algorithm>

namespace vanto::catalog {
namespace {

using Texts = std::string_view;

constexpr std::array<Texts, 11> kXkzSizes{"4", "5", "6", "7", "8", "9", "10", "12", "14", "16", "24X16"};
constexpr std::array<Texts, 6> kFhkSizes{"2", "3", "4", "5", "6", "7"};
constexpr std::array<Texts, 2> kJdgSizes{"2", "4"};
constexpr std::array<Texts, 3> kJdkSizes{"2", "3", "4"};
constexpr std::array<Texts, 5> kFhgSizes{"2", "3", "4", "5", "6"};
constexpr std::array<Texts, 4> kFourRows{"1", "2", "3", "4"};
constexpr std::array<Texts, 2> kTwoRows{"1", "2"};

constexpr std::array<TerminalModel, 1> kSingleDuct{{{"XKZ", kXkzSizes, kFourRows}}};
constexpr std::array<TerminalModel, 4> kFanPowered{{
    {"FHK", kFhkSizes, kFourRows},
    {"JDG", kJdgSizes, kTwoRows},
    {"JDK", kJdkSizes, kTwoRows},
    {"FHG", kFhgSizes, kTwoRows},
}};

constexpr std::array<TerminalType, 2> kTypes{{
    {"Single Duct", kSingleDuct},
    {"Fan Powered", kFanPowered},
}};

// Heater kW table: model, size text, then lowest-highest for each heater
// voltage in list order.
struct HeaterKwRow {
    std::string_view model;
    std::string_view size;
    std::array<HeaterKwRange, 4> byVoltage;
};
constexpr std::array<HeaterKwRow, 25> kHeaterKw{{
    {"XKZ", "4", {{{0.5, 3}, {0.5, 3}, {1.5, 4}, {1.5, 4}}}},
    {"XKZ", "5", {{{0.5, 5}, {0.5, 5}, {1.5, 6}, {1.5, 6}}}},
    {"XKZ", "6", {{{0.5, 7.5}, {0.5, 7.5}, {1.5, 8.5}, {1.5, 8.5}}}},
    {"XKZ", "7", {{{0.5, 9.5}, {0.5, 9.5}, {1.5, 11}, {1.5, 11}}}},
    {"XKZ", "8", {{{0.5, 9.5}, {0.5, 13}, {1.5, 15}, {1.5, 15}}}},
    {"XKZ", "9", {{{0.5, 9.5}, {0.5, 13}, {1.5, 16}, {1.5, 17}}}},
    {"XKZ", "10", {{{0.5, 9.5}, {0.5, 13}, {1.5, 16}, {1.5, 24}}}},
    {"XKZ", "12", {{{0.5, 9.5}, {0.5, 13}, {1.5, 16}, {1.5, 34}}}},
    {"XKZ", "14", {{{1, 9.5}, {1, 13}, {1.5, 16}, {1.5, 36}}}},
    {"XKZ", "16", {{{1, 9.5}, {1, 13}, {1.5, 16}, {1.5, 36}}}},
    {"XKZ", "24X16", {{{1, 9.5}, {1, 13}, {1.5, 16}, {1.5, 36}}}},
    {"FHK", "2", {{{0.5, 8}, {0.5, 8}, {1.5, 8.5}, {1.5, 8.5}}}},
    {"FHK", "3", {{{0.5, 8}, {0.5, 11.5}, {0.5, 14}, {1.5, 14}}}},
    {"FHK", "4", {{{0.5, 8}, {0.5, 11.5}, {0.5, 14}, {1.5, 16}}}},
    {"FHK", "5", {{{0.5, 8}, {0.5, 11.5}, {0.5, 14}, {1.5, 19}}}},
    {"FHK", "6", {{{0.5, 8}, {0.5, 11.5}, {0.5, 14}, {1.5, 26}}}},
    {"FHK", "7", {{{0.5, 8}, {0.5, 11.5}, {0.5, 14}, {1.5, 30}}}},
    {"JDG", "2", {{{0.5, 6}, {0.5, 6}, {1.5, 6}, {1.5, 6}}}},
    // A JDG size 3 is not offered; its cell stands as the table gives it.
    {"JDG", "3", {{{0.5, 9}, {0.5, 9}, {1.5, 9}, {1.5, 9}}}},
    {"JDG", "4", {{{0.5, 9}, {0.5, 11.5}, {1.5, 14}, {1.5, 14}}}},
    {"FHG", "2", {{{0.5, 7}, {0.5, 7}, {0.5, 6.5}, {1.5, 8.5}}}},
    {"FHG", "3", {{{0.5, 8}, {0.5, 11.5}, {0.5, 13}, {1.5, 14}}}},
    {"FHG", "4", {{{0.5, 8}, {0.5, 11.5}, {0.5, 11.5}, {1.5, 16}}}},
    {"FHG", "5", {{{0.5, 8}, {0.5, 11.5}, {0.5, 11.5}, {1.5, 19}}}},
    {"FHG", "6", {{{0.5, 8}, {0.5, 11.5}, {0.5, 11.5}, {1.5, 26}}}},
}};

} // namespace

std::span<const TerminalType> TerminalTypes() { return kTypes; }

const TerminalModel* FindTerminalModel(std::string_view code) {
    for (const auto& type : kTypes)
        for (const auto& model : type.models)
            if (model.code == code) return &model;
    return nullptr;
}

HeaterKwRange TerminalHeaterKw(std::string_view modelCode, int voltagePosition, std::string_view sizeText) {
    if (voltagePosition < 0 || voltagePosition >= static_cast<int>(kTerminalHeaterVoltages.size())) return {};
    for (const auto& row : kHeaterKw)
        if (row.model == modelCode && row.size == sizeText) return row.byVoltage[static_cast<std::size_t>(voltagePosition)];
    return {};
}

std::string TerminalModelString(std::string_view modelCode, std::string_view sizeText, std::string_view rowsText) {
    std::string model(modelCode);
    if (!sizeText.empty()) model += SizeCode(sizeText);
    if (!rowsText.empty()) model += "-" + std::string(rowsText) + "Row";
    return model;
}

std::string TerminalKey(std::string_view modelCode, std::string_view sizeText, std::string_view rowsText) {
    std::string key = std::string(modelCode) + SizeCode(sizeText);
    key.resize(std::min<std::size_t>(key.size(), 5));
    return key + SizeCode(rowsText);
}

} // namespace vanto::catalog
