// The coil ratings of the air handler, each on the coil-rating core with the
// air handler's own values: the chilled-fluid cooling coil seeded by the
// air handler's own first estimate, and the hot-water coil seeded by its
// load estimate; before either, the design's fluid temperature difference
// is checked. English units. Each fails by raising.
#pragma once

#include "airhandler_engine/working_values.h"

#include "common/unit_system.h"

#include <string>
#include <string_view>

namespace vanto::airhandler {

// The two design checks raise this number with this source.
inline constexpr long kDesignCheckError = 50000;
inline constexpr std::string_view kDesignCheckSource = "design calculation";
inline constexpr std::string_view kCoolingRiseTooHigh =
    " Fluid Temperature Difference Too High,Please, Pick Lower Fluid Temperature Difference";
inline constexpr std::string_view kHeatingDropTooHigh =
    " Heating Fluid Temperature Difference Too High,Please, Pick Lower Fluid Temperature Difference";

// The window's captions of the boxes the engine's refusals name besides the
// entering fluid's and air's (common/fluid_temperature_range.h,
// common/entering_air_range.h): the mix's dry bulb with a mixing box, and
// the two entries of each coil's list, each followed by " for Cooling
// System" or " for Heating System".
inline constexpr std::string_view kMixedDryBulbCaption = "Mix Ent Dry Bulb Temp";
inline constexpr std::string_view kDifferenceCaption = "Water Temp Diff";
inline constexpr std::string_view kFlowCaption = "Water Flow Rate";

// With the difference given, the leaving fluid has to stay this far from the
// entering air, °F: below it for cooling, above it for heating.
inline constexpr double kLeavingFluidFromAirF = 6.0;

// The refusal of a given difference where no difference would do: the
// fluid enters within kLeavingFluidFromAirF of the air (on its right side),
// so the difference check fails for every difference. It names the fluid's
// temperature and what to change, in the job's units: "Entering Fluid Temp
// for Heating System has to be more than 6.0 °F above the Entering Dry Bulb
// Temp for Heating System (70.0 °F) for a Water Temp Diff for Heating
// System to rate: water entering at 75.0 °F leaves no drop that does. Enter
// a higher Entering Fluid Temp for Heating System, or give the Water Flow
// Rate for Heating System instead"; cooling "... more than 6.0 °F below
// ... leaves no rise that does. Enter a lower ...". The air is named "Mix
// Ent Dry Bulb Temp" with a mixing box.
std::string NoDifferenceRatesMessage(bool heating, bool mixingBox, std::string_view fluidCode, double fluidF,
                                     double dryBulbF, UnitSystem units);

// Message of a cooling fluid other than "WTR", "EG" and "PG".
inline constexpr std::string_view kUnknownFluid = "Unknown fluid type";

// First estimate of the cooling capacity per ft² of face, MBH: 3.09 per
// row + 0.3042 tdb + 0.01928 face velocity (fpm) − 0.7413 entering fluid
// + 0.6844 twb − 43 (°F), × 0.7 for "EG" and 0.6 for "PG".
double FaceCapacityEstimateMBH(float rows, double tdbF, double faceVelocityFpm, double ewtF, double twbF,
                               std::string_view fluidCode);

// The cooling coil's seed, Btu/h: the estimate per ft² at the configured
// coil's face velocity, over its face area.
double CoolingFirstEstimateBtuh(const Working& w);

// Chilled-fluid cooling coil on w.coil. With the rise given, the entering
// fluid plus the rise must lie below the entering dry bulb less 6 °F, else
// NoDifferenceRatesMessage where no rise would (the fluid within 6 °F of
// the air) and kCoolingRiseTooHigh where a smaller one would. Leaves w.cooling, the solved flow or rise in w.in
// and the coil's height cut to whole tubes in w.coil.
void RateCoolingCoil(Working& w);

// First estimate of the heating load, Btu/h: StdCFM × 1.085 × ITD ×
// (0.3 + 0.2 (rows − 1)) × ITD / 110, with ITD the entering water less the
// entering air.
double HeatingLoadEstimate(double cfmStd, double hweF, double hdbeF, float rows);

// Hot-water heating coil on the chosen coil. With the drop given (no
// flow), the entering water less the drop must lie above the entering air
// plus 6 °F, else NoDifferenceRatesMessage where no drop would (the water
// within 6 °F of the air) and kHeatingDropTooHigh where a smaller one would. Leaves w.heating and the solved flow
// or drop in w.in.
void HotWaterHeating(Working& w, const HeatingCoilChoice& choice);

} // namespace vanto::airhandler
