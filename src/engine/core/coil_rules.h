// The values in which one engine's coil ratings differ from another's. The
// core's phases hold no product check: each engine fills one CoilRatingRules
// (the fan coil's and the terminal's stand beside their driver) and hands it
// to every phase it runs. A new difference is a new field here, with the
// value that leaves the other engines' ratings as they were.
#pragma once

#include <array>

namespace vanto::engine {

struct CoilRatingRules {
    // Hot-water heating coil.
    double heatingCapacityFactor = 1.0;  // multiplies the rated heating capacity (after the circuit rule)
    bool heatingFilmEachPass = false;    // each rating pass uses its own tube-side film (false: the set-up's for all five)
    // With the flow given, the set-up seeds the drop from the load estimate.
    // True holds that drop where it would put the set-up's mean fluid
    // temperature below the entering air (a trickle of water seeded with the
    // load of a usual flow), so that the film and the fluid are taken at a
    // temperature the fluid in the coil can have (false: as seeded).
    bool heatingSeedMeanAtLeastAir = false;
    // The least flow, GPM, a given drop is rated at: a drop that only a
    // smaller flow leaves is refused, naming the largest drop that flow
    // leaves (0: none).
    float heatingLeastSolvedGpm = 0.0f;
    bool heatingHeaderLossAnyCircuits = false;  // header loss also for 1 or 2 circuits (false: none there)
    double heatingPDFactor = 1.0;        // multiplies the heating fluid pressure drop,
    double heatingPDPerGpm = 0.0;        // then adds this many ft of water per GPM of heating flow,
    double heatingPDDivisor = 1.0;       // then divides it by this

    // Chilled-fluid cooling coil. Its first capacity estimate is the
    // engine's own input value; an engine that refuses some fluid
    // temperatures checks them before it rates the coil.
    bool coolingEarlyDewPointTest = true;  // at sea level a dew point of 55 °F or below, not above the
                                           // entering fluid or refrigerant, rates the coil dry from the entering
                                           // state (a chilled-fluid coil is rated dry with any dew point not above
                                           // its fluid in any case)
    // The least flow, GPM, a given rise is rated at: a rise that only a
    // smaller flow leaves is refused, naming the largest rise that flow
    // leaves (0: none).
    float coolingLeastSolvedGpm = 0.0f;
    double coolingCapacityFactor = 1.0;    // multiplies the matched wet-coil capacity
    double coolingDrySensibleFactor = 1.0; // multiplies a dry coil's sensible capacity (before its cold-fluid derate)
    double coolingPDFactor = 1.0;          // multiplies the fluid pressure drop a rated coil reports
    double coolingConnectionLossFactor = 1.0;  // multiplies the connection loss in that pressure drop
    // A wet coil's air pressure drop by sensible heat ratio: up to 0.6, 0.7, 0.8, above.
    std::array<double, 4> coolingWetAirPDFactors{1.0, 0.9, 0.85, 0.82};
};

} // namespace vanto::engine
