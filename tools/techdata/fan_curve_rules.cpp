// Fan curves of the table-driven fan-coil series.
//
// Each curve is a quadratic droop from the catalogue flow G of its speed (the
// high-static flows for the high-static motor): CFM(q) = G (1 − a q − b q²),
// q the static pressure left after the filter, in. of water. The droops
// follow the built-in curves of the other series: at the last static-pressure
// step a family offers, high speed still delivers about 55-60 % of G and low
// speed 30-36 %; lower speeds droop faster, so the speeds never cross, and a
// slightly negative q (a washable filter's loss above the static pressure)
// gives a little more than G.
#include "fan_curve_rules.h"

#include "catalog/fan_coil_catalog.h"
#include "engine/fan_curve.h"
#include "rounding.h"

#include <array>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vanto::techdata_gen {
namespace {

// Droop a, b of one speed.
struct Droop {
    double a;
    double b;
};

// Droops by family and motor option, at high, medium and low speed.
struct CurveShape {
    std::string_view family;
    bool highStaticMotor;
    std::array<Droop, 3> bySpeed;
};
constexpr std::array<CurveShape, 4> kShapes{{
    {"QQ", false, {{{0.4, 1.0}, {0.5, 1.3}, {0.6, 1.6}}}},   // to 0.50 in.
    {"ZQ", false, {{{0.4, 1.0}, {0.5, 1.3}, {0.6, 1.6}}}},   // to 0.50 in.
    {"ZK", false, {{{0.6, 2.4}, {0.8, 3.0}, {1.0, 3.8}}}},   // to 0.30 in.
    {"ZK", true, {{{0.2, 0.25}, {0.25, 0.35}, {0.3, 0.4}}}},  // to 1.00 in.
}};

// The table's speed names, in the order of the fan-speed list.
constexpr std::array<std::string_view, 3> kSpeedNames{"HIGH", "MED", "LOW"};
static_assert(kSpeedNames.size() == catalog::kFanSpeeds.size());

// The table's motor option texts, as the rating asks for them.
constexpr std::string_view kHighStaticMotor = "Yes";
constexpr std::string_view kStandardMotor = "NO";

// Coefficients are written to a millionth.
constexpr double kCoefficientStep = 0.000001;

const CurveShape& shapeOf(std::string_view family, bool highStaticMotor) {
    for (const auto& shape : kShapes)
        if (shape.family == family && shape.highStaticMotor == highStaticMotor) return shape;
    throw std::runtime_error("no fan-curve shape for family " + std::string(family) +
                             (highStaticMotor ? " with the high-static motor" : ""));
}

SqlRow curveRow(const std::string& key, bool highStaticMotor, std::size_t speed, double freeDelivery,
                const Droop& droop) {
    return {"polyFactors",
            {{"model", key},
             {"highStatic", std::string(highStaticMotor ? kHighStaticMotor : kStandardMotor)},
             {"Speed", std::string(kSpeedNames[speed])},
             {"PolyA", 0.0},
             {"PolyB", 0.0},
             {"PolyC", 0.0},
             {"PolyD", 0.0},
             {"PolyE", RoundTo(-droop.b * freeDelivery, kCoefficientStep)},
             {"PolyF", RoundTo(-droop.a * freeDelivery, kCoefficientStep)},
             {"PolyG", freeDelivery}}};
}

} // namespace

std::vector<SqlRow> FanCurveRows(const std::vector<TechDataRow>& fanCoils) {
    std::map<std::string, const TechDataRow*> byKey;
    for (const auto& row : fanCoils) byKey[row.model] = &row;

    std::vector<SqlRow> rows;
    for (const auto& series : catalog::FanCoilSeriesList()) {
        for (const auto& model : series.models) {
            if (!model.staticPressureOffered || engine::BuiltInFanCurveFor(model.seriesCode(), 0)) continue;
            for (std::string_view size : catalog::SizesOf(series, model)) {
                const std::string key = catalog::FanCoilKey(model.seriesCode(), size);
                const auto found = byKey.find(key);
                if (found == byKey.end()) throw std::runtime_error("no TechData row for fan curve " + key);
                const TechDataRow& unit = *found->second;
                for (bool highStatic : {false, true}) {
                    if (highStatic && !series.highStaticMotor) continue;
                    const CurveShape& shape = shapeOf(model.familyPrefix(), highStatic);
                    const std::array<double, 3> flows =
                        highStatic ? std::array{unit.HighStaticCFMHigh, unit.HighStaticCFMMed, unit.HighStaticCFMLow}
                                   : std::array{unit.CatalogCFMHigh, unit.CatalogCFMMed, unit.CatalogCFMLow};
                    for (std::size_t speed = 0; speed < kSpeedNames.size(); ++speed)
                        rows.push_back(curveRow(key, highStatic, speed, flows[speed], shape.bySpeed[speed]));
                }
            }
        }
    }
    return rows;
}

} // namespace vanto::techdata_gen
