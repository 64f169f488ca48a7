// The air handler's coils as the coil-rating core takes them: the pieces of
// the model number, the cooling coil from the MATechData row and the design's
// rows (circuits, connection, fin overrides, geometry and fin efficiency),
// the two per-size factors of the ratings, and the choice of the coil that
// heats. English units: in., CFM, ft. It rates nothing.
#pragma once

#include "airhandler_engine/airhandler_inputs.h"
#include "engine/core/coil_geometry.h"

#include <string>
#include <string_view>

namespace vanto::airhandler {

// Message of a model whose unit size has no size factors.
inline constexpr std::string_view kNoSizeFactors = "No size factors for this unit size";

// Characters 1-3, 4-5 (as a number: "08" is 8) and 7 ("2": one coil cools
// and heats) of a model such as QUN12C441PR.
struct ModelPieces {
    std::string series;
    double unitSize = 0;
    bool twoPipe = false;
};
ModelPieces ReadModel(std::string_view model);

// Multipliers of the coil ratings: the cooling capacities, and the cooling
// and heating fluid pressure drops.
struct SizeFactors {
    double capacity = 0;
    double pressureDrop = 0;
};

// The factors of the model's series and size (8, 12, 16, 20, 30, 40, 60, 80;
// ZUN below 60 and YUN at 80 have their own). Any other size raises kAppError,
// source "LoadSizeFactors", kNoSizeFactors.
SizeFactors LoadSizeFactors(const ModelPieces& model);

struct CoolingCoil {
    engine::CoilDescription coil;    // tube code and wall, fins (after the overrides), height, length
    float rows = 0;                  // the design's cooling rows
    float circuits = 0;              // CIR1 for 3 or 4 rows, CIR2 otherwise
    float connectionIn = 0;          // CONNS for 3 or 4 rows, CONNS6 otherwise
    std::string_view circuitsColumn, connectionColumn;  // the MATechData columns they come from
    engine::CoilGeometryValues geometry;  // at the design's air flow and altitude
    SizeFactors sizeFactors;
};

// Aluminium fins 0.0045 in. on copper tubes of wall 0.017 in. (0.014 for
// 3/8 in. tubes, code 3), the row's fins per inch except QUN 60 with 4 rows
// (12) and YUN 30 or 40 with 4 rows (11), then the core's geometry and fin
// efficiency and the size factors. Runs for every design, whether it cools or
// not. A tube code without dimensions, a zero height, length or fins per
// inch divide by zero; a size without factors raises as LoadSizeFactors.
CoolingCoil ConfigureCoolingCoil(const MATechValues& tech, const ModelPieces& model, float cRow, float cfm,
                                 double altFt);

// Refuses a cooling coil the technical data gives no circuits or no
// connection for its rows, naming the unit (key) and the column:
// "The technical data of QUN12 has no circuits for a 4-row cooling coil
// (CIR1 = 0)." (kAppError, source "TechData").
void RequireCoolingCoilData(const CoolingCoil& coil, std::string_view key);

// The coil that heats with hot water, as the row and the design describe it.
struct HeatingCoilChoice {
    float rows = 0;
    float circuits = 0;
    float tubeCode = 0;
    float heightIn = 0, lengthIn = 0;
    float fpi = 0;
    float connectionIn = 0;
    // The MATechData columns of its circuits and connection, and of its
    // face and fins (those of a 4-pipe unit's own heating coil only).
    std::string_view circuitsColumn, connectionColumn;
    std::string_view heightColumn, lengthColumn, fpiColumn;
};

// 2-pipe: the cooling coil heats (its rows, circuits, tube code, height as
// the cooling rating left it, length and fins after the overrides). 4-pipe:
// the heating coil of the row with the design's heating rows, 1 row with
// HCIR1, any other count with HCIR2. The connection: HCONNS for 1 row,
// CONNS2 for 2; for other row counts the cooling coil's connection on
// 2 pipes and CONNS2 on 4.
HeatingCoilChoice ChooseHeatingCoil(const MATechValues& tech, const CoolingCoil& cooling, bool twoPipe,
                                    float hRow);

// Refuses a heating coil the technical data gives no face, fins, circuits
// or connection, as RequireCoolingCoilData ("no usable heating coil (HCH =
// 0)", "no circuits for a 1-row heating coil (HCIR1 = 0)").
void RequireHeatingCoilData(const HeatingCoilChoice& coil, std::string_view key);

// The heating coil as the hot-water rating takes it.
struct HeatingCoil {
    engine::CoilDescription coil;
    float rows = 0;
    float circuits = 0;
    float connectionIn = 0;
    engine::CoilGeometryValues geometry;  // its own surfaces and air film, the cooling coil's fin and wall resistance
};

// The chosen coil's geometry at the design's air flow and altitude: the
// tube code as a whole number (its wall 0.014 in. for code 3, else 0.017);
// a code without tube dimensions of its own (an empty HCTYP reads 0) keeps
// the cooling coil's tube and row pitch, diameter and bend allowance, with
// the plain air film. No fin efficiency of its own: the rating adds the
// cooling coil's fin and wall resistance. A zero height, length or fins
// per inch divide by zero.
HeatingCoil ConfigureHeatingCoil(const HeatingCoilChoice& choice, const CoolingCoil& cooling, float cfm,
                                 double altFt);

} // namespace vanto::airhandler
