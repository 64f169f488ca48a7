// The steam pressures a steam coil is rated at, in either unit system.
#include "common/steam_range.h"

#include "common/number_pattern.h"
#include "common/rated_range.h"

namespace vanto {
namespace {

// A pressure as the steam pressure's box shows it: one decimal in psi, two in kPa.
std::string shown(double pressure, UnitSystem units) {
    return formatPattern(pressure, units == UnitSystem::Metric ? "0.00" : "0.0");
}

std::string withUnit(double pressure, UnitSystem units) {
    return shown(pressure, units) + (units == UnitSystem::Metric ? " kPa" : " psig");
}

const RatedRange& pressures() {
    static const RatedRange range(kLowestSteamPsig, kHighestSteamPsig, Quantity::SteamPressure, shown);
    return range;
}

} // namespace

std::string steamPressureRefusal(std::string_view caption, double pressure, UnitSystem units) {
    const RatedRange& range = pressures();
    if (range.holds(pressure, units)) return {};
    if (range.aboveHighest(pressure, units))
        return std::string(caption) + " has to be at most " + withUnit(range.highest(units), units) +
               ": the steam properties hold only up to it";
    return std::string(caption) + " has to be at least " + withUnit(range.lowest(units), units) +
           ": the steam properties hold only from it";
}

} // namespace vanto
