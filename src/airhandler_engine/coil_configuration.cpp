// Coil configuration of the air handler.
#include "airhandler_engine/coil_configuration.h"

#include "common/error.h"
#include "common/numtext.h"
#include "engine/core/calculation_error.h"

#include <array>
#include <string>
#include <utility>

namespace vanto::airhandler {
namespace {

// Coil data every air handler shares.
constexpr double kFinThickness = 0.0045;   // in.
// This wall is used for every tube code but 3, and the same choice is made for cooling and heating
// coils.
constexpr double kTubeWall = 0.017;        // in.
constexpr double kTubeWallThreeEighths = 0.014;  // in., tube code 3

// Size factors: unit size, capacity and pressure-drop factor of every series
// but ZUN and YUN, then of ZUN, then of YUN.
struct SizeRow {
    double size;
    SizeFactors common, zun, yun;
};
// Rows are matched on exact unit size. A model whose size digits read as any other number, such as
// 10, matches no row, and LoadSizeFactors throws.
constexpr std::array<SizeRow, 8> kSizeFactors{{
    {8, {0.87, 1.43}, {0.92, 1.44}, {0.87, 1.43}},
    {12, {0.88, 1.38}, {0.82, 1.12}, {0.88, 1.38}},
    {16, {0.89, 1.33}, {0.85, 1.12}, {0.89, 1.33}},
    {20, {0.90, 1.28}, {0.88, 1.12}, {0.90, 1.28}},
    {30, {0.91, 1.23}, {0.91, 1.12}, {0.91, 1.23}},
    {40, {0.92, 1.18}, {0.94, 1.12}, {0.92, 1.18}},
    {60, {0.93, 1.14}, {0.93, 1.14}, {0.93, 1.14}},
    {80, {0.94, 1.05}, {0.94, 1.05}, {0.87, 1.05}},
}};

// Fins-per-inch overrides of 4-row coils: series, unit size, fins per inch.
struct FpiOverride {
    std::string_view series;
    double size;
    float fpi;
};
// These apply only to coils with kFpiOverrideRows rows. Every other coil keeps the FPI from the
// tech data.
constexpr std::array<FpiOverride, 3> kFpiOverrides{{
    {"QUN", 60, 12.0f},
    {"YUN", 30, 11.0f},
    {"YUN", 40, 11.0f},
}};
constexpr float kFpiOverrideRows = 4.0f;

// This is an exact float comparison, which holds only for whole row counts.
bool threeOrFourRows(float rows) { return rows == 3.0f || rows == 4.0f; }

// A column as a refusal shows it.
std::string shown(std::string_view column, float value) {
    return engine::ColumnAsStored(column, formatNumber(value));
}

// "a 4-row" as the refusals name a coil.
std::string rowsText(float rows) { return "a " + formatNumber(rows) + "-row"; }

// The coil's circuits and connection; coil names it after its rows ("cooling coil").
void requireCircuitsAndConnection(float circuits, std::string_view circuitsColumn, float connectionIn,
                                  std::string_view connectionColumn, float rows, std::string_view coil,
                                  std::string_view key) {
    // With 4 rows and "cooling coil", named("no circuits for ") gives "no circuits for a 4-row
    // cooling coil".
    const auto named = [&](std::string_view lacks) {
        return std::string(lacks) + rowsText(rows) + " " + std::string(coil);
    };
    // The test is written as !(x > 0), so zero, a negative value or NaN all refuse. Circuits are
    // checked before the connection, so only the first gap is reported.
    if (!(circuits > 0)) engine::raiseUnusableTechData(key, named("no circuits for "), shown(circuitsColumn, circuits));
    if (!(connectionIn > 0))
        engine::raiseUnusableTechData(key, named("no connection for "), shown(connectionColumn, connectionIn));
}

} // namespace

// The model is read at fixed positions: series from characters 1–3, size from characters 4–5, and
// two-pipe when character 7 reads as 2. "QUN12C441PR" gives "QUN", 12, and not two-pipe, since
// character 7 is "4". A string too short for a piece gives 0 or false.
ModelPieces ReadModel(std::string_view model) {
    ModelPieces m;
    m.series = std::string(model.substr(0, 3));
    m.unitSize = model.size() > 3 ? textToNumber(model.substr(3, 2)) : 0.0;
    m.twoPipe = model.size() > 6 && textToNumber(model.substr(6, 1)) == 2.0;
    return m;
}

SizeFactors LoadSizeFactors(const ModelPieces& model) {
    for (const auto& row : kSizeFactors) {
        if (row.size != model.unitSize) continue;
        // ZUN and YUN take their own factors; every other series takes the common ones.
        if (model.series == "ZUN") return row.zun;
        if (model.series == "YUN") return row.yun;
        return row.common;
    }
    throw Error(kAppError, "LoadSizeFactors", std::string(kNoSizeFactors));
}

// The values are not checked here; RequireCoolingCoilData does that afterwards, using the column
// names saved below.
CoolingCoil ConfigureCoolingCoil(const MATechValues& tech, const ModelPieces& model, float cRow, float cfm,
                                 double altFt) {
    CoolingCoil c;
    c.rows = cRow;
    // A 3- or 4-row coil uses CIR1 and CONNS; any other row count uses CIR2 and CONNS6.
    c.circuits = threeOrFourRows(cRow) ? tech.CIR1 : tech.CIR2;
    c.connectionIn = threeOrFourRows(cRow) ? tech.CONNS : tech.CONNS6;
    c.circuitsColumn = threeOrFourRows(cRow) ? "CIR1" : "CIR2";
    c.connectionColumn = threeOrFourRows(cRow) ? "CONNS" : "CONNS6";

    c.coil.TubeCode = tech.CTYP;
    c.coil.TubeWall = tech.CTYP == 3 ? kTubeWallThreeEighths : kTubeWall;
    c.coil.FinThickness = kFinThickness;
    c.coil.FPI = tech.FPI;
    // For example, a 4-row QUN of size 60 gets 12 FPI whatever tech.FPI holds.
    if (cRow == kFpiOverrideRows)
        for (const auto& o : kFpiOverrides)
            if (o.series == model.series && o.size == model.unitSize) c.coil.FPI = o.fpi;
    c.coil.CoilHeight = tech.CH;
    c.coil.CoilLength = tech.CL;
    c.coil.FinMaterial = "AL";
    c.coil.TubeMaterial = "CU";

    engine::CoilAirState air;
    air.CFM = cfm;
    air.Altitude = altFt;
    c.geometry = engine::CoilGeometry(c.coil, air);
    // LoadSizeFactors runs after the geometry and throws for an unknown size, so such a model
    // fails the whole configuration.
    c.sizeFactors = LoadSizeFactors(model);
    return c;
}

void RequireCoolingCoilData(const CoolingCoil& coil, std::string_view key) {
    requireCircuitsAndConnection(coil.circuits, coil.circuitsColumn, coil.connectionIn, coil.connectionColumn,
                                 coil.rows, "cooling coil", key);
}

HeatingCoilChoice ChooseHeatingCoil(const MATechValues& tech, const CoolingCoil& cooling, bool twoPipe,
                                    float hRow) {
    HeatingCoilChoice h;
    // A two-pipe unit heats through its cooling coil, so it copies the cooling coil's rows,
    // circuits, tube, face and fins. It leaves the height, length and FPI column names empty, and
    // RequireHeatingCoilData skips any check whose column name is empty.
    if (twoPipe) {
        h.rows = cooling.rows;
        h.circuits = cooling.circuits;
        h.circuitsColumn = cooling.circuitsColumn;
        h.tubeCode = static_cast<float>(cooling.coil.TubeCode);
        h.heightIn = cooling.coil.CoilHeight;
        h.lengthIn = cooling.coil.CoilLength;
        h.fpi = cooling.coil.FPI;
    } else {
        h.rows = hRow;
        h.circuits = hRow == 1.0f ? tech.HCIR1 : tech.HCIR2;
        h.circuitsColumn = hRow == 1.0f ? "HCIR1" : "HCIR2";
        h.tubeCode = tech.HCTYP;
        h.heightIn = tech.HCH;
        h.lengthIn = tech.HCL;
        h.fpi = tech.HFPI;
        h.heightColumn = "HCH";
        h.lengthColumn = "HCL";
        h.fpiColumn = "HFPI";
    }
    // A 1-row coil takes HCONNS, a 2-row or four-pipe coil takes CONNS2, and any other two-pipe
    // coil takes the cooling connection. A two-pipe 4-row coil therefore uses CONNS.
    if (h.rows == 1.0f) {
        h.connectionIn = tech.HCONNS;
        h.connectionColumn = "HCONNS";
    } else if (h.rows == 2.0f || !twoPipe) {
        h.connectionIn = tech.CONNS2;
        h.connectionColumn = "CONNS2";
    } else {
        h.connectionIn = cooling.connectionIn;
        h.connectionColumn = cooling.connectionColumn;
    }
    return h;
}

// The face and fin checks run only when their column is named, that is for four-pipe coils.
// Circuits and the connection are checked for every coil.
void RequireHeatingCoilData(const HeatingCoilChoice& coil, std::string_view key) {
    // A 4-pipe unit's own heating coil: its face and fins.
    for (const auto& [value, column] : {std::pair{coil.heightIn, coil.heightColumn},
                                        std::pair{coil.lengthIn, coil.lengthColumn},
                                        std::pair{coil.fpi, coil.fpiColumn}})
        if (!column.empty() && !(value > 0))
            engine::raiseUnusableTechData(key, "no usable heating coil", shown(column, value));
    requireCircuitsAndConnection(coil.circuits, coil.circuitsColumn, coil.connectionIn, coil.connectionColumn,
                                 coil.rows, "heating coil", key);
}

HeatingCoil ConfigureHeatingCoil(const HeatingCoilChoice& choice, const CoolingCoil& cooling, float cfm,
                                 double altFt) {
    HeatingCoil h;
    h.rows = choice.rows;
    h.circuits = choice.circuits;
    h.connectionIn = choice.connectionIn;

    // The float tube code becomes a 16-bit integer here, and the tube wall is chosen from it by
    // the same rule as the cooling coil's.
    h.coil.TubeCode = toInteger16(choice.tubeCode);
    h.coil.TubeWall = h.coil.TubeCode == 3 ? kTubeWallThreeEighths : kTubeWall;
    h.coil.FinThickness = kFinThickness;
    h.coil.FPI = choice.fpi;
    h.coil.CoilHeight = choice.heightIn;
    h.coil.CoilLength = choice.lengthIn;
    h.coil.FinMaterial = cooling.coil.FinMaterial;
    h.coil.TubeMaterial = cooling.coil.TubeMaterial;

    engine::TubeDimensions tube = engine::TubeDimensionsFor(h.coil.TubeCode);
    // When the tube code's dimensions give a spacing of 0, the cooling coil's tube spacing, row
    // spacing, tube OD and bend allowance are used instead.
    if (tube.TubeSpacing == 0) {
        const engine::CoilGeometryValues& c = cooling.geometry;
        tube = {c.TubeSpacing, c.RowSpacing, c.TubeOD, c.BendAllowance};
    }
    engine::CoilAirState air;
    air.CFM = cfm;
    air.Altitude = altFt;
    // Only the surface part of the geometry is computed for the heating coil. The fin-efficiency
    // part is copied from the cooling coil's geometry.
    static_cast<engine::CoilSurfaceValues&>(h.geometry) = engine::CoilSurfaces(h.coil, air, tube);
    static_cast<engine::FinEfficiencyValues&>(h.geometry) = cooling.geometry;
    return h;
}

} // namespace vanto::airhandler
