// The mixing columns of an air-handler design row: the summer and winter
// outside-air shares (percent of the supply air) and the return-air and
// outside-air temperatures that the mixing box blends. What they start with
// the first time the mixed-air dialog opens for a row, and how a share
// positions the dialog's slider. Plain C++; the dialog is mixed_air_dialog.h.
#pragma once

#include "common/project_state.h"
#include "common/unit_system.h"

#include <optional>
#include <string>
#include <string_view>

namespace vanto::airhandler {

// A mixing column's starting value, in the order the seeding writes them.
// The row's temperatures are in the job's units: Metric rows take the
// English temperatures converted, to the hundredth of a degree as the
// windows show them (80 °F 26.67, 67 °F 19.44, 70 °F 21.11), so a Metric
// design at the starting conditions rates as its English twin.
struct MixingSeed {
    const char* column;
    const char* english;
    const char* metric;
};
inline constexpr MixingSeed kMixingSeeds[] = {
    {"CFMR", "0", "0"},       {"HCFMR", "0", "0"},      {"RDBE", "80", "26.67"},  {"RWBE", "67", "19.44"},
    {"ODBE", "80", "26.67"},  {"OWBE", "67", "19.44"},  {"HODBE", "70", "21.11"}, {"HRDBE", "70", "21.11"},
};

// Writes the starting values into the eight mixing columns of the row, an
// MAFieldData row of texts in column order.
void seedMixingColumns(DesignValues& row, UnitSystem units);

// The slider position of a share as the dialog's box holds it: its number
// (the text-to-number rule; none reads 0) rounded to a whole number with
// halves to even, kept within 0 to 100.
int sharePosition(std::string_view shareText);

// The summer airs the mixing box blends, as the mixed-air dialog names them.
enum class SummerAir { Return, Fresh };

// The first summer air (return air first) whose wet bulb lies above its dry
// bulb: no air is in that state, and the mixing box refuses to blend it.
// Nothing when both may be. Temperatures in one unit, either.
std::optional<SummerAir> impossibleSummerAir(double rdbe, double rwbe, double odbe, double owbe);

// The refusal of that air, in the words of the dialog's frames:
// "Return Air Wet Bulb Temperature higher than Return Air Dry Bulb
// Temperature", and likewise "Fresh Air".
std::string wetBulbAboveDryBulbMessage(SummerAir air);

} // namespace vanto::airhandler
