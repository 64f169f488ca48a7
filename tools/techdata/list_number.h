// A list text that the rules read as a whole number (a unit size "8", a row
// count "2"); anything else raises std::runtime_error naming what it is.
#pragma once

#include <charconv>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vanto::techdata_gen {

inline int ListNumber(std::string_view text, std::string_view what) {
    int number = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty())
        throw std::runtime_error(std::string(what) + " is not a whole number: " + std::string(text));
    return number;
}

} // namespace vanto::techdata_gen
