// Fin efficiency of a plate-fin coil, taken as the annular fin of the same
// area around each tube (insulated tip), by a power-series solution; from it
// the surface effectiveness and the fin and tube-wall resistances referred to
// the outside surface. Lengths in inches, surfaces per row and per ft² of
// face, conductivities in Btu/h·ft·°F, resistances in h·ft²·°F/Btu.
#pragma once

namespace vanto::engine {

struct FinEfficiencyInput {
    double RowSpacing = 0;         // in.
    double TubesPerFoot = 0;       // tubes per foot of coil height
    double TubeOD = 0;             // in.
    double TubeID = 0;             // in.
    double FinThickness = 0;       // in.
    double AirFilmResistance = 0;  // 1 / air film coefficient
    double FinConductivity = 0;
    double TubeConductivity = 0;
    double FinSurface = 0;
    double PrimarySurface = 0;
    double OutsideSurface = 0;     // FinSurface + PrimarySurface
    double SurfaceRatio = 0;       // OutsideSurface / inside surface
};

struct FinEfficiencyValues {
    double FinEfficiency = 0;         // of the equivalent annular fin
    double SurfaceEffectiveness = 0;  // (FinEfficiency·FinSurface + PrimarySurface) / OutsideSurface
    double FinResistance = 0;
    double WallResistance = 0;
    double FinWallResistance = 0;     // FinResistance + WallResistance
};

// The series runs at most 50 terms beyond its third and stops when two
// successive efficiencies differ by 0.0001 or less; its coefficients are held
// in single precision. Faults: a zero film resistance, conductivity, fin
// thickness or collar radius, or a fin radius equal to the collar radius,
// divides by zero; a coefficient beyond single range is an overflow.
FinEfficiencyValues CalcFinEfficiency(const FinEfficiencyInput& in);

} // namespace vanto::engine
