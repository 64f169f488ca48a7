// Freezing points of water and glycol solutions, interpolated linearly
// between the published 5 % rows.
#include "common/fluid_freezing.h"

#include "common/fluid_names.h"
#include "common/glycol_range.h"
#include "common/metric_units.h"
#include "common/number_pattern.h"
#include "common/numtext.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace vanto {
namespace {

// Freezing points, °C, of the aqueous solutions at 0, 5, ..., 60 % glycol by
// mass: ASHRAE Handbook—Fundamentals (2009), chapter 31, "Physical Properties
// of Secondary Coolants (Brines)", table 4 (ethylene glycol) and table 9
// (propylene glycol).
constexpr double kRowStepPct = 5.0;
constexpr std::array<double, 13> kEthyleneGlycolC{0.0,   -1.4,  -3.2,  -5.4,  -7.8,  -10.7, -14.1,
                                                  -17.9, -22.3, -27.5, -33.8, -41.1, -48.3};
constexpr std::array<double, 13> kPropyleneGlycolC{0.0,   -1.6,  -3.3,  -5.1,  -7.1,  -9.6, -12.7,
                                                   -16.4, -21.1, -26.7, -33.5, -41.6, -51.1};
constexpr double kWaterFreezesF = 32.0;

double interpolated(const std::array<double, 13>& rowsC, double concentrationPct) {
    const double position = concentrationPct / kRowStepPct;
    const auto lower = std::min<std::size_t>(static_cast<std::size_t>(position), rowsC.size() - 2);
    const double fraction = position - static_cast<double>(lower);
    return rowsC[lower] + (rowsC[lower + 1] - rowsC[lower]) * fraction;
}

// The temperature as the refusal shows it: 0.1 of a degree.
std::string shown(double temperature) { return formatPattern(temperature, "0.0"); }

} // namespace

std::optional<double> fluidFreezingPointF(std::string_view fluidCode, double concentrationPct) {
    if (fluidCode == "WTR") return kWaterFreezesF;
    if (fluidCode != "EG" && fluidCode != "PG") return std::nullopt;
    if (!glycolConcentrationCovered(concentrationPct)) return std::nullopt;
    const double celsius = interpolated(fluidCode == "EG" ? kEthyleneGlycolC : kPropyleneGlycolC, concentrationPct);
    return metric::fahrenheitFromCelsius(celsius);
}

std::optional<double> lowestFluidTemperature(std::string_view fluidCode, double concentrationPct, UnitSystem units) {
    const std::optional<double> freezingF = fluidFreezingPointF(fluidCode, concentrationPct);
    if (!freezingF) return std::nullopt;
    const double inUnits = units == UnitSystem::Metric ? metric::celsiusFromFahrenheit(*freezingF) : *freezingF;
    return strictNumber(shown(inUnits));
}

bool fluidFreezesAt(std::string_view fluidCode, double concentrationPct, double temperature, UnitSystem units) {
    const std::optional<double> lowest = lowestFluidTemperature(fluidCode, concentrationPct, units);
    return lowest && static_cast<float>(temperature) < static_cast<float>(*lowest);
}

std::string fluidFreezingMessage(std::string_view caption, std::string_view system, std::string_view fluidCode,
                                 double concentrationPct, UnitSystem units) {
    const std::optional<double> lowest = lowestFluidTemperature(fluidCode, concentrationPct, units);
    std::string fluid = fluidName(fluidCode);
    if (fluidCode != "WTR") fluid += " " + formatPattern(concentrationPct, "0.##") + " %";
    return std::string(caption) + " for " + std::string(system) + " System has to be at least " +
           shown(lowest.value_or(0.0)) + (units == UnitSystem::Metric ? " °C: " : " °F: ") + fluid +
           " freezes below it";
}

} // namespace vanto
