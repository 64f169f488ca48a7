// The mixing columns of an air-handler design row: the summer and winter
// outside-air shares (percent of the supply air) and the return-air and
// outside-air temperatures that the mixing box blends. What they start with
// the first time the mixed-air dialog opens for a row, and how a share
// positions the dialog's slider. Plain C++; the dialog is mixed_air_dialog.h.
#pragma once

#include "common/project_state.h"
#include "common/unit_system.h"

#include <string_view>

namespace vanto::airhandler {

// A mixing column's starting value, in the order the seeding writes them.
// Metric rows take the English temperatures in whole degrees Celsius (80 °F
// 27, 67 °F 19, 70 °F 21), since the row's temperatures are in the job's
// units.
struct MixingSeed {
    const char* column;
    int english;
    int metric;
};
inline constexpr MixingSeed kMixingSeeds[] = {
    {"CFMR", 0, 0},   {"HCFMR", 0, 0}, {"RDBE", 80, 27},  {"RWBE", 67, 19},
    {"ODBE", 80, 27}, {"OWBE", 67, 19}, {"HODBE", 70, 21}, {"HRDBE", 70, 21},
};

// Writes the starting values into the eight mixing columns of the row, an
// MAFieldData row of texts in column order.
void seedMixingColumns(DesignValues& row, UnitSystem units);

// The slider position of a share as the dialog's box holds it: its number
// (the text-to-number rule; none reads 0) rounded to a whole number with
// halves to even, kept within 0 to 100.
int sharePosition(std::string_view shareText);

} // namespace vanto::airhandler
