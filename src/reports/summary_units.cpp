#include "reports/summary_units.h"

#include "common/number_pattern.h"
#include "common/numtext.h"
#include "common/text_pieces.h"
#include "shell/field_binding.h"

#include <array>

namespace vanto::reports {

namespace {

struct UnitCaption {
    std::string_view tag;
    std::string_view metric;
    std::string_view english;
};

constexpr std::array<UnitCaption, 8> kCaptions{{
    {"TmpCF", "(C)", "(F)"},
    {"TmpCFM", "(L/S)", "(CFM)"},
    {"TmpGPM", "(L/S)", "(GPM)"},
    {"FTWG", "(kPa)", "(ft wg)"},
    {"PSI", "(kPa)", "(psi)"},
    {"CapCT", "(kW)", "(Mbtuh)"},
    {"PA", "(Pa)", ""},
    {"LEN", "(m)", "(Ft)"},
}};

// The patterns of a family's window, English and Metric, by kind of value
// (temperature, pressure drop, air flow, capacity, plain). The fan-coil window shows
// one decimal in English and two in Metric, a pressure drop one more and an
// air flow whole CFM; the terminal window one decimal in either system and
// two for a pressure drop; the air-handler window one decimal in English and
// two in Metric, whole CFM.
struct FamilyPatterns {
    const char* english[5];
    const char* metric[5];
    int flowDecimalsEnglish;  // GPM; litres per second always show three
};

constexpr FamilyPatterns kFanCoil{{"#,##0.0", "#,##0.00", "#,##0", "#,##0.00", "#0.0"},
                                  {"#,##0.00", "#,##0.000", "#,##0.00", "#,##0.00", "#0.00"},
                                  1};
constexpr FamilyPatterns kTerminal{{"#,##0.0", "#,##0.00", "#,##0.0", "#,##0.00", "#0.0"},
                                   {"#,##0.0", "#,##0.00", "#,##0.0", "#,##0.0", "#0.0"},
                                   1};
constexpr FamilyPatterns kAirHandler{{"#,##0.0", "#,##0.0", "#,##0", "#,##0.00", "#0.0"},
                                     {"#,##0.00", "#,##0.00", "#,##0.00", "#,##0.00", "#0.00"},
                                     2};

const FamilyPatterns& patternsOf(Family family) {
    switch (family) {
    case Family::FanCoil: return kFanCoil;
    case Family::Terminal: return kTerminal;
    case Family::AirHandler: return kAirHandler;
    }
    return kFanCoil;
}

} // namespace

std::optional<std::string> summaryUnitCaption(std::string_view tag, UnitSystem units, bool withLength) {
    for (const UnitCaption& c : kCaptions) {
        if (!withLength && c.tag == "LEN") continue;
        if (sameCodeIgnoringCase(tag, c.tag)) return std::string(units == UnitSystem::Metric ? c.metric : c.english);
    }
    return std::nullopt;
}

std::string summaryPattern(Shown shown, Family family, UnitSystem units) {
    const FamilyPatterns& p = patternsOf(family);
    const bool metric = units == UnitSystem::Metric;
    switch (shown) {
    case Shown::Temperature:
    case Shown::PressureDrop:
    case Shown::AirFlow:
    case Shown::Capacity:
    case Shown::Plain: return (metric ? p.metric : p.english)[static_cast<int>(shown)];
    case Shown::FluidFlow:
    case Shown::TypedFlow:
        return shell::fluidFlowPattern(units, shown == Shown::TypedFlow, p.flowDecimalsEnglish, true);
    }
    return {};
}

void useShownPatterns(report::Band& band, std::span<const ShownCell> cells, Family family, UnitSystem units) {
    for (const ShownCell& c : cells) band.item(c.cell).format = summaryPattern(c.shown, family, units);
}

std::string fluidFlowText(const report::Record& row, const char* flowColumn, const char* givenColumn, Family family,
                          UnitSystem units) {
    const Shown shown = row.text(givenColumn) == "GPM" ? Shown::TypedFlow : Shown::FluidFlow;
    return formatTextPattern(row.text(flowColumn), summaryPattern(shown, family, units));
}

std::string heaterKwText(std::string_view stored) {
    return stored.empty() ? std::string() : formatNumber(textToNumber(stored));
}

} // namespace vanto::reports
