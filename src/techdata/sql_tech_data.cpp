// Technical data from the program's database.
#include "techdata/sql_tech_data.h"

#include "common/error.h"
#include "common/numtext.h"
#include "techdata/sql_values.h"

#include <QMetaType>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

#include <string>

namespace vanto::techdata {
namespace {

// A number column; a text that is not a number raises Type mismatch.
std::optional<double> coefficient(const QVariant& value) {
    if (value.isNull()) return std::nullopt;
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::LongLong:
    case QMetaType::Int: return value.toDouble();
    default: return strictNumber(value.toString().toStdString());
    }
}

} // namespace

SqlTechDataSource::SqlTechDataSource(QSqlDatabase db) : db_(std::move(db)) {}

bool SqlTechDataSource::findTechData(std::string_view key, engine::TechDataRow& row) const {
    QSqlQuery q(db_);
    q.setForwardOnly(true);
    if (!q.prepare(QStringLiteral("select * from TechData where model = ?"))) raiseQueryError("TechData", q);
    q.addBindValue(boundText(key));
    if (!q.exec()) raiseQueryError("TechData", q);
    if (!q.next()) return false;
    const QSqlRecord record = q.record();
    if (record.count() < static_cast<int>(engine::kTechDataColumns))
        throw Error(kAppError, "TechData", "The TechData table has fewer than 32 columns");
    for (std::size_t i = 0; i < engine::kTechDataColumns; ++i) row[i] = columnText(q.value(static_cast<int>(i)));
    return true;
}

std::optional<TerminalAirFlows> SqlTechDataSource::findTerminalAirFlows(std::string_view key) const {
    QSqlQuery q(db_);
    q.setForwardOnly(true);
    if (!q.prepare(QStringLiteral("select CFM1, CFM2, CFM4, CFM5, model from TechData where model = ?")))
        raiseQueryError("TechData", q);
    q.addBindValue(boundText(key));
    if (!q.exec()) raiseQueryError("TechData", q);
    if (!q.next()) return std::nullopt;
    return TerminalAirFlows{coefficient(q.value(0)), coefficient(q.value(1)), coefficient(q.value(2)),
                            coefficient(q.value(3)), q.value(4).toString().toStdString()};
}

std::optional<engine::PolyFactorsRow> SqlTechDataSource::findPolyFactors(std::string_view model, bool highStatic,
                                                                         std::string_view speed) const {
    QSqlQuery q(db_);
    q.setForwardOnly(true);
    if (!q.prepare(QStringLiteral("select PolyA, PolyB, PolyC, PolyD, PolyE, PolyF, PolyG from polyFactors "
                                  "where model = ? and highStatic = ? and Speed = ?")))
        raiseQueryError("FanCurveCFM", q);
    q.addBindValue(boundText(model));
    q.addBindValue(highStatic ? QStringLiteral("Yes") : QStringLiteral("NO"));
    q.addBindValue(boundText(speed));
    if (!q.exec()) raiseQueryError("FanCurveCFM", q);
    if (!q.next()) return std::nullopt;
    engine::PolyFactorsRow row;
    for (int i = 0; i < 7; ++i) row[static_cast<std::size_t>(i)] = coefficient(q.value(i));
    return row;
}

} // namespace vanto::techdata
