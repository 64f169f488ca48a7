// Geometry of a plate-fin coil as every rating sees it: rated and standard
// air flow, barometric pressure, face area and velocities, tube and fin
// dimensions, fin, bare-tube and inside surfaces per row and per ft² of
// face, the dry air film, and (CoilGeometry) the fin efficiency with the fin
// and wall resistances. Inches for tube and fin dimensions, ft and ft² for
// surfaces, fpm, CFM, psia, Btu/h·ft²·°F. Computed from an explicit coil
// description and air state; the caller decides which coil (cooling or
// heating) and which air-flow factors apply.
#pragma once

#include "common/checked_math.h"
#include "common/unit_system.h"
#include "engine/core/fin_efficiency.h"

#include <string>

namespace vanto::engine {

// Tube data by tube code, in.
struct TubeDimensions {
    double TubeSpacing = 0;     // in the row
    double RowSpacing = 0;      // between rows
    double TubeOD = 0;
    double BendAllowance = 0;   // return-bend length added per tube pass
};

// Codes 3 (3/8 in. tubes) and 4 (1/2 in. tubes); any other code has no tube
// dimensions (all 0), so a geometry built on it divides by zero.
TubeDimensions TubeDimensionsFor(int tubeCode);

// Barometric pressure at altitudeFt, psia: exactly 14.696 at 0, otherwise the
// standard-atmosphere fit 14.696 × (1 − 6.87535e-6 × altitude)^5.2561.
double BaroPressureAt(double altitudeFt);

// Refuses a rating at an altitude (the job's units) outside the rated range
// (common/altitude_range.h), before any pressure is taken from it: the
// application error with the source "Altitude" and the words that name the
// "Altitude" and the limit.
void RequireRatedAltitude(double altitude, UnitSystem units);

// Length of one circuit, ft: the tubes in rowsTimesHeightIn (rows × finned
// height, in.) at tubeSpacingIn, shared by the circuits, each tube the coil's
// length and each pass after the first a return bend; 0.0833 ft per in.
// Zero circuits divide by zero.
inline double CircuitLengthFt(double rowsTimesHeightIn, double tubeSpacingIn, double circuits, double coilLengthIn,
                              double bendAllowanceIn) {
    constexpr double kFeetPerInch = 0.0833;
    const double totalTubes = rowsTimesHeightIn / tubeSpacingIn;
    const double tubesPerCircuit = checked::div(totalTubes, circuits);
    return kFeetPerInch * (coilLengthIn * tubesPerCircuit + bendAllowanceIn * (tubesPerCircuit - 1.0));
}

// What the coil is.
struct CoilDescription {
    int TubeCode = 0;             // 3 or 4 (see TubeDimensionsFor)
    double TubeWall = 0;          // in.
    double FinThickness = 0;      // in.
    float FPI = 0;                // fins per inch
    float CoilHeight = 0;         // finned height, in.
    float CoilLength = 0;         // finned length, in.
    std::string FinMaterial = "AL";   // "AL", "CU", "ST" (upper or lower case)
    std::string TubeMaterial = "CU";  // "AL", "CU", "ST", "CU/NI"
};

// The air through it.
struct CoilAirState {
    float CFM = 0;               // air flow as configured, CFM
    double AirFlowFactor = 1;    // multiplies CFM before rating (1 to rate the flow as entered)
    double FpiFactor = 1;        // likewise, for the fin spacing
    double Altitude = 0;         // site altitude, ft; 0 means sea level exactly
};

// Everything but the fin efficiency.
struct CoilSurfaceValues {
    float CFM = 0;               // rated air flow: CFM × AirFlowFactor × FpiFactor, single precision
    double BaroPressure = 0;     // psia
    double StdCFM = 0;           // air flow at standard density, CFM
    int ConnectionCount = 2;     // connections whose velocity head the fluid pressure drops count
    double TubeSpacing = 0;      // in.
    double RowSpacing = 0;       // in.
    double TubeOD = 0;           // in.
    double BendAllowance = 0;    // in.
    double TubeID = 0;           // in.
    double TubesPerFoot = 0;     // per foot of coil height
    double FaceArea = 0;         // ft², from the full finned height
    double FaceVelocity = 0;     // CFM / FaceArea, fpm
    double StdFaceVelocity = 0;  // StdCFM / FaceArea, fpm
    double FinSurface = 0;       // ft² per row per ft² of face
    double TubesPerRow = 0;      // whole tubes in one row (rounded down)
    double FinGap = 0;           // clear space between fins, in.
    double PrimarySurface = 0;   // ft² per row per ft² of face
    double InsideSurface = 0;    // ft² per row per ft² of face
    double OutsideSurface = 0;   // FinSurface + PrimarySurface
    double SurfaceRatio = 0;     // OutsideSurface / InsideSurface
    double AirFilmCoefficient = 0;  // dry air film, Btu/h·ft²·°F
    double AirFilmResistance = 0;   // 1 / AirFilmCoefficient
    double FinConductivity = 0;     // Btu/h·ft·°F, 0 for a material with none
    double TubeConductivity = 0;    // Btu/h·ft·°F, 0 for an unknown material
};

// The whole geometry: surfaces and fin efficiency.
struct CoilGeometryValues : CoilSurfaceValues, FinEfficiencyValues {};

// The surfaces and air film of a coil, without its fin efficiency (a coil
// whose fin and wall resistance the caller takes from another coil).
CoilSurfaceValues CoilSurfaces(const CoilDescription& coil, const CoilAirState& air);

// The same on the given tube dimensions, for a coil whose tube code names
// none of its own (the code still chooses the air film, plain for any code
// but 4).
CoilSurfaceValues CoilSurfaces(const CoilDescription& coil, const CoilAirState& air, const TubeDimensions& tube);

// The whole geometry: CoilSurfaces, then CalcFinEfficiency on them.
// Faults: a zero height, length or fins per inch, or a tube code without
// dimensions, divides by zero; a negative air flow has no film coefficient
// (Invalid procedure call); a material without conductivity divides by zero
// in the fin efficiency.
CoilGeometryValues CoilGeometry(const CoilDescription& coil, const CoilAirState& air);

} // namespace vanto::engine
