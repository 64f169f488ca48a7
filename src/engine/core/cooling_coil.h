// The cooling coil, chilled fluid (water or glycol) or refrigerant (a
// direct-expansion evaporator), rated by the enthalpy-potential method, as
// one function of its inputs. The entering air's state decides whether any
// surface can condense (a wet bulb at or below 0 °F, air below 25 °F, a dew
// point at or below a chilled fluid's temperature rate the coil dry; the
// fluid's temperature alone never does). Otherwise the wet-coil analysis
// splits the coil at a capacity into a dry inlet part and a wet part, and a
// bracketed root search finds the capacity at which the outside surface the
// analysis requires equals the surface the coil has (within 1e-7); the
// first estimate only seeds that search. Whether the coil is wet, partly
// dry or dry is read from the matched state: with no wet part there it is
// rated dry by effectiveness and NTU (no water condenses, so its total is
// its sensible capacity and its air leaves at the entering humidity ratio);
// with one, the leaving air, the fluid side, the sensible capacity and the
// air pressure drop follow from the matched capacity (the leaving dry bulb
// by the bypass-factor method over the wet part, after the dry part has
// cooled the air at its entering humidity ratio). A coil that only begins to
// condense (up to a fifth of its surface wet) is rated between its dry
// rating and its wet analysis, in proportion; a condensing coil never rates
// below its dry rating, and where its total is held up to it keeps the wet
// analysis's sensible heat ratio; and its air is never cooled more than the
// same coil at the same flow cools it dry: so the total passes continuously,
// and rising, into condensation, and the sensible capacity continuously,
// and not rising, as the air gets wetter. A coil whose wet capacity is
// derated against its dry one (a refrigerant coil, and a chilled-fluid coil
// whose engine takes less of its wet capacity than of its dry one, as the
// low-profile fan coil's) never rates below the heat its surface takes dry
// at its flow, and where its derated wet analysis lies below that heat
// keeps it and adds what condensing costs its sensible heat, undone of the
// derate: so its total rises as it takes water out. A refrigerant coil
// decides once whether it condenses, on its dry coil: where part of that
// coil's surface lies below the entering air's dew point, or where its dry
// air would leave nearer saturation than a dry coil's air may (it never
// rates below the heat its surface takes dry: the rest condenses); it goes
// into condensing as that part grows, so that along the wet bulb it is dry
// on one side of one wet bulb only. It takes its sensible heat from the
// shares of its surface (the dry share's as the coil dry, the wet share's
// as the whole coil wet by the bypass-factor method), takes the
// refrigerant's film coefficient in place of the fluid's, adds a circuit
// while its refrigerant pressure drop at the matched capacity passes 10
// psi, and moves its refrigerant temperature to the mean evaporating
// temperature that pressure drop gives when the two
// part too far, each time matching again. English units throughout; the
// engine's own values come with CoilRatingRules, the first estimate as an
// input value.
#pragma once

#include "common/unit_system.h"
#include "engine/core/calculation_error.h"
#include "engine/core/coil_geometry.h"
#include "engine/core/coil_rules.h"

#include <optional>
#include <string>

namespace vanto::engine {

// Passes any one loop of the rating, and the wet-coil analyses of one
// rating together, may take before the rating gives up. A match takes about
// 4 analyses.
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
    double firstEstimateBtuh = 0;     // first estimate of the total capacity: it only seeds the search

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
    double wetShare = 0;              // share of the matched coil's outside surface that runs wet
    float circuits = 0;               // the circuits rated: a refrigerant coil may have added some
    int wetPasses = 0;                // wet-coil analyses the rating took
    float heightIn = 0;               // finned height, a chilled-fluid coil's cut to whole tubes
    double faceAreaFt2 = 0;           // face area of that height
};

// The description that refuses entering air drier than dry air: the air's
// dry and wet bulb and the lowest wet bulb air of that dry bulb can have,
// rounded up to the shown digits (°F with one decimal, °C with two), in the
// job's units.
std::string NoSuchEnteringAirMessage(double tdbF, double twbF, double lowestWetBulbF, UnitSystem units);

// The rating's refusal of entering air drier than dry air (its humidity
// ratio by the moist-air relations at that altitude's pressure, 0 ft
// included, 0 or less), in the words of NoSuchEnteringAirMessage; "" for air
// that exists. What a window asks before a rating of air it worked out
// itself (a mixing box's).
std::string NoSuchEnteringAirRefusal(double tdbF, double twbF, double altitudeFt, UnitSystem units);

// The description that refuses entering air so near saturation that a dry
// coil takes no heat from it before it condenses: the air's dry and wet
// bulb in the job's units, with what would rate.
std::string NoDryCoolingMessage(double tdbF, double twbF, UnitSystem units);

// The description that refuses a coil on which no capacity makes the
// surface the wet-coil analysis requires the surface the coil has (or the
// analyses pass kCoolingPassLimit): the entering air and fluid in the job's
// units, with what to change.
std::string UnsettledWetCoilMessage(double tdbF, double twbF, double ewtF, UnitSystem units);

// The description that refuses a given rise that takes the fluid to the
// entering air's temperature or above, which no flow leaves: the rise, the
// entering fluid and air in the job's units, with what to change.
std::string RiseBeyondTheAirMessage(double tdbF, double ewtF, double dtF, UnitSystem units);

// Rates the coil. An entering wet bulb above the dry bulb ends it with
// kAppError, description kWetBulbAboveDryBulbMessage; entering air drier
// than dry air (its humidity ratio at the site's pressure, 0 or less) with
// kAppError and NoSuchEnteringAirMessage; a dry coil that cannot cool its
// air without condensing with kAppError and NoDryCoolingMessage; a coil no
// capacity matches with kAppError and UnsettledWetCoilMessage; a given rise
// that takes the fluid to the entering air with kAppError and
// RiseBeyondTheAirMessage; a given rise that only a flow below the rules'
// least flow leaves with kAppError and DifferenceNeedsTrickleMessage
// (trickle_refusal.h), advising a lower entering fluid temperature where the
// coldest fluid the coil takes (its freezing point) leaves the rise at that
// flow (all with source "RateChilledFluidCoil"). Every loop is bounded by
// kCoolingPassLimit; one that reaches it ends the rating with
// UnsettledWetCoilMessage too.
// Arithmetic faults (a zero flow, face area or circuits) raise the run-time
// errors; SetFluidProperties' faults pass through.
// With the rise given the flow is the one whose rating at that flow leaves
// the rise, so a flow and the rise it leaves rate the same coil whichever is
// entered: a wet coil's analysis finds it directly, any other coil by a
// search over the flow-given ratings (where that search finds no flow, the
// rise-given rating's own stands).
CoolingCoilResult RateChilledFluidCoil(const CoolingCoilInput& in, const CoilRatingRules& rules);

// Rates a refrigerant coil, bounded and failing like RateChilledFluidCoil;
// the refrigerant's faults too (equal vapour and liquid enthalpies, a coil
// inlet pressure that is not positive). Its leaving fluid is not rated (0)
// and its height is not cut.
CoolingCoilResult RateRefrigerantCoil(const CoolingCoilInput& in, const RefrigerantFeed& feed,
                                      const CoilRatingRules& rules);

} // namespace vanto::engine
