// A rated range's limits in either unit system.
#include "common/rated_range.h"

#include "common/numtext.h"

namespace vanto {
namespace {

// A limit held in English units, in a unit system as it shows there.
double inUnits(double english, Quantity quantity, UnitSystem units, RatedRange::Shown shown) {
    return strictNumber(shown(convertQuantity(english, quantity, UnitSystem::English, units), units));
}

} // namespace

RatedRange::RatedRange(double lowestEnglish, double highestEnglish, Quantity quantity, Shown shown)
    : lowest_{inUnits(lowestEnglish, quantity, UnitSystem::English, shown),
              inUnits(lowestEnglish, quantity, UnitSystem::Metric, shown)},
      highest_{inUnits(highestEnglish, quantity, UnitSystem::English, shown),
               inUnits(highestEnglish, quantity, UnitSystem::Metric, shown)} {}

bool RatedRange::holds(double value, UnitSystem units) const {
    const auto v = static_cast<float>(value);
    return v <= static_cast<float>(highest(units)) && v >= static_cast<float>(lowest(units));
}

bool RatedRange::aboveHighest(double value, UnitSystem units) const {
    return !(static_cast<float>(value) <= static_cast<float>(highest(units)));
}

} // namespace vanto
