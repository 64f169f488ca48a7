// The air-handler design record as the engine sees it: one MAFieldData row,
// read and written column by column by name (letter case does not count),
// every value as text, Null as an empty optional. The air-handler window
// answers from its open row; MemoryDesignRecord holds a row in memory for
// tests and benchmarks. Nothing here stores the row.
#pragma once

#include "common/project_tables.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace vanto::airhandler {

// Description of a column name the record does not have.
inline constexpr std::string_view kNoSuchColumn =
    "Item cannot be found in the collection corresponding to the requested name or ordinal.";

class DesignRecord {
public:
    virtual ~DesignRecord() = default;

    // The column's value: numbers as text, Null as an empty optional. A name
    // the record does not have raises kAppError with kNoSuchColumn.
    virtual std::optional<std::string> get(std::string_view column) const = 0;

    // Sets the column; an empty optional sets Null. Unknown names raise as get.
    virtual void set(std::string_view column, std::optional<std::string> value) = 0;
};

// A MAFieldData row in memory, as a new row starts: 0 in the number columns,
// Null in the text, yes/no and key columns.
class MemoryDesignRecord final : public DesignRecord {
public:
    MemoryDesignRecord();

    std::optional<std::string> get(std::string_view column) const override;
    void set(std::string_view column, std::optional<std::string> value) override;

private:
    std::size_t indexOf(std::string_view column) const;

    std::array<std::optional<std::string>, kMAFieldDataColumns> values_;
};

} // namespace vanto::airhandler
