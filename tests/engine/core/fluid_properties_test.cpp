// Water and glycol properties: the fitted curves at band edges and inside the
// bands, the band rules, the code rules and the failure.
#include "engine/core/fluid_properties.h"
#include "common/fluid_temperature_range.h"
#include "engine/raises.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

namespace vanto::engine {
namespace {

using test::raisedBy;

// Single-precision tolerance: a few units in the last place of a float.
void expectSingle(float actual, double expected, const char* what) {
    EXPECT_NEAR(actual, expected, 4.0 * std::fabs(expected) * 1.2e-7) << what;
}

struct CurveCase {
    const char* code;
    float tempF;
    float pct;
    double cp, density, conductivity, viscosity;
    friend std::ostream& operator<<(std::ostream& os, const CurveCase& c) {
        return os << c.code << ' ' << c.pct << "% at " << c.tempF << " F";
    }
};

class FluidCurves : public ::testing::TestWithParam<CurveCase> {};

TEST_P(FluidCurves, ReproduceTheFittedCurves) {
    const auto& c = GetParam();
    const FluidProperties p = SetFluidProperties(c.code, c.tempF, c.pct);
    expectSingle(p.FluidCp, c.cp, "cp");
    expectSingle(p.FluidDensity, c.density, "density");
    expectSingle(p.FluidConductivity, c.conductivity, "conductivity");
    expectSingle(p.FluidViscosity, c.viscosity, "viscosity");
}

// Expected values: the curves evaluated independently in double precision
// with the band rules (ethylene-glycol rows and differences in single), then
// rounded to single. cp Btu/lb·°F, density lb/ft³, k Btu/h·ft·°F, viscosity cP.
INSTANTIATE_TEST_SUITE_P(Curves, FluidCurves, ::testing::Values(
    // Water; the concentration has no effect.
    CurveCase{"WTR", 45, 0, 1, 62.4289169, 0.33686319, 1.41662776},
    CurveCase{"WTR", 180, 0, 1, 60.5506859, 0.387923568, 0.326433808},
    CurveCase{"WTR", 45, 50, 1, 62.4289169, 0.33686319, 1.41662776},
    // Propylene glycol: 0 % is water; up to 10 % along water-10 %; bands of 10 %
    // include their upper edge; above 50 % the 60 % curve for cp and viscosity,
    // while k and density follow the 10-60 % line.
    CurveCase{"PG", 45, 0, 1, 62.4289169, 0.33686319, 1.41662776},
    CurveCase{"PG", 45, 5, 0.990590394, 62.6800385, 0.323764384, 1.85799575},
    CurveCase{"PG", 45, 10, 0.981180727, 62.9311562, 0.310665578, 2.29936361},
    CurveCase{"PG", 45, 20, 0.961509943, 63.4919319, 0.288752049, 3.30276132},
    CurveCase{"PG", 45, 30, 0.929390788, 64.0527115, 0.266838551, 4.68024158},
    CurveCase{"PG", 45, 45, 0.863889754, 64.8938751, 0.233968243, 9.55209351},
    CurveCase{"PG", 45, 50, 0.838615417, 65.174263, 0.223011494, 11.7478724},
    CurveCase{"PG", 45, 50.01f, 0.79823029, 65.1748199, 0.222989574, 18.6095371},
    CurveCase{"PG", 45, 55, 0.79823029, 65.4546509, 0.212054729, 18.6095371},
    CurveCase{"PG", 45, 70, 0.79823029, 66.2958145, 0.179184437, 18.6095371},
    CurveCase{"PG", 140, 30, 0.948152304, 62.4259186, 0.275244623, 1.15722382},
    // Ethylene glycol: rows every 10 %, the 50-60 % segment extended above 60 %.
    CurveCase{"EG", 45, 0, 1, 62.4328117, 0.337989986, 1.38880849},
    CurveCase{"EG", 45, 15, 0.953962564, 63.5985031, 0.307974994, 2.0660255},
    CurveCase{"EG", 45, 25, 0.908592284, 64.5098724, 0.291668743, 2.82065511},
    CurveCase{"EG", 45, 30, 0.886905491, 65.0723038, 0.283637494, 3.33747172},
    CurveCase{"EG", 45, 45, 0.79601562, 66.4575577, 0.252649486, 5.25528812},
    CurveCase{"EG", 45, 60, 0.721779168, 67.7899323, 0.223525003, 6.75114727},
    CurveCase{"EG", 45, 65, 0.695153117, 68.2414246, 0.213638008, 7.11602354},
    // Viscosity set: t <= 60 F cold rows, above it warm rows (they do not meet).
    CurveCase{"EG", 60, 30, 0.892540634, 64.9025726, 0.284350008, 2.50003862},
    CurveCase{"EG", 60.001f, 30, 0.892541051, 64.902565, 0.284350038, 2.47931027},
    CurveCase{"EG", 100, 5, 0.989125848, 62.3605423, 0.345600009, 0.781386495},
    CurveCase{"EG", 100, 25, 0.924288511, 63.8150864, 0.297374994, 1.25425684},
    CurveCase{"EG", 140, 40, 0.874000013, 64.3120728, 0.261999995, 1.0509156},
    CurveCase{"EG", 140, 45, 0.857801378, 64.5104675, 0.250854015, 1.16961098},
    CurveCase{"EG", 100, 55, 0.790838122, 66.1043777, 0.230859995, 2.55028701},
    // Below 0 % the 0-10 % segment extends downwards: no read outside the rows.
    CurveCase{"EG", 45, -10, 1.02235401, 61.6160622, 0.359729975, 0.949404597}));

bool sameBits(const FluidProperties& a, const FluidProperties& b) {
    return a.FluidCp == b.FluidCp && a.FluidDensity == b.FluidDensity &&
           a.FluidConductivity == b.FluidConductivity && a.FluidViscosity == b.FluidViscosity;
}

TEST(FluidCodes, WaterSpecificHeatIsExactlyOneWhateverTheConcentration) {
    for (float t : {-20.0f, 32.0f, 45.0f, 140.0f, 250.0f})
        for (float pct : {-5.0f, 0.0f, 30.0f, 100.0f}) {
            const FluidProperties p = SetFluidProperties("WTR", t, pct);
            EXPECT_EQ(p.FluidCp, 1.0f) << t << " F " << pct << " %";
            EXPECT_TRUE(sameBits(p, SetFluidProperties("WTR", t, 0.0f))) << t << " F " << pct << " %";
        }
}

TEST(FluidCodes, AnyCodeButWaterAndPropyleneIsEthyleneGlycol) {
    const FluidProperties eg = SetFluidProperties("EG", 45.0f, 30.0f);
    for (const char* code : {"", "XYZ", "eg", "wtr", "pg", "WTR ", "R-22"})
        EXPECT_TRUE(sameBits(SetFluidProperties(code, 45.0f, 30.0f), eg)) << '"' << code << '"';
    EXPECT_FALSE(sameBits(SetFluidProperties("PG", 45.0f, 30.0f), eg));
}

TEST(FluidCodes, EthyleneGlycolAtZeroPercentIsItsOwnFitNotWater) {
    const FluidProperties eg = SetFluidProperties("EG", 45.0f, 0.0f);
    const FluidProperties water = SetFluidProperties("WTR", 45.0f, 0.0f);
    EXPECT_EQ(eg.FluidCp, 1.0f);
    EXPECT_NE(eg.FluidDensity, water.FluidDensity);
    EXPECT_NEAR(eg.FluidDensity, water.FluidDensity, 0.01);
}

TEST(FluidBands, EthyleneGlycolBelowZeroStaysOnTheFirstSegment) {
    // The 0-10 % segment continues linearly: -10 %, 0 % and 10 % lie on one line.
    const FluidProperties below = SetFluidProperties("EG", 45.0f, -10.0f);
    const FluidProperties zero = SetFluidProperties("EG", 45.0f, 0.0f);
    const FluidProperties ten = SetFluidProperties("EG", 45.0f, 10.0f);
    EXPECT_NEAR(below.FluidDensity + ten.FluidDensity, 2.0 * zero.FluidDensity, 1e-4);
    EXPECT_NEAR(below.FluidViscosity + ten.FluidViscosity, 2.0 * zero.FluidViscosity, 1e-5);
    // Far below: still finite values, no fault.
    const FluidProperties far = SetFluidProperties("EG", 45.0f, -1000.0f);
    EXPECT_TRUE(std::isfinite(far.FluidDensity));
}

TEST(FluidBands, PropyleneAboveFiftyHoldsTheSixtyPercentCurve) {
    const FluidProperties p55 = SetFluidProperties("PG", 45.0f, 55.0f);
    const FluidProperties p70 = SetFluidProperties("PG", 45.0f, 70.0f);
    EXPECT_EQ(p55.FluidCp, p70.FluidCp);
    EXPECT_EQ(p55.FluidViscosity, p70.FluidViscosity);
    EXPECT_GT(p70.FluidDensity, p55.FluidDensity);
    EXPECT_LT(p70.FluidConductivity, p55.FluidConductivity);
}

struct FailureCase {
    const char* code;
    float tempF;
    friend std::ostream& operator<<(std::ostream& os, const FailureCase& c) {
        return os << c.code << " at " << c.tempF << " F";
    }
};

class FluidFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(FluidFailure, OverflowIsRaisedUnderTheRoutinesOwnNumberAndTitle) {
    const auto raised = raisedBy([] { SetFluidProperties(GetParam().code, GetParam().tempF, 30.0f); });
    ASSERT_TRUE(raised);
    EXPECT_EQ(raised->number, kAppError);
    EXPECT_EQ(raised->source, "Set Fluid Properties");
    EXPECT_EQ(raised->description, "Overflow");
}

INSTANTIATE_TEST_SUITE_P(AbsurdTemperature, FluidFailure, ::testing::Values(
    FailureCase{"WTR", 1e30f}, FailureCase{"PG", 1e30f}, FailureCase{"EG", -1e30f},
    FailureCase{"EG", 1e12f}, FailureCase{"WTR", INFINITY}, FailureCase{"PG", NAN}));

TEST(FluidFailure, GlycolConcentrationThatIsNotANumberIsAnOverflow) {
    const auto raised = raisedBy([] { SetFluidProperties("EG", 45.0f, NAN); });
    ASSERT_TRUE(raised);
    EXPECT_EQ(raised->number, kAppError);
    EXPECT_EQ(raised->description, "Overflow");
}

struct ConcentrationCase {
    const char* code;
    float pct;
    bool covered;
    friend std::ostream& operator<<(std::ostream& os, const ConcentrationCase& c) {
        return os << c.code << ' ' << c.pct << '%';
    }
};

class GlycolConcentration : public ::testing::TestWithParam<ConcentrationCase> {};

// A glycol is rated only within the tables, 0 to 60 % both ends included;
// water has no concentration to check, and an unknown code is left to the
// engines' own refusal.
TEST_P(GlycolConcentration, OutsideTheTablesIsRefusedNamingTheBoxAndTheRange) {
    const auto& c = GetParam();
    for (const char* system : {"Cooling", "Heating"}) {
        const auto raised = raisedBy([&] { RequireCoveredGlycolConcentration(c.code, c.pct, system); });
        ASSERT_EQ(raised.has_value(), !c.covered) << system;
        if (raised) {
            EXPECT_EQ(raised->number, kAppError);
            EXPECT_EQ(raised->description,
                      "Glycol Conc. for " + std::string(system) + " System has to be between 0 and 60 %");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Codes, GlycolConcentration, ::testing::Values(
    ConcentrationCase{"EG", 0, true}, ConcentrationCase{"EG", 60, true}, ConcentrationCase{"PG", 37.5f, true},
    ConcentrationCase{"EG", 60.01f, false}, ConcentrationCase{"EG", 101, false}, ConcentrationCase{"EG", 150, false},
    ConcentrationCase{"PG", 150, false}, ConcentrationCase{"PG", -0.25f, false},
    ConcentrationCase{"WTR", 150, true}, ConcentrationCase{"BRINE", 150, true}));

} // namespace
} // namespace vanto::engine

namespace vanto::engine {
namespace {

// The curves' powers are the library's pow(t, k), bit for bit, for singles
// spread over every magnitude and both signs (every 4093rd bit pattern, the
// near-halfway cases pow() decides included), and for temperatures a coil
// meets, 0.01 °F apart from -60 to 400 °F.
// The curves hold up to the highest temperature a fluid is rated at: from
// 100 °F to 200 °F the density and the viscosity of water and of either
// glycol at every tenth of the tables (0-60 %) fall as the fluid warms (a
// turn of at most 0.15 % where a curve bottoms out just below the top).
// Beyond it they turn for good: water's viscosity at 215 °F already lies 10 %
// above its lowest, where the real one keeps falling.
TEST(FluidRange, TheCurvesFallAsTheFluidWarmsUpToTheTopAndTurnBeyondIt) {
    struct Fluid {
        const char* code;
        float pct;
    };
    std::vector<Fluid> fluids{{"WTR", 0}};
    for (const char* code : {"EG", "PG"})
        for (float pct = 0; pct <= 60; pct += 5) fluids.push_back({code, pct});
    for (const Fluid& f : fluids) {
        float leastDensity = 1e9f, leastViscosity = 1e9f;
        for (double t = 100; t <= kHighestFluidTemperatureF; t += 0.5) {
            const FluidProperties p = SetFluidProperties(f.code, static_cast<float>(t), f.pct);
            const std::string at = std::string(f.code) + " " + std::to_string(f.pct) + " % at " + std::to_string(t);
            EXPECT_GT(p.FluidCp, 0.5f) << at;
            EXPECT_LE(p.FluidDensity, leastDensity * 1.0015f) << at;
            EXPECT_LE(p.FluidViscosity, leastViscosity * 1.0015f) << at;
            leastDensity = std::min(leastDensity, p.FluidDensity);
            leastViscosity = std::min(leastViscosity, p.FluidViscosity);
        }
    }
    const float atTop = SetFluidProperties("WTR", static_cast<float>(kHighestFluidTemperatureF), 0).FluidViscosity;
    EXPECT_GT(SetFluidProperties("WTR", 215.0f, 0).FluidViscosity, 1.1f * atTop);
}

TEST(CurvePowers, AreTheLibrarysPowerOfTheTemperature) {
    const auto expectPow = [](float t) {
        const CurvePowers p = CurvePowersOf(t);
        EXPECT_EQ(p[0], 1.0);
        for (int k = 1; k < 6; ++k) {
            const double expected = std::pow(double(t), double(k));
            EXPECT_EQ(std::memcmp(&p[std::size_t(k)], &expected, sizeof expected), 0)
                << std::hexfloat << double(t) << "^" << k << ": " << p[std::size_t(k)] << " against " << expected;
        }
    };
    for (std::uint32_t bits = 0; bits < 0x7F800000u; bits += 4093) {
        for (const std::uint32_t sign : {0u, 0x80000000u}) {
            float t = 0;
            const std::uint32_t pattern = bits | sign;
            std::memcpy(&t, &pattern, sizeof t);
            expectPow(t);
        }
    }
    for (int centi = -6000; centi <= 40000; ++centi) expectPow(static_cast<float>(centi) / 100.0f);
}

TEST(CurvePowers, ANonFiniteTemperatureIsAnOverflow) {
    for (const float t : {INFINITY, -INFINITY, NAN}) {
        try {
            CurvePowersOf(t);
            ADD_FAILURE() << t;
        } catch (const Error& e) {
            EXPECT_EQ(e.number(), kErrOverflow) << t;
        }
    }
}

} // namespace
} // namespace vanto::engine
