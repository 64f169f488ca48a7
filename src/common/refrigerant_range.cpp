// The refrigerant temperatures a DX coil is rated at, in either unit system.
#include "common/refrigerant_range.h"

#include "common/number_pattern.h"
#include "common/rated_range.h"

namespace vanto {
namespace {

std::string shown(double temperature, UnitSystem units) {
    return formatPattern(temperature, temperaturePattern(units));
}

const RatedRange& suctions() {
    static const RatedRange range(kLowestSuctionF, kHighestSuctionF, Quantity::Temperature, shown);
    return range;
}

const RatedRange& liquids() {
    static const RatedRange range(kLowestLiquidF, kHighestLiquidF, Quantity::Temperature, shown);
    return range;
}

std::string refusal(const RatedRange& range, std::string_view caption, double temperature, UnitSystem units) {
    if (range.holds(temperature, units)) return {};
    if (range.aboveHighest(temperature, units))
        return std::string(caption) + " has to be at most " + temperatureText(range.highest(units), units) +
               ": the refrigerant properties hold only up to it";
    return std::string(caption) + " has to be at least " + temperatureText(range.lowest(units), units) +
           ": the refrigerant properties hold only from it";
}

} // namespace

std::string suctionTemperatureRefusal(std::string_view caption, double temperature, UnitSystem units) {
    return refusal(suctions(), caption, temperature, units);
}

std::string liquidTemperatureRefusal(std::string_view caption, double temperature, UnitSystem units) {
    return refusal(liquids(), caption, temperature, units);
}

} // namespace vanto
