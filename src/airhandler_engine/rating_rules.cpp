// The air handler's coil-rating rules.
#include "airhandler_engine/rating_rules.h"

#include <array>
#include <string_view>

namespace vanto::airhandler {
namespace {

// A 6-row cooling coil reports 1.05 of its converged capacity.
constexpr float kSixRows = 6.0f;
constexpr double kSixRowCapacityFactor = 1.05;
// Size 80 takes 0.7 of the cooling coil's connection loss.
constexpr double kLargestSize = 80;
constexpr double kLargestSizeConnectionFactor = 0.7;
constexpr std::array<double, 4> kWetAirPDFactors{1.0, 0.95, 0.9, 0.87};

constexpr double kHeatingCapacityFactor = 1.12;
// The rooftop series reports its heating fluid pressure drop divided by this.
constexpr std::string_view kRooftopSeries = "YUN";
constexpr double kRooftopHeatingPDDivisor = 2.5;

} // namespace

engine::CoilRatingRules CoolingRatingRules(const ModelPieces& model, const CoolingCoil& coil) {
    engine::CoilRatingRules r;
    r.coolingEarlyDewPointTest = false;
    r.coolingCapacityFactor = coil.sizeFactors.capacity * (coil.rows == kSixRows ? kSixRowCapacityFactor : 1.0);
    r.coolingDrySensibleFactor = coil.sizeFactors.capacity;
    r.coolingPDFactor = coil.sizeFactors.pressureDrop;
    r.coolingConnectionLossFactor = model.unitSize == kLargestSize ? kLargestSizeConnectionFactor : 1.0;
    r.coolingWetAirPDFactors = kWetAirPDFactors;
    return r;
}

engine::CoilRatingRules HeatingRatingRules(const ModelPieces& model, const SizeFactors& factors) {
    engine::CoilRatingRules r;
    r.heatingCapacityFactor = kHeatingCapacityFactor;
    r.heatingFilmEachPass = true;
    r.heatingHeaderLossAnyCircuits = true;
    r.heatingPDFactor = factors.pressureDrop;
    r.heatingPDDivisor = model.series == kRooftopSeries ? kRooftopHeatingPDDivisor : 1.0;
    return r;
}

} // namespace vanto::airhandler
