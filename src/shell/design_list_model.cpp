#include "shell/design_list_model.h"

#include "common/error.h"
#include "shell/project_sql.h"
#include "shell/project_store.h"
#include "shell/text_convert.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace vanto::shell {

DesignListModel::DesignListModel(ProjectTable table, QObject* parent) : QSqlQueryModel(parent), table_(table) {}

void DesignListModel::requery(const QSqlDatabase& db, const char* source) {
    const QString sql =
        QStringLiteral("select %1 from %2 order by ID").arg(columnList(table_), sqlName(table_));
    setQuery(sql, db);
    if (lastError().isValid()) {
        const QString text = lastError().text().trimmed();
        clear();
        throw Error(kAppError, source, text.isEmpty() ? std::string("Database error") : ss(text));
    }
    while (canFetchMore()) fetchMore();
}

void DesignListModel::release() { clear(); }

QVariant DesignListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole && role != Qt::EditRole) return QSqlQueryModel::data(index, role);
    const auto columns = columnsOf(table_);
    const QVariant raw = QSqlQueryModel::data(index, Qt::DisplayRole);
    if (index.column() < 0 || std::size_t(index.column()) >= columns.size()) return raw;
    return columnText(raw, columns[std::size_t(index.column())].kind);
}

DesignValues DesignListModel::rowValues(int row) const {
    DesignValues values;
    for (int c = 0; c < columnCount(); ++c) values.push_back(ss(data(index(row, c)).toString()));
    return values;
}

qint64 DesignListModel::rowKey(int row) const { return QSqlQueryModel::data(index(row, 0)).toLongLong(); }

} // namespace vanto::shell
