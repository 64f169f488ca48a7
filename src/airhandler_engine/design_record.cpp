// The design record in memory.
#include "airhandler_engine/design_record.h"

#include "common/error.h"
#include "common/text_pieces.h"

namespace vanto::airhandler {

// Starts each Single column at the text "0" and leaves every other column an empty optional, which
// reads as Null.
MemoryDesignRecord::MemoryDesignRecord() {
    const auto columns = columnsOf(ProjectTable::MAFieldData);
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (columns[i].kind == ColumnKind::Single) values_[i] = std::string(1, '0');
}

std::size_t MemoryDesignRecord::indexOf(std::string_view column) const {
    // The column's position in the MAFieldData layout indexes values_ directly; a name with no
    // position raises kAppError with kNoSuchColumn.
    if (const std::optional<std::size_t> position = columnPosition(ProjectTable::MAFieldData, column)) return *position;
    throw Error(kAppError, "DesignRecord", std::string(kNoSuchColumn));
}

std::optional<std::string> MemoryDesignRecord::get(std::string_view column) const { return values_[indexOf(column)]; }

void MemoryDesignRecord::set(std::string_view column, std::optional<std::string> value) {
    // Replaces whatever the column held; an empty optional makes it Null.
    values_[indexOf(column)] = std::move(value);
}

} // namespace vanto::airhandler
