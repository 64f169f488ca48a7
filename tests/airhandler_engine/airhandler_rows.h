// Technical data and designs in code for the air-handler engine tests: an
// in-memory MATechData source that answers like the database and records
// what it was asked, the QUN12 fixture row, design records built from a
// few columns, and one calculation's surroundings.
#pragma once

#include "airhandler_engine/design_calculations.h"
#include "airhandler_engine/design_record.h"
#include "airhandler_engine/load_variables.h"
#include "airhandler_engine/ma_tech_data.h"
#include "common/numtext.h"
#include "common/project_tables.h"
#include "engine/raises.h"

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vanto::airhandler::test {

class MATechTable final : public MATechDataSource {
public:
    void add(std::string key, const MATechDataRow& row) { rows_[std::move(key)] = row; }

    bool findMATechData(std::string_view key, MATechDataRow& row) const override {
        keysAsked.emplace_back(key);
        auto it = rows_.find(std::string(key));
        if (it == rows_.end()) return false;
        row = it->second;
        return true;
    }

    mutable std::vector<std::string> keysAsked;

private:
    std::map<std::string, MATechDataRow> rows_;
};

using Cells = std::initializer_list<std::pair<std::size_t, const char*>>;

// The QUN12 fixture: 1/2 in. tubes (code 4), a 17.5 × 25 in. coil of 12 FPI,
// 8 circuits (3 or 4 rows, 1.125 in.) or 12 (6 rows, 1.375 in.); a heating
// coil of the same face, 10 FPI, 2 circuits (1 row, 0.875 in.) or 4
// (1.125 in.); air flows 800 to 1500 CFM; the fan 1.2 − 1.5e-7 q² in. of
// water and 0.05 + 1e-4 q + 5e-8 q² hp at 1000 rpm. A nullptr text in
// changes stands for Null.
inline MATechDataRow qun12Row(Cells changes = {}) {
    MATechDataRow row;
    const Cells base{{mt::CFM1, "800"},  {mt::CFM2, "1500"}, {mt::CH, "17.5"},    {mt::CL, "25"},
                     {mt::FPI, "12"},    {mt::ROW1, "4"},    {mt::CIR1, "8"},     {mt::ROW2, "6"},
                     {mt::CIR2, "12"},   {mt::CTYP, "4"},    {mt::CONNS, "1.125"}, {mt::HCH, "17.5"},
                     {mt::HCL, "25"},    {mt::HROW1, "1"},   {mt::HCIR1, "2"},    {mt::HCONNS, "0.875"},
                     {mt::HROW2, "2"},   {mt::HCIR2, "4"},   {mt::HFPI, "10"},    {mt::HCTYP, "4"},
                     {mt::CONNS6, "1.375"}, {mt::CONNS2, "1.125"}, {mt::FAN, "FC 10-10"},
                     {mt::AF1, "1.2"},   {mt::AF2, "0"},     {mt::AF3, "-1.5e-7"}, {mt::AF4, "0"},
                     {mt::AF5, "0"},     {mt::AF6, "0"},     {mt::AF7, "0"},      {mt::BF1, "0.05"},
                     {mt::BF2, "1e-4"},  {mt::BF3, "5e-8"},  {mt::GF1, "0"},      {mt::GF2, "0"}};
    for (auto [i, text] : base) row[i] = text;
    for (auto [i, text] : changes) row[i] = text ? std::optional<std::string>(text) : std::nullopt;
    return row;
}

using Columns = std::initializer_list<std::pair<const char*, const char*>>;
// The same to keep in a table of cases.
using ColumnList = std::vector<std::pair<const char*, const char*>>;

// Sets the given columns of a record; a nullptr text sets Null.
template <class Range>
void setColumnsOf(DesignRecord& rs, const Range& columns) {
    for (auto [name, text] : columns) rs.set(name, text ? std::optional<std::string>(text) : std::nullopt);
}
inline void setColumns(DesignRecord& rs, Columns columns) { setColumnsOf(rs, columns); }
inline void setColumns(DesignRecord& rs, const ColumnList& columns) { setColumnsOf(rs, columns); }

// A new design record with the given columns set.
inline MemoryDesignRecord designOf(Columns columns) {
    MemoryDesignRecord rs;
    setColumns(rs, columns);
    return rs;
}

// A row's technical data as the loading reads it.
inline MATechValues techOf(const MATechDataRow& row) {
    MATechTable tech;
    tech.add("QUN12", row);
    AirHandlerContext context;
    AirHandlerInputs in;
    LoadVariablesMA(designOf({{"Model", "QUN12C441PR"}}), context, tech, in);
    return in.tech;
}

// One calculation's surroundings: technical data, state, window context
// (supplemental electric heat ticked) and the design record. The fixture
// row stands under QUN12 and QUN80, under QUN10 (a size without factors),
// QUN16 (equal ends of the air-flow range) and QUN20 (a fan no whole speed
// meets).
struct Rating {
    Rating() {
        tech.add("QUN12", qun12Row());
        tech.add("QUN80", qun12Row());
        tech.add("QUN10", qun12Row());
        tech.add("QUN16", qun12Row({{mt::CFM2, "800"}}));
        tech.add("QUN20", qun12Row({{mt::AF1, "1448.2"}, {mt::AF3, "0"}}));
        context.SupplementalElectricHeat = true;
    }

    std::optional<engine::test::Raised> rate() {
        return engine::test::raisedBy([&] { DesignCalculationsMA(rs, state, context, tech); });
    }

    double value(const char* column) const { return textToNumber(rs.get(column).value_or("")); }
    std::string text(const char* column) const { return rs.get(column).value_or("<Null>"); }

    std::vector<std::optional<std::string>> snapshot() const {
        std::vector<std::optional<std::string>> values;
        for (const auto& c : columnsOf(ProjectTable::MAFieldData)) values.push_back(rs.get(c.name));
        return values;
    }

    MATechTable tech;
    AirHandlerState state;
    AirHandlerContext context;
    MemoryDesignRecord rs;
};

} // namespace vanto::airhandler::test
