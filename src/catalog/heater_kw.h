// Electric heater ratings as the windows offer them: a range of kW from the
// maker's table, listed in steps (half a kW for fan coils and terminals).
#pragma once

#include <string>
#include <vector>

namespace vanto::catalog {

// Lowest and highest heater rating, kW; the list offers every 0.5 kW between.
struct HeaterKwRange {
    double lowest = 0;
    double highest = 0;
};

// The list of a range: every step (0.5 kW unless given) from the lowest to
// the highest, counted in single precision, each in its shortest decimal text
// ("1", "1.5", "2"). The range 0 to 0 (no cell in the table) gives the single
// item "0"; a range whose highest is below its lowest gives none.
std::vector<std::string> HeaterKwSteps(const HeaterKwRange& range, float stepKw = 0.5f);

} // namespace vanto::catalog
