// SQL text for the project tables, built from their column table: the table
// and column names and the statements with one "?" per value. Values are
// always bound, never written into the text.
#pragma once

#include "common/project_tables.h"

#include <QString>

namespace vanto::shell {

QString sqlName(ProjectTable table);
QString sqlName(const Column& column);

// The table's column names from position first on, joined by ",".
QString columnList(ProjectTable table, std::size_t first = 0);

// "insert into T (c1,...) values (?,...)" for the columns from first on.
QString insertSql(ProjectTable table, std::size_t first);

// "update T set c1=?,..." for the columns from first on (no where clause).
QString updateSql(ProjectTable table, std::size_t first);

} // namespace vanto::shell
