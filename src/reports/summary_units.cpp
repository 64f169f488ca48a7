#include "reports/summary_units.h"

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
    {"FTWG", "(kpa)", "(ft wg)"},
    {"PSI", "(kpa)", "(psi)"},
    {"CapCT", "(KW)", "(Mbtuh)"},
    {"PA", "(Pa)", ""},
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

} // namespace vanto::reports
