// Heater kW lists.
#include "catalog/heater_kw.h"

#include "common/numtext.h"

namespace vanto::catalog {

std::vector<std::string> HeaterKwSteps(const HeaterKwRange& range, float stepKw) {
    std::vector<std::string> steps;
    const auto highest = static_cast<float>(range.highest);
    // The running float gains stepKw each pass, so 1 to 2 yields "1", "1.5", "2" and stops once kw
    // exceeds 2.
    for (auto kw = static_cast<float>(range.lowest); kw <= highest; kw += stepKw) steps.push_back(formatNumber(kw));
    return steps;
}

} // namespace vanto::catalog
