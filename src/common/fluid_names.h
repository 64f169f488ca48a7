// The names of the coil fluids by their stored codes, as the data sheets,
// the summaries and the freezing refusals print them. Plain C++: no Qt.
#pragma once

#include <string>
#include <string_view>

namespace vanto {

// A fluid code's name: "WTR" "Water", "EG" "Ethylene Glycol", "PG"
// "Propylene Glycol"; "" for any other code.
inline std::string fluidName(std::string_view code) {
    if (code == "WTR") return "Water";
    if (code == "EG") return "Ethylene Glycol";
    if (code == "PG") return "Propylene Glycol";
    return {};
}

} // namespace vanto
