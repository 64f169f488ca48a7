#include "shell/listed_values.h"

#include "common/given_quantity.h"
#include "common/number_pattern.h"
#include "common/project_tables.h"
#include "common/shown_decimals.h"
#include "shell/text_convert.h"

#include <algorithm>
#include <string_view>

namespace vanto::shell {

QString listedText(Family family, UnitSystem units, const DesignValues& row, std::size_t column) {
    if (column >= row.size()) return {};
    const std::string& stored = row[column];
    const auto names = columnsOf(designTableOf(family));
    if (column >= names.size()) return qs(stored);
    const std::string_view name = names[column].name;
    if (!shownDecimals(family, name)) return qs(stored);
    // A fluid flow: typed, every digit typed; computed, the flow's decimals.
    bool typed = false;
    if (const std::string_view given = givenQuantityColumn(name); !given.empty()) {
        const auto at = static_cast<std::size_t>(std::ranges::find(names, given, &Column::name) - names.begin());
        typed = at < row.size() && flowTyped(row[at]);
    }
    return qs(formatTextPattern(stored, shownPattern(family, name, units, false, typed)));
}

} // namespace vanto::shell
