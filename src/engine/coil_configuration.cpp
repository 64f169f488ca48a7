// Coil configuration from the model number and the technical data.
#include "engine/coil_configuration.h"

#include "common/checked_math.h"
#include "common/error.h"

#include <array>

namespace vanto::engine {
namespace {

// Fin factor: 1 − (FPI − base) × 0.018, base 14 FPI for ZND, else 10.
constexpr double kFpiFactorSlope = 0.018;
constexpr double kFpiBase = 10.0;
constexpr double kFpiBaseZND = 14.0;
constexpr float kDefaultFPI = 10.0f;
constexpr float kDefaultHeatCircuits2Row = 2.0f;

// Walls, fins and connections, in.
constexpr double kFinThickness = 0.0045;
constexpr double kTubeWallSmallTube = 0.014;  // 3/8 in. fan-coil tubes
constexpr double kTubeWallLargeTube = 0.017;  // 1/2 in. tubes
constexpr double kConnectionSmallTube = 0.625;
constexpr double kConnectionLargeTube = 0.875;
constexpr double kConnectionSmallTerminal = 0.5;  // XKZ up to size 8

// Washable filter loss, in. of water: 0.315 × 0.0746762 × (v / 100 fpm)^1.0270574.
constexpr double kFilterLossFactor = 0.315 * 0.0746762;
constexpr double kFilterLossExponent = 1.0270574;

// Heating capacity basis of a digit arrangement: × 0.85 for 2 rows, × 1.2 above 3.
constexpr double kHeatingBasisTwoRows = 0.85;
constexpr double kHeatingBasisManyRows = 1.2;

// Where an arrangement takes its circuits from.
enum class Circuits { Std, Alt, TwoRow, FiveRow, SixRow, Heat1Row, Heat2Row };

float circuitsOf(const TechDataValues& t, Circuits c) {
    switch (c) {
    case Circuits::Std: return t.CircuitsStd;
    case Circuits::Alt: return t.CircuitsAlt;
    case Circuits::TwoRow: return t.Circuits2Row;
    case Circuits::FiveRow: return t.Circuits5Row;
    case Circuits::SixRow: return t.Circuits6Row;
    case Circuits::Heat1Row: return t.HeatCircuits1Row;
    case Circuits::Heat2Row: return t.HeatCircuits2Row;
    }
    return 0;
}

// The TechData position of those circuits.
std::size_t columnOf(Circuits c) {
    switch (c) {
    case Circuits::Std: return td::CircuitsStd;
    case Circuits::Alt: return td::CircuitsAlt;
    case Circuits::TwoRow: return td::Circuits2Row;
    case Circuits::FiveRow: return td::Circuits5Row;
    case Circuits::SixRow: return td::Circuits6Row;
    case Circuits::Heat1Row: return td::HeatCircuits1Row;
    case Circuits::Heat2Row: return td::HeatCircuits2Row;
    }
    return 0;
}

// Digit arrangement by cooling rows: air-flow factor, circuits, factor on the nominal cooling capacity.
struct DigitArrangement {
    int rows;
    double airFlowFactor;
    Circuits circuits;
    double coolingFactor;
};
// 3/8 in. families (QN, ZN, ZK); any other row count takes the 2-row entry.
constexpr std::array<DigitArrangement, 4> kDigitSmallTube{{
    {2, 1.07, Circuits::TwoRow, 0.75},
    {3, 1.0, Circuits::Std, 1.0},
    {4, 0.93, Circuits::Alt, 1.05},
    {5, 0.86, Circuits::FiveRow, 1.1},
}};
// 1/2 in. families (QQ, ZQ).
constexpr std::array<DigitArrangement, 5> kDigitLargeTube{{
    {2, 1.14, Circuits::TwoRow, 0.5},
    {3, 1.07, Circuits::Alt, 0.75},
    {4, 1.0, Circuits::Std, 1.0},
    {5, 0.93, Circuits::FiveRow, 1.05},
    {6, 0.87, Circuits::SixRow, 1.1},
}};

// Letter arrangement: cooling and heating rows, air-flow factor, cooling and
// heating circuits, factors on the nominal cooling and letter heating capacities.
struct LetterArrangement {
    std::string_view letters;
    float coolingRows;
    float heatingRows;
    double airFlowFactor;
    Circuits cooling;
    Circuits heating;
    double coolingFactor;
    double heatingFactor;
};
// 3/8 in. families; an unlisted letter takes the first entry.
constexpr std::array<LetterArrangement, 4> kLetterSmallTube{{
    {"AG", 2, 1, 1.0, Circuits::TwoRow, Circuits::Heat1Row, 0.75, 1.0},
    {"BH", 3, 1, 0.93, Circuits::Std, Circuits::Heat1Row, 0.9, 1.0},
    {"CJ", 3, 2, 0.86, Circuits::Std, Circuits::Heat2Row, 0.9, 1.35},
    {"DK", 4, 1, 0.86, Circuits::Alt, Circuits::Heat1Row, 1.05, 1.0},
}};
// 1/2 in. families; an unlisted letter takes the first entry.
constexpr std::array<LetterArrangement, 6> kLetterLargeTube{{
    {"AG", 2, 1, 1.07, Circuits::TwoRow, Circuits::Heat1Row, 0.5, 1.0},
    {"BH", 3, 1, 1.0, Circuits::Alt, Circuits::Heat1Row, 0.75, 1.0},
    {"CJ", 3, 2, 0.93, Circuits::Alt, Circuits::Heat2Row, 0.7, 1.35},
    {"DK", 4, 1, 0.93, Circuits::Std, Circuits::Heat1Row, 1.0, 1.0},
    {"EL", 4, 2, 0.87, Circuits::Std, Circuits::Heat2Row, 1.0, 1.35},
    {"FM", 5, 1, 0.87, Circuits::FiveRow, Circuits::Heat1Row, 1.1, 1.0},
}};

// Series without a fan curve: their catalogue air flow stands.
constexpr std::array<std::string_view, 4> kSeriesWithoutFanCurve{"QNX", "ZNJ", "ZNU", "ZND"};
// Series with a high-static motor option.
constexpr std::array<std::string_view, 3> kHighStaticSeries{"ZKY", "ZKK", "ZKW"};

std::string_view seriesOf(const Working& w) { return std::string_view(w.ModelName).substr(0, 3); }

bool isLargeTubeFamily(const Working& w) {
    const std::string_view family = std::string_view(w.ModelName).substr(0, 2);
    return family == "QQ" || family == "ZQ";
}

template <std::size_t N>
bool contains(const std::array<std::string_view, N>& list, std::string_view s) {
    for (auto item : list)
        if (item == s) return true;
    return false;
}

void DigitArrangementTable(Working& w, EngineState& state) {
    TechDataValues& t = w.tech;
    const float rows = w.in.cRow;
    w.CRow = rows;
    w.HRow = rows;
    w.HeatingCircuits = t.CircuitsStd;
    w.HeatingMBHBasis = t.NominalHeatingMBH;

    const DigitArrangement* entry = nullptr;
    if (isLargeTubeFamily(w)) {
        for (const auto& a : kDigitLargeTube)
            if (rows == static_cast<float>(a.rows)) entry = &a;
        if (!entry) throw Error(kAppError, "ArrangementTables", std::string(kNoArrangementForRows));
    } else {
        entry = &kDigitSmallTube.front();
        for (const auto& a : kDigitSmallTube)
            if (rows == static_cast<float>(a.rows)) entry = &a;
    }
    w.AirFlowFactor = entry->airFlowFactor;
    state.CoilCircuits = circuitsOf(t, entry->circuits);
    w.HeatingCircuits = state.CoilCircuits;
    w.CoolingCircuitsColumn = w.HeatingCircuitsColumn = columnOf(entry->circuits);
    t.NominalCoolingMBH = checked::single(t.NominalCoolingMBH * entry->coolingFactor);

    if (rows == 2.0f)
        w.HeatingMBHBasis *= kHeatingBasisTwoRows;
    else if (rows > 3.0f)
        w.HeatingMBHBasis *= kHeatingBasisManyRows;
}

void LetterArrangementTable(Working& w, EngineState& state) {
    TechDataValues& t = w.tech;
    const auto pick = [&](const auto& table) {
        const LetterArrangement* entry = &table.front();
        for (const auto& a : table)
            if (w.ArrangementCode != '\0' && a.letters.find(w.ArrangementCode) != std::string_view::npos) entry = &a;
        return entry;
    };
    const LetterArrangement* entry = isLargeTubeFamily(w) ? pick(kLetterLargeTube) : pick(kLetterSmallTube);
    w.CRow = entry->coolingRows;
    w.HRow = entry->heatingRows;
    w.AirFlowFactor = entry->airFlowFactor;
    state.CoilCircuits = circuitsOf(t, entry->cooling);
    w.HeatingCircuits = circuitsOf(t, entry->heating);
    w.CoolingCircuitsColumn = columnOf(entry->cooling);
    w.HeatingCircuitsColumn = columnOf(entry->heating);
    t.NominalCoolingMBH = checked::single(t.NominalCoolingMBH * entry->coolingFactor);
    w.HeatingMBHBasis = t.NominalHeatingMBHLetter * entry->heatingFactor;
}

} // namespace

void TerminalSetup(Working& w) {
    w.AirFlowCfm = w.in.cfm;
    w.HRow = w.in.hRow;
    w.AirFlowFactor = 1.0;
    w.TubeCode = 4;
    w.HeatingCircuits = w.tech.CircuitsStd;
    w.HeatingCircuitsColumn = td::CircuitsStd;
    if (w.tech.FPI == 0.0f) w.tech.FPI = kDefaultFPI;
    w.FpiFactor = 1.0 - (w.tech.FPI - kFpiBase) * kFpiFactorSlope;
    w.TubeWall = kTubeWallLargeTube;
    w.ConnectionSize = (seriesOf(w) == "XKZ" && w.UnitSize <= 8) ? kConnectionSmallTerminal : kConnectionLargeTube;
}

void FanCoilSetup(Working& w) {
    TechDataValues& t = w.tech;
    if (t.FPI == 0.0f) t.FPI = kDefaultFPI;
    const double fpiBase = seriesOf(w) == "ZND" ? kFpiBaseZND : kFpiBase;
    w.FpiFactor = 1.0 - (t.FPI - fpiBase) * kFpiFactorSlope;

    const bool largeTube = isLargeTubeFamily(w);
    w.TubeCode = largeTube ? 4 : 3;
    w.ConnectionSize = largeTube ? kConnectionLargeTube : kConnectionSmallTube;
    if (t.HeatCircuits2Row == 0.0f) t.HeatCircuits2Row = kDefaultHeatCircuits2Row;
    if (w.SpeedCode == '\0') w.SpeedCode = 'H';

    // Catalogue air flow at the speed. Another speed letter keeps the
    // design's own air flow.
    const bool highStatic = w.HighStaticFlag && contains(kHighStaticSeries, seriesOf(w));
    const float high = highStatic ? t.HighStaticCFMHigh : t.CatalogCFMHigh;
    const float med = highStatic ? t.HighStaticCFMMed : t.CatalogCFMMed;
    const float low = highStatic ? t.HighStaticCFMLow : t.CatalogCFMLow;
    switch (w.SpeedCode) {
    case 'H': w.AirFlowCfm = high; w.AirFlowColumn = highStatic ? td::HighStaticCFMHigh : td::CatalogCFMHigh; break;
    case 'M': w.AirFlowCfm = med; w.AirFlowColumn = highStatic ? td::HighStaticCFMMed : td::CatalogCFMMed; break;
    case 'L': w.AirFlowCfm = low; w.AirFlowColumn = highStatic ? td::HighStaticCFMLow : td::CatalogCFMLow; break;
    default: w.AirFlowCfm = w.in.cfm; w.AirFlowColumn = 0; break;
    }

    // The washable filter passes the unit's air flow: its loss is taken at
    // the face velocity of the air flow just chosen.
    w.FilterLoss = 0;
    if (w.FilterCode == 'W') {
        const double faceArea = static_cast<double>(t.CoilHeight) * t.CoilLength / 144.0;
        const double velocityFpm = checked::div(w.AirFlowCfm, faceArea);
        w.FilterLoss = kFilterLossFactor * checked::pow(velocityFpm / 100.0, kFilterLossExponent);
    }
}

void ArrangementTables(Working& w, EngineState& state) {
    if (w.PipeCode == 2)
        DigitArrangementTable(w, state);
    else
        LetterArrangementTable(w, state);
}

void CoilDefaults(Working& w) {
    w.TubeWall = w.TubeCode == 3 ? kTubeWallSmallTube : kTubeWallLargeTube;
    if (contains(kSeriesWithoutFanCurve, seriesOf(w))) w.in.espInWater = 0;
}

CoilDescription DescribeCoil(const Working& w) {
    CoilDescription coil;
    coil.TubeCode = w.TubeCode;
    coil.TubeWall = w.TubeWall;
    coil.FinThickness = kFinThickness;
    coil.FPI = w.tech.FPI;
    coil.CoilHeight = w.tech.CoilHeight;
    coil.CoilLength = w.tech.CoilLength;
    coil.FinMaterial = "AL";
    coil.TubeMaterial = "CU";
    return coil;
}

} // namespace vanto::engine
