// The glycol concentrations the fluid-property tables cover, and the words
// that refuse one outside them. The engines refuse such a rating; the design
// windows refuse it first, naming the box. Plain C++: no Qt.
#pragma once

#include <string>
#include <string_view>

namespace vanto {

// %: the ethylene glycol rows and the propylene glycol curves span water to 60 %.
inline constexpr float kLowestGlycolPct = 0.0f;
inline constexpr float kHighestGlycolPct = 60.0f;

// Whether a glycol of this concentration lies within the tables.
constexpr bool glycolConcentrationCovered(double concentrationPct) {
    return concentrationPct >= kLowestGlycolPct && concentrationPct <= kHighestGlycolPct;
}

// "Glycol Conc. for <system> System has to be between 0 and 60 %", system
// "Cooling" or "Heating".
std::string glycolConcentrationRangeMessage(std::string_view system);

// The refusal of a concentration outside the tables, naming its box by its
// caption: "<caption> has to be between 0 and 60 %"; "" for one within.
std::string glycolConcentrationRefusal(std::string_view caption, double concentrationPct);

} // namespace vanto
