// The mixing columns of an air-handler design row: the summer and winter
// outside-air shares (percent of the supply air) and the return-air and
// outside-air temperatures that the mixing box blends. What they start with
// the first time the mixed-air dialog opens for a row, how a share
// positions the dialog's slider, and the refusals of mixing values and of
// the airs they mix, named as the dialog names its boxes. Plain C++; the
// dialog is mixed_air_dialog.h.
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
// (numberValue, of any size; a text that is no number reads 0) rounded to a
// whole number with halves to even, kept within 0 to 100.
int sharePosition(std::string_view shareText);

// A box of the mixed-air dialog: its column and its name, the captions of
// its frame and label "for" the condition's frame, as a refusal names it
// (the summer share's caption "%Fresh  Air" with one blank). In the order
// the dialog shows them: each condition's share, then its return air, then
// its fresh air.
struct MixedAirBox {
    const char* column;
    const char* name;
    bool winter;  // in "Winter Condition", which only a unit that heats uses
    bool share;   // a percentage of the supply air, 0 to 100
};
inline constexpr MixedAirBox kMixedAirBoxes[] = {
    {"CFMR", "%Fresh Air for Summer Condition", false, true},
    {"RDBE", "Return Air Dry Bulb for Summer Condition", false, false},
    {"RWBE", "Return Air Wet Bulb for Summer Condition", false, false},
    {"ODBE", "Fresh Air Dry Bulb for Summer Condition", false, false},
    {"OWBE", "Fresh Air Wet Bulb for Summer Condition", false, false},
    {"HCFMR", "%Fresh Air for Winter Condition", true, true},
    {"HRDBE", "Return Air Dry Bulb for Winter Condition", true, false},
    {"HODBE", "Fresh Air Dry Bulb for Winter Condition", true, false},
};

// The refusal of a mixing value as a box of the dialog or a column of the
// row holds it (a text; blanks around it do not count), "" when the mixing
// box can take it: "Return Air Dry Bulb for Summer Condition is not
// entered" for an empty text, "... has to be a number" for one that is no
// number, "%Fresh Air for Winter Condition has to be between 0 and 100 %"
// for a share outside them, "Return Air Dry Bulb for Summer Condition has
// to be at most 150.0 °F: …" for an air (in the job's units) outside what the
// coils are rated with (entering_air_range.h). From the window (fromWindow),
// where the dialog's boxes are behind a button, the name is followed by
// " in Edit Mixed Air".
std::string mixedAirValueRefusal(const MixedAirBox& box, std::string_view text, bool fromWindow, UnitSystem units);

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

// Whether the summer mix is too dry for the cooling fluid: its wet bulb (the
// mix's, whatever the air the share leaves unused holds) at most
// minDifference above the fluid's entering temperature, one unit, either.
bool mixedWetBulbTooLow(double mixedWetBulb, double fluidTemperature, double minDifference);

// The refusal of that mix, naming the air that enters the coil and the
// fluid's box (fluidName, e.g. "Entering Fluid Temp for Cooling System") in
// the job's units, with what to change. All return air (0 % fresh) is the
// return air: "Mixed Air Wet Bulb Too Low: the Return Air Wet Bulb for
// Summer Condition (50.0 °F) has to be more than 6.0 °F above the Entering
// Fluid Temp for Cooling System (44.5 °F). Raise it in Edit Mixed Air, or
// lower the Entering Fluid Temp for Cooling System"; all fresh air likewise
// the Fresh Air Wet Bulb; a mix of both "the Mixed Air's wet bulb (49.7 °F)
// of 20 % Fresh Air has to be more than 6.0 °F above the ... (44.5 °F).
// Raise the Return Air Wet Bulb for Summer Condition (50.0 °F) or the Fresh
// Air Wet Bulb for Summer Condition (48.5 °F) in Edit Mixed Air, or lower
// the ...".
std::string mixedWetBulbTooLowMessage(const SummerAirs& airs, std::string_view fluidName, double fluidTemperature,
                                      double minDifference, UnitSystem units);

// A rating's refusal of the coil's entering air, which the mixing box mixed
// (outsidePct of it fresh): the core's words, which send the user to the
// entering wet bulb the window locks, reworded to name the Mixed Air and the
// dialog's wet bulbs to change in Edit Mixed Air. "... The entering air of
// 80.0 °F dry bulb and 30.0 °F wet bulb cannot exist: ... Enter an Entering
// Wet Bulb Temperature of at least 45.9 °F." becomes "... The Mixed Air of
// 80.0 °F dry bulb and 30.0 °F wet bulb cannot exist: ... Raise the Return
// Air Wet Bulb for Summer Condition in Edit Mixed Air: the Mixed Air's wet
// bulb has to be at least 45.9 °F."; "Enter a lower Entering Wet Bulb
// Temperature" becomes "Lower the ... in Edit Mixed Air". Any other
// description comes back as it is.
std::string mixedAirRatingRefusal(std::string_view description, double outsidePct);

} // namespace vanto::airhandler
