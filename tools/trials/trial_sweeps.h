// The populations of the rating trial and what the trial measures on each
// design: the design is rated along one input in the steps the docs name
// (0.05 °F of entering wet bulb, suction or liquid, the static pressure's
// list steps),
// and its sweep is reduced to a record of the worst it shows. Records are
// JSON objects, so the processes of one trial can hand them to the one that
// sums them up (trial_summary.h).
#pragma once

#include "trials/trial_designs.h"

#include <QJsonObject>

#include <span>
#include <string>

namespace vanto::trials {

// Which input a population's designs are rated along.
enum class Along {
    WetBulb,        // the entering wet bulb, 50 °F (or the lowest the window takes) to the dry bulb
    Suction,        // a refrigerant's suction, 50 °F down to 38 °F
    StaticPressure, // a fan coil's external static pressure, down its list (the air flow rises)
    WetBulbBothWays, // the wet bulb with the rise given, then with the flow given before its largest step
    Liquid,         // a refrigerant's liquid temperature, 90 °F up to 110 °F
};

struct Population {
    const char* name;
    DrawRules rules;
    Along along;
};

// Every population, in the order the trial numbers them (the number seeds
// the draws: append, never reorder).
std::span<const Population> Populations();

// The design of a population drawn by its number, rated along the
// population's input and measured.
QJsonObject MeasureDesign(const Rater& rater, const Population& population, int populationNumber,
                          std::uint64_t seed, int index);

} // namespace vanto::trials
