// The technical data of the program's database (tables TechData and
// polyFactors) for the rating engine, through Qt SQL on a connection the
// caller opened. Every value is bound as a parameter; the key columns compare
// without regard to case (the schema declares them so).
#pragma once

#include "engine/tech_data_source.h"

#include <QSqlDatabase>

namespace vanto::techdata {

// The air-flow columns of a terminal's TechData row, CFM: CFM1 to CFM2 the
// unit's range, CFM4 to CFM5 its range with electric heat; Null as nothing.
// model is the row's model as stored, for messages that name the row.
struct TerminalAirFlows {
    std::optional<double> CFM1, CFM2, CFM4, CFM5;
    std::string model;
};

class SqlTechDataSource final : public engine::TechDataSource {
public:
    // db must stay open while the source is used.
    explicit SqlTechDataSource(QSqlDatabase db);

    // The first TechData row whose model is key. Numbers as their shortest
    // round-trip text, Null as an empty optional. A failing query, or a table
    // of fewer than 32 columns, raises kAppError with source "TechData".
    bool findTechData(std::string_view key, engine::TechDataRow& row) const override;

    // The first polyFactors row for model, highStatic ('Yes' or 'NO') and
    // speed. A failing query raises kAppError with source "FanCurveCFM"; a
    // coefficient held as text that is not a number raises Type mismatch.
    std::optional<engine::PolyFactorsRow> findPolyFactors(std::string_view model, bool highStatic,
                                                          std::string_view speed) const override;

    // The air-flow columns of the first TechData row whose model is key,
    // read by name; nothing when there is no such row. A failing query
    // raises kAppError with source "TechData".
    std::optional<TerminalAirFlows> findTerminalAirFlows(std::string_view key) const;

private:
    QSqlDatabase db_;
};

} // namespace vanto::techdata
