// Fan-coil technical data from general practice.
//
// Every size of a tube family has one reference coil (finned height and
// length, circuits of each coil depth, heating circuits); every series of
// that family uses it. A series' high-speed air flow is the free delivery of
// its built-in fan curve (so a first static-pressure step never raises the
// air flow), a share of a sister series' curve, or the family's reference
// flow; medium and low speed and the high-static motor are fixed shares of
// it. Capacities are per CFM at high speed; the minimum cooling flow keeps
// about 1 ft/s in every circuit of the standard coil.
#include "fan_coil_rules.h"

#include "catalog/fan_coil_catalog.h"
#include "engine/fan_curve.h"
#include "list_number.h"
#include "rounding.h"

#include <array>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vanto::techdata_gen {
namespace {

// Air flow shares of the high-speed flow, and the high-static motor's gain
// at each speed; flows are listed in steps of 5 CFM.
constexpr double kMediumSpeedShare = 0.80;
constexpr double kLowSpeedShare = 0.62;
constexpr double kHighStaticGain = 1.05;
constexpr double kCfmStep = 5;

// Capacities (MBH) and the minimum-flow basis are listed to a tenth; the
// sensible share of the nominal cooling at 80/67 °F, and the 1-row heating
// coil's share of the 3-row one.
constexpr double kTenthStep = 0.1;
constexpr double kSensibleShare = 0.72;
constexpr double kOneRowHeatingShare = 0.45;

// The reference coil of one size: finned height (a whole number of tube
// spacings) and length, circuits of the 2- to 6-row coils (0 where the family
// has no such coil), circuits of the 1- and 2-row heating coils, and the
// high-speed air flow of series that take theirs from the coil (else 0).
struct ReferenceCoil {
    int size;
    double heightIn;
    double lengthIn;
    std::array<int, 5> circuitsByRows;  // 2, 3, 4, 5, 6 rows
    int heatCircuits1Row;
    int heatCircuits2Row;
    double cfmHigh;
};

// 3/8 in. tubes on 1.0 in. spacing.
constexpr std::array<ReferenceCoil, 7> kSmallTubeCoils{{
    {2, 8, 12, {1, 1, 2, 2, 0}, 1, 1, 0},
    {3, 8, 17, {2, 2, 2, 2, 0}, 1, 2, 0},
    {4, 8, 24, {2, 3, 4, 4, 0}, 2, 2, 0},
    {6, 10, 28, {4, 4, 5, 5, 0}, 2, 4, 0},
    {8, 10, 35, {4, 5, 5, 5, 0}, 2, 4, 0},
    {10, 10, 45, {5, 6, 8, 10, 0}, 5, 5, 0},
    {12, 10, 54, {5, 6, 8, 10, 0}, 5, 5, 0},
}};

// Low-profile cabinet: 3/8 in. tubes, 6 tubes high, 2 to 4 rows, 14 FPI.
constexpr std::array<ReferenceCoil, 4> kLowProfileCoils{{
    {2, 6, 12, {1, 1, 2, 0, 0}, 1, 2, 180},
    {3, 6, 18, {1, 2, 2, 0, 0}, 1, 2, 270},
    {4, 6, 25, {2, 3, 3, 0, 0}, 1, 2, 370},
    {6, 6, 37, {2, 3, 3, 0, 0}, 2, 2, 540},
}};

// 1/2 in. tubes on 1.25 in. spacing (10 and 12 tubes high).
constexpr std::array<ReferenceCoil, 8> kLargeTubeCoils{{
    {6, 12.5, 22, {2, 2, 2, 4, 4}, 1, 2, 0},
    {8, 12.5, 27, {2, 3, 4, 5, 5}, 2, 2, 0},
    {10, 12.5, 34, {2, 3, 4, 5, 5}, 2, 4, 0},
    {12, 15, 31, {3, 4, 4, 6, 6}, 2, 3, 0},
    {14, 15, 38, {3, 4, 6, 6, 6}, 3, 4, 0},
    {16, 15, 44, {4, 6, 6, 6, 8}, 3, 4, 0},
    {18, 15, 50, {4, 6, 8, 10, 12}, 3, 6, 0},
    {20, 15, 54, {4, 6, 8, 10, 12}, 3, 6, 0},
}};

// A tube family: its coils, the rows of its standard and alternate coils,
// nominal cooling of the standard coil (Btu/h per CFM at high speed),
// nominal 3-row heating (MBH per CFM), the minimum-flow basis per circuit of
// the standard coil (3.3 × the GPM of 1 ft/s in one tube) and the fins per
// inch at which the rating keeps the catalogue air flow.
struct CoilFamily {
    std::span<const ReferenceCoil> coils;
    int standardRows;
    int alternateRows;
    double coolingBtuhPerCfm;
    double heatingMbhPerCfm;
    double minFlowBasisPerCircuit;
    double fpi;
};
constexpr CoilFamily kSmallTube{kSmallTubeCoils, 3, 4, 30, 0.075, 1.1, 10};
constexpr CoilFamily kLowProfile{kLowProfileCoils, 3, 4, 30, 0.075, 1.1, 14};
constexpr CoilFamily kLargeTube{kLargeTubeCoils, 4, 3, 34, 0.072, 1.9, 10};

// A series: its family and where its high-speed flow comes from: flowCurve ×
// flowShare, flowCurve naming the series whose built-in fan curve gives the
// free delivery; an empty flowCurve takes the family's reference flow.
struct SeriesRule {
    std::string_view series;
    const CoilFamily* family;
    std::string_view flowCurve;
    double flowShare;
};
constexpr std::array<SeriesRule, 15> kSeriesRules{{
    {"QNT", &kSmallTube, "QNT", 1.0},
    {"QNG", &kSmallTube, "QNG", 1.0},
    {"QNX", &kSmallTube, "QNT", 0.9},  // exposed cabinet of the concealed unit
    {"QNY", &kSmallTube, "QNY", 1.0},
    {"QQT", &kLargeTube, "QQX", 1.0},
    {"QQG", &kLargeTube, "QQX", 0.93},  // plenum
    {"QQX", &kLargeTube, "QQX", 1.0},
    {"ZNT", &kSmallTube, "ZNT", 1.0},
    {"ZNJ", &kSmallTube, "ZNT", 0.9},
    {"ZNU", &kSmallTube, "ZNT", 0.9},
    {"ZND", &kLowProfile, "", 1.0},
    {"ZKY", &kSmallTube, "ZNT", 1.0},
    {"ZKW", &kSmallTube, "ZNT", 1.0},
    {"ZKK", &kSmallTube, "ZNT", 1.0},
    {"ZQT", &kLargeTube, "QQX", 1.0},
}};

const SeriesRule& ruleOf(std::string_view series) {
    for (const auto& rule : kSeriesRules)
        if (rule.series == series) return rule;
    throw std::runtime_error("no technical-data rule for fan-coil series " + std::string(series));
}

const ReferenceCoil& coilOf(const CoilFamily& family, std::string_view series, int size) {
    for (const auto& coil : family.coils)
        if (coil.size == size) return coil;
    throw std::runtime_error("no reference coil for " + std::string(series) + " size " + std::to_string(size));
}

double highSpeedFlow(const SeriesRule& rule, const ReferenceCoil& coil, int size) {
    if (rule.flowCurve.empty()) return coil.cfmHigh;
    const engine::BuiltInFanCurve* curve = engine::BuiltInFanCurveFor(rule.flowCurve, size);
    if (!curve || curve->size != size)
        throw std::runtime_error("no built-in fan curve " + std::string(rule.flowCurve) + " size " +
                                 std::to_string(size) + " for " + std::string(rule.series));
    return curve->a[0] * rule.flowShare;
}

TechDataRow fanCoilRow(const catalog::FanCoilSeries& series, const catalog::FanCoilModel& model,
                       std::string_view sizeText) {
    const SeriesRule& rule = ruleOf(model.seriesCode());
    const CoilFamily& family = *rule.family;
    const int size = ListNumber(sizeText, "fan-coil size");
    const ReferenceCoil& coil = coilOf(family, rule.series, size);
    const auto circuits = [&](int rows) { return static_cast<double>(coil.circuitsByRows[rows - 2]); };

    TechDataRow row;
    row.model = catalog::FanCoilKey(model.seriesCode(), sizeText);
    const double high = RoundTo(highSpeedFlow(rule, coil, size), kCfmStep);
    row.CatalogCFMHigh = high;
    row.CatalogCFMMed = RoundTo(high * kMediumSpeedShare, kCfmStep);
    row.CatalogCFMLow = RoundTo(high * kLowSpeedShare, kCfmStep);
    if (series.highStaticMotor) {
        row.HighStaticCFMHigh = RoundTo(row.CatalogCFMHigh * kHighStaticGain, kCfmStep);
        row.HighStaticCFMMed = RoundTo(row.CatalogCFMMed * kHighStaticGain, kCfmStep);
        row.HighStaticCFMLow = RoundTo(row.CatalogCFMLow * kHighStaticGain, kCfmStep);
    }

    row.CoilHeight = coil.heightIn;
    row.CoilLength = coil.lengthIn;
    row.Circuits2Row = circuits(2);
    row.CircuitsStd = circuits(family.standardRows);
    row.CircuitsAlt = circuits(family.alternateRows);
    row.Circuits5Row = circuits(5);
    row.Circuits6Row = circuits(6);
    row.HeatCircuits1Row = coil.heatCircuits1Row;
    row.HeatCircuits2Row = coil.heatCircuits2Row;
    row.FPI = family.fpi;

    row.NominalCoolingMBH = RoundTo(family.coolingBtuhPerCfm * high / 1000, kTenthStep);
    row.NominalSensibleMBH = RoundTo(row.NominalCoolingMBH * kSensibleShare, kTenthStep);
    row.NominalHeatingMBH = RoundTo(family.heatingMbhPerCfm * high, kTenthStep);
    row.NominalHeatingMBHLetter = RoundTo(row.NominalHeatingMBH * kOneRowHeatingShare, kTenthStep);
    row.MinFlowBasis = RoundTo(family.minFlowBasisPerCircuit * row.CircuitsStd, kTenthStep);
    return row;
}

} // namespace

std::vector<TechDataRow> FanCoilTechData() {
    std::vector<TechDataRow> rows;
    for (const auto& series : catalog::FanCoilSeriesList())
        for (const auto& model : series.models)
            for (std::string_view size : catalog::SizesOf(series, model)) rows.push_back(fanCoilRow(series, model, size));
    return rows;
}

} // namespace vanto::techdata_gen
