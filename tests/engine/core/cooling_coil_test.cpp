// The cooling coil's own rules on a fixed coil: the wet surface against
// moist-air saturation at sea level and at altitude, the wet air pressure
// drop's bands, the dry tests of the entering state, the dry rating's
// cold-fluid factor, the height cut to whole tubes, the values an engine
// supplies through CoilRatingRules; a refrigerant coil's own: its dry
// hand-off and the circuits its pressure drop takes. And the rating as one
// function of its inputs: along each input in small steps it moves the
// right way and by small steps, across the start of condensation, the
// brine temperatures and the cold-fluid band too, and along the wet bulb
// its sensible capacity and leaving air stay physical (a refrigerant coil's
// and the engines' capacity factors too) and the total of a coil whose wet
// capacity is derated (refrigerant, low profile) rises wherever it takes
// water out; the first estimate only seeds it;
// a given rise and the flow it leaves rate the same coil.
#include "common/error.h"
#include "engine/core/coil_air_pressure_drop.h"
#include "engine/core/cooling_coil.h"
#include "engine/core/psychrometrics.h"
#include "engine/core/refrigerant.h"
#include "engine/core/wet_surface.h"
#include "engine/wet_bulb_sweep_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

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

// A surface that warms across the switch between the two sets (near
// 90.7 °F here) keeps rising by small steps: the sets meet at the switch.
TEST(WetSurface, CrossesTheSwitchOfCoefficientSetsWithoutAStep) {
    double previous = 0;
    for (double airEnthalpy = 58.0; airEnthalpy < 60.5; airEnthalpy += 0.02) {
        const double surface = SolveWetSurface({85, 80, airEnthalpy, 4.0, 0, kSeaLevelPsia});
        if (previous > 0) {
            EXPECT_GT(surface, previous) << airEnthalpy;
            EXPECT_LT(surface - previous, 0.02) << airEnthalpy;
        }
        previous = surface;
    }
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
    // No rule by the fluid's temperature alone: brine at 10 °F condenses
    // the air's water as it does at 10.01 °F.
    DryTestCase{"FluidAt10FCondenses", 80, 67, 10, false},
    DryTestCase{"FluidJustAbove10F", 80, 67, 10.01, false},
    DryTestCase{"AirBelow25F", 24.9, 24, 15, true},
    DryTestCase{"AirAt25F", 25, 24, 15, false},
    DryTestCase{"DewPointBelowTheFluid", 80, 58, 50, true},
    DryTestCase{"DewPointAboveTheFluid", 80, 62, 47, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Below 25 °F entering fluid a dry coil's sensible capacity takes a share
// that falls evenly to 0.935 at 15 °F and stays there: per °F of entering
// difference, 0.1 °F apart, the share moves by 0.00065 between 15 and 25 °F
// and not at all outside (the fluid's properties move the rest by less
// than 2.5e-4).
TEST(DryRating, FluidBelow25FIsDeratedEvenlyTo0935At15F) {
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
    const auto share = [](double ewtF) { return 1.0 - 0.065 * std::clamp((25.0 - ewtF) / 10.0, 0.0, 1.0); };
    for (double ewtF : {12.0, 14.9, 15.0, 20.0, 24.9, 25.0, 28.0})
        EXPECT_NEAR(sensible(ewtF + 0.1) / sensible(ewtF), share(ewtF + 0.1) / share(ewtF), 2.5e-4) << ewtF;
}

// A given rise that takes the fluid to the entering air's temperature or
// above leaves no flow: refused naming the rise, the fluid and the air, in
// the job's units; a rise just short of the air rates.
TEST(RiseBeyondTheAir, IsRefusedNamingTheRiseTheFluidAndTheAir) {
    CoolingCoilInput in = coil();
    in.dtF = 35;
    for (UnitSystem units : {UnitSystem::English, UnitSystem::Metric}) {
        in.units = units;
        try {
            RateChilledFluidCoil(in, {});
            ADD_FAILURE() << "rated";
        } catch (const Error& e) {
            EXPECT_EQ(e.number(), kAppError);
            EXPECT_EQ(e.description(),
                      units == UnitSystem::English
                          ? "No fluid flow rises by 35.0 \u00B0F: fluid entering at 45.0 \u00B0F would leave at or above "
                            "the entering air's 80.0 \u00B0F. Enter a smaller Water Temp Diff for Cooling System."
                          : "No fluid flow rises by 19.44 \u00B0C: fluid entering at 7.22 \u00B0C would leave at or above "
                            "the entering air's 26.67 \u00B0C. Enter a smaller Water Temp Diff for Cooling System.");
        }
    }
    in.dtF = 34.5;
    const CoolingCoilResult r = RateChilledFluidCoil(in, {});
    EXPECT_GT(r.totalBtuh, 0);
    EXPECT_NEAR(r.leavingFluidF, 79.5, 1e-9);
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
// the early test rates it dry, and without it (an air handler's rules) the
// set-up's own test does, to the same rating: no first estimate has to
// settle first.
TEST(CoolingRules, ADewPointBelowTheFluidRatesDryWithOrWithoutTheEarlyTest) {
    CoolingCoilInput in = flowGiven(coil(), 3);
    in.twbF = 52;
    in.ewtF = 50;
    const CoolingCoilResult early = RateChilledFluidCoil(in, {});
    const CoolingCoilResult late = RateChilledFluidCoil(in, {.coolingEarlyDewPointTest = false});
    EXPECT_TRUE(early.dry);
    EXPECT_TRUE(late.dry);
    EXPECT_EQ(late.totalBtuh, early.totalBtuh);
}

// The fixture coil fed with R-22 at 45 °F suction and 100 °F liquid in 2
// circuits, its refrigerant entering 0.5 °F above the suction.
const RefrigerantFeed kR22{"R-22", 45, 100};

CoolingCoilInput refrigerantCoil(const RefrigerantFeed& feed = kR22, double altitudeFt = 0) {
    CoolingCoilInput in = coil(altitudeFt);
    in.ewtF = feed.suctionF + 0.5;
    in.dtF = 0;
    in.fluidCode.clear();
    in.circuits = 2;
    return in;
}

struct HandOffCase {
    const char* name;
    double twbF, suctionF;
    friend std::ostream& operator<<(std::ostream& os, const HandOffCase& c) { return os << c.name; }
};

class RefrigerantDryHandOff : public ::testing::TestWithParam<HandOffCase> {};

// A refrigerant coil whose matched state has no wet part is rated dry,
// whatever its first estimate, like the same coil with chilled fluid at the
// refrigerant's temperature.
TEST_P(RefrigerantDryHandOff, RatesDryAtItsMatch) {
    const auto& c = GetParam();
    const RefrigerantFeed feed{"R-22", c.suctionF, 100};
    CoolingCoilInput in = refrigerantCoil(feed);
    in.twbF = c.twbF;
    for (double estimate : {1000.0, 20000.0}) {
        in.firstEstimateBtuh = estimate;
        const CoolingCoilResult r = RateRefrigerantCoil(in, feed, {});
        EXPECT_TRUE(r.dry) << estimate;
        EXPECT_EQ(r.wetShare, 0.0);
        EXPECT_EQ(r.totalBtuh, r.sensibleBtuh);
        EXPECT_GT(r.sensibleBtuh, 0);
    }
    CoolingCoilInput fluid = flowGiven(in, 4);
    fluid.fluidCode = "WTR";
    EXPECT_TRUE(RateChilledFluidCoil(fluid, {}).dry);
}

INSTANTIATE_TEST_SUITE_P(Coils, RefrigerantDryHandOff, ::testing::Values(
    // 80/60 °F air, dew point 52.6 °F, over refrigerant at 47 °F.
    HandOffCase{"NoWetPart", 60, 46.5},
    // 80/64 °F air, dew point 58.5 °F, below the refrigerant at 59 °F.
    HandOffCase{"DewPointBelowTheRefrigerant", 64, 58.5}),
    [](const auto& info) { return std::string(info.param.name); });

// Pressure drop, psi, of a capacity along one circuit of the coil in the
// given circuits: the reported drop's 0.9 of it.
double circuitDrop(const CoolingCoilInput& in, const RefrigerantFeed& feed, double capacityBtuh, float circuits) {
    const RefrigerantSet set = RefrigerantSets(feed.refrigerant, feed.suctionF);
    const double tubes = static_cast<double>(in.designRows) * in.coil.CoilHeight / in.geometry.TubeSpacing / circuits;
    const double lengthFt = 0.0833 * (in.coil.CoilLength * tubes + in.geometry.BendAllowance * (tubes - 1.0));
    const double rise = VaporEnthalpy(set, feed.suctionF) - LiquidEnthalpy(set, feed.liquidF);
    const double tempFactor = RefrigerantPDTempFactor(feed.liquidF, feed.suctionF);
    return RefrigerantPressureDrop(set, {capacityBtuh, rise, circuits, in.geometry.TubeID, lengthFt, tempFactor, 0.9})
        .PressureDrop;
}

// The coil takes circuits while the drop at its matched capacity passes 10
// psi: the one it ends with holds the drop to 10 psi, one fewer would not;
// a coil whose drop stays below keeps its circuits. The first estimate
// plays no part.
TEST(RefrigerantCircuits, TheMatchedCapacityDecidesTheCircuits) {
    for (float circuits : {1.0f, 2.0f, 4.0f}) {
        CoolingCoilInput in = refrigerantCoil();
        in.circuits = circuits;
        in.firstEstimateBtuh = 5000;
        const CoolingCoilResult r = RateRefrigerantCoil(in, kR22, {});
        ASSERT_FALSE(r.dry);
        EXPECT_LE(r.fluidPDFtWater, 10.0) << circuits;
        EXPECT_NEAR(circuitDrop(in, kR22, r.totalBtuh, r.circuits), r.fluidPDFtWater, 1e-9 * r.fluidPDFtWater);
        if (r.circuits > circuits) {
            EXPECT_GT(circuitDrop(in, kR22, r.totalBtuh, r.circuits - 1.0f), 10.0) << circuits;
        }
        in.firstEstimateBtuh = 40000;
        const CoolingCoilResult other = RateRefrigerantCoil(in, kR22, {});
        EXPECT_EQ(other.circuits, r.circuits);
        EXPECT_NEAR(other.totalBtuh / r.totalBtuh, 1.0, 1e-6);
    }
}

// The inputs a sweep moves.
enum class Along { WetBulb, DryBulb, Fluid, Flow };

struct SweepCase {
    const char* name;
    CoolingCoilInput (*design)();
    Along along;
    double from, to, step;   // °F, or for the flow a share of it per step
    int total, sensible;     // +1: rises along the sweep, -1: falls, 0: either
    CoilRatingRules rules = {};
    const RefrigerantFeed* feed = nullptr;  // a refrigerant coil's; none: chilled fluid
    friend std::ostream& operator<<(std::ostream& os, const SweepCase& c) { return os << c.name; }
};

CoolingCoilResult rated(const SweepCase& c, const CoolingCoilInput& in) {
    return c.feed ? RateRefrigerantCoil(in, *c.feed, c.rules) : RateChilledFluidCoil(in, c.rules);
}

// The coil of a sweep along the wet bulb rated dry at its dry bulb: at the
// first wet bulb below the sweep's where it runs dry.
double drySensible(const SweepCase& c) {
    CoolingCoilInput in = c.design();
    for (in.twbF = c.from; in.twbF > c.from - 30; in.twbF -= 1) {
        const CoolingCoilResult r = rated(c, in);
        if (r.dry) return r.sensibleBtuh;
    }
    ADD_FAILURE() << "no dry rating below " << c.from << " °F wet bulb";
    return 0;
}

class RatingAlongAnInput : public ::testing::TestWithParam<SweepCase> {};

// Rated along one input in steps of 0.02 °F or 0.02 % of the flow, the
// total and the sensible capacity move only the way the physics goes (a
// millionth of slack) and by well under 0.5 % a step, across the start of
// condensation and the fluid-temperature bands too. Along the wet bulb the
// leaving air stays physical (wet_bulb_sweep_checks.h), and with the flow
// held the sensible capacity stays at or below the dry rating's; the total
// of a coil whose wet capacity is derated against its dry one (a
// refrigerant coil, a low-profile fan coil) rises wherever it takes water
// out; a coil is dry below one wet bulb only.
TEST_P(RatingAlongAnInput, MovesOneWayBySmallSteps) {
    const auto& c = GetParam();
    std::optional<CoolingCoilResult> previous;
    std::vector<test::WetBulbPoint> points;
    for (double x = c.from; x <= c.to + 1e-9; x += c.along == Along::Flow ? x * c.step : c.step) {
        CoolingCoilInput in = c.design();
        double& input = c.along == Along::WetBulb   ? in.twbF
                        : c.along == Along::DryBulb ? in.tdbF
                        : c.along == Along::Fluid   ? in.ewtF
                                                    : in.gpm;
        input = x;
        const CoolingCoilResult r = rated(c, in);
        ASSERT_TRUE(std::isfinite(r.totalBtuh) && std::isfinite(r.sensibleBtuh)) << x;
        if (previous) {
            const auto moves = [&](double before, double now, int direction, const char* what) {
                EXPECT_GE(direction * (now - before), -1e-6 * before) << what << " at " << x;
                EXPECT_LT(std::fabs(now / before - 1.0), 0.005) << what << " at " << x;
            };
            moves(previous->totalBtuh, r.totalBtuh, c.total, "total");
            moves(previous->sensibleBtuh, r.sensibleBtuh, c.sensible, "sensible");
        }
        previous = r;
        ASSERT_TRUE(r.leavingWetBulbF) << x;
        points.push_back({x, r.totalBtuh, r.sensibleBtuh, r.leavingDryBulbF, *r.leavingWetBulbF});
    }
    if (c.along != Along::WetBulb) return;
    const CoolingCoilInput in = c.design();
    const bool flowHeld = in.dtF == 0;
    test::ExpectSensibleAndLeavingAirHold({in.tdbF, in.altitudeFt, in.geometry.StdCFM}, points,
                                          flowHeld ? std::optional(drySensible(c)) : std::nullopt, c.name);
    const bool derated = c.rules.coolingCapacityFactor < c.rules.coolingDrySensibleFactor;
    if (c.feed || derated) test::ExpectTotalRisesWhereWaterComesOut(points, c.name);
    test::ExpectDryOnOneSideOnly(points, c.name);
}

// The fixture coil at 4 GPM, 80 °F air: condensing from about 60 °F wet
// bulb; at 5000 ft; with 30 % ethylene glycol at 30 °F or at 10 °F; dry air
// over 30 % glycol near 25 °F and 15 °F; with the rise given.
CoolingCoilInput wetBulbOf(CoolingCoilInput in, double twbF) {
    in.twbF = twbF;
    return in;
}
CoolingCoilInput atFourGpm() { return flowGiven(coil(), 4); }
CoolingCoilInput atFourGpmAt5000Ft() { return flowGiven(coil(5000), 4); }
CoolingCoilInput glycolAt(double ewtF, double twbF) {
    CoolingCoilInput in = wetBulbOf(atFourGpm(), twbF);
    in.fluidCode = "EG";
    in.fluidPct = 30;
    in.ewtF = ewtF;
    return in;
}
CoolingCoilInput glycolAt30F() { return glycolAt(30, 62); }
CoolingCoilInput brineAt10F() { return glycolAt(10, 62); }
CoolingCoilInput dryOverColdGlycol() {
    CoolingCoilInput in = glycolAt(25, 40);
    in.tdbF = 60;
    return in;
}
CoolingCoilInput partlyDry() { return wetBulbOf(atFourGpm(), 63); }
CoolingCoilInput riseGivenPartlyDry() { return wetBulbOf(coil(), 63); }
CoolingCoilInput r22Coil() { return refrigerantCoil(); }
// The refrigerant coil at 4 000 ft, 70.2 °F air, R-22 at 49.2 °F suction and
// 94.3 °F liquid: condensing from about 58.2 °F wet bulb, wholly wet from
// about 60.3 °F.
const RefrigerantFeed kR22WarmSuction{"R-22", 49.2, 94.3};
CoolingCoilInput r22CoilAt4000Ft() {
    CoolingCoilInput in = refrigerantCoil(kR22WarmSuction, 4000);
    in.tdbF = 70.2;
    return in;
}

// The engine factors of a low-profile fan coil (0.92 on the wet capacity),
// a 6-row air handler (1.05 × 1.1 wet, 1.05 dry) and a refrigerant coil
// (0.95 wet).
constexpr CoilRatingRules kLowProfile{.coolingCapacityFactor = 0.92};
constexpr CoilRatingRules kSixRowAirHandler{.coolingCapacityFactor = 1.05 * 1.1, .coolingDrySensibleFactor = 1.05};
constexpr CoilRatingRules kRefrigerant{.coolingCapacityFactor = 0.95};

INSTANTIATE_TEST_SUITE_P(Sweeps, RatingAlongAnInput, ::testing::Values(
    SweepCase{"WetBulbAcrossCondensing", atFourGpm, Along::WetBulb, 58.5, 62.5, 0.02, +1, -1},
    SweepCase{"WetBulbAcrossCondensingAt5000Ft", atFourGpmAt5000Ft, Along::WetBulb, 57.5, 61.5, 0.02, +1, -1},
    SweepCase{"WetBulbPartlyDry", atFourGpm, Along::WetBulb, 62.5, 66, 0.02, +1, -1},
    SweepCase{"WetBulbFullyWet", atFourGpm, Along::WetBulb, 66, 68, 0.02, +1, -1},
    SweepCase{"WetBulbAcrossCondensingLowProfile", atFourGpm, Along::WetBulb, 58.5, 64.5, 0.02, +1, -1, kLowProfile},
    SweepCase{"WetBulbAcrossCondensingSixRowFactors", atFourGpm, Along::WetBulb, 58.5, 64.5, 0.02, +1, -1,
              kSixRowAirHandler},
    SweepCase{"RefrigerantWetBulbAcrossCondensing", r22Coil, Along::WetBulb, 58, 65.5, 0.02, +1, -1, kRefrigerant,
              &kR22},
    SweepCase{"RefrigerantWetBulbToWhollyWetAt4000Ft", r22CoilAt4000Ft, Along::WetBulb, 58, 61, 0.02, +1, -1,
              kRefrigerant, &kR22WarmSuction},
    SweepCase{"WetBulbRiseGiven", riseGivenPartlyDry, Along::WetBulb, 58.5, 62.5, 0.02, +1, 0},
    SweepCase{"WetBulbRiseGivenLowProfile", riseGivenPartlyDry, Along::WetBulb, 58.5, 64.5, 0.02, +1, 0, kLowProfile},
    SweepCase{"DryBulbPartlyDry", partlyDry, Along::DryBulb, 79, 81, 0.02, 0, +1},
    SweepCase{"FluidPartlyDry", partlyDry, Along::Fluid, 44, 46, 0.02, -1, -1},
    SweepCase{"FluidAcross30F", glycolAt30F, Along::Fluid, 29, 33, 0.02, -1, 0},
    SweepCase{"BrineAcross10F", brineAt10F, Along::Fluid, 9, 11, 0.02, -1, 0},
    SweepCase{"DryColdFluidAcross25F", dryOverColdGlycol, Along::Fluid, 24, 26, 0.02, -1, -1},
    SweepCase{"FlowPartlyDry", partlyDry, Along::Flow, 3.96, 4.04, 0.0002, +1, +1}),
    [](const auto& info) { return std::string(info.param.name); });

// The first estimate only seeds the search: estimates from a tenth to ten
// times the capacity, or none, rate the same coil to a millionth.
TEST(FirstEstimate, OnlySeedsTheSearch) {
    for (CoolingCoilInput (*design)() : {atFourGpm, partlyDry, riseGivenPartlyDry, brineAt10F}) {
        CoolingCoilInput in = design();
        in.firstEstimateBtuh = 20000;
        const double seeded = RateChilledFluidCoil(in, {}).totalBtuh;
        for (double estimate : {0.0, 2000.0, 200000.0}) {
            in.firstEstimateBtuh = estimate;
            EXPECT_NEAR(RateChilledFluidCoil(in, {}).totalBtuh / seeded, 1.0, 1e-6) << estimate;
        }
    }
}

struct RiseCase {
    const char* name;
    CoolingCoilInput (*design)();
    double capacityFactor;
    friend std::ostream& operator<<(std::ostream& os, const RiseCase& c) { return os << c.name; }
};

class GivenRise : public ::testing::TestWithParam<RiseCase> {};

// A rise given rates at one flow, and the coil rated with that flow given
// leaves the rise and rates the same, to 1e-4: wet, just condensing, dry,
// with an engine's factor below and above 1.
TEST_P(GivenRise, RatesAsItsFlowDoes) {
    const auto& c = GetParam();
    const CoilRatingRules rules{.coolingCapacityFactor = c.capacityFactor};
    const CoolingCoilInput riseGiven = c.design();
    const CoolingCoilResult byRise = RateChilledFluidCoil(riseGiven, rules);
    const CoolingCoilResult byFlow = RateChilledFluidCoil(flowGiven(riseGiven, byRise.gpm), rules);
    EXPECT_NEAR(byFlow.dtF, riseGiven.dtF, 1e-4 * riseGiven.dtF);
    EXPECT_NEAR(byFlow.totalBtuh / byRise.totalBtuh, 1.0, 1e-4);
    EXPECT_NEAR(byFlow.sensibleBtuh / byRise.sensibleBtuh, 1.0, 1e-4);
    EXPECT_NEAR(byFlow.leavingDryBulbF, byRise.leavingDryBulbF, 1e-3);
}

CoolingCoilInput riseGivenWet() { return coil(); }
CoolingCoilInput riseGivenJustCondensing() { return wetBulbOf(coil(), 60.2); }
CoolingCoilInput riseGivenDry() { return wetBulbOf(coil(), 55); }

INSTANTIATE_TEST_SUITE_P(Coils, GivenRise, ::testing::Values(
    RiseCase{"Wet", riseGivenWet, 1.0}, RiseCase{"WetLowProfile", riseGivenWet, 0.92},
    RiseCase{"WetSixRowAirHandler", riseGivenWet, 1.05 * 1.1}, RiseCase{"JustCondensing", riseGivenJustCondensing, 1.0},
    RiseCase{"JustCondensingLowProfile", riseGivenJustCondensing, 0.92}, RiseCase{"PartlyDry", riseGivenPartlyDry, 1.0},
    RiseCase{"Dry", riseGivenDry, 1.0}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vanto::engine
