#include "shell/project_sql.h"

#include <QStringList>

namespace vanto::shell {

QString sqlName(ProjectTable table) {
    const std::string_view n = tableName(table);
    return QString::fromLatin1(n.data(), qsizetype(n.size()));
}

QString sqlName(const Column& column) {
    return QString::fromLatin1(column.name.data(), qsizetype(column.name.size()));
}

QString columnList(ProjectTable table, std::size_t first) {
    const auto columns = columnsOf(table);
    QStringList names;
    for (std::size_t i = first; i < columns.size(); ++i) names << sqlName(columns[i]);
    return names.join(',');
}

QString insertSql(ProjectTable table, std::size_t first) {
    const std::size_t count = columnsOf(table).size() - first;
    QStringList marks;
    for (std::size_t i = 0; i < count; ++i) marks << QStringLiteral("?");
    return QStringLiteral("insert into %1 (%2) values (%3)")
        .arg(sqlName(table), columnList(table, first), marks.join(','));
}

QString updateSql(ProjectTable table, std::size_t first) {
    const auto columns = columnsOf(table);
    QStringList sets;
    for (std::size_t i = first; i < columns.size(); ++i) sets << sqlName(columns[i]) + QStringLiteral("=?");
    return QStringLiteral("update %1 set %2").arg(sqlName(table), sets.join(','));
}

} // namespace vanto::shell
