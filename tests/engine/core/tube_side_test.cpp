// Tube side: the band edges of the Colburn and friction correlations (a
// film that never falls as the flow rises), the
// water and glycol film coefficients, the dimensionless numbers against
// their physical definitions, and the faults.
#include "engine/core/fluid_properties.h"
#include "engine/core/tube_side.h"
#include "engine/raises.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace vanto::engine {
namespace {

using test::errorNumberOf;
using test::raisedBy;

struct BandCase {
    double reynolds;
    double expected;  // the band's own fit at this Reynolds number, evaluated independently
    friend std::ostream& operator<<(std::ostream& os, const BandCase& c) { return os << "Re " << c.reynolds; }
};

class ColburnBands : public ::testing::TestWithParam<BandCase> {};

TEST_P(ColburnBands, EachReynoldsNumberTakesItsBand) {
    for (int tubeCode : {3, 4})
        EXPECT_NEAR(CalcColburnFactor(GetParam().reynolds, tubeCode), GetParam().expected, 1e-12) << tubeCode;
}

// The film goes as j × Re: it rises with the Reynolds number through every
// band, its edges included.
TEST(ColburnBands, TheFilmNeverFallsAsTheFlowRises) {
    double previous = 0;
    for (double re = 1500; re <= 7000; re += 0.5) {
        const double film = CalcColburnFactor(re, 3) * re;
        EXPECT_GT(film, previous) << re;
        previous = film;
    }
}

INSTANTIATE_TEST_SUITE_P(Edges, ColburnBands, ::testing::Values(
    BandCase{1000, 0.00488620364578},      // laminar
    BandCase{2250, 0.00363866985317},      // laminar: the edge belongs to the low band
    // The transition fit starts below the laminar one: the laminar fit
    // stands until the transition fit passes it (Re about 2320).
    BandCase{2250.0001, 0.0036386697943836}, // transition band, laminar fit
    BandCase{2300, 0.0036097127478739},    // transition band, laminar fit
    BandCase{2400, 0.0036915637171032},    // transition fit
    BandCase{4000, 0.00449091529224},      // transition
    BandCase{6000, 0.00449003443446},      // transition: the edge belongs to the middle band
    BandCase{6000.001, 0.00450124644107},  // turbulent
    BandCase{20000, 0.00320087885255}));   // turbulent

class FrictionBands : public ::testing::TestWithParam<BandCase> {};

TEST_P(FrictionBands, EachReynoldsNumberTakesItsBand) {
    for (int tubeCode : {3, 4})
        EXPECT_NEAR(CalcFrictionFactor(GetParam().reynolds, 3.0, 0.368, tubeCode, 1.65).FrictionFactor,
                    GetParam().expected, 1e-13) << tubeCode;
}

INSTANTIATE_TEST_SUITE_P(Edges, FrictionBands, ::testing::Values(
    BandCase{1000, 0.02789},
    BandCase{2150, 0.0144015040353},       // laminar: the edge belongs to the low band
    BandCase{2150.0001, 0.0144001316621},  // turbulent
    BandCase{10000, 0.0112000549757}));

TEST(CalcFrictionFactor, LossPerFootRisesWithTheVelocityExponent) {
    // 1.01 × 0.0112000549757 × 3^1.65 / (1.34 × 0.368 × 0.98)
    const FrictionValues r = CalcFrictionFactor(10000, 3.0, 0.368, 3, 1.65);
    EXPECT_NEAR(r.FrictionPerFoot, 0.143421052664, 1e-11);
    EXPECT_GT(CalcFrictionFactor(10000, 3.0, 0.368, 3, 1.85).FrictionPerFoot, r.FrictionPerFoot);
}

// A 3/8 in. coil with 4 circuits carrying 4 gpm at a 45 F mean.
class TubeSide : public ::testing::Test {
protected:
    static TubeSideInput coil(const char* code, float pct = 30.0f) {
        TubeSideInput in;
        in.GPM = 4.0;
        in.CoilCircuits = 4.0f;
        in.TubeID = 0.368;
        in.TubeCode = 3;
        in.MeanFluidTemp = 45.0;
        in.FluidCode = code;
        in.Fluid = SetFluidProperties(code, 45.0f, pct);
        return in;
    }
};

TEST_F(TubeSide, WaterTakesItsVelocityCorrelationWhateverTheReynoldsNumber) {
    TubeSideInput in = coil("WTR");
    const TubeSideValues r = CalcTubeSideCoefficient(in);
    // Flow area 0.00545 × 0.368² × 4 ft², velocity 4 × 0.1337 / (60 × area) = 3.01917 ft/s;
    // 150 × (1 + 0.011 × 45) × 3.01917^0.8 / 0.368^0.2.
    EXPECT_NEAR(r.FlowArea, 0.0029522432, 1e-13);
    EXPECT_NEAR(r.FluidVelocity, 3.019173126839, 1e-9);
    EXPECT_NEAR(r.TubeSideCoefficient, 662.938592327, 1e-6);
    EXPECT_EQ(r.MassVelocity, 0.0);
    EXPECT_EQ(r.ColburnFactor, 0.0);

    in.Fluid.FluidViscosity *= 10.0f;  // a tenth of the Reynolds number
    const TubeSideValues viscous = CalcTubeSideCoefficient(in);
    EXPECT_EQ(viscous.TubeSideCoefficient, r.TubeSideCoefficient);
    EXPECT_NEAR(viscous.ReynoldsNumber, r.ReynoldsNumber / 10.0, r.ReynoldsNumber * 1e-6);
}

TEST_F(TubeSide, ReynoldsAndPrandtlNumbersMatchTheirDefinitions) {
    const TubeSideInput in = coil("PG");
    const TubeSideValues r = CalcTubeSideCoefficient(in);
    // Re = ρ V D / μ and Pr = cp μ / k, with 1 cP = 2.4191 lb/ft·h.
    const double muLbFtH = in.Fluid.FluidViscosity * 2.4191;
    const double re = in.Fluid.FluidDensity * r.FluidVelocity * 3600.0 * (in.TubeID / 12.0) / muLbFtH;
    const double pr = in.Fluid.FluidCp * muLbFtH / in.Fluid.FluidConductivity;
    EXPECT_NEAR(r.ReynoldsNumber, re, re * 1e-3);
    EXPECT_NEAR(r.PrandtlNumber, pr, pr * 1e-3);
    // Mass velocity: density × velocity, per hour.
    EXPECT_NEAR(r.MassVelocity, in.Fluid.FluidDensity * r.FluidVelocity * 3600.0, r.MassVelocity * 1e-12);
    EXPECT_GT(r.ColburnFactor, 0.0);
}

TEST_F(TubeSide, EthyleneGlycolAndUnknownCodesTakeFivePercentMoreThanPropylene) {
    // Same properties, only the code differs.
    TubeSideInput pg = coil("PG");
    TubeSideInput eg = pg;
    eg.FluidCode = "EG";
    TubeSideInput other = pg;
    other.FluidCode = "";
    const double hPg = CalcTubeSideCoefficient(pg).TubeSideCoefficient;
    EXPECT_NEAR(CalcTubeSideCoefficient(eg).TubeSideCoefficient, 1.05 * hPg, hPg * 1e-12);
    EXPECT_EQ(CalcTubeSideCoefficient(other).TubeSideCoefficient, CalcTubeSideCoefficient(eg).TubeSideCoefficient);
    EXPECT_LT(hPg, CalcTubeSideCoefficient(coil("WTR")).TubeSideCoefficient);
}

TEST_F(TubeSide, GlycolOnATubeCodeWithoutCorrelationIsAClearError) {
    TubeSideInput glycol = coil("EG");
    glycol.TubeCode = 5;
    const auto raised = raisedBy([&] { CalcTubeSideCoefficient(glycol); });
    ASSERT_TRUE(raised);
    EXPECT_EQ(raised->number, kAppError);
    EXPECT_EQ(raised->source, "CalcTubeSideCoefficient");
    EXPECT_EQ(raised->description, "No correlation for tube code 5");
    // Water has no tube-code bands.
    TubeSideInput water = coil("WTR");
    water.TubeCode = 5;
    EXPECT_GT(CalcTubeSideCoefficient(water).TubeSideCoefficient, 0.0);
}

TEST(CalcFrictionFactor, TubeCodeFiveHasBandsOfItsOwnNotBuilt) {
    const auto raised = raisedBy([] { CalcFrictionFactor(10000, 3.0, 0.368, 5, 1.65); });
    ASSERT_TRUE(raised);
    EXPECT_EQ(raised->number, kAppError);
    EXPECT_EQ(raised->source, "CalcFrictionFactor");
    // Every other code takes the common bands.
    EXPECT_EQ(CalcFrictionFactor(10000, 3.0, 0.368, 0, 1.65).FrictionFactor,
              CalcFrictionFactor(10000, 3.0, 0.368, 4, 1.65).FrictionFactor);
}

struct TubeFault {
    const char* name;
    void (*change)(TubeSideInput&);
    long error;
    friend std::ostream& operator<<(std::ostream& os, const TubeFault& c) { return os << c.name; }
};

class TubeSideFaults : public TubeSide, public ::testing::WithParamInterface<TubeFault> {};

TEST_P(TubeSideFaults, RaiseTheRunTimeError) {
    TubeSideInput in = coil("PG");
    GetParam().change(in);
    EXPECT_EQ(errorNumberOf([&] { CalcTubeSideCoefficient(in); }), GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(Faults, TubeSideFaults, ::testing::Values(
    TubeFault{"ZeroCircuits", [](TubeSideInput& in) { in.CoilCircuits = 0; }, kErrDivisionByZero},
    TubeFault{"ZeroFlow", [](TubeSideInput& in) { in.GPM = 0; }, kErrDivisionByZero},
    TubeFault{"NegativeFlow", [](TubeSideInput& in) { in.GPM = -4; }, kErrInvalidCall},
    TubeFault{"ZeroViscosity", [](TubeSideInput& in) { in.Fluid.FluidViscosity = 0; }, kErrDivisionByZero},
    TubeFault{"ZeroConductivity", [](TubeSideInput& in) { in.Fluid.FluidConductivity = 0; }, kErrDivisionByZero}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CalcFrictionFactor, ZeroReynoldsNumberOrDiameterDividesByZero) {
    EXPECT_EQ(errorNumberOf([] { CalcFrictionFactor(0, 3.0, 0.368, 3, 1.65); }), kErrDivisionByZero);
    EXPECT_EQ(errorNumberOf([] { CalcFrictionFactor(5000, 3.0, 0.0, 3, 1.65); }), kErrDivisionByZero);
}

} // namespace
} // namespace vanto::engine
