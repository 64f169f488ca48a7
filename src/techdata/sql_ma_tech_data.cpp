// Air-handler technical data from the program's database.
#include "techdata/sql_ma_tech_data.h"

#include "techdata/sql_values.h"

#include <QSqlQuery>
#include <QString>

namespace vanto::techdata {
namespace {

constexpr const char* kSource = "MATechData";

// The select of the loading's columns, in its order, by key.
QString selectByModel() {
    QString sql = QStringLiteral("select ");
    for (std::size_t i = 0; i < airhandler::kMATechDataColumns.size(); ++i) {
        if (i > 0) sql += QStringLiteral(", ");
        const std::string_view column = airhandler::kMATechDataColumns[i];
        sql += QString::fromLatin1(column.data(), static_cast<qsizetype>(column.size()));
    }
    sql += QStringLiteral(" from MATechData where model = ?");
    return sql;
}

} // namespace

SqlMATechDataSource::SqlMATechDataSource(QSqlDatabase db) : db_(std::move(db)) {}

bool SqlMATechDataSource::findMATechData(std::string_view key, airhandler::MATechDataRow& row) const {
    static const QString sql = selectByModel();
    QSqlQuery q(db_);
    q.setForwardOnly(true);
    if (!q.prepare(sql)) raiseQueryError(kSource, q);
    q.addBindValue(boundText(key));
    if (!q.exec()) raiseQueryError(kSource, q);
    if (!q.next()) return false;
    for (std::size_t i = 0; i < row.size(); ++i) row[i] = columnText(q.value(static_cast<int>(i)));
    return true;
}

} // namespace vanto::techdata
