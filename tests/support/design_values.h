// Designs for tests, written in one line: every position empty but the
// given ones.
#pragma once

#include "common/project_state.h"
#include "common/project_tables.h"

#include <cstddef>
#include <initializer_list>
#include <utility>

namespace vanto::testing {

inline DesignValues designWith(std::initializer_list<std::pair<std::size_t, const char*>> values,
                               std::size_t columns = kFileDataColumns) {
    DesignValues v(columns);
    for (auto [position, text] : values) v[position] = text;
    return v;
}

} // namespace vanto::testing
