// Fan-coil air flow at the external static pressure.
#include "engine/fan_curve.h"

#include "common/checked_math.h"
#include "common/error.h"
#include "engine/core/calculation_error.h"

#include <cstddef>
#include <optional>
#include <string>

namespace vanto::engine {
namespace {

// Built-in high-speed fan curves: series, size, a0..a4 (CFM; q in in. of water).
constexpr std::array<BuiltInFanCurve, 36> kBuiltInFanCurves{{
    {"QNT", 2, {230.0001, 127.0749, -13771.04, 124172.2, -391691.9}},
    {"QNT", 3, {334.9984, -1115.894, 13313.32, -113174.6, 266277.6}},
    {"QNT", 4, {515.8085, -424.7464, -11463.82, 91139.84, -217090.6}},
    {"QNT", 6, {725.0575, -603.7073, -8305.54, 50644.69, -116843.2}},
    {"QNT", 8, {839.2019, 121.108, -21388.08, 139320.4, -272937.3}},
    {"QNT", 10, {1149.95, -683.3515, -6199.797, 945.8731, 24346.71}},
    {"QNT", 12, {1380.56, -2113.576, 21601.77, -139371.8, 254509.3}},
    {"QNG", 2, {205, -882.2692, 16627.57, -166239.6, 531908.5}},
    {"QNG", 3, {304.9989, -1041.336, 9742.075, -63273.4, 99857.83}},
    {"QNG", 4, {470.7323, -303.2224, -4999.2, 30269.88, -83501.88}},
    {"QNG", 6, {650.2969, -963.3509, 3122.284, -10538.95, -16698.52}},
    {"QNG", 8, {759.6282, -148.7795, -14753.84, 95817.37, -181915.6}},
    {"QNG", 10, {1074.913, -1668.312, 7441.282, -42881.65, 60363.6}},
    {"QNG", 12, {1280.458, -1615.207, 6956.531, -39774.19, 66300.03}},
    {"QNY", 2, {220.0001, -863.6968, 8113.033, -118806.9, 440462.9}},
    {"QNY", 3, {294.9979, -965.5303, 9303.47, -93094.83, 266277.6}},
    {"QNY", 4, {404.9564, -270.8134, -10138.11, 83136.72, -200344.5}},
    {"QNY", 6, {609.4791, -518.9093, -13311.44, 112068.4, -267096}},
    {"QNY", 8, {728.674, -1860.09, 3409.763, 11388.47, -48607.22}},
    {"QNY", 10, {915.79, -1203.787, -2339.564, 17424.62, -45702.68}},
    {"QNY", 12, {1100.366, -1453.443, 2701.576, -5785.676, -3313.807}},
    {"QQX", 6, {669.1348, -411.1463, -476.4264, -158.4326, 409.7128}},
    {"QQX", 8, {820.2688, -598.3932, -176.459, 707.5332, -2011.228}},
    {"QQX", 10, {1041.679, -1121.734, 2649.872, -6752.742, 4803.546}},
    {"QQX", 12, {1129.967, -741.7304, -1735.495, 4050.237, -3378.836}},
    {"QQX", 14, {1386.288, -1467.317, 8119.667, -29118.61, 27433.62}},
    {"QQX", 16, {1608.295, -1493.303, 3236.21, -10389.41, 7677.18}},
    {"QQX", 18, {1819.821, -1603.879, 735.1778, -140.2649, -2787.94}},
    {"QQX", 20, {1961.597, -1473.166, 1903.833, -5762.214, 2700.478}},
    {"ZNT", 2, {230.0001, -1028.776, 4721.514, -51505.69, 171681.8}},
    {"ZNT", 3, {299.9967, -1173.176, 12202.08, -109617.6, 299059}},
    {"ZNT", 4, {414.9163, -634.6209, -5830.947, 62754.22, -166984.9}},
    {"ZNT", 6, {624.42, -1064.742, -6848.685, 81483.59, -217037}},
    {"ZNT", 8, {728.674, -1860.09, 3409.763, 11388.47, -48607.22}},
    {"ZNT", 10, {920.7231, -1363.012, -714.1901, 10875.65, -36637.66}},
    {"ZNT", 12, {1120.102, -2090.696, 9207.816, -32002.55, 32976.11}},
}};

// The polyFactors coefficient columns, PolyA (q⁶) to PolyG (constant).
constexpr std::array<std::string_view, 7> kPolyColumns{"PolyA", "PolyB", "PolyC", "PolyD", "PolyE", "PolyF", "PolyG"};

// "high speed" or "high speed with the high-static motor", as the refusals name a curve.
std::string curveName(std::string_view speedName, bool highStatic) {
    std::string name = speedName == "HIGH" ? "high speed"
                       : speedName == "MED" ? "medium speed"
                       : speedName == "LOW" ? "low speed"
                                            : "the design's speed";
    return highStatic ? name + " with the high-static motor" : name;
}

} // namespace

std::span<const BuiltInFanCurve> BuiltInFanCurves() { return kBuiltInFanCurves; }

const BuiltInFanCurve* BuiltInFanCurveFor(std::string_view series, int unitSize) {
    const BuiltInFanCurve* first = nullptr;
    for (const auto& row : kBuiltInFanCurves) {
        if (row.series != series) continue;
        if (!first) first = &row;
        if (row.size == unitSize) return &row;
    }
    return first;
}

double FanCurveCFM(std::string_view modelName, float qInWater, std::string_view speedName,
                   const TechDataSource& techData) {
    const bool highStatic = modelName.find("-HI") != std::string_view::npos;
    const std::string_view key = modelName.substr(0, 5);
    const auto row = techData.findPolyFactors(key, highStatic, speedName);
    if (!row) return 0.0;
    const double q = qInWater;
    double cfm = 0.0;
    for (std::size_t i = 0; i < row->size(); ++i) {  // PolyA (q⁶) down to PolyG (constant)
        const auto& coefficient = (*row)[i];
        if (!coefficient)
            raiseUnusableTechData(key, "no usable fan curve for " + curveName(speedName, highStatic),
                                  ColumnAsStored(kPolyColumns[i], std::nullopt));
        cfm = checked::finite(cfm * q + *coefficient);
    }
    return cfm;
}

void FanCurveAirFlow(Working& w, const TechDataSource& techData) {
    if (w.in.espInWater == 0.0f) return;
    std::string_view speedName;
    switch (w.SpeedCode) {
    case 'H': speedName = "HIGH"; break;
    case 'M': speedName = "MED"; break;
    case 'L': speedName = "LOW"; break;
    default: break;
    }
    const double q = static_cast<double>(w.in.espInWater) - w.FilterLoss;
    const std::string_view series = std::string_view(w.ModelName).substr(0, 3);

    const BuiltInFanCurve* curve = BuiltInFanCurveFor(series, w.UnitSize);
    if (!curve) {
        w.AirFlowCfm = checked::single(FanCurveCFM(w.ModelName, checked::single(q), speedName, techData));
        // No curve for the unit, its motor and speed: no air flow to rate.
        const std::string_view key = std::string_view(w.ModelName).substr(0, 5);
        const bool highStatic = w.ModelName.find("-HI") != std::string::npos;
        if (w.AirFlowCfm == 0.0f && !techData.findPolyFactors(key, highStatic, speedName))
            raiseUnusableTechData(key, "no fan curve for " + curveName(speedName, highStatic));
        return;
    }
    if (q <= 0.0) return;
    const auto& a = curve->a;
    const double highCfm = checked::finite(a[0] + a[1] * q + a[2] * q * q + a[3] * q * q * q + a[4] * q * q * q * q);
    w.AirFlowCfm = checked::single(highCfm);
    if (w.SpeedCode == 'H') return;
    // The speed ratio is taken from the high-speed flow as stored.
    const double ratio = checked::div(w.AirFlowCfm, w.tech.CatalogCFMHigh);
    if (w.SpeedCode == 'M')
        w.AirFlowCfm = checked::single(w.tech.CatalogCFMMed * ratio);
    else if (w.SpeedCode == 'L')
        w.AirFlowCfm = checked::single(w.tech.CatalogCFMLow * ratio);
}

} // namespace vanto::engine
