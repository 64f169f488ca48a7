// Coil geometry: surfaces and air film of two coils worked by hand, the
// altitude and air-flow rules, the faults, and the fin efficiency against
// the exact annular-fin solution.
#include "engine/core/coil_geometry.h"
#include "engine/raises.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>
#include <string>

namespace vanto::engine {
namespace {

using test::errorNumberOf;

// Tube code 3 with a 0.014 in. wall: the hand values below take its inside diameter as 0.396 − 2 ×
// 0.014 = 0.368 in. and its face as 12 × 36 / 144 = 3 ft².
CoilDescription fanCoil38() {
    CoilDescription c;
    c.TubeCode = 3;
    c.TubeWall = 0.014;
    c.FinThickness = 0.0045;
    c.FPI = 10;
    c.CoilHeight = 12;
    c.CoilLength = 36;
    return c;
}

// Tube code 4 with a 0.017 in. wall: the hand values below take its inside diameter as 0.489 in.
// and its face as 14.5 × 48 / 144 = 4.8333 ft².
CoilDescription coil12() {
    CoilDescription c;
    c.TubeCode = 4;
    c.TubeWall = 0.017;
    c.FinThickness = 0.0045;
    c.FPI = 12;
    c.CoilHeight = 14.5;  // 11.6 tube spacings of 1.25 in.
    c.CoilLength = 48;
    return c;
}

// One coil and air state with every value CoilGeometry must give for them; operator<< prints only
// the name, so a failing check names its case.
struct GeometryCase {
    const char* name;
    CoilDescription coil;
    CoilAirState air;
    // Expected values, worked by hand from the coil data.
    double cfm, baro, stdCfm, tubeId, faceArea, faceVelocity, stdFaceVelocity, finSurface, tubesPerRow,
        finGap, primary, inside, ratio, film;
    // The fin series run independently with single-precision coefficients.
    double finEfficiency, effectiveness, finWallResistance;
    friend std::ostream& operator<<(std::ostream& os, const GeometryCase& c) { return os << c.name; }
};

class CoilGeometryCases : public ::testing::TestWithParam<GeometryCase> {};

// Each output is checked to a tolerance suited to it: surfaces relative to their size, flows and
// velocities to 1e-4, the fin series to 1e-8, because it runs in single precision.
TEST_P(CoilGeometryCases, SurfacesAndAirFilm) {
    const auto& c = GetParam();
    const CoilGeometryValues g = CoilGeometry(c.coil, c.air);
    const double rel = 1e-9;
    // The flow is compared in single precision: 600 × 1.07 × 0.964 = 618.888 comes back as
    // 618.8880004882812.
    EXPECT_FLOAT_EQ(g.CFM, static_cast<float>(c.cfm));
    EXPECT_NEAR(g.BaroPressure, c.baro, 1e-9);
    EXPECT_NEAR(g.StdCFM, c.stdCfm, 1e-4);
    EXPECT_NEAR(g.TubeID, c.tubeId, 1e-12);
    EXPECT_NEAR(g.FaceArea, c.faceArea, 1e-12);
    EXPECT_NEAR(g.FaceVelocity, c.faceVelocity, 1e-4);
    EXPECT_NEAR(g.StdFaceVelocity, c.stdFaceVelocity, 1e-4);
    EXPECT_NEAR(g.FinSurface, c.finSurface, c.finSurface * rel);
    EXPECT_EQ(g.TubesPerRow, c.tubesPerRow);
    EXPECT_NEAR(g.FinGap, c.finGap, 1e-12);
    EXPECT_NEAR(g.PrimarySurface, c.primary, c.primary * rel);
    EXPECT_NEAR(g.InsideSurface, c.inside, c.inside * rel);
    // The outside surface must be the fin plus the primary surface, checked against the expected
    // parts rather than the computed ones.
    EXPECT_NEAR(g.OutsideSurface, c.finSurface + c.primary, c.finSurface * rel);
    EXPECT_NEAR(g.SurfaceRatio, c.ratio, c.ratio * rel);
    EXPECT_NEAR(g.AirFilmCoefficient, c.film, 1e-6);
    // The resistance must be the reciprocal of the film coefficient, whatever the coefficient is.
    EXPECT_NEAR(g.AirFilmResistance * g.AirFilmCoefficient, 1.0, 1e-12);
    // With the materials left unset, these conductivities and the two connections come back
    // exactly, so they are compared for equality.
    EXPECT_EQ(g.FinConductivity, 128.3);
    EXPECT_EQ(g.TubeConductivity, 226.0);
    EXPECT_EQ(g.ConnectionCount, 2);
    EXPECT_NEAR(g.FinEfficiency, c.finEfficiency, 1e-8);
    EXPECT_NEAR(g.SurfaceEffectiveness, c.effectiveness, 1e-8);
    EXPECT_NEAR(g.FinWallResistance, c.finWallResistance, 1e-10);
    EXPECT_NEAR(g.FinWallResistance, g.FinResistance + g.WallResistance, 1e-15);
}

// The surface ratio is outside over inside: (14.7437 + 1.215) / 1.1560 = 13.805 for the 3/8 in.
// coil. The standard flow scales with pressure: 618.888 × 12.2278 / 14.696 = 514.94. Face
// velocities are flows over the face: 514.94 / 4.8333 = 106.54.
INSTANTIATE_TEST_SUITE_P(Coils, CoilGeometryCases, ::testing::Values(
    // 3/8 in. tubes at sea level, 400 CFM on 12 × 36 in.:
    // fin 10 × (12 × 0.866 / 72 − 12 × 0.405² / 91.68) × 12; gap (1 − 0.045) / 10;
    // primary (12 × 0.396 × 12 − 144 × 10 × 0.0045 × (0.396 − 0.191)) / 45.84;
    // inside 0.368 × 144 / 45.84; film 5.38 × 1.3333^0.633.
    GeometryCase{"ThreeEighthsSeaLevel", fanCoil38(), CoilAirState{400.0f, 1.0, 1.0, 0.0},
                 400.0, 14.696, 400.0, 0.368, 3.0, 133.333333, 133.333333, 14.74369109947644, 12,
                 0.0955, 1.215, 1.156020942408377, 13.804846014492753, 6.454587549890316,
                 0.9065923067954733, 0.9137038140322555, 0.014701153808607809},
    // 1/2 in. tubes at 5000 ft, 600 CFM scaled by 1.07 × 0.964 (rated 618.888 in
    // single precision), 14.5 × 48 in.: 11 whole tubes (rounded down from 11.6),
    // while the face keeps the full height; film (12 / 6)^0.149 × 5.08 × (StdFaceVelocity / 100)^0.555.
    GeometryCase{"HalfInchAt5000Feet", coil12(), CoilAirState{600.0f, 1.07, 0.964, 5000.0},
                 618.8880004882812, 12.227761773588629, 514.9438646232517, 0.489, 4.833333333333333,
                 128.04579320447198, 106.54010992205208, 21.652412984293196, 11, 0.07883333333333332,
                 1.264767329842932, 1.2289005235602093, 18.64852351738242, 5.834276058396003,
                 0.8833530623797825, 0.8897906447440175, 0.021342702210929546}),
    [](const auto& info) { return std::string(info.param.name); });

// At 0 ft the pressure must be exactly 14.696 psia and the standard flow exactly the entered flow.
// Any other altitude moves both by the same ratio.
TEST(CoilGeometryAltitude, SeaLevelIsExactAndAnyOtherAltitudeScalesTheStandardFlow) {
    const CoilDescription coil = fanCoil38();
    const CoilGeometryValues sea = CoilGeometry(coil, CoilAirState{400.0f, 1.0, 1.0, 0.0});
    EXPECT_EQ(sea.BaroPressure, 14.696);
    EXPECT_EQ(sea.StdCFM, 400.0);
    // The sweep covers below sea level, one foot above it (so zero is not merely near) and a
    // mountain site.
    for (double altitude : {-500.0, 1.0, 5000.0}) {
        const CoilGeometryValues g = CoilGeometry(coil, CoilAirState{400.0f, 1.0, 1.0, altitude});
        EXPECT_EQ(g.BaroPressure > 14.696, altitude < 0) << altitude;
        EXPECT_NEAR(g.StdCFM / 400.0, g.BaroPressure / 14.696, 1e-15) << altitude;
        // Face velocity comes from the actual flow, so altitude must leave it bit for bit
        // unchanged.
        EXPECT_EQ(g.FaceVelocity, sea.FaceVelocity) << altitude;
    }
}

TEST(CoilGeometryMaterials, CodesMatchInUpperOrLowerCase) {
    CoilDescription lower = fanCoil38();
    lower.FinMaterial = "al";
    lower.TubeMaterial = "cu";
    const CoilAirState air{400.0f, 1.0, 1.0, 0.0};
    // Lower-case codes must rate the coil bit for bit as the unchanged coil does.
    EXPECT_EQ(CoilGeometry(lower, air).FinWallResistance, CoilGeometry(fanCoil38(), air).FinWallResistance);

    CoilDescription steel = fanCoil38();
    steel.FinMaterial = "ST";
    steel.TubeMaterial = "CU/NI";
    const CoilGeometryValues g = CoilGeometry(steel, air);
    EXPECT_EQ(g.FinConductivity, 30.0);
    EXPECT_EQ(g.TubeConductivity, 26.0);
    // Steel fins conduct less than the unchanged coil's fins, so their efficiency must fall.
    EXPECT_LT(g.FinEfficiency, CoilGeometry(fanCoil38(), air).FinEfficiency);
}

// A named fault: change edits a working coil or its air state, and error is the number the rating
// must raise.
struct GeometryFault {
    const char* name;
    void (*change)(CoilDescription&, CoilAirState&);
    long error;
    friend std::ostream& operator<<(std::ostream& os, const GeometryFault& c) { return os << c.name; }
};

class CoilGeometryFaults : public ::testing::TestWithParam<GeometryFault> {};

TEST_P(CoilGeometryFaults, RaiseTheRunTimeError) {
    CoilDescription coil = fanCoil38();
    CoilAirState air{400.0f, 1.0, 1.0, 0.0};
    GetParam().change(coil, air);
    // Only the error number is compared, so every fault must raise rather than return a value.
    EXPECT_EQ(errorNumberOf([&] { CoilGeometry(coil, air); }), GetParam().error);
}

// Tube code 5 has no dimensions (its spacing is 0), so it divides by zero like a zero height. A
// negative flow is refused outright while zero flow divides. CU/NI has no fin conductivity. 3e38 ×
// 2 passes the single-precision range near 3.4e38.
INSTANTIATE_TEST_SUITE_P(Faults, CoilGeometryFaults, ::testing::Values(
    GeometryFault{"ZeroHeight", [](CoilDescription& c, CoilAirState&) { c.CoilHeight = 0; }, kErrDivisionByZero},
    GeometryFault{"ZeroLength", [](CoilDescription& c, CoilAirState&) { c.CoilLength = 0; }, kErrDivisionByZero},
    GeometryFault{"ZeroFinsPerInch", [](CoilDescription& c, CoilAirState&) { c.FPI = 0; }, kErrDivisionByZero},
    GeometryFault{"TubeCodeWithoutDimensions", [](CoilDescription& c, CoilAirState&) { c.TubeCode = 5; }, kErrDivisionByZero},
    GeometryFault{"NegativeAirFlow", [](CoilDescription&, CoilAirState& a) { a.CFM = -400; }, kErrInvalidCall},
    GeometryFault{"ZeroAirFlow", [](CoilDescription&, CoilAirState& a) { a.CFM = 0; }, kErrDivisionByZero},
    GeometryFault{"FinMaterialWithoutConductivity", [](CoilDescription& c, CoilAirState&) { c.FinMaterial = "CU/NI"; }, kErrDivisionByZero},
    GeometryFault{"UnknownTubeMaterial", [](CoilDescription& c, CoilAirState&) { c.TubeMaterial = "XX"; }, kErrDivisionByZero},
    GeometryFault{"AltitudeBeyondTheAtmosphere", [](CoilDescription&, CoilAirState& a) { a.Altitude = 200000; }, kErrInvalidCall},
    GeometryFault{"FlowBeyondSingleRange", [](CoilDescription&, CoilAirState& a) { a.CFM = 3e38f; a.AirFlowFactor = 2; }, kErrOverflow}),
    [](const auto& info) { return std::string(info.param.name); });

// CoilSurfaces stops before the fin efficiency, so a fin conductivity of 0 raises nothing here,
// although CoilGeometry raises a division by zero on it.
TEST(CoilSurfaces, LeaveTheFinEfficiencyToTheCaller) {
    // A coil whose fins have no conductivity still has surfaces.
    CoilDescription coil = fanCoil38();
    coil.FinMaterial = "CU/NI";
    const CoilSurfaceValues s = CoilSurfaces(coil, CoilAirState{400.0f, 1.0, 1.0, 0.0});
    EXPECT_NEAR(s.SurfaceRatio, 13.804846014492753, 1e-9);
    EXPECT_EQ(s.FinConductivity, 0.0);
}

// Exact efficiency of an annular fin with an insulated tip, radii r1 < r2
// (ft), fin parameter m = √(2h / (k·t)) (1/ft).
double annularFinEfficiency(double r1, double r2, double m) {
    using std::cyl_bessel_i;
    using std::cyl_bessel_k;
    // The insulated-tip solution: η = 2r1 / (m(r2² − r1²)) × [K1(mr1)I1(mr2) − I1(mr1)K1(mr2)] /
    // [I0(mr1)K1(mr2) + K0(mr1)I1(mr2)].
    const double num = cyl_bessel_k(1, m * r1) * cyl_bessel_i(1, m * r2) - cyl_bessel_i(1, m * r1) * cyl_bessel_k(1, m * r2);
    const double den = cyl_bessel_i(0, m * r1) * cyl_bessel_k(1, m * r2) + cyl_bessel_k(0, m * r1) * cyl_bessel_i(1, m * r2);
    return 2.0 * r1 / (m * (r2 * r2 - r1 * r1)) * num / den;
}

// Row spacing and tube OD in inches, tubes per foot of coil height, and the air film coefficient.
struct FinCase {
    const char* name;
    double rowSpacing, tubesPerFoot, tubeOD, filmCoefficient;
    friend std::ostream& operator<<(std::ostream& os, const FinCase& c) { return os << c.name; }
};

class FinEfficiencyAgainstBessel : public ::testing::TestWithParam<FinCase> {};

TEST_P(FinEfficiencyAgainstBessel, SeriesAgreesWithTheExactSolution) {
    const auto& c = GetParam();
    const double finThickness = 0.0045, finConductivity = 128.3;
    FinEfficiencyInput in;
    in.RowSpacing = c.rowSpacing;
    in.TubesPerFoot = c.tubesPerFoot;
    in.TubeOD = c.tubeOD;
    // A 0.017 in. wall on each side.
    in.TubeID = c.tubeOD - 0.034;
    in.FinThickness = finThickness;
    in.AirFilmResistance = 1.0 / c.filmCoefficient;
    in.FinConductivity = finConductivity;
    in.TubeConductivity = 226.0;
    // These surfaces only need to be consistent (15 + 1.2 = 16.2); the fin efficiency is compared,
    // not the surfaces.
    in.FinSurface = 15.0;
    in.PrimarySurface = 1.2;
    in.OutsideSurface = 16.2;
    in.SurfaceRatio = 14.0;
    const FinEfficiencyValues r = CalcFinEfficiency(in);

    // Equivalent fin: the area of one tube's share of the plate, 10 fins per inch.
    const double r2 = std::sqrt(12.0 * c.rowSpacing / (std::numbers::pi * c.tubesPerFoot)) / 12.0;
    // The collar adds a fin thickness on each side. For the 3/8 in. tube r1 = (0.396 + 0.009) / 2
    // / 12 = 0.016875 ft, and r2 = √(0.866 / π) / 12 = 0.04377 ft.
    const double r1 = (c.tubeOD + 2.0 * finThickness) / 2.0 / 12.0;
    // The thickness is in feet, 0.0045 / 12 = 0.000375. With h = 7: m = √(14 / 0.0481) ≈ 17.06 per
    // ft.
    const double m = std::sqrt(2.0 * c.filmCoefficient / (finConductivity * finThickness / 12.0));
    const double exact = annularFinEfficiency(r1, r2, m);
    EXPECT_NEAR(r.FinEfficiency, exact, 1e-3);
    // This keeps both cases in the high-efficiency range the series is fitted for.
    EXPECT_GT(exact, 0.8);
}

// Both tube sizes are tested at the same film coefficient of 7.
INSTANTIATE_TEST_SUITE_P(Coils, FinEfficiencyAgainstBessel, ::testing::Values(
    FinCase{"ThreeEighthsTube", 0.866, 12.0, 0.396, 7.0},
    FinCase{"HalfInchTube", 1.08, 9.6, 0.523, 7.0}),
    [](const auto& info) { return std::string(info.param.name); });

// Each input alone must raise. The resistance is restored to 1/7 before the second call, so only
// the conductivity is zero there.
TEST(CalcFinEfficiency, ZeroFilmResistanceOrConductivityDividesByZero) {
    FinEfficiencyInput in;
    in.RowSpacing = 0.866;
    in.TubesPerFoot = 12;
    in.TubeOD = 0.396;
    in.TubeID = 0.368;
    in.FinThickness = 0.0045;
    in.FinConductivity = 128.3;
    in.TubeConductivity = 226;
    in.FinSurface = 15;
    in.PrimarySurface = 1.2;
    in.OutsideSurface = 16.2;
    in.SurfaceRatio = 14;
    in.AirFilmResistance = 0;
    EXPECT_EQ(errorNumberOf([&] { CalcFinEfficiency(in); }), kErrDivisionByZero);
    in.AirFilmResistance = 1.0 / 7.0;
    in.FinConductivity = 0;
    EXPECT_EQ(errorNumberOf([&] { CalcFinEfficiency(in); }), kErrDivisionByZero);
}

// Codes without tube data return all zeros, and the zero spacing is what makes code 5 divide by
// zero in CoilGeometry.
TEST(TubeDimensionsFor, OnlyThreeAndFourHaveTubes) {
    EXPECT_EQ(TubeDimensionsFor(3).TubeOD, 0.396);
    EXPECT_EQ(TubeDimensionsFor(4).BendAllowance, 15.0);
    EXPECT_EQ(TubeDimensionsFor(5).TubeSpacing, 0.0);
    EXPECT_EQ(TubeDimensionsFor(0).TubeOD, 0.0);
}

} // namespace
} // namespace vanto::engine
