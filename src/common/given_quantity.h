// Which quantity of a fluid coil a design gives, as its given-quantity
// column (C_G_D for the cooling coil, H_G_D for the heating coil) says: the
// temperature difference ("CDT", "HDT"), or the fluid flow. A given flow is
// either one the user typed ("GPM") or one a rating worked out that the
// window's list then kept as the input ("GPM*": the user switched the list
// to the flow and typed none): both are rated as given flows, only a typed
// one shows and prints every digit typed. Files and rows written before the
// second code existed say "GPM" for every given flow, which then is the
// number the box showed. Plain C++.
#pragma once

#include <string_view>

namespace vanto {

// The codes of a given flow.
inline constexpr std::string_view kTypedFlowGiven = "GPM";
inline constexpr std::string_view kRatedFlowGiven = "GPM*";

// The code of a given flow, typed by the user or worked out by a rating.
constexpr std::string_view givenFlowCode(bool typed) { return typed ? kTypedFlowGiven : kRatedFlowGiven; }

// Whether the column's code says the flow is given (typed or worked out).
constexpr bool givesFlow(std::string_view code) { return code == kTypedFlowGiven || code == kRatedFlowGiven; }

// The given-quantity column of a flow column: "C_G_D" for "CGPM", "H_G_D"
// for "HGPM" (letter case counts); "" for any other.
constexpr std::string_view givenQuantityColumn(std::string_view flowColumn) {
    if (flowColumn == "CGPM") return "C_G_D";
    if (flowColumn == "HGPM") return "H_G_D";
    return {};
}

} // namespace vanto
