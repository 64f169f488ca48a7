// Terminal technical data from general practice.
//
// A single-duct unit's range follows its inlet (about 2800 fpm at the
// highest flow, a fifth of that at the lowest), a fan-powered unit's its fan.
// The hot-water coil (1/2 in. tubes, 10 FPI so that the rating keeps the
// entered air flow) is sized for 600-700 fpm at the highest flow. With
// electric heat the lowest flow keeps the largest heater the kW list offers
// below about 90 °F rise.
#include "terminal_rules.h"

#include "catalog/terminal_catalog.h"
#include "list_number.h"
#include "rounding.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vanto::techdata_gen {
namespace {

// One unit size: air-flow range (CFM), finned height (a whole number of
// 1.25 in. tube spacings) and length, circuits of the 1- to 4-row coils.
struct TerminalUnit {
    std::string_view model;
    std::string_view size;
    double cfmLowest;
    double cfmHighest;
    double heightIn;
    double lengthIn;
    std::array<int, 4> circuitsByRows;
};
constexpr std::array<TerminalUnit, 27> kUnits{{
    {"XKZ", "4", 45, 225, 7.5, 7, {1, 1, 1, 1}},
    {"XKZ", "5", 70, 350, 7.5, 10, {1, 1, 1, 1}},
    {"XKZ", "6", 100, 500, 8.75, 13, {1, 1, 1, 2}},
    {"XKZ", "7", 140, 700, 10, 16, {1, 1, 2, 2}},
    {"XKZ", "8", 180, 900, 11.25, 18, {1, 2, 2, 2}},
    {"XKZ", "9", 230, 1150, 12.5, 20, {1, 2, 2, 3}},
    {"XKZ", "10", 280, 1400, 13.75, 23, {1, 2, 3, 3}},
    {"XKZ", "12", 400, 2000, 16.25, 27, {2, 3, 4, 5}},
    {"XKZ", "14", 560, 2800, 20, 31, {3, 4, 6, 7}},
    {"XKZ", "16", 720, 3600, 22.5, 35, {3, 5, 7, 9}},
    {"XKZ", "24X16", 1360, 6800, 25, 60, {6, 10, 14, 16}},
    {"FHK", "2", 150, 600, 8.75, 15, {1, 1, 1, 2}},
    {"FHK", "3", 300, 900, 11.25, 18, {1, 2, 2, 2}},
    {"FHK", "4", 450, 1300, 13.75, 21, {1, 2, 3, 3}},
    {"FHK", "5", 600, 1700, 15, 25, {2, 3, 4, 4}},
    {"FHK", "6", 800, 2200, 17.5, 28, {2, 3, 5, 6}},
    {"FHK", "7", 1000, 2800, 20, 31, {3, 4, 6, 7}},
    {"JDG", "2", 100, 500, 8.75, 13, {1, 1, 0, 0}},
    {"JDG", "4", 300, 1100, 12.5, 19, {1, 2, 0, 0}},
    {"JDK", "2", 100, 450, 7.5, 13, {1, 1, 0, 0}},
    {"JDK", "3", 200, 800, 11.25, 16, {1, 1, 0, 0}},
    {"JDK", "4", 300, 1100, 12.5, 19, {1, 2, 0, 0}},
    {"FHG", "2", 100, 550, 8.75, 14, {1, 1, 0, 0}},
    {"FHG", "3", 200, 850, 11.25, 17, {1, 1, 0, 0}},
    {"FHG", "4", 300, 1200, 12.5, 21, {1, 2, 0, 0}},
    {"FHG", "5", 450, 1600, 15, 24, {1, 2, 0, 0}},
    {"FHG", "6", 600, 2000, 16.25, 27, {2, 3, 0, 0}},
}};

// Electric heat: at least 35 CFM per kW of the largest heater (3412 Btu/h
// per kW over 1.085 × 35 CFM is under 90 °F), listed in steps of 5 CFM.
constexpr double kElectricCfmPerKw = 35;
constexpr double kCfmStep = 5;
constexpr double kFpi = 10;

const TerminalUnit& unitOf(std::string_view model, std::string_view size) {
    for (const auto& unit : kUnits)
        if (unit.model == model && unit.size == size) return unit;
    throw std::runtime_error("no technical-data rule for terminal " + std::string(model) + " size " +
                             std::string(size));
}

// The largest heater any voltage offers for the size; 0 without one.
double largestHeaterKw(std::string_view model, std::string_view size) {
    double largest = 0;
    for (std::size_t voltage = 0; voltage < catalog::kTerminalHeaterVoltages.size(); ++voltage)
        largest = std::max(largest, catalog::TerminalHeaterKw(model, static_cast<int>(voltage), size).highest);
    return largest;
}

TechDataRow terminalRow(const TerminalUnit& unit, std::string_view rowsText) {
    const int rows = ListNumber(rowsText, "terminal rows");
    if (rows < 1 || rows > static_cast<int>(unit.circuitsByRows.size()))
        throw std::runtime_error("terminal rows out of the table: " + std::string(rowsText));
    TechDataRow row;
    row.model = catalog::TerminalKey(unit.model, unit.size, rowsText);
    row.CoilHeight = unit.heightIn;
    row.CoilLength = unit.lengthIn;
    row.CircuitsStd = unit.circuitsByRows[static_cast<std::size_t>(rows - 1)];
    if (row.CircuitsStd == 0)
        throw std::runtime_error("no " + std::string(rowsText) + "-row coil for terminal " + row.model);
    row.FPI = kFpi;
    row.CFM1 = unit.cfmLowest;
    row.CFM2 = unit.cfmHighest;
    const double heaterKw = largestHeaterKw(unit.model, unit.size);
    if (row.model == catalog::TerminalKey(unit.model, unit.size, catalog::kElectricHeatRows) && heaterKw > 0) {
        row.CFM4 = std::max(unit.cfmLowest, RoundUpTo(kElectricCfmPerKw * heaterKw, kCfmStep));
        row.CFM5 = unit.cfmHighest;
    }
    return row;
}

} // namespace

std::vector<TechDataRow> TerminalTechData() {
    std::vector<TechDataRow> rows;
    for (const auto& type : catalog::TerminalTypes())
        for (const auto& model : type.models)
            for (std::string_view size : model.sizes) {
                const TerminalUnit& unit = unitOf(model.code, size);
                for (std::string_view rowsText : model.rows) rows.push_back(terminalRow(unit, rowsText));
            }
    return rows;
}

} // namespace vanto::techdata_gen
