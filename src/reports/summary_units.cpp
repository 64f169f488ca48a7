#include "reports/summary_units.h"

#include "common/number_pattern.h"
#include "common/numtext.h"
#include "common/shown_decimals.h"
#include "common/text_pieces.h"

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
    {"PA", "(Pa)", "(in wg)"},
    {"LEN", "(m)", "(Ft)"},
}};

} // namespace

std::optional<std::string> summaryUnitCaption(std::string_view tag, UnitSystem units, bool withLength) {
    for (const UnitCaption& c : kCaptions) {
        if (!withLength && c.tag == "LEN") continue;
        if (sameCodeIgnoringCase(tag, c.tag)) return std::string(units == UnitSystem::Metric ? c.metric : c.english);
    }
    return std::nullopt;
}

std::string summaryPattern(Family family, const char* column, UnitSystem units, Print print) {
    if (print == Print::Thousands && units == UnitSystem::English) return "#,##0.00";
    return shownPattern(family, column, units, print != Print::Plain);
}

std::string fluidFlowText(const report::Record& row, const char* flowColumn, const char* givenColumn,
                          std::string_view cellPattern) {
    return formatTextPattern(row.text(flowColumn), flowPattern(cellPattern, row.text(givenColumn)));
}

std::string heaterKwText(std::string_view stored) {
    return stored.empty() ? std::string() : formatNumber(textToNumber(stored));
}

} // namespace vanto::reports
