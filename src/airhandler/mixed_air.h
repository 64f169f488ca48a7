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

// The summer airs the dialog mixes, and what the mixing box makes of them,
// in the job's units.
struct SummerAirs {
    double outsidePct;
    double rdbe, rwbe, odbe, owbe;
    double mixedDryBulb, mixedWetBulb;
};

// The refusal of a summer mix that fogs, in the words of the dialog: "Mixed
// Air fogs: 50 % Fresh Air at 40.0 / 40.0 °F (dry bulb / wet bulb) mixed
// with Return Air at 80.0 / 80.0 °F would enter the coil with a wet bulb of
// 60.9 °F above its dry bulb of 60.0 °F. Change the %Fresh Air, or the
// Return Air or Fresh Air temperatures" and, from the window, " in Edit
// Mixed Air"; temperatures in the window's decimals.
std::string mixedAirFogsMessage(const SummerAirs& airs, UnitSystem units, bool fromWindow);

} // namespace vanto::airhandler
