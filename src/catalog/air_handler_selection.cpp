// Air-handler Model tab rules.
#include "catalog/air_handler_selection.h"

#include "catalog/size_code.h"
#include "common/number_pattern.h"
#include "common/numtext.h"

#include <algorithm>
#include <cmath>

namespace vanto::catalog {
namespace {

// Character n (from 1) of a text, "" beyond its end.
std::string_view charAt(std::string_view text, std::size_t n) {
    // Positions count from 1. Position 0 or a position past the end gives an empty view instead of
    // calling substr out of range, so short or empty codes yield empty pieces.
    return n >= 1 && n <= text.size() ? text.substr(n - 1, 1) : std::string_view();
}

} // namespace

// An exact match on the caption. The pointer refers into the constexpr table, so it stays valid
// for the whole program.
const AirHandlerType* FindAirHandlerType(std::string_view caption) {
    for (const AirHandlerType& type : kAirHandlerTypes)
        if (type.caption == caption) return &type;
    return nullptr;
}

// "C441P" gives "4" and then "-Row Cool, 1-Row Heat, Preheat". "C2400" has "00" at positions 4-5
// and stops at "4-Row". The min keeps substr in range for codes under 3 characters.
std::string DescribeCoilModel(std::string_view code) {
    std::string text(charAt(code, 3));
    if (code.substr(std::min<std::size_t>(3, code.size()), 2) == "00") return text + "-Row";
    text += "-Row Cool, ";
    text += charAt(code, 4);
    text += "-Row Heat, ";
    text += charAt(code, 5) == "P" ? "Preheat" : "Reheat";
    return text;
}

bool CoilCodeFitsPipe(std::string_view code, std::string_view pipeItem) {
    return !pipeItem.empty() && charAt(code, 2) == pipeItem.substr(0, 1);
}

std::string CoolingRowsOf(std::string_view code) { return std::string(charAt(code, 3)); }

// "C2400" with the heating fluid gives "4", the cooling rows. Without the heating fluid it gives
// character 4, which is "0".
std::string HeatingRowsOf(std::string_view code, bool heatingFluid) {
    return std::string(charAt(code, 2) == "2" && heatingFluid ? charAt(code, 3) : charAt(code, 4));
}

std::string AirHandlerModelNumber(std::string_view seriesItem, std::string_view sizeText, std::string_view coilCode,
                                  std::string_view pipeEntry) {
    return std::string(seriesItem.substr(0, 3)) + SizeCode(sizeText) + std::string(coilCode) +
           std::string(pipeEntry.substr(0, 1));
}

bool AirHandlerElectricHeatOffered(const AirHandlerType& type, std::string_view sizeText) {
    const double size = textToNumber(sizeText);
    return type.electricHeat && size != 60 && size != 80;
}

std::string AirFlowRangeCaption(double cfm1, double cfm2, UnitSystem units) {
    const float factor = units == UnitSystem::Metric ? 0.4719f : 1.0f;
    // Rounded inward: each end shown lies within the range, so the air-flow
    // check accepts it (an end rounded to the nearest may lie just outside).
    // The allowance keeps a bound that converts to a whole number whole.
    constexpr double kAllowance = 1e-9;
    // Take Metric 1000-2000 CFM: 471.9 rises to 472 and 943.8 falls to 943. In English units, 1000
    // scaled by (1 - 1e-9) is 999.999999, which ceil brings back to 1000.
    const double low = std::ceil(cfm1 * factor * (1 - kAllowance));
    const double high = std::floor(cfm2 * factor * (1 + kAllowance));
    return "(" + formatPattern(low, "####") + "-" + formatPattern(high, "####") + ")";
}

std::vector<std::string> AirHandlerHeaterKwSteps(const HeaterKwRange& range, std::string_view heaterVolt) {
    // Both 208 V phases take 0.75 kW steps; every other voltage text takes 1 kW steps.
    const bool twoHundredEight = heaterVolt == "208/1" || heaterVolt == "208/3";
    return HeaterKwSteps(range, twoHundredEight ? 0.75f : 1.0f);
}

std::string_view DefaultTemperatureDifference(UnitSystem units) {
    // A difference of 10 F is 10 / 1.8 = 5.5556 C, kept as a text to six places.
    return units == UnitSystem::Metric ? "5.555555" : "10";
}

} // namespace vanto::catalog
