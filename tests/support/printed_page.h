// What a produced report page prints, for the data-sheet tests: an item's
// text, and checks of several items at once.
#pragma once

#include "report/document.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

namespace vanto::testing {

// The text an item prints on the page; "" when it prints nothing.
inline std::string printed(const report::Page& page, const char* item) {
    const report::PlacedText* t = page.named(item);
    return t ? t->text : std::string();
}

// Each item prints the text beside it.
inline void expectPrinted(const report::Page& page,
                          std::initializer_list<std::pair<const char*, const char*>> items) {
    for (const auto& [item, text] : items) EXPECT_EQ(printed(page, item), text) << item;
}

// None of the items prints.
inline void expectAbsent(const report::Page& page, std::initializer_list<const char*> items) {
    for (const char* item : items) EXPECT_EQ(page.named(item), nullptr) << item;
}

} // namespace vanto::testing
