// What the air-handler Model tab reads of the technical data: the sizes of a
// series and the coil arrangements of a size (qry_ModelSize), a size's
// air-flow range (MATechData) and the heater range of a series, size and
// heater voltage (Ewatts). Every value is bound as a parameter; rows come in
// the order the tables hold them.
#pragma once

#include "catalog/heater_kw.h"

#include <QSqlDatabase>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vanto::techdata {

// A coil arrangement of a series and size: the row's ID (the list item's
// data) and its coil code ("C441P").
struct CoilArrangementRow {
    int id = 0;
    std::string code;
};

// MATechData's air-flow range of a size, CFM.
struct AirHandlerAirFlows {
    double CFM1 = 0;
    double CFM2 = 0;
};

class SqlAirHandlerSelection {
public:
    // db must stay open while the reader is used.
    explicit SqlAirHandlerSelection(QSqlDatabase db);

    // The distinct sizes of a series as stored ("08"), in table order.
    // A failing query raises kAppError with source "qry_ModelSize".
    std::vector<std::string> sizesOf(std::string_view series) const;

    // The coil arrangements of a series and two-digit size, in table order.
    // A failing query raises kAppError with source "qry_ModelSize".
    std::vector<CoilArrangementRow> arrangementsOf(std::string_view series, std::string_view sizeCode) const;

    // The coil code of an arrangement's ID within a series and two-digit
    // size; "" when there is no such row. A failing query raises kAppError
    // with source "qry_ModelSize".
    std::string coilCodeOf(std::string_view series, int id, std::string_view sizeCode) const;

    // The air-flow range of a technical-data key (series and two-digit size),
    // matched without regard to case; nothing without a row. A failing query
    // raises kAppError with source "MATechData".
    std::optional<AirHandlerAirFlows> airFlowsOf(std::string_view key) const;

    // The heater range of a series, size (the list's text, compared as a
    // number) and heater voltage, in single precision; nothing without a row.
    // A failing query raises kAppError with source "Ewatts".
    std::optional<catalog::HeaterKwRange> heaterRangeOf(std::string_view series, std::string_view sizeText,
                                                        std::string_view volt) const;

private:
    QSqlDatabase db_;
};

} // namespace vanto::techdata
