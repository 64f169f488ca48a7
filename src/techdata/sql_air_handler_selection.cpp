// Air-handler selection lists from the program's database.
#include "techdata/sql_air_handler_selection.h"

#include "common/error.h"
#include "common/numtext.h"
#include "techdata/sql_values.h"

#include <QSqlQuery>
#include <QVariant>

#include <initializer_list>

namespace vanto::techdata {
namespace {

// A forward-only query with its values bound, executed; failures raised under source.
QSqlQuery run(const QSqlDatabase& db, const char* source, const QString& sql, std::initializer_list<QVariant> values) {
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(sql)) raiseQueryError(source, q);
    for (const QVariant& v : values) q.addBindValue(v);
    if (!q.exec()) raiseQueryError(source, q);
    return q;
}

std::string text(const QVariant& value) { return value.toString().toStdString(); }

} // namespace

SqlAirHandlerSelection::SqlAirHandlerSelection(QSqlDatabase db) : db_(std::move(db)) {}

std::vector<std::string> SqlAirHandlerSelection::sizesOf(std::string_view series) const {
    QSqlQuery q = run(db_, "qry_ModelSize",
                      QStringLiteral("select size from qry_ModelSize where type = ? group by size order by min(ID)"),
                      {boundText(series)});
    std::vector<std::string> sizes;
    while (q.next()) sizes.push_back(text(q.value(0)));
    return sizes;
}

std::vector<CoilArrangementRow> SqlAirHandlerSelection::arrangementsOf(std::string_view series,
                                                                       std::string_view sizeCode) const {
    QSqlQuery q = run(db_, "qry_ModelSize",
                      QStringLiteral("select ID, model from qry_ModelSize where type = ? and size = ? order by ID"),
                      {boundText(series), boundText(sizeCode)});
    std::vector<CoilArrangementRow> rows;
    while (q.next()) rows.push_back({q.value(0).toInt(), text(q.value(1))});
    return rows;
}

std::string SqlAirHandlerSelection::coilCodeOf(std::string_view series, int id, std::string_view sizeCode) const {
    QSqlQuery q = run(db_, "qry_ModelSize",
                      QStringLiteral("select model from qry_ModelSize where type = ? and ID = ? and size = ?"),
                      {boundText(series), id, boundText(sizeCode)});
    return q.next() ? text(q.value(0)) : std::string();
}

std::optional<AirHandlerAirFlows> SqlAirHandlerSelection::airFlowsOf(std::string_view key) const {
    QSqlQuery q = run(db_, "MATechData", QStringLiteral("select CFM1, CFM2 from MATechData where model = ?"),
                      {boundText(key)});
    if (!q.next()) return std::nullopt;
    return AirHandlerAirFlows{textToNumber(text(q.value(0))), textToNumber(text(q.value(1)))};
}

std::optional<catalog::HeaterKwRange> SqlAirHandlerSelection::heaterRangeOf(std::string_view series,
                                                                            std::string_view sizeText,
                                                                            std::string_view volt) const {
    QSqlQuery q = run(db_, "Ewatts", QStringLiteral("select R1, R2 from Ewatts where unit = ? and size = ? and volt = ?"),
                      {boundText(series), strictNumber(sizeText), boundText(volt)});
    if (!q.next()) return std::nullopt;
    return catalog::HeaterKwRange{q.value(0).toFloat(), q.value(1).toFloat()};
}

} // namespace vanto::techdata
