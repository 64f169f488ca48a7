// SQL insert statements for the generated rows.
#include "sql_rows.h"

#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace vanto::techdata_gen {
namespace {

// Wraps the text in single quotes and doubles each quote inside it, so O'Neil becomes 'O''Neil'
// and empty text becomes ''.
std::string sqlText(std::string_view text) {
    std::string quoted = "'";
    for (char c : text) {
        if (c == '\'') quoted += '\'';
        quoted += c;
    }
    return quoted + "'";
}

// Without a precision, std::to_chars gives the shortest form that reads back to the same double,
// regardless of locale: 0.1 gives 0.1 and 600 gives 600. NaN and infinities throw instead.
std::string sqlNumber(double value, std::string_view table, std::string_view column) {
    if (!std::isfinite(value))
        throw std::runtime_error(std::string(table) + "." + std::string(column) + " is not a finite number");
    std::array<char, 32> buf{};
    const auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), value);
    if (ec != std::errc()) throw std::runtime_error("cannot write a number of " + std::string(table));
    return std::string(buf.data(), end);
}

// Dispatches on the type the variant holds; std::monostate is the case left over and becomes the
// bare keyword NULL.
std::string sqlValue(const Cell& cell, std::string_view table, std::string_view column) {
    if (const auto* number = std::get_if<double>(&cell)) return sqlNumber(*number, table, column);
    if (const auto* text = std::get_if<std::string>(&cell)) return sqlText(*text);
    return "NULL";
}

} // namespace

// Builds each row's column list and value list in step, so the nth name always matches the nth
// value. Table and column names go out unquoted, and a throw leaves the earlier rows' statements
// already written to out.
void WriteInserts(std::ostream& out, const std::vector<SqlRow>& rows) {
    for (const auto& row : rows) {
        std::string columns, values;
        for (const auto& [column, cell] : row.cells) {
            if (!columns.empty()) {
                columns += ", ";
                values += ", ";
            }
            columns += column;
            values += sqlValue(cell, row.table, column);
        }
        out << "INSERT INTO " << row.table << " (" << columns << ") VALUES (" << values << ");\n";
    }
}

} // namespace vanto::techdata_gen
