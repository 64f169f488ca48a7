// Coil geometry: surfaces per row and per ft² of face from the tube and fin
// dimensions, the dry air-film coefficient from the standard face velocity,
// then the fin efficiency of the equivalent annular fin.
#include "engine/core/coil_geometry.h"

#include "common/altitude_range.h"
#include "common/checked_math.h"
#include "common/text_pieces.h"
#include "engine/core/psychrometrics.h"

#include <array>
#include <cmath>
#include <string_view>

namespace vanto::engine {
namespace {

// Tube data, in.: code, spacing in the row, row spacing, outside diameter, bend allowance.
struct TubeRow {
    int code;
    TubeDimensions dims;
};
constexpr std::array<TubeRow, 2> kTubes{{
    {3, {1.0, 0.866, 0.396, 12.0}},
    {4, {1.25, 1.08, 0.523, 15.0}},
}};

// Conductivities by material code, Btu/h·ft·°F (fin, tube); 0 where none is given.
struct MaterialRow {
    std::string_view code;
    double fin;
    double tube;
};
constexpr std::array<MaterialRow, 4> kMaterials{{
    {"AL", 128.3, 128.3},
    {"CU", 226.0, 226.0},
    {"ST", 30.0, 30.0},
    {"CU/NI", 0.0, 26.0},
}};

// Standard atmosphere: p = 14.696 × (1 − a × altitude)^n.
constexpr double kAtmosphereA = 6.87535e-06;
constexpr double kAtmosphereN = 5.2561;

// Dry air film, Btu/h·ft²·°F, with v = standard face velocity / 100 fpm:
// 1/2 in. tubes 5.08 × (FPI / 6)^0.149 × v^0.555; other tubes 5.38 × v^0.633.
constexpr double kFilmHalfInch = 5.08;
constexpr double kFilmHalfInchFpiExponent = 0.149;
constexpr double kFilmHalfInchVelocityExponent = 0.555;
constexpr double kFilmOther = 5.38;
constexpr double kFilmOtherVelocityExponent = 0.633;

const MaterialRow* materialOf(std::string_view code) {
    for (const auto& m : kMaterials)
        if (sameCodeIgnoringCase(code, m.code)) return &m;
    return nullptr;
}

} // namespace

TubeDimensions TubeDimensionsFor(int tubeCode) {
    for (const auto& t : kTubes)
        if (t.code == tubeCode) return t.dims;
    return {};
}

double BaroPressureAt(double altitudeFt) {
    if (altitudeFt == 0.0) return kSeaLevelPsia;
    return checked::finite(kSeaLevelPsia * checked::pow(1.0 - kAtmosphereA * altitudeFt, kAtmosphereN));
}

void RequireRatedAltitude(double altitude, UnitSystem units) {
    if (altitudeRated(altitude, units)) return;
    throw Error(kAppError, "Altitude", altitudeRefusal("Altitude", altitude, units));
}

CoilSurfaceValues CoilSurfaces(const CoilDescription& coil, const CoilAirState& air) {
    return CoilSurfaces(coil, air, TubeDimensionsFor(coil.TubeCode));
}

CoilSurfaceValues CoilSurfaces(const CoilDescription& coil, const CoilAirState& air, const TubeDimensions& tube) {
    using checked::div;
    CoilSurfaceValues g;
    g.CFM = checked::single(static_cast<double>(air.CFM) * air.AirFlowFactor * air.FpiFactor);
    g.BaroPressure = BaroPressureAt(air.Altitude);
    g.ConnectionCount = 2;
    g.StdCFM = air.Altitude != 0.0 ? div(g.BaroPressure * g.CFM, kSeaLevelPsia) : g.CFM;

    g.TubeSpacing = tube.TubeSpacing;
    g.RowSpacing = tube.RowSpacing;
    g.TubeOD = tube.TubeOD;
    g.BendAllowance = tube.BendAllowance;
    g.TubeID = g.TubeOD - 2.0 * coil.TubeWall;
    g.TubesPerFoot = div(12.0, g.TubeSpacing);

    const double fpi = coil.FPI;
    const double height = coil.CoilHeight;
    g.FaceArea = div(height * coil.CoilLength, 144.0);
    g.FaceVelocity = div(g.CFM, g.FaceArea);
    g.StdFaceVelocity = div(g.StdCFM, g.FaceArea);

    // Both faces of the fin plate per foot of height, less the tube holes,
    // times the fins in one foot of coil length.
    const double collar = g.TubeOD + 2.0 * coil.FinThickness;
    g.FinSurface = checked::finite(fpi * (12.0 * g.RowSpacing / 72.0 - g.TubesPerFoot * collar * collar / 91.68) * 12.0);
    g.TubesPerRow = std::floor(div(height, g.TubeSpacing));
    g.FinGap = div(1.0 - coil.FinThickness * fpi, fpi);
    g.PrimarySurface = checked::finite((g.TubesPerFoot * g.TubeOD * 12.0 -
                                        g.TubesPerFoot * 12.0 * fpi * coil.FinThickness * (g.TubeOD - 2.0 * g.FinGap)) /
                                       45.84);
    g.InsideSurface = checked::finite(g.TubeID * g.TubesPerFoot * 12.0 / 45.84);
    g.OutsideSurface = checked::finite(g.FinSurface + g.PrimarySurface);
    g.SurfaceRatio = div(g.OutsideSurface, g.InsideSurface);

    const double v = g.StdFaceVelocity / 100.0;
    if (coil.TubeCode == 4)
        g.AirFilmCoefficient = checked::finite(checked::pow(fpi / 6.0, kFilmHalfInchFpiExponent) * kFilmHalfInch *
                                               checked::pow(v, kFilmHalfInchVelocityExponent));
    else
        g.AirFilmCoefficient = kFilmOther * checked::pow(v, kFilmOtherVelocityExponent);
    g.AirFilmResistance = div(1.0, g.AirFilmCoefficient);

    const MaterialRow* fin = materialOf(coil.FinMaterial);
    const MaterialRow* tubeMaterial = materialOf(coil.TubeMaterial);
    g.FinConductivity = fin ? fin->fin : 0.0;
    g.TubeConductivity = tubeMaterial ? tubeMaterial->tube : 0.0;
    return g;
}

CoilGeometryValues CoilGeometry(const CoilDescription& coil, const CoilAirState& air) {
    CoilGeometryValues g;
    static_cast<CoilSurfaceValues&>(g) = CoilSurfaces(coil, air);
    FinEfficiencyInput in;
    in.RowSpacing = g.RowSpacing;
    in.TubesPerFoot = g.TubesPerFoot;
    in.TubeOD = g.TubeOD;
    in.TubeID = g.TubeID;
    in.FinThickness = coil.FinThickness;
    in.AirFilmResistance = g.AirFilmResistance;
    in.FinConductivity = g.FinConductivity;
    in.TubeConductivity = g.TubeConductivity;
    in.FinSurface = g.FinSurface;
    in.PrimarySurface = g.PrimarySurface;
    in.OutsideSurface = g.OutsideSurface;
    in.SurfaceRatio = g.SurfaceRatio;
    static_cast<FinEfficiencyValues&>(g) = CalcFinEfficiency(in);
    return g;
}

} // namespace vanto::engine
