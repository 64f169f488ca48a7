// The heating coils of the core: hot-water ratings checked against an
// independent calculation of the same steps (with the fan-coil values and
// with another engine's rules), the effectiveness at its switch points, the
// hot-water pressure drop's fluid and rule terms, and the steam coil's
// pressure bands, latent heat and steam load.
#include "engine/core/coil_effectiveness.h"
#include "engine/core/fluid_properties.h"
#include "engine/core/hot_water_coil.h"
#include "engine/core/steam_coil.h"
#include "engine/raises.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

namespace vanto::engine {
namespace {

// A plate-fin coil of aluminium fins on copper tubes, rated at cfm as entered.
struct CoilShape {
    int tubeCode;
    double tubeWallIn;
    float fpi, heightIn, lengthIn;
    float cfm;
    double altFt;
};

CoilDescription describe(const CoilShape& s) {
    CoilDescription coil;
    coil.TubeCode = s.tubeCode;
    coil.TubeWall = s.tubeWallIn;
    coil.FinThickness = 0.0045;
    coil.FPI = s.fpi;
    coil.CoilHeight = s.heightIn;
    coil.CoilLength = s.lengthIn;
    return coil;
}

HotWaterCoilInput hotWaterCoil(const CoilShape& s) {
    HotWaterCoilInput in;
    in.coil = describe(s);
    in.geometry = CoilGeometry(in.coil, {s.cfm, 1.0, 1.0, s.altFt});
    return in;
}

constexpr CoilShape kSmallTubeCoil{3, 0.014, 12, 3.5, 30, 300, 0};    // 3 whole tubes in 3.5 in.
constexpr CoilShape kLargeTubeCoil{4, 0.017, 10, 17.5, 25, 1200, 0};  // 14 whole tubes

struct RatingCase {
    const char* name;
    CoilShape shape;
    float rows;
    double circuits, connectionIn;
    double hweF, tdbF;
    float gpm, dtF;
    double estimateBtuh;
    CoilRatingRules rules;
    // Expected, from an independent calculation of the same steps; with the
    // drop given, of the steps at the flow that leaves that drop.
    double capacity, leavingAir, solvedGpm, fluidPD, airPD;
    float heightIn;
    friend std::ostream& operator<<(std::ostream& os, const RatingCase& c) { return os << c.name; }
};

class HotWaterRating : public ::testing::TestWithParam<RatingCase> {};

TEST_P(HotWaterRating, AgreesWithAnIndependentCalculation) {
    const auto& c = GetParam();
    HotWaterCoilInput in = hotWaterCoil(c.shape);
    in.rows = c.rows;
    in.circuits = c.circuits;
    in.connectionIn = c.connectionIn;
    in.hweF = c.hweF;
    in.tdbF = c.tdbF;
    in.gpm = c.gpm;
    in.dtF = c.dtF;
    in.loadEstimateBtuh = c.estimateBtuh;
    const HotWaterCoilResult r = RateHotWaterCoil(in, c.rules);
    auto near = [](double actual, double expected) { return std::fabs(actual - expected) <= 2e-6 * std::fabs(expected); };
    EXPECT_PRED2(near, r.capacityBtuh, c.capacity);
    EXPECT_PRED2(near, r.leavingAirF, c.leavingAir);
    EXPECT_PRED2(near, r.gpm, c.solvedGpm);
    EXPECT_EQ(r.dtF, c.dtF);  // given
    EXPECT_PRED2(near, r.fluidPDFtWater, c.fluidPD);
    EXPECT_PRED2(near, r.airPDInWater, c.airPD);
    EXPECT_EQ(r.heightIn, c.heightIn);
    EXPECT_DOUBLE_EQ(r.faceAreaFt2, c.heightIn * c.shape.lengthIn / 144.0);
}

INSTANTIATE_TEST_SUITE_P(Coils, HotWaterRating, ::testing::Values(
    // More circuits than tubes in a row (no 0.94), a connection above 1 in.
    // (full header loss), the height cut from 3.5 to 3 in., neutral rules.
    RatingCase{"MoreCircuitsThanTubes", kSmallTubeCoil, 1, 4, 1.25, 150, 60, 0, 15, 9000, CoilRatingRules{},
               5623.15372, 77.2833985, 0.761795938, 0.011150138, 0.0396205481, 3.0f},
    // Another engine's rules: capacity × 1.12, the film of every pass, the
    // header loss of 2 circuits counted, the drop × 1.38 / 2.5.
    RatingCase{"OtherEngineRules", kLargeTubeCoil, 1, 2, 0.875, 180, 70, 0, 30, 42966,
               CoilRatingRules{.heatingCapacityFactor = 1.12, .heatingFilmEachPass = true,
                               .heatingHeaderLossAnyCircuits = true, .heatingPDFactor = 1.38,
                               .heatingPDDivisor = 2.5},
               38028.4895, 99.2212152, 2.5953114, 0.603952211, 0.0587054939, 17.5f}),
    [](const auto& info) { return std::string(info.param.name); });

// The large-tube coil with 2 rows of 4 circuits, 180 °F water, 70 °F air,
// neither flow nor drop given.
HotWaterCoilInput twoRowCoil() {
    HotWaterCoilInput in = hotWaterCoil(kLargeTubeCoil);
    in.rows = 2;
    in.circuits = 4;
    in.connectionIn = 0.875;
    in.hweF = 180;
    in.tdbF = 70;
    in.loadEstimateBtuh = 40000;
    return in;
}

// A glycol is rated with its own properties under every engine's rules: at
// the same flow it heats less than water.
TEST(HotWaterRating, AGlycolHeatsLessThanWaterOfTheSameFlow) {
    HotWaterCoilInput water = twoRowCoil();
    water.gpm = 3;
    HotWaterCoilInput glycol = water;
    glycol.fluidCode = "PG";
    glycol.fluidPct = 30;
    const CoilRatingRules otherEngine{.heatingCapacityFactor = 1.12, .heatingFilmEachPass = true,
                                      .heatingHeaderLossAnyCircuits = true};
    for (const CoilRatingRules& rules : {CoilRatingRules{}, otherEngine}) {
        const HotWaterCoilResult w = RateHotWaterCoil(water, rules);
        const HotWaterCoilResult g = RateHotWaterCoil(glycol, rules);
        EXPECT_LT(g.capacityBtuh, w.capacityBtuh * 0.99);
        EXPECT_GT(g.dtF, w.dtF * g.capacityBtuh / w.capacityBtuh);  // less heat carried per °F
    }
}

TEST(HotWaterRating, FlowAndDropBothZeroDivideByZero) {
    const HotWaterCoilInput in = twoRowCoil();
    EXPECT_EQ(test::errorNumberOf([&] { RateHotWaterCoil(in, {}); }), kErrDivisionByZero);
}

struct EffectivenessCase {
    float rows;
    double capacityRatio, ntu, expected;
    friend std::ostream& operator<<(std::ostream& os, const EffectivenessCase& c) {
        return os << c.rows << " rows, C " << c.capacityRatio << ", NTU " << c.ntu;
    }
};

class Effectiveness : public ::testing::TestWithParam<EffectivenessCase> {};

TEST_P(Effectiveness, CrossFlowUpToTwoRowsCounterFlowAbove) {
    const auto& c = GetParam();
    EXPECT_NEAR(CoilEffectiveness(c.rows, c.capacityRatio, c.ntu), c.expected, 1e-9);
}

// Cross flow (1 − e^(−C(1 − e^(−NTU)))) / C; counter flow NTU / (1 + NTU) at
// C = 1 and (1 − E) / (1 − C·E) otherwise, which meets it as C nears 1; an
// evaporating refrigerant (C = 0) 1 − e^(−NTU) in both.
INSTANTIATE_TEST_SUITE_P(Rows, Effectiveness, ::testing::Values(
    EffectivenessCase{2, 1.0, 1.0, 0.468536395},
    EffectivenessCase{1, 0.5, 2.0, 0.702012715},
    EffectivenessCase{3, 1.0, 1.0, 0.5},
    EffectivenessCase{3, 1.0 - 1e-7, 1.0, 0.5000000125},
    EffectivenessCase{4, 0.5, 2.0, 0.774600326},
    EffectivenessCase{2, 0.0, 1.0, 0.632120559},
    EffectivenessCase{4, 0.0, 2.0, 0.864664717}));

// A rated 4-circuit water coil's fluid side at 3 GPM.
HotWaterPressureDropInput waterSide() {
    HotWaterPressureDropInput in;
    in.tubeCode = 4;
    in.tubeIdIn = 0.489;
    in.circuits = 4;
    in.circuitLengthFt = 14;
    in.connectionIn = 0.875;
    in.gpm = 3;
    in.meanF = 165;
    const FluidProperties water = SetFluidProperties("WTR", 165, 0);
    in.densityLbFt3 = water.FluidDensity;
    TubeSideInput tube;
    tube.GPM = 3;
    tube.CoilCircuits = 4;
    tube.TubeID = 0.489;
    tube.TubeCode = 4;
    tube.MeanFluidTemp = 165;
    tube.FluidCode = "WTR";
    tube.Fluid = water;
    in.tube = CalcTubeSideCoefficient(tube);
    return in;
}

TEST(HotWaterPressureDrop, PropyleneGlycolFactorByConcentrationOnly) {
    const HotWaterPressureDropInput water = waterSide();
    HotWaterPressureDropInput glycol = water;
    glycol.fluidCode = "PG";
    glycol.fluidPct = 30;
    EXPECT_NEAR(HotWaterPressureDrop(glycol, {}) / HotWaterPressureDrop(water, {}), (1 + 0.00667 * 30) * (1.1 + 0.001 * 30),
                1e-12);
    // Water and ethylene glycol take no concentration factor.
    for (const char* code : {"WTR", "EG"}) {
        HotWaterPressureDropInput plain = water, concentrated = water;
        plain.fluidCode = concentrated.fluidCode = code;
        concentrated.fluidPct = 40;
        EXPECT_EQ(HotWaterPressureDrop(concentrated, {}), HotWaterPressureDrop(plain, {})) << code;
    }
}

TEST(HotWaterPressureDrop, HeaderLossOfOneOrTwoCircuitsOnlyWhenTheRulesCountIt) {
    HotWaterPressureDropInput in = waterSide();
    const double t = in.meanF;
    const double headTemp = 1.007314 - 0.0004507759 * t + 6.611845e-06 * t * t - 1.905895e-08 * t * t * t +
                            2.941387e-11 * t * t * t * t;
    for (double circuits : {1.0, 2.0, 3.0}) {
        in.circuits = circuits;
        const double header = 0.3 * 0.03497 * 9 / (std::pow(0.875, 4.66) * std::pow(circuits, 0.4));
        const double counted = HotWaterPressureDrop(in, {.heatingHeaderLossAnyCircuits = true});
        const double plain = HotWaterPressureDrop(in, {});
        EXPECT_NEAR(counted - plain, circuits <= 2 ? header * headTemp : 0.0, 1e-12) << circuits;
    }
    // Above 1 in. the whole header loss counts, below 1 in. 0.3 of it.
    HotWaterPressureDropInput wide = waterSide(), narrow = waterSide();
    wide.connectionIn = 1.0001;
    narrow.connectionIn = 1.0;
    const double wideHeader = 0.03497 * 9 / (std::pow(1.0001, 4.66) * std::pow(4.0, 0.4));
    const double narrowHeader = 0.3 * 0.03497 * 9 / (std::pow(1.0, 4.66) * std::pow(4.0, 0.4));
    const double wideHead = 0.45 * std::pow(2 * 3 * 0.1337 / (60 * 0.785 * 1.0001 * 1.0001 / 144 * 2), 2) / 64.4 * 2;
    const double narrowHead = 0.45 * std::pow(2 * 3 * 0.1337 / (60 * 0.785 / 144 * 2), 2) / 64.4 * 2;
    EXPECT_NEAR(HotWaterPressureDrop(wide, {}) - HotWaterPressureDrop(narrow, {}),
                (wideHeader + wideHead - narrowHeader - narrowHead) * headTemp, 1e-12);
}

TEST(HotWaterPressureDrop, RulesScaleAddPerGpmAndDivide) {
    HotWaterPressureDropInput in = waterSide();
    in.gpm = 1.5f;
    const double raw = HotWaterPressureDrop(in, {});
    // A terminal's drop: 2.0 ft raw would read 3.12 ft at 1.5 GPM.
    const CoilRatingRules terminal{.heatingPDFactor = 1.5, .heatingPDPerGpm = 0.08};
    EXPECT_NEAR(HotWaterPressureDrop(in, terminal), raw * 1.5 + 0.12, 1e-12);
    EXPECT_NEAR(HotWaterPressureDrop(in, {.heatingPDFactor = 1.38, .heatingPDDivisor = 2.5}), raw * 1.38 / 2.5, 1e-12);
}

TEST(HotWaterPressureDrop, AnotherFluidCodeTakesDarcyFriction) {
    for (double reynolds : {3100.0, 3100.5}) {
        HotWaterPressureDropInput in = waterSide();
        in.fluidCode = "XX";
        in.tube.ReynoldsNumber = reynolds;
        const double velocity = 3 * 0.1337 / (60 * in.tube.FlowArea);
        const double friction = reynolds <= 3100 ? 64 / reynolds : 0.1054 * std::pow(100 / reynolds, 0.2097);
        const double tubeLoss =
            12 * friction * 14 * in.densityLbFt3 * velocity * velocity / (2 * 32.2 * 0.489 * 144) * 2.307;
        HotWaterPressureDropInput noFriction = in;
        noFriction.circuitLengthFt = 0;  // leaves the connection loss × 1.05
        EXPECT_NEAR(HotWaterPressureDrop(in, {}) - HotWaterPressureDrop(noFriction, {}), tubeLoss * 1.05, 1e-12)
            << reynolds;
    }
}

// A 2-row small-tube coil at 385.2 CFM and 1500 ft.
SteamCoilInput steamCoil(double psig) {
    SteamCoilInput in;
    in.coil = describe({3, 0.014, 10, 12, 36, 385.2f, 1500});
    in.geometry = CoilGeometry(in.coil, {385.2f, 1.0, 1.0, 1500});
    in.rows = 2;
    in.steamPsig = psig;
    in.tdbF = 60;
    return in;
}

TEST(SteamCoil, AgreesWithAnIndependentCalculation) {
    const SteamCoilResult r = RateSteamCoil(steamCoil(5));
    EXPECT_NEAR(r.capacityBtuh, 47860.1542, 1e-4);
    EXPECT_NEAR(r.leavingAirF, 180.982337, 1e-6);
    EXPECT_NEAR(r.saturationTempF, 227.116028, 1e-4);
    EXPECT_NEAR(r.latentHeatBtuLb, 961.004106, 1e-6);
    EXPECT_NEAR(r.steamLbH, 49.8022369, 1e-7);
    EXPECT_NEAR(r.airPDInWater, 0.00868648699, 1e-11);
}

struct BandCase {
    double psig;
    double a, b;  // saturation temperature a × psia^b of the band
    friend std::ostream& operator<<(std::ostream& os, const BandCase& c) { return os << c.psig << " psig"; }
};

class SteamPressureBands : public ::testing::TestWithParam<BandCase> {};

TEST_P(SteamPressureBands, InletPressureChoosesTheBandOfBothEnds) {
    const auto& c = GetParam();
    const SteamCoilResult r = RateSteamCoil(steamCoil(c.psig));
    EXPECT_EQ(r.saturationTempF, static_cast<float>(c.a * std::pow(c.psig + 14.7, c.b)));
    // The mean of the inlet and the outlet (0.75 psi lower) in the same band
    // gives the capacity.
    const SteamCoilResult low = RateSteamCoil(steamCoil(0));
    const double mean = (r.saturationTempF + c.a * std::pow(c.psig + 14.7 - 0.75, c.b)) / 2;
    const double lowMean = (low.saturationTempF + 115.6938 * std::pow(14.7 - 0.75, 0.2263)) / 2;
    EXPECT_NEAR(r.capacityBtuh / low.capacityBtuh, (mean - 60) / (lowMean - 60), 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Edges, SteamPressureBands, ::testing::Values(
    BandCase{5, 115.6938, 0.2263},
    BandCase{100, 115.6938, 0.2263},
    BandCase{100.01, 119.1565, 0.2198},
    BandCase{200, 119.1565, 0.2198},
    BandCase{200.01, 119.0122, 0.22}));

TEST(SteamCoil, LatentHeatAtZeroGauge) {
    EXPECT_DOUBLE_EQ(RateSteamCoil(steamCoil(0)).latentHeatBtuLb, 969.8749);
}

} // namespace
} // namespace vanto::engine
