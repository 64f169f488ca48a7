// The figures of a rating trial, summed up from its designs' records in the
// order the docs give them: the sea-level fits at 0 ft, leaving air wetter
// where water starts to come out, the refrigerant circuit step, the glycol
// laminar step, the low-profile coil's climb with the rise given, and the
// refusals met on the way. Each figure is the worst of its designs, with
// the design that shows it as a user types it.
#pragma once

#include <QJsonObject>

#include <cstdint>
#include <string>
#include <vector>

namespace vanto::trials {

struct TrialRun {
    std::uint64_t seed = 0;
    int designsPerPopulation = 0;
    int processes = 0;
    double seconds = 0;
};

std::string Summary(const TrialRun& run, const std::vector<QJsonObject>& records);

} // namespace vanto::trials
