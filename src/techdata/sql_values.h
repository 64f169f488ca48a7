// What the technical-data sources share: keys bound as text, failed queries
// raised as the program's error, and column values as the engines read them.
#pragma once

#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <optional>
#include <string>
#include <string_view>

namespace vanto::techdata {

// A bound text; an empty text stays an empty text (a null QString would bind Null).
QString boundText(std::string_view text);

// Raises kAppError with source and the query's error text.
[[noreturn]] void raiseQueryError(const char* source, const QSqlQuery& q);

// A column value as the engines read it: text as stored, numbers in their
// shortest form that reads back to the same value, Null as nothing.
std::optional<std::string> columnText(const QVariant& value);

} // namespace vanto::techdata
