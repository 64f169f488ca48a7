// The fan coil's air flow against its external static pressure: built-in
// quartic fan curves for five series (high speed, scaled to the speed by the
// catalogue flows), the polyFactors polynomials of the technical data for
// every other series.
#pragma once

#include "engine/tech_data_source.h"
#include "engine/working_values.h"

#include <array>
#include <span>
#include <string_view>

namespace vanto::engine {

// One built-in fan curve: high-speed air flow a0 + a1·q + a2·q² + a3·q³ + a4·q⁴
// in CFM, q the available static pressure in in. of water.
struct BuiltInFanCurve {
    std::string_view series;
    int size;
    std::array<double, 5> a;
};

// The built-in curves, each series' first row first.
std::span<const BuiltInFanCurve> BuiltInFanCurves();

// The curve of a series and size: the row of that size, or the series' first
// row for a size it does not list; nullptr for a series without built-in
// curves.
const BuiltInFanCurve* BuiltInFanCurveFor(std::string_view series, int unitSize);

// Air flow, CFM, of the polyFactors row for the model's first five
// characters, its high-static option ("-HI" in the model) and speedName
// ("HIGH", "MED", "LOW" or ""), at qInWater: PolyA·q⁶ + ... + PolyG. 0 when no
// row matches. A Null coefficient refuses the technical data, naming the key
// and the coefficient (UnusableTechDataMessage).
double FanCurveCFM(std::string_view modelName, float qInWater, std::string_view speedName,
                   const TechDataSource& techData);

// The phase: with a non-zero ESP, replaces w.AirFlowCfm by the air flow at
// ESP − FilterLoss. Built-in series keep the catalogue flow when nothing is
// left of the pressure (q ≤ 0) and scale a medium or low speed by the
// catalogue ratio to high speed; every other series takes the polyFactors
// flow at q as it is, and a unit without a polyFactors row for its motor
// and speed is refused naming the key ("has no fan curve for high speed").
void FanCurveAirFlow(Working& w, const TechDataSource& techData);

} // namespace vanto::engine
