// The refusal of a given fluid temperature difference where no difference
// would rate: the fluid enters too near its air.
#include "airhandler_engine/coil_phases.h"

#include "common/entering_air_range.h"
#include "common/fluid_against_air.h"
#include "common/fluid_temperature_range.h"
#include "engine/core/shown_temperature.h"

namespace vanto::airhandler {

// Builds the refusal for a fluid temperature difference that cannot rate because the fluid enters
// too near its air. Heating asks for the fluid to be more than kLeavingFluidFromAirF above the air
// and speaks of a drop; cooling asks for below and speaks of a rise. mixingBox names the mixed dry
// bulb in place of the entering one.
std::string NoDifferenceRatesMessage(bool heating, bool mixingBox, std::string_view fluidCode, double fluidF,
                                     double dryBulbF, UnitSystem units) {
    const engine::ShownTemperature shown(units);
    const std::string system = heating ? " for Heating System" : " for Cooling System";
    const std::string fluidBox = std::string(kEnteringFluidTempCaption) + system;
    // The margin goes through shown.difference, which formats it as a temperature difference. The
    // fluid and dry-bulb values go through shown(), which formats them as temperatures, both in
    // the job's units.
    return fluidBox + " has to be more than " + shown.difference(kLeavingFluidFromAirF) +
           (heating ? " above the " : " below the ") +
           std::string(mixingBox ? kMixedDryBulbCaption : kEnteringDryBulbCaption) + system + " (" +
           shown(dryBulbF) + ") for a " + std::string(kDifferenceCaption) + system + " to rate: " + fluidInWords(fluidCode) +
           " entering at " + shown(fluidF) + " leaves no " + (heating ? "drop" : "rise") +
           " that does. Enter a " + (heating ? "higher " : "lower ") + fluidBox + ", or give the " +
           std::string(kFlowCaption) + system + " instead";
}

} // namespace vanto::airhandler
