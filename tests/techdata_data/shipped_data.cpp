// What the shipped-data tests add to the shared shipped ratings: a design
// rated or failed with where, and a value checked against its band.
#include "techdata_data/shipped_data.h"

#include "common/error.h"
#include "common/numtext.h"
#include "engine/design_calculations.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vanto::techdata_data {

bool Rated(ProjectState& project, engine::EngineState& state, const engine::CalculationContext& context,
           const engine::TechDataSource& source, const std::string& where) {
    try {
        engine::DesignCalculations(project, state, context, source);
        return true;
    } catch (const Error& e) {
        ADD_FAILURE() << where << ": " << e.description();
        return false;
    }
}

void ExpectInBand(std::span<const Band> bands, std::string_view quantity, const std::string& key,
                  std::string_view where, double value) {
    for (const auto& band : bands) {
        if (band.quantity != quantity) continue;
        const auto text = [](double x) { return std::isfinite(x) ? formatNumber(x) : std::string("not finite"); };
        EXPECT_TRUE(value >= band.min && value <= band.max)
            << key << " " << where << ": " << quantity << " " << text(value) << " outside " << text(band.min)
            << " to " << text(band.max);
        return;
    }
    ADD_FAILURE() << "no band for " << quantity;
}

} // namespace vanto::techdata_data
