// The values in which one engine's coil ratings differ from another's. The
// core's phases hold no product check: each engine fills one CoilRatingRules
// (the fan coil's and the terminal's stand beside their driver) and hands it
// to every phase it runs. A new difference is a new field here, with the
// value that leaves the other engines' ratings as they were.
#pragma once

namespace vanto::engine {

struct CoilRatingRules {
    // Hot-water heating coil.
    double heatingCapacityFactor = 1.0;  // multiplies the rated heating capacity (after the circuit rule)
    bool heatingFilmEachPass = false;    // each rating pass uses its own tube-side film (false: the set-up's for all five)
    bool heatingHeaderLossAnyCircuits = false;  // header loss also for 1 or 2 circuits (false: none there)
    bool heatingAsWater = false;         // rates the heating coil as water whatever fluid the design names
    double heatingPDFactor = 1.0;        // multiplies the heating fluid pressure drop,
    double heatingPDPerGpm = 0.0;        // then adds this many ft of water per GPM of heating flow,
    double heatingPDDivisor = 1.0;       // then divides it by this
};

} // namespace vanto::engine
