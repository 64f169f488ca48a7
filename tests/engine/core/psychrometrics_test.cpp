// Moist-air routines: the faults of the state routine, the range switch of
// the saturated-air enthalpy, the low-range fits as each other's inverse, and
// the wet-bulb search at site pressure with its three ways of ending early.
// Agreement with published psychrometric values is in reference_test.cpp.
#include "engine/core/psychrometrics.h"
#include "engine/raises.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

namespace vanto::engine {
namespace {

using test::errorNumberOf;

struct StateFault {
    const char* name;
    double tdbF, twbF, pPsia;
    long error;
    friend std::ostream& operator<<(std::ostream& os, const StateFault& c) { return os << c.name; }
};

class PsychrometricFaults : public ::testing::TestWithParam<StateFault> {};

TEST_P(PsychrometricFaults, RaiseTheRunTimeError) {
    const auto& c = GetParam();
    EXPECT_EQ(errorNumberOf([&] { CalcPsychrometrics(c.tdbF, c.twbF, c.pPsia); }), c.error);
}

INSTANTIATE_TEST_SUITE_P(States, PsychrometricFaults, ::testing::Values(
    // Humidity ratio below 0: the dew point needs the logarithm of a negative vapour pressure.
    StateFault{"WetBulbFarBelowDryBulb", 100.0, 30.0, 14.696, kErrInvalidCall},
    StateFault{"DryAirAtMinus40", 100.0, -40.0, 14.696, kErrInvalidCall},
    // Pressure equal to the saturation pressure at the wet bulb.
    StateFault{"PressureAtSaturation", 80.0, 67.0, SaturationPressure(67.0), kErrDivisionByZero},
    // A wet bulb below absolute zero holds no vapour: the humidity ratio
    // lies below 0 and the dew point has no logarithm.
    StateFault{"BelowAbsoluteZero", 80.0, -470.0, 14.696, kErrInvalidCall}),
    [](const auto& info) { return std::string(info.param.name); });

struct PinnedState {
    double tdbF, twbF, pPsia;
    double W, h, tdew, hdew;  // the stated relations evaluated independently in extended precision
    friend std::ostream& operator<<(std::ostream& os, const PinnedState& c) {
        return os << c.tdbF << '/' << c.twbF << " F at " << c.pPsia << " psia";
    }
};

class PsychrometricPins : public ::testing::TestWithParam<PinnedState> {};

// The published comparisons (reference_test.cpp) allow for the fits' own
// error; these pins hold every coefficient to its stated value.
TEST_P(PsychrometricPins, AllFourOutputs) {
    const auto& c = GetParam();
    const PsychrometricState s = CalcPsychrometrics(c.tdbF, c.twbF, c.pPsia);
    EXPECT_NEAR(s.W, c.W, c.W * 1e-11);
    EXPECT_NEAR(s.h, c.h, 1e-10);
    EXPECT_NEAR(s.tdew, c.tdew, 1e-10);
    EXPECT_NEAR(s.hdew, c.hdew, 1e-10);
}

INSTANTIATE_TEST_SUITE_P(States, PsychrometricPins, ::testing::Values(
    PinnedState{80, 67, 14.696, 0.011229681993035, 31.5135708990028, 60.6476400043296, 26.9053571125974},
    PinnedState{100, 65, 12.2278, 0.00794517231602573, 32.7825934781348, 46.3313739871529, 19.799963646955}));

TEST(SeaLevelFits, PinnedValues) {
    EXPECT_NEAR(CalcEnthalpyLowRange(40.0), 15.20393088, 1e-12);
    EXPECT_NEAR(CalcWetBulbLowRange(12.0), 32.687992816, 1e-12);
    EXPECT_NEAR(SaturatedAirEnthalpy(70.0), 34.0699803, 1e-12);
    EXPECT_NEAR(SaturationPressure(67.0), 0.327630303536969, 1e-14);
}

// Air barely above dry air (about 1e-9 lb/lb) has a state: the dew-point
// correlation puts its dew point below absolute zero, where saturated air
// holds no vapour, and the enthalpy there is the dry air's alone.
TEST(CalcPsychrometrics, AirWhoseDewPointFallsBelowAbsoluteZeroHasAState) {
    EXPECT_EQ(SaturationPressure(-459.67), 0.0);
    EXPECT_EQ(SaturationPressure(-500.0), 0.0);
    const double tdbF = 74.6, pPsia = 14.1515;
    double below = 0, above = tdbF;
    while (above - below > 1e-12) {
        const double middle = 0.5 * (below + above);
        (CalcMoistAirState(tdbF, middle, pPsia).W > 0 ? above : below) = middle;
    }
    const PsychrometricState s = CalcPsychrometrics(tdbF, above + 1e-7, pPsia);
    EXPECT_GT(s.W, 0.0);
    EXPECT_LT(s.W, 1e-8);
    EXPECT_LT(s.tdew, -459.67);
    EXPECT_DOUBLE_EQ(s.hdew, 0.24 * s.tdew);
    EXPECT_NEAR(s.h, 0.24 * tdbF, 1e-4);
}

TEST(CalcPsychrometrics, WetBulbAboveDryBulbIsComputedLikeAnyOtherPair) {
    const PsychrometricState s = CalcPsychrometrics(70.0, 72.0, 14.696);
    const PsychrometricState saturated = CalcPsychrometrics(70.0, 70.0, 14.696);
    EXPECT_GT(s.W, saturated.W);
    EXPECT_GT(s.tdew, saturated.tdew);
}

TEST(CalcPsychrometrics, LowerPressureHoldsMoreWaterAtTheSameBulbs) {
    const PsychrometricState sea = CalcPsychrometrics(80.0, 67.0, 14.696);
    const PsychrometricState site = CalcPsychrometrics(80.0, 67.0, 12.2278);
    EXPECT_GT(site.W, sea.W * 1.2);
    EXPECT_GT(site.h, sea.h);
}

// The low and high range fits switch where they meet, so that neither the
// enthalpy of a temperature nor the temperature of an enthalpy steps.
TEST(SaturatedAirEnthalpy, TheRangesSwitchWhereTheFitsMeet) {
    EXPECT_EQ(SaturatedAirEnthalpy(56.5), CalcEnthalpyLowRange(56.5));
    EXPECT_EQ(SaturatedAirEnthalpy(40.0), CalcEnthalpyLowRange(40.0));
    EXPECT_NE(SaturatedAirEnthalpy(56.55), CalcEnthalpyLowRange(56.55));
    for (double t = 54.0; t < 58.0; t += 0.0137)
        EXPECT_NEAR(SaturatedAirEnthalpy(t + 0.0137) - SaturatedAirEnthalpy(t), 0.0137 * 0.62, 0.0005) << t;
    for (double h = 15.0; h < 16.5; h += 0.0137)
        EXPECT_NEAR(SaturatedAirTemperature(h + 0.0137) - SaturatedAirTemperature(h), 0.0137 * 2.1, 0.001) << h;
}

TEST(LowRangeFits, WetBulbFitInvertsTheEnthalpyFit) {
    for (double t = 20.0; t <= 55.0; t += 5.0)
        EXPECT_NEAR(CalcWetBulbLowRange(CalcEnthalpyLowRange(t)), t, 0.15) << t << " F";
}

// Dry-coil leaving air at 75 F dry bulb.
class WetBulbAtAltitude : public ::testing::Test {
protected:
    static WetBulbAtAltitudeInput leaving(double pPsia, double targetW, double startF = 74.0) {
        WetBulbAtAltitudeInput in;
        in.BaroPressure = pPsia;
        in.LeavingDryBulb = 75.0;
        in.TargetHumidityRatio = targetW;
        in.StartWetBulb = startF;
        in.StdCFM = 400.0;
        in.EnteringEnthalpy = 31.5;
        return in;
    }
};

TEST_F(WetBulbAtAltitude, FindsTheWetBulbOfTheTargetHumidityRatio) {
    // Same humidity ratio at a lower pressure means a lower wet bulb.
    const auto sea = CalcWetBulbAtAltitude(leaving(14.696, 0.011));
    const auto site = CalcWetBulbAtAltitude(leaving(12.2278, 0.011));
    EXPECT_LT(site.LeavingWetBulb, sea.LeavingWetBulb - 2.0);
    EXPECT_LT(sea.Trials, 20);
    EXPECT_GT(sea.Trials, 2);
}

TEST_F(WetBulbAtAltitude, PressureZeroMeansSeaLevelAndIsHandedBack) {
    const auto zero = CalcWetBulbAtAltitude(leaving(0.0, 0.011));
    const auto sea = CalcWetBulbAtAltitude(leaving(14.696, 0.011));
    EXPECT_EQ(zero.BaroPressure, 14.696);
    EXPECT_EQ(zero.LeavingWetBulb, sea.LeavingWetBulb);
    EXPECT_EQ(sea.BaroPressure, 14.696);
}

TEST_F(WetBulbAtAltitude, LeavingEnthalpyAndCapacityFollowFromDryBulbAndTargetOnly) {
    const auto a = CalcWetBulbAtAltitude(leaving(12.2278, 0.011, 74.0));
    const auto b = CalcWetBulbAtAltitude(leaving(12.2278, 0.011, 60.0));
    const auto c = CalcWetBulbAtAltitude(leaving(14.696, 0.011, 74.0));
    // 0.24 × 75 + 0.011 × (1061 + 0.444 × 75) = 30.0373 Btu/lb
    EXPECT_NEAR(a.LeavingAirEnthalpy, 30.0373, 1e-9);
    EXPECT_EQ(b.LeavingAirEnthalpy, a.LeavingAirEnthalpy);
    EXPECT_EQ(c.LeavingAirEnthalpy, a.LeavingAirEnthalpy);
    // 400 × 4.5 × (31.5 − 30.0373) = 2632.86 Btu/h
    EXPECT_NEAR(a.TotalCapacity, 2632.86, 1e-6);
    EXPECT_EQ(c.TotalCapacity, a.TotalCapacity);
}

TEST_F(WetBulbAtAltitude, ZeroTargetIsADivisionByZero) {
    EXPECT_EQ(errorNumberOf([] { CalcWetBulbAtAltitude(leaving(12.2278, 0.0)); }), kErrDivisionByZero);
}

TEST_F(WetBulbAtAltitude, NegativeTargetPassesAtTheFirstTrialWithTheStartValue) {
    const auto r = CalcWetBulbAtAltitude(leaving(12.2278, -0.002, 74.0));
    EXPECT_EQ(r.Trials, 1);
    EXPECT_EQ(r.LeavingWetBulb, 74.0);
    // 0.24 × 75 − 0.002 × (1061 + 33.3) = 15.8114 Btu/lb
    EXPECT_NEAR(r.LeavingAirEnthalpy, 15.8114, 1e-9);
}

TEST_F(WetBulbAtAltitude, UnreachableTargetStopsAfterTheHundredAndFirstTrial) {
    // More water than saturated air at 75 F can hold: the trials settle into a
    // swing between about -76 F and 642 F and never pass the test.
    const auto r = CalcWetBulbAtAltitude(leaving(14.696, 0.2));
    EXPECT_EQ(r.Trials, 101);
    EXPECT_NEAR(r.LeavingWetBulb, 641.92, 0.01);
    // The outputs still come from the dry bulb and the target: 18 + 0.2 × 1094.3.
    EXPECT_NEAR(r.LeavingAirEnthalpy, 236.86, 1e-9);
}

TEST_F(WetBulbAtAltitude, EqualHumidityRatiosOfTwoTrialsDivideByZero) {
    // Starting at the dry bulb itself makes the first two trials the same.
    EXPECT_EQ(errorNumberOf([] { CalcWetBulbAtAltitude(leaving(12.2278, 0.011, 75.0)); }), kErrDivisionByZero);
}

} // namespace
} // namespace vanto::engine
