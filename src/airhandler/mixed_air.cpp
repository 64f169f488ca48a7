#include "airhandler/mixed_air.h"

#include "common/numtext.h"

#include <algorithm>
#include <string>

namespace vanto::airhandler {

void seedMixingColumns(DesignValues& row, UnitSystem units) {
    for (const MixingSeed& s : kMixingSeeds) {
        if (row.size() <= s.position) row.resize(s.position + 1);
        row[s.position] = std::to_string(units == UnitSystem::Metric ? s.metric : s.english);
    }
}

int sharePosition(std::string_view shareText) {
    const double share = std::clamp(textToNumber(shareText), 0.0, 100.0);
    return static_cast<int>(roundHalfEven(share));
}

} // namespace vanto::airhandler
