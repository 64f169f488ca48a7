// Coil configuration: the QUN12 fixture's geometry, barometric pressure by
// altitude, the size-factor table, the fin overrides, circuits and
// connections by rows, the tube wall by tube code, and the coil that heats.
#include "airhandler_engine/coil_configuration.h"
#include "airhandler_engine/load_variables.h"
#include "airhandler_rows.h"
#include "engine/raises.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <utility>

namespace vanto::airhandler {
namespace {

using engine::test::raisedBy;

using test::techOf;

// The fixture's 4-row coil at 1200 CFM and sea level. The face is 17.5 × 25 / 144 = 3.038194 ft²,
// and 1200 / 3.038194 gives the 394.971 fpm face velocity.
TEST(CoolingCoil, Qun12Fixture) {
    const CoolingCoil c = ConfigureCoolingCoil(techOf(test::qun12Row()), ReadModel("QUN12C441PR"), 4, 1200, 0);
    EXPECT_NEAR(c.geometry.FaceArea, 3.038194, 1e-6);
    EXPECT_NEAR(c.geometry.FaceVelocity, 394.971, 1e-3);
    EXPECT_NEAR(c.geometry.OutsideSurface, 22.9172, 1e-4);
    EXPECT_NEAR(c.geometry.SurfaceRatio, 18.6485, 1e-4);
    EXPECT_NEAR(c.geometry.FinEfficiency, 0.788, 0.002);
    // At altitude 0 the pressure is exactly 14.696 psia, so standard CFM equals the given 1200.
    EXPECT_EQ(c.geometry.BaroPressure, 14.696);
    EXPECT_EQ(c.geometry.StdCFM, 1200);
    EXPECT_EQ(c.coil.TubeWall, 0.017);
    EXPECT_EQ(c.coil.FinThickness, 0.0045);
    // QUN size 12 takes a capacity factor of 0.88 and a pressure-drop factor of 1.38 from the
    // size-factor table.
    EXPECT_EQ(c.sizeFactors.capacity, 0.88);
    EXPECT_EQ(c.sizeFactors.pressureDrop, 1.38);
}

TEST(CoolingCoil, BarometricPressureAndStandardAirByAltitude) {
    const MATechValues tech = techOf(test::qun12Row());
    // At 5000 ft the pressure is 12.22776 psia, so standard CFM is 1200 × 12.22776 / 14.696 ≈
    // 998.5.
    for (auto [altFt, psia] : {std::pair{1000.0, 14.17264}, {5000.0, 12.22776}, {10000.0, 10.10648}}) {
        const CoolingCoil c = ConfigureCoolingCoil(tech, ReadModel("QUN12C441PR"), 4, 1200, altFt);
        EXPECT_NEAR(c.geometry.BaroPressure, psia, 1e-5) << altFt;
        EXPECT_NEAR(c.geometry.StdCFM, 1200 * psia / 14.696, 1e-2) << altFt;
    }
}

TEST(CoolingCoil, CircuitsConnectionAndWallByRowsAndTubes) {
    const MATechValues halfInch = techOf(test::qun12Row());
    const ModelPieces model = ReadModel("QUN12C441PR");
    // Both 3 and 4 rows take CIR1 (8) and CONNS (1.125), even though the row's ROW1 is 4. Six rows
    // take CIR2 (12) and CONNS6 (1.375).
    for (float rows : {3.0f, 4.0f}) {
        const CoolingCoil c = ConfigureCoolingCoil(halfInch, model, rows, 1200, 0);
        EXPECT_EQ(c.circuits, 8);
        EXPECT_EQ(c.connectionIn, 1.125f);
    }
    const CoolingCoil six = ConfigureCoolingCoil(halfInch, model, 6, 1200, 0);
    EXPECT_EQ(six.circuits, 12);
    EXPECT_EQ(six.connectionIn, 1.375f);

    // Tube code 3 gives a 0.014 in. wall and a 0.396 in. outside diameter in place of code 4's
    // 0.017 in. wall.
    const CoolingCoil threeEighths = ConfigureCoolingCoil(techOf(test::qun12Row({{mt::CTYP, "3"}})), model, 4, 1200, 0);
    EXPECT_EQ(threeEighths.coil.TubeWall, 0.014);
    EXPECT_EQ(threeEighths.geometry.TubeOD, 0.396);

    // For tube code 5, configuring the coil raises kErrDivisionByZero instead of returning a coil.
    const auto noTube = raisedBy([&] {
        ConfigureCoolingCoil(techOf(test::qun12Row({{mt::CTYP, "5"}})), model, 4, 1200, 0);
    });
    ASSERT_TRUE(noTube);
    EXPECT_EQ(noTube->number, kErrDivisionByZero);
}

struct SizeCase {
    const char* model;
    // Expected factors of 0 and 0 mark a size for which LoadSizeFactors must raise.
    double capacity, pressureDrop;  // 0, 0: no factors
};

class SizeFactorTable : public ::testing::TestWithParam<SizeCase> {};

TEST_P(SizeFactorTable, BySeriesAndSize) {
    const auto& c = GetParam();
    // The expectations run inside raisedBy, so they are skipped when LoadSizeFactors raises, and
    // only the raise is then checked.
    const auto raised = raisedBy([&] {
        const SizeFactors f = LoadSizeFactors(ReadModel(c.model));
        EXPECT_EQ(f.capacity, c.capacity);
        EXPECT_EQ(f.pressureDrop, c.pressureDrop);
    });
    if (c.capacity != 0) {
        // gtest evaluates the streamed description only when the expectation fails, that is, only
        // when a raise was captured.
        EXPECT_FALSE(raised) << raised->description;
        return;
    }
    ASSERT_TRUE(raised);
    EXPECT_EQ(raised->source, "LoadSizeFactors");
    EXPECT_EQ(raised->description, kNoSizeFactors);
}

// Factors depend on series and size together: QUN80 and WUN80 share 0.94/1.05 while YUN80 takes
// 0.87. Sizes 10, 24 and XX have no entry and raise.
INSTANTIATE_TEST_SUITE_P(Sizes, SizeFactorTable, ::testing::Values(
    SizeCase{"QUN08C2400R", 0.87, 1.43}, SizeCase{"QUN12C441PR", 0.88, 1.38}, SizeCase{"WUN16C2400R", 0.89, 1.33},
    SizeCase{"QUN20C2400R", 0.90, 1.28}, SizeCase{"YUN30C2400R", 0.91, 1.23}, SizeCase{"YUN40C2400R", 0.92, 1.18},
    SizeCase{"QUN60C2400R", 0.93, 1.14}, SizeCase{"QUN80C2400R", 0.94, 1.05}, SizeCase{"WUN80C2400R", 0.94, 1.05},
    SizeCase{"YUN80C2400R", 0.87, 1.05}, SizeCase{"ZUN08C2400R", 0.92, 1.44}, SizeCase{"ZUN12C2400R", 0.82, 1.12},
    SizeCase{"ZUN40C2400R", 0.94, 1.12}, SizeCase{"ZUN60C2400R", 0.93, 1.14}, SizeCase{"ZUN80C2400R", 0.94, 1.05},
    SizeCase{"QUN10C2400R", 0, 0}, SizeCase{"QUN24C2400R", 0, 0}, SizeCase{"QUNXXC2400R", 0, 0}));

struct FpiCase {
    const char* model;
    float rows;
    // The fixture's FPI is changed to 13 so that any override shows as a different value.
    float fpi;  // the row gives 13
};

class FinOverrides : public ::testing::TestWithParam<FpiCase> {};

// QUN60 at 4 rows drops to 12 FPI, and YUN30 and YUN40 at 4 rows drop to 11. Six rows, other sizes
// and other series keep the row's 13. The rows argument decides, whatever rows the model text
// names, as YUN40C2400R shows.
TEST_P(FinOverrides, OnlyForTheirSeriesSizeAndFourRows) {
    const auto& c = GetParam();
    const CoolingCoil coil =
        ConfigureCoolingCoil(techOf(test::qun12Row({{mt::FPI, "13"}})), ReadModel(c.model), c.rows, 1200, 0);
    EXPECT_EQ(coil.coil.FPI, c.fpi);
}

INSTANTIATE_TEST_SUITE_P(Cases, FinOverrides, ::testing::Values(
    FpiCase{"QUN60C441PR", 4, 12}, FpiCase{"QUN60C461PR", 6, 13}, FpiCase{"QUN40C441PR", 4, 13},
    FpiCase{"YUN30C441PR", 4, 11}, FpiCase{"YUN40C2400R", 4, 11}, FpiCase{"YUN60C441PR", 4, 13},
    FpiCase{"YUN80C441PR", 4, 13}, FpiCase{"YUN30C2600R", 6, 13}, FpiCase{"WUN60C441PR", 4, 13}));

TEST(HeatingCoil, TwoPipeHeatsOnTheCoolingCoilFourPipeOnItsOwn) {
    const MATechValues tech = techOf(test::qun12Row({{mt::FPI, "13"}, {mt::HCH, "16"}, {mt::HCL, "24"}, {mt::HCTYP, "3"}}));
    const CoolingCoil cooling = ConfigureCoolingCoil(tech, ReadModel("QUN60C2400R"), 4, 1200, 0);
    // On two pipes (true) the heating coil is the cooling coil itself: 4 rows, 8 circuits, tube
    // code 4, a 17.5 × 25 face and the overridden 12 FPI. The row's HCH, HCL and HCTYP are
    // ignored.
    const HeatingCoilChoice two = ChooseHeatingCoil(tech, cooling, true, 0);
    EXPECT_EQ(two.rows, 4);
    EXPECT_EQ(two.circuits, 8);
    EXPECT_EQ(two.tubeCode, 4);
    EXPECT_EQ(two.heightIn, 17.5f);
    EXPECT_EQ(two.lengthIn, 25);
    EXPECT_EQ(two.fpi, 12);  // after the override

    // On four pipes the heating columns apply: 1 row takes HCIR1 (2), HCONNS (0.875), HCTYP (3),
    // HCH (16) and HFPI (10). Two rows take HCIR2 (4) and a 1.125 connection.
    const HeatingCoilChoice oneRow = ChooseHeatingCoil(tech, cooling, false, 1);
    EXPECT_EQ(oneRow.circuits, 2);
    EXPECT_EQ(oneRow.connectionIn, 0.875f);
    EXPECT_EQ(oneRow.tubeCode, 3);
    EXPECT_EQ(oneRow.heightIn, 16);
    EXPECT_EQ(oneRow.fpi, 10);
    const HeatingCoilChoice twoRows = ChooseHeatingCoil(tech, cooling, false, 2);
    EXPECT_EQ(twoRows.rows, 2);
    EXPECT_EQ(twoRows.circuits, 4);
    EXPECT_EQ(twoRows.connectionIn, 1.125f);
}

TEST(HeatingCoil, ConnectionByRowsAndPipes) {
    const MATechValues tech = techOf(test::qun12Row());
    const ModelPieces twoPipe = ReadModel("QUN12C2400R");
    // A two-pipe heating coil's connection follows the cooling rows: CONNS for 3 or 4 rows, and
    // CONNS6 for 6 rows.
    for (auto [rows, connection] : {std::pair{4.0f, 1.125f}, {3.0f, 1.125f}, {6.0f, 1.375f}}) {
        const CoolingCoil cooling = ConfigureCoolingCoil(tech, twoPipe, rows, 1200, 0);
        EXPECT_EQ(ChooseHeatingCoil(tech, cooling, true, 0).connectionIn, connection) << rows;
    }
    const CoolingCoil cooling = ConfigureCoolingCoil(tech, ReadModel("QUN12C441PR"), 4, 1200, 0);
    EXPECT_EQ(ChooseHeatingCoil(tech, cooling, false, 3).connectionIn, 1.125f);  // CONNS2 beyond 2 rows
}

// Its own tube code's dimensions and air film, the face velocities of the
// full finned height (28 in. on 1/2 in. tubes: 22 tubes), the cooling
// coil's fin and wall resistance.
TEST(HeatingCoil, GeometryOnItsOwnTubes) {
    // The cooling coil uses tube code 3, while the heating coil keeps the fixture's HCTYP 4. Its
    // own 0.017 wall and 1.25 spacing therefore apply over HCH 28.
    const MATechValues tech = techOf(test::qun12Row({{mt::CTYP, "3"}, {mt::HCH, "28"}}));
    const CoolingCoil cooling = ConfigureCoolingCoil(tech, ReadModel("QUN12C441PR"), 4, 1200, 0);
    const HeatingCoil h = ConfigureHeatingCoil(ChooseHeatingCoil(tech, cooling, false, 1), cooling, 1200, 0);
    EXPECT_EQ(h.coil.TubeCode, 4);
    EXPECT_EQ(h.coil.TubeWall, 0.017);
    EXPECT_EQ(h.geometry.TubeSpacing, 1.25);
    EXPECT_EQ(h.geometry.TubesPerRow, 22);
    // The face here is the heating coil's 28 × 25 / 144 = 4.861 ft², not the cooling coil's, so
    // 1200 CFM gives about 246.9 fpm.
    EXPECT_NEAR(h.geometry.FaceVelocity, 1200 / (28.0 * 25 / 144), 1e-9);
    // Tube code 4's film coefficient scales with standard face velocity to the 0.555 power. The
    // test below shows the plain form for comparison.
    EXPECT_NEAR(h.geometry.AirFilmCoefficient,
                5.08 * std::pow(10.0 / 6, 0.149) * std::pow(h.geometry.StdFaceVelocity / 100, 0.555), 1e-9);
    EXPECT_EQ(h.geometry.FinWallResistance, cooling.geometry.FinWallResistance);
}

// An empty HCTYP keeps the cooling coil's tubes (here 3/8 in.) with a
// 0.017 in. wall and the plain air film.
TEST(HeatingCoil, WithoutATubeCodeOnTheCoolingCoilsTubes) {
    const MATechValues tech = techOf(test::qun12Row({{mt::CTYP, "3"}, {mt::HCTYP, nullptr}}));
    const CoolingCoil cooling = ConfigureCoolingCoil(tech, ReadModel("QUN12C441PR"), 4, 1200, 0);
    const HeatingCoil h = ConfigureHeatingCoil(ChooseHeatingCoil(tech, cooling, false, 1), cooling, 1200, 0);
    // A Null HCTYP leaves TubeCode 0, and the dimensions come from the cooling coil's 3/8 in.
    // tubes.
    EXPECT_EQ(h.coil.TubeCode, 0);
    EXPECT_EQ(h.coil.TubeWall, 0.017);
    EXPECT_EQ(h.geometry.TubeSpacing, 1.0);
    EXPECT_EQ(h.geometry.RowSpacing, 0.866);
    EXPECT_EQ(h.geometry.TubeOD, 0.396);
    EXPECT_EQ(h.geometry.BendAllowance, 12);
    // The inside diameter is 0.396 − 2 × 0.017 = 0.362 in., using the 0.017 wall rather than the
    // 0.014 wall that tube code 3 gives the cooling coil.
    EXPECT_NEAR(h.geometry.TubeID, 0.396 - 2 * 0.017, 1e-12);
    EXPECT_NEAR(h.geometry.AirFilmCoefficient, 5.38 * std::pow(h.geometry.StdFaceVelocity / 100, 0.633), 1e-9);
}

TEST(ModelNumber, SeriesSizeAndPipes) {
    // "ZUN08C441PR" reads as series ZUN and size 8, and it is four-pipe. "C2400R" reads as
    // two-pipe, and a bare "QUN12" is not two-pipe.
    const ModelPieces fourPipe = ReadModel("ZUN08C441PR");
    EXPECT_EQ(fourPipe.series, "ZUN");
    EXPECT_EQ(fourPipe.unitSize, 8);
    EXPECT_FALSE(fourPipe.twoPipe);
    EXPECT_TRUE(ReadModel("QUN12C2400R").twoPipe);
    EXPECT_FALSE(ReadModel("QUN12").twoPipe);
}

} // namespace
} // namespace vanto::airhandler
