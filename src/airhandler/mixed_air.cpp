#include "airhandler/mixed_air.h"

#include "common/error.h"
#include "common/number_pattern.h"
#include "common/numtext.h"
#include "common/project_tables.h"
#include "common/text_pieces.h"

#include <algorithm>
#include <string>

namespace vanto::airhandler {

void seedMixingColumns(DesignValues& row, UnitSystem units) {
    const auto columns = columnsOf(ProjectTable::MAFieldData);
    if (row.size() != columns.size()) throw Error(kAppError, "MixedAir", "The design record is not an air handler's.");
    for (const MixingSeed& seed : kMixingSeeds)
        for (std::size_t i = 0; i < columns.size(); ++i)
            if (sameCodeIgnoringCase(columns[i].name, seed.column))
                row[i] = units == UnitSystem::Metric ? seed.metric : seed.english;
}

int sharePosition(std::string_view shareText) {
    const double share = std::clamp(textToNumber(shareText), 0.0, 100.0);
    return static_cast<int>(roundHalfEven(share));
}

std::optional<SummerAir> impossibleSummerAir(double rdbe, double rwbe, double odbe, double owbe) {
    if (rwbe > rdbe) return SummerAir::Return;
    if (owbe > odbe) return SummerAir::Fresh;
    return std::nullopt;
}

std::string mixedAirFogsMessage(const SummerAirs& a, UnitSystem units, bool fromWindow) {
    const auto t = [units](double value) { return temperatureText(value, units); };
    // An air's two temperatures with their unit once: "40.0 / 40.0 °F".
    const auto pair = [&](double dryBulb, double wetBulb) {
        return formatPattern(dryBulb, temperaturePattern(units)) + " / " + t(wetBulb);
    };
    return "Mixed Air fogs: " + formatPattern(a.outsidePct, "0.##") + " % Fresh Air at " + pair(a.odbe, a.owbe) +
           " (dry bulb / wet bulb) mixed with Return Air at " + pair(a.rdbe, a.rwbe) +
           " would enter the coil with a wet bulb of " + t(a.mixedWetBulb) + " above its dry bulb of " +
           t(a.mixedDryBulb) + ". Change the %Fresh Air, or the Return Air or Fresh Air temperatures" +
           (fromWindow ? " in Edit Mixed Air" : "");
}

std::string wetBulbAboveDryBulbMessage(SummerAir air) {
    const std::string name = air == SummerAir::Return ? "Return Air" : "Fresh Air";
    return name + " Wet Bulb Temperature higher than " + name + " Dry Bulb Temperature";
}

} // namespace vanto::airhandler
