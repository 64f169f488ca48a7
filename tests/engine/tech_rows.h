// Technical data in code for the engine tests: an in-memory source that
// answers like the database (first matching row, nothing when none) and
// records what it was asked, fixture rows of one fan coil and one terminal,
// and designs built from a few positions.
#pragma once

#include "common/project_state.h"
#include "common/project_tables.h"
#include "engine/tech_data_source.h"

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace vanto::engine::test {

class TechTable final : public TechDataSource {
public:
    void add(const TechDataRow& row) { rows_[*row[td::Model]] = row; }
    void addPoly(std::string model, bool highStatic, std::string speed, PolyFactorsRow row) {
        poly_[{std::move(model), highStatic, std::move(speed)}] = row;
    }

    bool findTechData(std::string_view key, TechDataRow& row) const override {
        keysAsked.emplace_back(key);
        auto it = rows_.find(std::string(key));
        if (it == rows_.end()) return false;
        row = it->second;
        return true;
    }

    std::optional<PolyFactorsRow> findPolyFactors(std::string_view model, bool highStatic,
                                                  std::string_view speed) const override {
        polyAsked.emplace_back(std::string(model), highStatic, std::string(speed));
        auto it = poly_.find({std::string(model), highStatic, std::string(speed)});
        if (it == poly_.end()) return std::nullopt;
        return it->second;
    }

    mutable std::vector<std::string> keysAsked;
    mutable std::vector<std::tuple<std::string, bool, std::string>> polyAsked;

private:
    std::map<std::string, TechDataRow> rows_;
    std::map<std::tuple<std::string, bool, std::string>, PolyFactorsRow> poly_;
};

// A TechData row: the key, the given positions, "0" elsewhere; a nullptr
// text stands for a Null column.
inline TechDataRow techRow(const char* key, std::initializer_list<std::pair<std::size_t, const char*>> values) {
    TechDataRow row;
    for (auto& cell : row) cell = "0";
    row[td::Model] = key;
    for (auto [i, text] : values) row[i] = text ? std::optional<std::string>(text) : std::nullopt;
    return row;
}

// A fan coil's row: catalogue flows 600/480/360 CFM, high-static 700/560/420,
// a 12 × 36 in. coil, circuits 4 standard, 5 other, 3 two-row, 6 five-row,
// 7 six-row, heating circuits 1 and 2, 20 MBH cooling, 30 MBH heating (12 MBH
// letter), minimum-flow basis 6.6, 10 FPI.
inline TechDataRow fanCoilRow(const char* key,
                              std::initializer_list<std::pair<std::size_t, const char*>> changes = {}) {
    TechDataRow row = techRow(key, {{td::CatalogCFMHigh, "600"}, {td::CatalogCFMMed, "480"},
                                    {td::CatalogCFMLow, "360"}, {td::CoilHeight, "12"},
                                    {td::CoilLength, "36"}, {td::CircuitsStd, "4"},
                                    {td::HeatCircuits1Row, "1"}, {td::HighStaticCFMHigh, "700"},
                                    {td::HighStaticCFMMed, "560"}, {td::HighStaticCFMLow, "420"},
                                    {td::NominalCoolingMBH, "20"}, {td::NominalSensibleMBH, "15"},
                                    {td::MinFlowBasis, "6.6"}, {td::NominalHeatingMBH, "30"},
                                    {td::NominalHeatingMBHLetter, "12"}, {td::Circuits2Row, "3"},
                                    {td::CircuitsAlt, "5"}, {td::Circuits5Row, "6"},
                                    {td::Circuits6Row, "7"}, {td::HeatCircuits2Row, "2"}, {td::FPI, "10"}});
    for (auto [i, text] : changes) row[i] = text ? std::optional<std::string>(text) : std::nullopt;
    return row;
}

// A terminal's row: a 12 × 24 in. heating coil of 2 circuits, 10 FPI.
inline TechDataRow terminalRow(const char* key,
                               std::initializer_list<std::pair<std::size_t, const char*>> changes = {}) {
    TechDataRow row = techRow(key, {{td::CoilHeight, "12"}, {td::CoilLength, "24"}, {td::CircuitsStd, "2"},
                                    {td::FPI, "10"}});
    for (auto [i, text] : changes) row[i] = text ? std::optional<std::string>(text) : std::nullopt;
    return row;
}

// A design with every position empty but the given ones, and the filter
// a fan coil's window always stores (its list's first item).
inline DesignValues designOf(std::initializer_list<std::pair<std::size_t, const char*>> values) {
    DesignValues v(kFileDataColumns);
    v[fd::Filter] = "STD";
    for (auto [i, text] : values) v[i] = text;
    return v;
}

} // namespace vanto::engine::test
