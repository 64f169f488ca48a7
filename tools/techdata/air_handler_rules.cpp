// Air-handler technical data from general practice.
//
// Every series offers the sizes 08 to 80 with the same coil and fan per size;
// a size is its nominal air flow in hundreds of CFM. The cooling coil's face
// takes the nominal flow at about 450 fpm and the unit's range runs from 0.6
// to 1.2 of it (about 270 to 540 fpm); small sizes have 3/8 in. tubes, the
// others 1/2 in. The heating coil has the cooling coil's face. Circuits keep
// the water at a few ft/s; a connection is the smallest copper size that
// carries the coil's nominal flow at 6 ft/s or less. The fan's curve at 1000
// rpm falls from its shutoff pressure to its free delivery as a parabola,
// larger wheels making more pressure; its brake horsepower is that of a 65 %
// efficient fan. Supplemental electric heat is offered where the window
// offers it (every type but the rooftop, sizes below 60), up to a 50 °F rise
// at the lowest air flow.
#include "air_handler_rules.h"

#include "catalog/air_handler_catalog.h"
#include "catalog/air_handler_selection.h"
#include "catalog/size_code.h"
#include "rounding.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vanto::techdata_gen {
namespace {

// Sizes every series offers.
constexpr std::array<int, 8> kSizes{8, 12, 16, 20, 30, 40, 60, 80};

// Face velocity at the nominal flow, fpm; the range as shares of nominal,
// listed in steps of 10 CFM; coil lengths in steps of 0.5 in.
constexpr double kNominalFaceVelocityFpm = 450;
constexpr double kLowestShare = 0.6;
constexpr double kHighestShare = 1.2;
constexpr double kCfmStep = 10;
constexpr double kLengthStep = 0.5;

// The coil face of one size: tube code (3 = 3/8 in. on 1.0 in. spacing,
// 4 = 1/2 in. on 1.25 in.), tubes in a row and fins per inch.
struct CoilFace {
    int size;
    int tubeCode;
    int tubesHigh;
    double fpi;
};
constexpr std::array<CoilFace, 8> kFaces{{
    {8, 3, 12, 12},  {12, 3, 15, 12}, {16, 3, 18, 12}, {20, 4, 16, 12},
    {30, 4, 20, 12}, {40, 4, 24, 12}, {60, 4, 28, 10}, {80, 4, 32, 10},
}};
constexpr double kHeatingFpi = 10;

// Tube spacing of a tube code, in.
double tubeSpacingIn(int tubeCode) { return tubeCode == 3 ? 1.0 : 1.25; }

// Nominal water flows, GPM per CFM of nominal air: a 4-row cooling coil
// (about 30 Btu/h per CFM at a 10 °F rise; 6 rows take 1.35 times it), a
// 1-row heating coil (about 37 Btu/h per CFM at a 30 °F drop; 2 rows 1.6
// times it).
constexpr double kCoolingGpmPerCfm = 0.006;
constexpr double kSixRowFlowShare = 1.35;
constexpr double kHeatingGpmPerCfm = 0.0025;
constexpr double kTwoRowFlowShare = 1.6;

// Copper connections: outside and inside diameter, in.; the water velocity
// they may carry, ft/s (GPM × 0.4085 / ID²).
struct Connection {
    double od;
    double id;
};
constexpr std::array<Connection, 6> kConnections{{
    {0.875, 0.785}, {1.125, 1.025}, {1.375, 1.265}, {1.625, 1.505}, {2.125, 1.985}, {2.625, 2.465},
}};
constexpr double kMaxConnectionFps = 6;
constexpr double kFpsPerGpmPerIdSquared = 0.4085;

// Fan at 1000 rpm: shutoff pressure 1.2 in. of water for a 1200 CFM unit,
// growing with the nominal flow to the power 2/3; free delivery 1.6 times
// the nominal flow. Its brake horsepower is P (0.55 + 0.45 (q / qm)²): qm
// is the flow of the greatest air power (free delivery / √3), P that air
// power over the peak efficiency, so the fan is most efficient near qm and
// less so towards free delivery. 6356 CFM·in. of water per hp.
constexpr double kShutoffInWater = 1.2;
constexpr double kShutoffReferenceCfm = 1200;
constexpr double kShutoffExponent = 2.0 / 3.0;
constexpr double kFreeDeliveryShare = 1.6;
constexpr double kPeakEfficiency = 0.7;
constexpr double kPowerAtNoFlowShare = 0.55;
constexpr double kCfmInWaterPerHp = 6356;

// Electric heat: the largest heater at the lowest flow warms the air by at
// most this much; the smallest heater; single-phase limits, kW.
constexpr double kMaxHeaterRiseF = 50;
constexpr double kBtuhPerKw = 3412;
constexpr double kSensibleHeatFactor = 1.085;
constexpr double kSmallestHeaterKw = 2;
constexpr double kMaxKw115Volt = 5;
constexpr double kMaxKwSinglePhase = 15;

const CoilFace& faceOf(int size) {
    for (const auto& face : kFaces)
        if (face.size == size) return face;
    throw std::runtime_error("no coil rule for air-handler size " + std::to_string(size));
}

double connectionFor(double gpm) {
    for (const auto& c : kConnections)
        if (gpm * kFpsPerGpmPerIdSquared / (c.id * c.id) <= kMaxConnectionFps) return c.od;
    throw std::runtime_error("no connection carries " + std::to_string(gpm) + " GPM");
}

SqlRow techDataRow(std::string_view series, int size) {
    const CoilFace& face = faceOf(size);
    const double nominal = catalog::AirHandlerNominalCfm(size);
    const double heightIn = face.tubesHigh * tubeSpacingIn(face.tubeCode);
    const double lengthIn = RoundTo(nominal / kNominalFaceVelocityFpm * 144 / heightIn, kLengthStep);

    const double coolingGpm = nominal * kCoolingGpmPerCfm;
    const double heatingGpm = nominal * kHeatingGpmPerCfm;
    const double coolingCircuits4Row = face.tubesHigh / 2;
    const double coolingCircuits6Row = face.tubesHigh;
    const double heatingCircuits1Row = std::max(1, face.tubesHigh / 6);

    const double shutoff = RoundTo(kShutoffInWater * std::pow(nominal / kShutoffReferenceCfm, kShutoffExponent), 0.01);
    const double freeDelivery = nominal * kFreeDeliveryShare;
    const double droop = shutoff / (freeDelivery * freeDelivery);
    const double peakAirFlow = freeDelivery / std::sqrt(3.0);
    const double peakPowerHp =
        peakAirFlow * (shutoff - droop * peakAirFlow * peakAirFlow) / kCfmInWaterPerHp / kPeakEfficiency;

    const std::string key = std::string(series) + catalog::SizeCode(std::to_string(size));
    return {"MATechData",
            {{"model", key},
             {"CFM1", RoundTo(nominal * kLowestShare, kCfmStep)},
             {"CFM2", RoundTo(nominal * kHighestShare, kCfmStep)},
             {"CH", heightIn},
             {"CL", lengthIn},
             {"FPI", face.fpi},
             {"ROW1", 4.0},
             {"CIR1", coolingCircuits4Row},
             {"ROW2", 6.0},
             {"CIR2", coolingCircuits6Row},
             {"CTYP", static_cast<double>(face.tubeCode)},
             {"CONNS", connectionFor(coolingGpm)},
             {"HCH", heightIn},
             {"HCL", lengthIn},
             {"HROW1", 1.0},
             {"HCIR1", heatingCircuits1Row},
             {"HCONNS", connectionFor(heatingGpm)},
             {"HROW2", 2.0},
             {"HCIR2", 2 * heatingCircuits1Row},
             {"HFPI", kHeatingFpi},
             {"HCTYP", static_cast<double>(face.tubeCode)},
             {"CONNS6", connectionFor(coolingGpm * kSixRowFlowShare)},
             {"CONNS2", connectionFor(heatingGpm * kTwoRowFlowShare)},
             {"FAN", "FC-" + catalog::SizeCode(std::to_string(size))},
             {"AF1", shutoff},
             {"AF2", 0.0},
             {"AF3", -droop},
             {"AF4", 0.0},
             {"AF5", 0.0},
             {"AF6", 0.0},
             {"AF7", 0.0},
             {"BF1", kPowerAtNoFlowShare * peakPowerHp},
             {"BF2", 0.0},
             {"BF3", (1 - kPowerAtNoFlowShare) * peakPowerHp / (peakAirFlow * peakAirFlow)},
             {"GF1", 0.0},
             {"GF2", 0.0}}};
}

// The largest heater of a voltage: 50 °F at the lowest flow, whole kW,
// limited on single-phase supplies.
double largestHeaterKw(int size, std::string_view volt) {
    const double lowestCfm = RoundTo(catalog::AirHandlerNominalCfm(size) * kLowestShare, kCfmStep);
    double kw = std::floor(lowestCfm * kSensibleHeatFactor * kMaxHeaterRiseF / kBtuhPerKw);
    if (volt == "115/1") kw = std::min(kw, kMaxKw115Volt);
    else if (volt.ends_with("/1")) kw = std::min(kw, kMaxKwSinglePhase);
    return kw;
}

} // namespace

std::vector<SqlRow> AirHandlerRows() {
    std::vector<SqlRow> rows;
    for (const auto& type : catalog::kAirHandlerTypes)
        for (int size : kSizes) rows.push_back(techDataRow(type.series, size));

    double id = 0;
    for (const auto& type : catalog::kAirHandlerTypes)
        for (int size : kSizes)
            for (const auto& coil : catalog::kAirHandlerCoilCodes)
                rows.push_back({"qry_ModelSize",
                                {{"ID", ++id},
                                 {"type", std::string(type.series)},
                                 {"size", catalog::SizeCode(std::to_string(size))},
                                 {"model", std::string(coil.code)}}});

    for (const auto& type : catalog::kAirHandlerTypes) {
        for (int size : kSizes) {
            if (!catalog::AirHandlerElectricHeatOffered(type, std::to_string(size))) continue;
            for (std::string_view volt : catalog::kAirHandlerVoltages)
                rows.push_back({"Ewatts",
                                {{"unit", std::string(type.series)},
                                 {"size", static_cast<double>(size)},
                                 {"volt", std::string(volt)},
                                 {"R1", kSmallestHeaterKw},
                                 {"R2", largestHeaterKw(size, volt)}}});
        }
    }
    return rows;
}

} // namespace vanto::techdata_gen
