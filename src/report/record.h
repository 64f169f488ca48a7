// One row of named values that a report binds its fields to: a data sheet's
// one record, or a summary's job record and design rows. Plain C++.
//
// Names are kept as given and looked up without regard to letter case, as
// report fields bind by column name. A value is text, or absent (Null).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vanto::report {

struct RecordField {
    std::string name;
    std::optional<std::string> value;  // nullopt is Null
};

class Record {
public:
    // Appends a field; with two fields of one name, lookups find the first.
    void add(std::string name, std::optional<std::string> value);

    std::size_t size() const { return fields_.size(); }
    const RecordField& field(std::size_t i) const { return fields_.at(i); }

    // The field of that name (any case), or null when the record has none.
    const RecordField* find(std::string_view name) const;
    // The field's text; "" for Null and for a name the record lacks.
    std::string text(std::string_view name) const;

private:
    std::vector<RecordField> fields_;
};

} // namespace vanto::report
