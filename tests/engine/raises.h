// Test helper: runs a call and reports the program error it raised, so a
// test can state the number (and source) it expects in one line.
#pragma once

#include "common/error.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace vanto::engine::test {

struct Raised {
    long number = 0;
    std::string source;
    std::string description;
};

// The error the call raised, or nothing when it returned normally.
template <class Call>
std::optional<Raised> raisedBy(Call&& call) {
    try {
        call();
    } catch (const Error& e) {
        return Raised{e.number(), e.source(), e.description()};
    }
    return std::nullopt;
}

// Number of the error the call raised; 0 when it raised none.
template <class Call>
long errorNumberOf(Call&& call) {
    const auto raised = raisedBy(call);
    return raised ? raised->number : 0;
}

} // namespace vanto::engine::test
