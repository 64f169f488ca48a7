// Rows of SQL insert statements, as the generator writes them: each row
// names its columns, so the statements do not depend on the order in which
// the schema declares them. Texts are quoted (a quote doubled), numbers are
// written in their shortest exact form without regard to the locale, and an
// empty cell is Null.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace vanto::techdata_gen {

using Cell = std::variant<std::monostate, double, std::string>;

struct SqlRow {
    std::string_view table;
    std::vector<std::pair<std::string_view, Cell>> cells;  // column name, value
};

// One "insert into" statement per row. A number that is not finite raises
// std::runtime_error naming the table and column.
void WriteInserts(std::ostream& out, const std::vector<SqlRow>& rows);

} // namespace vanto::techdata_gen
