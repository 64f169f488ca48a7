// The hot-water (or water-glycol) heating coil: from a first estimate of its
// load the set-up seeds whichever of fluid flow and temperature drop is not
// given and finds the tube-side film; five rating passes by effectiveness
// and NTU then re-solve that quantity from the rated capacity; the fluid and
// air pressure drops follow. With the drop given, the flow is then the one
// whose rating at that flow leaves the drop, so the coil rates the same
// whichever of the two is entered (where the rules name a least flow, a drop
// that only a smaller flow leaves is refused instead). English units
// throughout, but for the words of a refusal. The coil is described by the
// core's geometry; the engine's own values come with CoilRatingRules.
#pragma once

#include "common/fluid_temperature_range.h"
#include "common/unit_system.h"
#include "engine/core/coil_geometry.h"
#include "engine/core/coil_rules.h"
#include "engine/core/tube_side.h"

#include <string>
#include <string_view>

namespace vanto::engine {

inline constexpr std::string_view kHotWaterCoilSource = "RateHotWaterCoil";
// A given drop that would leave the fluid colder than the entering air (the
// design windows refuse it with the same words).
inline constexpr std::string_view kHeatingDropTooHigh = "Heating mode: Water Temperature Differrence Too High";
// A coil that even its bounded rating cannot rate: the entered temperatures
// lie where the fluid's curves give no fluid.
inline constexpr std::string_view kHeatingFluidOutOfRange =
    "Heating fluid temperatures outside the range of the fluid data. Check the entered temperatures.";

struct HotWaterCoilInput {
    // The coil: its description (tube code, wall, fins, finned height and
    // length) and its geometry at the air flow (standard air flow, face
    // velocity, surfaces, air film, fin and wall resistance).
    CoilDescription coil;
    CoilGeometryValues geometry;
    float rows = 0;
    double circuits = 0;
    double connectionIn = 0;          // connection diameter, in.
    double airSideFoulingResistance = 0;   // h·ft²·°F/Btu
    double tubeSideFoulingResistance = 0;  // h·ft²·°F/Btu, inside surface

    // The air and the fluid.
    double tdbF = 0;                  // entering air dry bulb
    double hweF = 0;                  // entering fluid
    float gpm = 0;                    // fluid flow; 0 means not given: solved from dtF
    float dtF = 0;                    // fluid temperature drop; solved when gpm is given
    std::string fluidCode = "WTR";    // "WTR", "EG", "PG"
    float fluidPct = 0;               // glycol concentration, %
    double loadEstimateBtuh = 0;      // first estimate of the capacity, the seed of the solve
    // The job's units, in which a refusal names its values.
    UnitSystem units = UnitSystem::English;
    // The window's caption of the entering water's box, which a refusal
    // names with " for Heating System": a terminal's "Entering Water Temp",
    // a fan coil's "Entering Fluid Temp".
    std::string_view waterCaption = kEnteringWaterTempCaption;
};

struct HotWaterCoilResult {
    double capacityBtuh = 0;
    double leavingAirF = 0;
    float gpm = 0;                    // as given, or solved
    float dtF = 0;                    // as given, or solved
    double leavingFluidF = 0;
    double fluidPDFtWater = 0;
    double airPDInWater = 0;
    float heightIn = 0;               // finned height cut to whole tubes
    double faceAreaFt2 = 0;           // face area of the cut height
};

// The fluid side of a rated hot-water coil as its pressure drop takes it.
struct HotWaterPressureDropInput {
    int tubeCode = 0;
    double tubeIdIn = 0;
    double circuits = 0;
    double circuitLengthFt = 0;       // one circuit, return bends included
    double connectionIn = 0;          // connection diameter
    int connectionCount = 2;
    float gpm = 0;                    // the final flow
    double meanF = 0;                 // the final mean fluid temperature
    std::string fluidCode = "WTR";
    float fluidPct = 0;
    float densityLbFt3 = 0;           // of the last property evaluation
    TubeSideValues tube;              // of the last tube-side evaluation (before the final solve)
};

// Fluid pressure drop, ft of water: friction along the circuit (by tube
// code from the final tube velocity; ethylene glycol by its friction factor
// at the last tube-side state) and the connection loss (header loss, none
// for 1 or 2 circuits unless the rules count it, 0.3 of it for connections
// up to 1 in., and the velocity heads), each corrected for the mean
// temperature; propylene glycol × (1 + 0.00667 %)(1.1 + 0.001 %); a fluid
// code other than "WTR", "EG", "PG" by Darcy friction × 1.05. Then the
// rules' factor, per-GPM term and divisor.
double HotWaterPressureDrop(const HotWaterPressureDropInput& in, const CoilRatingRules& rules);

// Rates the coil. Its capacity lies between 0 and what an endless coil could
// exchange: the smaller capacity rate of the air and the fluid times the
// entering difference. So the leaving air stays between the entering air and
// the entering fluid, and a solved drop leaves the fluid no colder than the
// entering air. The steps as they stand are kept wherever they stay within
// that; where they leave it, or fail on the way, the coil is rated again
// with the seed and every pass held within it.
// With the flow given, the rules may hold the seeded drop so that the
// set-up's mean fluid temperature stays at or above the entering air; with
// the drop given, they may name a least flow to rate it at.
// Errors (kAppError, source kHotWaterCoilSource): a given drop leaving the
// fluid colder than the entering air, kHeatingDropTooHigh; a given drop that
// only a flow below the rules' least flow leaves,
// DifferenceNeedsTrickleMessage (trickle_refusal.h), advising a higher
// water temperature (its box named by waterCaption) where the hottest water
// the coil takes leaves the drop at that flow; a coil that the bounded
// rating cannot rate either, kHeatingFluidOutOfRange. Faults end it:
// the seed divides by the given drop (gpm and dtF both 0 divide by zero), a
// zero flow makes the film 0 and the overall resistance a division by zero,
// and so on through the checked arithmetic.
HotWaterCoilResult RateHotWaterCoil(const HotWaterCoilInput& in, const CoilRatingRules& rules);

} // namespace vanto::engine
