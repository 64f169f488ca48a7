// A coil's fluid against the air it enters.
#include "common/fluid_against_air.h"

#include "common/fluid_names.h"
#include "common/number_pattern.h"

#include <algorithm>
#include <cctype>

namespace vanto {

std::string fluidInWords(std::string_view fluidCode) {
    std::string name = fluidName(fluidCode);
    if (name.empty()) return "the fluid";
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

bool fluidOnWrongSideOfAir(CoilDuty duty, double fluidTemperature, double dryBulb) {
    const auto fluid = static_cast<float>(fluidTemperature);
    const auto air = static_cast<float>(dryBulb);
    return duty == CoilDuty::Cooling ? !(fluid < air) : !(fluid > air);
}

std::string fluidAgainstAirMessage(CoilDuty duty, std::string_view fluidCaption, std::string_view airCaption,
                                   std::string_view fluidCode, double fluidTemperature, double dryBulb,
                                   UnitSystem units) {
    const bool cooling = duty == CoilDuty::Cooling;
    const auto named = [cooling](std::string_view caption) {
        return std::string(caption) + (cooling ? " for Cooling System" : " for Heating System");
    };
    const std::string fluidBox = named(fluidCaption);
    return fluidBox + " has to be " + (cooling ? "below" : "above") + " the " + named(airCaption) +
           " (" + temperatureText(dryBulb, units) + "): " + fluidInWords(fluidCode) + " at " +
           temperatureText(fluidTemperature, units) + " cannot " + (cooling ? "cool" : "heat") + " the air. Enter a " +
           (cooling ? "lower " : "higher ") + fluidBox;
}

} // namespace vanto
