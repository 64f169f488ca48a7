#include "shell/listed_values.h"

#include "common/given_quantity.h"
#include "common/number_pattern.h"
#include "common/project_tables.h"
#include "common/shown_decimals.h"
#include "shell/text_convert.h"

#include <algorithm>
#include <string_view>

namespace vanto::shell {
namespace {

// A stored text as the list shows it: whole, or, past what any column could
// show, its beginning and "…", so that a text of any length that a work file
// may hold costs the list no more to draw than a long line.
constexpr std::size_t kListedBytes = 2000;

QString shownText(const std::string& stored) {
    if (stored.size() <= kListedBytes) return qs(stored);
    std::size_t end = kListedBytes;
    while (end > 0 && (static_cast<unsigned char>(stored[end]) & 0xC0) == 0x80) --end;
    return qs(std::string_view(stored).substr(0, end)) + QChar(0x2026);
}

} // namespace

QString listedText(Family family, UnitSystem units, const DesignValues& row, std::size_t column) {
    if (column >= row.size()) return {};
    const std::string& stored = row[column];
    const auto names = columnsOf(designTableOf(family));
    if (column >= names.size()) return shownText(stored);
    const std::string_view name = names[column].name;
    if (!shownDecimals(family, name)) return shownText(stored);
    // A fluid flow: typed, every digit typed; computed, the flow's decimals.
    bool typed = false;
    if (const std::string_view given = givenQuantityColumn(name); !given.empty()) {
        const auto at = static_cast<std::size_t>(std::ranges::find(names, given, &Column::name) - names.begin());
        typed = at < row.size() && flowTyped(row[at]);
    }
    return qs(formatTextPattern(stored, shownPattern(family, name, units, false, typed)));
}

} // namespace vanto::shell
