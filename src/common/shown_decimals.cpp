#include "common/shown_decimals.h"

#include "common/error.h"
#include "common/given_quantity.h"
#include "common/text_pieces.h"

#include <span>

namespace vanto {
namespace {

// Places a typed value may show in all: a single holds seven significant digits.
constexpr std::size_t kTypedPlaces = 7;

struct ShownColumn {
    const char* column;
    ShownDecimals decimals;
};

constexpr ShownDecimals kAsStored{kShownAsStored, kShownAsStored};

// The fan-coil window: temperatures, capacities and the altitude with one
// decimal in English and two in Metric, pressure drops and the steam load
// one more, air flow and face velocity whole in English, a fluid flow one
// decimal of GPM or three of litres per second, the static pressure as its
// list offers it. The leaving fluid and the coil's air pressure drop, which
// the window does not show, list as the temperatures and with two decimals.
constexpr ShownDecimals kFanCoilValue{1, 2};
constexpr ShownColumn kFanCoil[] = {
    {"CFM", {0, 2}},           {"FAV", {0, 2}},           {"ESP", kAsStored},        {"Alt", kFanCoilValue},
    {"CDBE", kFanCoilValue},   {"CWBE", kFanCoilValue},   {"CWE", kFanCoilValue},    {"DXSuct", kFanCoilValue},
    {"CDT", kFanCoilValue},    {"CDBL", kFanCoilValue},   {"CWBL", kFanCoilValue},   {"CTL", kFanCoilValue},
    {"CSL", kFanCoilValue},    {"HDBE", kFanCoilValue},   {"HWE", kFanCoilValue},    {"SSMTP", kFanCoilValue},
    {"HDT", kFanCoilValue},    {"HDBL", kFanCoilValue},   {"HSL", kFanCoilValue},    {"TSS", kFanCoilValue},
    {"CPD", {2, 3}},           {"HPD", {2, 3}},           {"SSTML", {2, 3}},         {"CGPM", {1, 3, true}},
    {"HGPM", {1, 3, true}},    {"CWL", kFanCoilValue},    {"HDPAJ", {2, 2}},
};

// The terminal window: as the fan-coil window, but the air flow and face
// velocity with the other values' decimals and the coil's air pressure drop
// with two in either system.
constexpr ShownColumn kTerminal[] = {
    {"CFM", kFanCoilValue},  {"FAV", kFanCoilValue}, {"Alt", kFanCoilValue}, {"HDBE", kFanCoilValue},
    {"HWE", kFanCoilValue},  {"HDT", kFanCoilValue}, {"HDBL", kFanCoilValue}, {"HSL", kFanCoilValue},
    {"HPD", {2, 3}},         {"HDPAJ", {2, 2}},      {"HGPM", {1, 3, true}},
};

// The air-handler window: every value with one decimal in English and two
// in Metric, pressure drops too; air flow and face velocity whole in
// English; the fan speed in whole revolutions; a fluid flow two decimals of
// GPM or three of litres per second; the static pressure and the motor size
// as typed and as chosen. The mixed-air temperatures print as the window's
// other temperatures, the leaving fluid and the air pressure drop (listed,
// not shown in the window) as the other values.
constexpr ShownDecimals kAirHandlerValue{1, 2};
constexpr ShownColumn kAirHandler[] = {
    {"CFM", {0, 2}},              {"FAV", {0, 2}},              {"ESP", kAsStored},           {"MHP", kAsStored},
    {"RPM", {0, 0}},              {"Alt", kAirHandlerValue},    {"CDBE", kAirHandlerValue},   {"CWBE", kAirHandlerValue},
    {"CWE", kAirHandlerValue},    {"CDT", kAirHandlerValue},    {"CDBL", kAirHandlerValue},   {"CWBL", kAirHandlerValue},
    {"CTL", kAirHandlerValue},    {"CSL", kAirHandlerValue},    {"CPD", kAirHandlerValue},    {"HDBE", kAirHandlerValue},
    {"HWE", kAirHandlerValue},    {"HDT", kAirHandlerValue},    {"HDBL", kAirHandlerValue},   {"HSL", kAirHandlerValue},
    {"HPD", kAirHandlerValue},    {"EHAT2", kAirHandlerValue},  {"EHSHA", kAirHandlerValue},  {"RDBE", kAirHandlerValue},
    {"RWBE", kAirHandlerValue},   {"ODBE", kAirHandlerValue},   {"OWBE", kAirHandlerValue},   {"HRDBE", kAirHandlerValue},
    {"HODBE", kAirHandlerValue},  {"CGPM", {2, 3, true}},       {"HGPM", {2, 3, true}},       {"CWL", kAirHandlerValue},
    {"HDPAJ", kAirHandlerValue},
};

std::span<const ShownColumn> columnsOf(Family family) {
    switch (family) {
    case Family::FanCoil: return kFanCoil;
    case Family::Terminal: return kTerminal;
    case Family::AirHandler: return kAirHandler;
    }
    return {};
}

} // namespace

std::optional<ShownDecimals> shownDecimals(Family family, std::string_view column) {
    for (const ShownColumn& c : columnsOf(family))
        if (sameCodeIgnoringCase(column, c.column)) return c.decimals;
    return std::nullopt;
}

std::string shownPattern(Family family, std::string_view column, UnitSystem units, bool grouped, bool typed) {
    const std::optional<ShownDecimals> shown = shownDecimals(family, column);
    if (!shown)
        throw Error(kAppError, "Shown Decimals", "No display decimals for the column " + std::string(column) + ".");
    const int places = units == UnitSystem::Metric ? shown->metric : shown->english;
    if (places == kShownAsStored) return {};
    std::string pattern = grouped ? "#,##0" : "#0";
    if (places > 0) pattern += "." + std::string(static_cast<std::size_t>(places), '0');
    return typed && shown->fluidFlow ? typedPattern(pattern) : pattern;
}

std::string typedPattern(std::string_view pattern) {
    if (pattern.empty()) return {};
    std::string typed(pattern);
    if (typed.find('.') == std::string::npos) typed += '.';
    const std::size_t places = typed.size() - typed.find('.') - 1;
    if (places < kTypedPlaces) typed.append(kTypedPlaces - places, '#');
    return typed;
}

bool flowTyped(std::string_view givenQuantity) { return givenQuantity == kTypedFlowGiven; }

std::string flowPattern(std::string_view pattern, std::string_view givenQuantity) {
    return flowTyped(givenQuantity) ? typedPattern(pattern) : std::string(pattern);
}

} // namespace vanto
