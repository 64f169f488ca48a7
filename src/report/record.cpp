#include "report/record.h"

#include "common/text_pieces.h"

namespace vanto::report {

void Record::add(std::string name, std::optional<std::string> value) {
    fields_.push_back({std::move(name), std::move(value)});
}

const RecordField* Record::find(std::string_view name) const {
    for (const RecordField& f : fields_)
        if (sameCodeIgnoringCase(f.name, name)) return &f;
    return nullptr;
}

std::string Record::text(std::string_view name) const {
    const RecordField* f = find(name);
    return f && f->value ? *f->value : std::string();
}

} // namespace vanto::report
