// The cooling coil, chilled fluid (water or glycol) or refrigerant (a
// direct-expansion evaporator), rated by the enthalpy-potential method: the
// entering air's state decides early whether the coil runs dry; from a
// first capacity estimate the fluid side is set up (the flow or the rise
// that is not given, the tube-side film); then
// passes of the wet-coil analysis split the coil into a dry inlet part and
// a wet part and correct the capacity until the outside surface it needs
// matches the surface it has within 0.75 %; the leaving air (bypass-factor
// method), the fluid side, the sensible capacity and the air pressure drop
// follow. A coil with no wet part is rated dry by effectiveness and NTU: no
// water condenses on it, so its total capacity is its sensible capacity and
// its air leaves at the entering humidity ratio. A
// refrigerant coil takes the refrigerant's film coefficient in place of the
// fluid set-up, adds a circuit while its refrigerant pressure drop passes
// 10 psi, and moves its refrigerant temperature to the mean evaporating
// temperature that pressure drop gives when the two part too far.
// English units throughout; the engine's own values come with
// CoilRatingRules, the first estimate as an input value.
#pragma once

#include "common/unit_system.h"
#include "engine/core/calculation_error.h"
#include "engine/core/coil_geometry.h"
#include "engine/core/coil_rules.h"

#include <optional>
#include <string>

namespace vanto::engine {

// Passes any one loop of the rating, and the passes of the wet-coil
// analysis together, may take before the rating gives up. Real designs take
// up to about 150 passes.
inline constexpr int kCoolingPassLimit = 1000;

struct CoolingCoilInput {
    // The coil: its description (its finned height is cut to whole tubes
    // here) and its geometry at the air flow (standard air flow, face area
    // and velocity, surfaces, air film, fin and wall resistance).
    CoilDescription coil;
    CoilGeometryValues geometry;
    float rows = 0;                   // rows of the coil as configured: its outside surface
    float designRows = 0;             // rows the design names: tubes, transfer units, air pressure drop
    float circuits = 0;
    double connectionIn = 0;          // connection diameter, in.
    double airSideFoulingResistance = 0;   // h·ft²·°F/Btu
    double tubeSideFoulingResistance = 0;  // h·ft²·°F/Btu, inside surface

    // The air and the fluid.
    double tdbF = 0, twbF = 0;        // entering air
    double altitudeFt = 0;            // 0: sea level, rated with the sea-level fits
    double ewtF = 0;                  // entering fluid
    double gpm = 0;                   // fluid flow, given when dtF is 0
    double dtF = 0;                   // fluid temperature rise; 0: not given, solved from the flow
    std::string fluidCode = "WTR";    // "WTR", "EG", "PG"
    float fluidPct = 0;               // glycol concentration, %
    double firstEstimateBtuh = 0;     // first estimate of the total capacity: it only seeds the iterations

    // The job's units, in which a refusal of the entering air names its temperatures.
    UnitSystem units = UnitSystem::English;
};

// The refrigerant of a direct-expansion coil. It enters the coil at the
// input's ewtF and leaves it at the suction temperature; the input's flow,
// rise and fluid are not read (they come back as given).
struct RefrigerantFeed {
    std::string refrigerant;          // "R-22", "R-502", "R-134A", "R-404A"; any other name: general fits
    double suctionF = 0;              // saturated suction temperature
    double liquidF = 0;               // liquid ahead of the expansion
};

struct CoolingCoilResult {
    double totalBtuh = 0;
    double sensibleBtuh = 0;
    double leavingDryBulbF = 0;
    std::optional<double> leavingWetBulbF;  // none when a dry coil's entering air has no enthalpy above 0
    double leavingFluidF = 0;
    double gpm = 0;                   // as given, or solved
    double dtF = 0;                   // as given, or solved
    double fluidPDFtWater = 0;        // a refrigerant coil's: psi
    double airPDInWater = 0;
    bool dry = false;                 // rated as a dry coil
    float circuits = 0;               // the circuits rated: a refrigerant coil may have added some
    int wetPasses = 0;                // passes of the wet-coil analysis
    float heightIn = 0;               // finned height, a chilled-fluid coil's cut to whole tubes
    double faceAreaFt2 = 0;           // face area of that height
};

// The description that refuses entering air drier than dry air: the air's
// dry and wet bulb and the lowest wet bulb air of that dry bulb can have,
// rounded up to the shown digits (°F with one decimal, °C with two), in the
// job's units.
std::string NoSuchEnteringAirMessage(double tdbF, double twbF, double lowestWetBulbF, UnitSystem units);

// Fluid entering at or below this is rated as a dry coil.
inline constexpr double kDryCoilFluidF = 10.0;

// The description that refuses entering air so near saturation that a dry
// coil takes no heat from it before it condenses: the air's dry and wet
// bulb and, where the fluid (at or below kDryCoilFluidF) made the coil dry,
// the fluid, in the job's units, with what would rate.
std::string NoDryCoolingMessage(double tdbF, double twbF, double ewtF, UnitSystem units);

// The description that refuses a coil whose wet-coil analysis does not
// settle within kCoolingPassLimit passes (hot air near saturation): the
// entering air and fluid in the job's units, with what to change.
std::string UnsettledWetCoilMessage(double tdbF, double twbF, double ewtF, UnitSystem units);

// Rates the coil. An entering wet bulb above the dry bulb ends it with
// kAppError, description kWetBulbAboveDryBulbMessage; entering air drier
// than dry air (its humidity ratio, as the rating takes it, 0 or less) with
// kAppError and NoSuchEnteringAirMessage; a dry coil that cannot cool its
// air without condensing with kAppError and NoDryCoolingMessage. Where the
// first estimate cannot
// seed the coil, the air's heat on the way to the fluid's temperature seeds
// it: an estimate of no capacity with the rise given; one with the flow given
// on which the steps fail (such a coil that rates keeps its rating); a given
// rise whose leaving fluid the set-up's wet-coil check refuses (no capacity
// changes a given rise; the coil is then rated as it is, its checks of a
// wet coil's leaving air and fluid left to a coil that may run wet). Every
// loop is bounded by kCoolingPassLimit: an input on
// which the iterations never settle ends with kAppError, source
// "Cooling Coil", description kNotConvergedMessage (UnsettledWetCoilMessage
// where the wet-coil analysis does not settle). Arithmetic faults
// (a zero flow, face area or circuits; logarithms of crossing potentials)
// raise the run-time errors; SetFluidProperties' faults pass through.
// With the rise given the flow is the one whose rating at that flow leaves
// the rise (the rise-given steps only seed its search), so a flow and the
// rise it leaves rate the same coil whichever is entered; where no flow can
// be found that way the rise-given steps' own rating stands.
CoolingCoilResult RateChilledFluidCoil(const CoolingCoilInput& in, const CoilRatingRules& rules);

// Rates a refrigerant coil, bounded and failing like RateChilledFluidCoil;
// the refrigerant's faults too (equal vapour and liquid enthalpies, a coil
// inlet pressure that is not positive). Its leaving fluid is not rated (0)
// and its height is not cut.
CoolingCoilResult RateRefrigerantCoil(const CoolingCoilInput& in, const RefrigerantFeed& feed,
                                      const CoilRatingRules& rules);

} // namespace vanto::engine
