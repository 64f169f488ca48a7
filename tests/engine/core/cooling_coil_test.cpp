// The cooling coil's own rules on a fixed coil: the wet surface against
// moist-air saturation at sea level and at altitude, the wet air pressure
// drop's bands, the early dry tests, the dry retry's limits, the dry
// rating's cold-fluid factor, the height cut to whole tubes, the values an
// engine supplies through CoilRatingRules; and a refrigerant coil's own:
// its dry hand-off and the circuit its pressure drop adds.
#include "common/error.h"
#include "engine/core/coil_air_pressure_drop.h"
#include "engine/core/cooling_coil.h"
#include "engine/core/psychrometrics.h"
#include "engine/core/refrigerant.h"
#include "engine/core/wet_surface.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <ostream>
#include <string>

namespace vanto::engine {
namespace {

// A 3/8 in. coil 12 × 36 in., 10 FPI, 3 rows of 4 circuits, 600 CFM; 80/67
// °F air, 45 °F water rising 10 °F, the first estimate of a 20 MBH unit.
CoolingCoilInput coil(double altitudeFt = 0) {
    CoolingCoilInput in;
    in.coil.TubeCode = 3;
    in.coil.TubeWall = 0.014;
    in.coil.FinThickness = 0.0045;
    in.coil.FPI = 10;
    in.coil.CoilHeight = 12;
    in.coil.CoilLength = 36;
    CoilAirState air;
    air.CFM = 600;
    air.Altitude = altitudeFt;
    in.geometry = CoilGeometry(in.coil, air);
    in.rows = in.designRows = 3;
    in.circuits = 4;
    in.connectionIn = 0.625;
    in.tdbF = 80;
    in.twbF = 67;
    in.altitudeFt = altitudeFt;
    in.ewtF = 45;
    in.dtF = 10;
    in.fluidCode = "WTR";
    in.firstEstimateBtuh = 20000;
    return in;
}

// The same coil with the flow given.
CoolingCoilInput flowGiven(CoolingCoilInput in, double gpm) {
    in.gpm = gpm;
    in.dtF = 0;
    return in;
}

struct SurfaceCase {
    const char* name;
    double altitudeFt;
    double fluidF, airEnthalpy, ratio;
    double tolerance;  // of the fit: tight at sea level, looser at 5000 ft (a missing or
                       // wrongly signed pressure correction is 7 % off there)
    friend std::ostream& operator<<(std::ostream& os, const SurfaceCase& c) { return os << c.name; }
};

class WetSurface : public ::testing::TestWithParam<SurfaceCase> {};

// The surface found lies on the saturation curve of moist air at the site
// pressure: the quartic and its pressure correction are fits of it.
TEST_P(WetSurface, LiesOnTheSaturationCurveAtTheSitePressure) {
    const auto& c = GetParam();
    WetSurfaceInput in{c.fluidF + 5, c.fluidF, c.airEnthalpy, c.ratio, c.altitudeFt, BaroPressureAt(c.altitudeFt)};
    const double surfaceEnthalpy = SolveWetSurface(in);
    const double surfaceF = c.fluidF + c.ratio * (c.airEnthalpy - surfaceEnthalpy);
    EXPECT_GT(surfaceF, c.fluidF);
    const double saturated = CalcPsychrometrics(surfaceF, surfaceF, BaroPressureAt(c.altitudeFt)).h;
    EXPECT_NEAR(surfaceEnthalpy / saturated, 1.0, c.tolerance) << surfaceF << " °F";
}

INSTANTIATE_TEST_SUITE_P(Points, WetSurface, ::testing::Values(
    SurfaceCase{"SeaLevelCoilInlet", 0, 55, 31.6, 2.0, 0.006},
    SurfaceCase{"SeaLevelCoilOutlet", 0, 45, 23.0, 1.5, 0.006},
    SurfaceCase{"ColdGlycol", 0, 25, 20.0, 3.0, 0.006},
    SurfaceCase{"BelowSeaLevel", -1000, 45, 23.0, 1.5, 0.006},
    SurfaceCase{"AtFiveThousandFeet", 5000, 45, 26.0, 1.5, 0.02}),
    [](const auto& info) { return std::string(info.param.name); });

// The coefficient set follows each iterate: a start above 90 °F reaches
// the same surface below 90 °F as a start below it.
TEST(WetSurface, CoefficientSetFollowsTheIterate) {
    WetSurfaceInput fromAbove{95, 45, 25.0, 1.5, 0, kSeaLevelPsia};
    WetSurfaceInput fromBelow{50, 45, 25.0, 1.5, 0, kSeaLevelPsia};
    EXPECT_NEAR(SolveWetSurface(fromAbove), SolveWetSurface(fromBelow), 1e-3);
}

struct ShrCase {
    double shr;
    double factor;  // of the bands 2, 3, 5, 7
};

class WetAirPressureDrop : public ::testing::TestWithParam<ShrCase> {};

TEST_P(WetAirPressureDrop, FactorBySensibleHeatRatio) {
    const auto& c = GetParam();
    const std::array<double, 4> factors{2, 3, 5, 7};
    const std::array<double, 4> ones{1, 1, 1, 1};
    EXPECT_DOUBLE_EQ(WetCoilAirPressureDrop(3, 350, 10, 3, c.shr, factors) / WetCoilAirPressureDrop(3, 350, 10, 3, c.shr, ones),
                     c.factor);
}

INSTANTIATE_TEST_SUITE_P(Bands, WetAirPressureDrop, ::testing::Values(
    ShrCase{0.45, 2}, ShrCase{0.6, 2}, ShrCase{0.6000001, 3}, ShrCase{0.7, 3}, ShrCase{0.75, 5}, ShrCase{0.8, 5},
    ShrCase{0.8000001, 7}, ShrCase{1.0, 7}));

struct DryTestCase {
    const char* name;
    double tdbF, twbF, ewtF;
    bool dry;
    friend std::ostream& operator<<(std::ostream& os, const DryTestCase& c) { return os << c.name; }
};

class EarlyDryTests : public ::testing::TestWithParam<DryTestCase> {};

// Ethylene glycol at 4 GPM, so the coldest fluids are plausible.
TEST_P(EarlyDryTests, RateTheCoilDryBeforeAnyWetPass) {
    const auto& c = GetParam();
    CoolingCoilInput in = flowGiven(coil(), 4);
    in.fluidCode = "EG";
    in.fluidPct = 30;
    in.tdbF = c.tdbF;
    in.twbF = c.twbF;
    in.ewtF = c.ewtF;
    const CoolingCoilResult r = RateChilledFluidCoil(in, {});
    EXPECT_EQ(r.dry, c.dry);
    EXPECT_EQ(r.wetPasses == 0, c.dry);
}

INSTANTIATE_TEST_SUITE_P(Triggers, EarlyDryTests, ::testing::Values(
    DryTestCase{"FluidAt10F", 80, 67, 10, true},
    DryTestCase{"FluidJustAbove10F", 80, 67, 10.01, false},
    DryTestCase{"AirBelow25F", 24.9, 24, 15, true},
    DryTestCase{"AirAt25F", 25, 24, 15, false},
    DryTestCase{"DewPointBelowTheFluid", 80, 58, 50, true},
    DryTestCase{"DewPointAboveTheFluid", 80, 62, 47, false}),
    [](const auto& info) { return std::string(info.param.name); });

// With a first estimate far below the dry inlet part the wet part stays
// empty: a coil of 3 rows is raised 5 % six times and rated dry; a deeper
// coil keeps raising and finds its wet part.
TEST(DryRetry, ThreeRowsGiveUpAfterSixRaisesDeeperCoilsKeepTrying) {
    CoolingCoilInput in = flowGiven(coil(), 4);
    in.twbF = 62;
    in.ewtF = 47;
    in.firstEstimateBtuh = 1000;
    const CoolingCoilResult threeRows = RateChilledFluidCoil(in, {});
    EXPECT_TRUE(threeRows.dry);
    EXPECT_EQ(threeRows.wetPasses, 7);

    in.rows = in.designRows = 4;
    const CoolingCoilResult fourRows = RateChilledFluidCoil(in, {});
    EXPECT_FALSE(fourRows.dry);
    EXPECT_GT(fourRows.wetPasses, 7);
}

// Below 25 °F entering fluid a dry coil's sensible capacity is 0.935 of
// what the entering difference gives; at 25 °F it is not.
TEST(DryRating, FluidBelow25FTakesThe0935Factor) {
    auto sensible = [](double ewtF) {
        CoolingCoilInput in = flowGiven(coil(), 4);
        in.fluidCode = "EG";
        in.fluidPct = 30;
        in.tdbF = 60;
        in.twbF = 40;
        in.ewtF = ewtF;
        const CoolingCoilResult r = RateChilledFluidCoil(in, {});
        EXPECT_TRUE(r.dry);
        return r.sensibleBtuh / (60 - ewtF);
    };
    EXPECT_NEAR(sensible(24.9) / sensible(25), 0.935, 0.001);
    EXPECT_NEAR(sensible(25) / sensible(25.1), 1.0, 0.001);
}

TEST(ChilledFluidSetup, CutsTheHeightToWholeTubes) {
    CoolingCoilInput in = coil();
    in.coil.CoilHeight = 12.9f;
    in.geometry = CoilGeometry(in.coil, {600, 1, 1, 0});
    const CoolingCoilResult r = RateChilledFluidCoil(in, {});
    EXPECT_EQ(r.heightIn, 12.0f);
    EXPECT_DOUBLE_EQ(r.faceAreaFt2, 12.0 * 36 / 144);
}

// The values another engine supplies act where they say and nowhere else.
TEST(CoolingRules, EachActsWhereItSays) {
    const CoolingCoilInput in = flowGiven(coil(), 3);
    const CoolingCoilResult base = RateChilledFluidCoil(in, {});
    ASSERT_FALSE(base.dry);

    const CoolingCoilResult scaled = RateChilledFluidCoil(in, {.coolingCapacityFactor = 0.92});
    EXPECT_NEAR(scaled.totalBtuh / base.totalBtuh, 0.92, 1e-12);

    const CoolingCoilResult dropScaled = RateChilledFluidCoil(in, {.coolingPDFactor = 1.3});
    EXPECT_NEAR(dropScaled.fluidPDFtWater / base.fluidPDFtWater, 1.3, 1e-12);
    EXPECT_EQ(dropScaled.totalBtuh, base.totalBtuh);

    // The connection loss alone scales: the drop is linear in its factor.
    const double none = RateChilledFluidCoil(in, {.coolingConnectionLossFactor = 0}).fluidPDFtWater;
    const double part = RateChilledFluidCoil(in, {.coolingConnectionLossFactor = 0.7}).fluidPDFtWater;
    EXPECT_LT(none, base.fluidPDFtWater);
    EXPECT_NEAR(part, none + 0.7 * (base.fluidPDFtWater - none), 1e-9);

    const CoolingCoilResult wetFactors = RateChilledFluidCoil(in, {.coolingWetAirPDFactors = {2, 2, 2, 2}});
    EXPECT_NEAR(wetFactors.airPDInWater / base.airPDInWater, 2 / 0.85, 1e-12);  // sensible heat ratio 0.7 to 0.8

    CoolingCoilInput dry = flowGiven(coil(), 4);
    dry.twbF = 58;
    dry.ewtF = 50;
    const double drySensible = RateChilledFluidCoil(dry, {}).sensibleBtuh;
    EXPECT_NEAR(RateChilledFluidCoil(dry, {.coolingDrySensibleFactor = 1.1}).sensibleBtuh / drySensible, 1.1, 0.003);
}

// Air at 80/52 °F with 50 °F fluid has its dew point far below the fluid:
// the early test rates it dry. Without the test the first estimate would
// have to leave the air at a wet bulb of 54 °F, above the entering 52 °F.
TEST(CoolingRules, WithoutTheEarlyDewPointTestTheFirstEstimateCannotSettle) {
    CoolingCoilInput in = flowGiven(coil(), 3);
    in.twbF = 52;
    in.ewtF = 50;
    EXPECT_TRUE(RateChilledFluidCoil(in, {}).dry);
    try {
        RateChilledFluidCoil(in, {.coolingEarlyDewPointTest = false});
        ADD_FAILURE() << "rated";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), kAppError);
        EXPECT_EQ(e.description(), kNotConvergedMessage);
    }
}

// The fixture coil fed with R-22 at 45 °F suction and 100 °F liquid in 2
// circuits, its refrigerant entering 0.5 °F above the suction.
const RefrigerantFeed kR22{"R-22", 45, 100};

CoolingCoilInput refrigerantCoil(const RefrigerantFeed& feed = kR22) {
    CoolingCoilInput in = coil();
    in.ewtF = feed.suctionF + 0.5;
    in.dtF = 0;
    in.fluidCode.clear();
    in.circuits = 2;
    return in;
}

struct HandOffCase {
    const char* name;
    double twbF, suctionF, firstEstimateBtuh;
    int chilledFluidPasses;  // of the same coil with fluid at the refrigerant's entering temperature
    friend std::ostream& operator<<(std::ostream& os, const HandOffCase& c) { return os << c.name; }
};

class RefrigerantDryHandOff : public ::testing::TestWithParam<HandOffCase> {};

// A refrigerant coil whose wet part is empty is rated dry after that one
// pass: it neither retries with more capacity like a chilled-fluid coil nor
// takes the fluid set-up's dew-point test before its first pass.
TEST_P(RefrigerantDryHandOff, RatesDryAfterOneWetPass) {
    const auto& c = GetParam();
    CoolingCoilInput in = refrigerantCoil({"R-22", c.suctionF, 100});
    in.twbF = c.twbF;
    in.firstEstimateBtuh = c.firstEstimateBtuh;
    const CoolingCoilResult r = RateRefrigerantCoil(in, {"R-22", c.suctionF, 100}, {});
    EXPECT_TRUE(r.dry);
    EXPECT_EQ(r.wetPasses, 1);
    EXPECT_GT(r.sensibleBtuh, 0);

    CoolingCoilInput fluid = flowGiven(in, 4);
    fluid.fluidCode = "WTR";
    const CoolingCoilResult f = RateChilledFluidCoil(fluid, {});
    EXPECT_TRUE(f.dry);
    EXPECT_EQ(f.wetPasses, c.chilledFluidPasses);
}

INSTANTIATE_TEST_SUITE_P(Coils, RefrigerantDryHandOff, ::testing::Values(
    // 80/62 °F air, dew point 55.6 °F: a first estimate of 1000 Btu/h leaves no wet part.
    HandOffCase{"NoWetPart", 62, 46.5, 1000, 7},
    // 80/64 °F air, dew point 58.5 °F, below the refrigerant at 59 °F.
    HandOffCase{"DewPointBelowTheRefrigerant", 64, 58.5, 20000, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Pressure drop of the coil's first pass at a capacity, psi: the reported
// drop's 0.9 of the drop along one circuit of the coil.
double firstPassDrop(const CoolingCoilInput& in, const RefrigerantFeed& feed, double capacityBtuh) {
    const RefrigerantSet set = RefrigerantSets(feed.refrigerant, feed.suctionF);
    const double tubes =
        static_cast<double>(in.designRows) * in.coil.CoilHeight / in.geometry.TubeSpacing / in.circuits;
    const double lengthFt = 0.0833 * (in.coil.CoilLength * tubes + in.geometry.BendAllowance * (tubes - 1.0));
    const double rise = VaporEnthalpy(set, feed.suctionF) - LiquidEnthalpy(set, feed.liquidF);
    const double tempFactor = RefrigerantPDTempFactor(feed.liquidF, feed.suctionF);
    return RefrigerantPressureDrop(set, {capacityBtuh, rise, in.circuits, in.geometry.TubeID, lengthFt, tempFactor, 0.9})
        .PressureDrop;
}

// Seeded with a capacity whose first pass drops 10 psi (to the last bit
// below), the coil keeps its 2 circuits (the capacity then rises by less
// than the proportional step's limit, so no later pass checks again); at
// 10.5 psi it takes a third.
TEST(RefrigerantCircuits, APressureDropAbove10PsiAddsACircuit) {
    CoolingCoilInput in = refrigerantCoil();
    double q = std::sqrt(10.0 / firstPassDrop(in, kR22, 1.0));
    while (firstPassDrop(in, kR22, q) > 10.0) q = std::nextafter(q, 0.0);
    ASSERT_NEAR(firstPassDrop(in, kR22, q), 10.0, 1e-12);

    in.firstEstimateBtuh = q;
    const CoolingCoilResult atTen = RateRefrigerantCoil(in, kR22, {});
    EXPECT_FALSE(atTen.dry);
    EXPECT_EQ(atTen.circuits, 2.0f);
    EXPECT_GT(atTen.totalBtuh, q);

    in.firstEstimateBtuh = q * std::sqrt(1.05);
    EXPECT_EQ(RateRefrigerantCoil(in, kR22, {}).circuits, 3.0f);
}

} // namespace
} // namespace vanto::engine
