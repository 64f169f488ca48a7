// The wording of a fluid temperature difference refused for needing a
// trickle below the least flow, shared by the chilled-fluid and hot-water
// coils.
#include "engine/core/trickle_refusal.h"

#include "common/number_pattern.h"
#include "engine/core/metric_units.h"
#include "engine/core/shown_temperature.h"

#include <cmath>

namespace vanto::engine {

std::string DifferenceNeedsTrickleMessage(const TrickleWords& words, double enteringFluidF, double tdbF,
                                          double largestDifferenceF, float leastGpm, bool temperatureHelps,
                                          std::string_view temperatureAdvice, UnitSystem units) {
    const ShownTemperature text(units);
    const bool metric = text.metric();
    // The largest difference as the box takes it: rounded down to the shown
    // digits.
    const double largest = std::floor(text.shownDifference(largestDifferenceF) * text.scale()) / text.scale();
    const std::string flow =
        formatPattern(metric ? leastGpm * metric::kLpsPerGpm : leastGpm, "0.0###") + (metric ? " L/s" : " GPM");
    const std::string fluid(words.fluid);
    const std::string difference(words.difference);
    const std::string box = "Water Temp Diff for " + std::string(words.system) + " System";
    const std::string conditions =
        "with " + fluid + " entering at " + text(enteringFluidF) + " and air at " + text(tdbF);
    const bool someDifference = largest > 0.0;
    const std::string head = someDifference ? box + " has to be at most " + temperatureText(largest, units) + " " +
                                                  conditions + ": a larger " + difference + " needs less than "
                                            : box + " is too large " + conditions + ": any " + difference +
                                                  " needs less than ";
    // Only advice that rates: another entering temperature where the
    // farthest the coil takes leaves the difference.
    std::string advice = "Enter a smaller " + box;
    if (temperatureHelps)
        advice = someDifference ? advice + ", or " + std::string(temperatureAdvice)
                                : "Enter " + std::string(temperatureAdvice);
    return head + flow + " of " + fluid + " through this coil. " + advice + ".";
}

} // namespace vanto::engine
