#include "airhandler/mixed_air.h"

#include "common/entering_air_range.h"
#include "common/error.h"
#include "common/number_pattern.h"
#include "common/numtext.h"
#include "common/project_tables.h"
#include "common/text_pieces.h"

#include <algorithm>
#include <string>
#include <utility>

namespace vanto::airhandler {
namespace {

// The core's instructions that send the user to the entering wet bulb box,
// and its name of the air it rates.
constexpr std::string_view kEnterAtLeast = "Enter an Entering Wet Bulb Temperature of at least ";
constexpr std::string_view kEnterLower = "Enter a lower Entering Wet Bulb Temperature";
constexpr std::string_view kOrAnother = ", or another ";
constexpr std::pair<std::string_view, std::string_view> kEnteringAir[] = {
    {"The entering air of ", "The Mixed Air of "},
    {"the entering air of ", "the Mixed Air of "},
};

std::string nameOf(std::string_view column) {
    for (const MixedAirBox& box : kMixedAirBoxes)
        if (box.column == column) return box.name;
    throw Error(kAppError, "MixedAir", "The mixed-air dialog has no box for " + std::string(column) + ".");
}

void replaceFirst(std::string& text, std::string_view from, std::string_view to, std::size_t start = 0) {
    if (const auto at = text.find(from, start); at != std::string::npos) text.replace(at, from.size(), to);
}

// The summer wet bulbs a mix of outsidePct % fresh air is made of: the
// return air's unless all of it is fresh, the fresh air's unless none is.
std::string mixedWetBulbs(double outsidePct, const std::string& returnAir, const std::string& freshAir) {
    if (outsidePct <= 0) return returnAir;
    if (outsidePct >= 100) return freshAir;
    return returnAir + " or " + freshAir;
}

} // namespace

void seedMixingColumns(DesignValues& row, UnitSystem units) {
    const auto columns = columnsOf(ProjectTable::MAFieldData);
    if (row.size() != columns.size()) throw Error(kAppError, "MixedAir", "The design record is not an air handler's.");
    for (const MixingSeed& seed : kMixingSeeds)
        for (std::size_t i = 0; i < columns.size(); ++i)
            if (sameCodeIgnoringCase(columns[i].name, seed.column))
                row[i] = units == UnitSystem::Metric ? seed.metric : seed.english;
}

int sharePosition(std::string_view shareText) {
    // A text that is no number (yet) stands at 0.
    const double share = std::clamp(numberValue(shareText).value_or(0.0), 0.0, 100.0);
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

std::string mixedAirValueRefusal(const MixedAirBox& box, std::string_view text, bool fromWindow, UnitSystem units) {
    const std::string named = std::string(box.name) + (fromWindow ? " in Edit Mixed Air" : "");
    if (text.find_first_not_of(" \t") == std::string_view::npos) return named + " is not entered";
    // A number of any size: one beyond every range is refused by the box's own.
    const std::optional<double> value = numberValue(text);
    if (!value) return named + " has to be a number";
    if (box.share) {
        if (*value < 0 || *value > 100) return named + " has to be between 0 and 100 %";
        return {};
    }
    // An air the coils are not rated with, before it is mixed: the mix of
    // such an air names neither box.
    return enteringAirRefusal(named, *value, units);
}

bool mixedWetBulbTooLow(double mixedWetBulb, double fluidTemperature, double minDifference) {
    return mixedWetBulb <= fluidTemperature + minDifference;
}

std::string mixedWetBulbTooLowMessage(const SummerAirs& airs, std::string_view fluidName, double fluidTemperature,
                                      double minDifference, UnitSystem units) {
    const auto t = [units](double value) { return temperatureText(value, units); };
    const std::string returnAir = "the " + nameOf("RWBE") + " (" + t(airs.rwbe) + ")";
    const std::string freshAir = "the " + nameOf("OWBE") + " (" + t(airs.owbe) + ")";
    const std::string above = " has to be more than " + t(minDifference) + " above the " + std::string(fluidName) +
                              " (" + t(fluidTemperature) + "). ";
    const std::string orLower = " in Edit Mixed Air, or lower the " + std::string(fluidName);
    if (airs.outsidePct <= 0 || airs.outsidePct >= 100)
        return "Mixed Air Wet Bulb Too Low: " + mixedWetBulbs(airs.outsidePct, returnAir, freshAir) + above +
               "Raise it" + orLower;
    return "Mixed Air Wet Bulb Too Low: the Mixed Air's wet bulb (" + t(airs.mixedWetBulb) + ") of " +
           formatPattern(airs.outsidePct, "0.##") + " % Fresh Air" + above + "Raise " + returnAir + " or " + freshAir +
           orLower;
}

std::string mixedAirRatingRefusal(std::string_view description, double outsidePct) {
    std::string text(description);
    const std::string wetBulbs = mixedWetBulbs(outsidePct, "the " + nameOf("RWBE"), "the " + nameOf("OWBE"));
    if (const auto at = text.find(kEnterAtLeast); at != std::string::npos) {
        std::string lowest = text.substr(at + kEnterAtLeast.size());
        if (!lowest.empty() && lowest.back() == '.') lowest.pop_back();
        text.replace(at, std::string::npos,
                     "Raise " + wetBulbs + " in Edit Mixed Air: the Mixed Air's wet bulb has to be at least " + lowest +
                         ".");
    } else if (const auto lower = text.find(kEnterLower); lower != std::string::npos) {
        text.replace(lower, kEnterLower.size(), "Lower " + wetBulbs + " in Edit Mixed Air");
        replaceFirst(text, kOrAnother, ", or enter another ", lower);
    } else {
        return text;
    }
    for (const auto& [from, to] : kEnteringAir) replaceFirst(text, from, to);
    return text;
}

std::string wetBulbAboveDryBulbMessage(SummerAir air) {
    const std::string name = air == SummerAir::Return ? "Return Air" : "Fresh Air";
    return name + " Wet Bulb Temperature higher than " + name + " Dry Bulb Temperature";
}

} // namespace vanto::airhandler
