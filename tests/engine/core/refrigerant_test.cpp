// The refrigerant fits and the evaporator's refrigerant side: which set a
// name selects (exact names only, the vapour piece by suction), the
// properties of R-22 and R-134A against published tables, the fits'
// saturation pressure and temperature as inverses, the film coefficient
// and pressure drop of a worked example, and the mean evaporating
// temperature.
#include "common/error.h"
#include "engine/core/refrigerant.h"

#include <gtest/gtest.h>

#include <ostream>
#include <utility>

namespace vanto::engine {
namespace {

struct SetCase {
    const char* refrigerant;
    double suctionF;
    double filmFactor;      // tells the set
    double vaporEnthalpy;   // at the suction: tells the vapour piece (from the tabulated coefficients)
    friend std::ostream& operator<<(std::ostream& os, const SetCase& c) {
        return os << '"' << c.refrigerant << "\" at " << c.suctionF << " °F";
    }
};

class RefrigerantSelection : public ::testing::TestWithParam<SetCase> {};

TEST_P(RefrigerantSelection, ExactNamesOnlyAndTheVapourPieceBySuction) {
    const auto& c = GetParam();
    const RefrigerantSet set = RefrigerantSets(c.refrigerant, c.suctionF);
    EXPECT_EQ(set.FilmFactor, c.filmFactor);
    EXPECT_NEAR(VaporEnthalpy(set, c.suctionF), c.vaporEnthalpy, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Names, RefrigerantSelection, ::testing::Values(
    // R-22's two vapour pieces meet within 0.002 Btu/lb at 20 °F: 20 takes
    // the lower piece, 20.01 the upper.
    SetCase{"R-22", 20, 71.432, 106.20031147456},
    SetCase{"R-22", 20.01, 71.432, 106.19911537467117},
    SetCase{"R-22", 45, 71.432, 108.33205913578126},
    SetCase{"R-502", 20, 60.432, 79.887030186176},
    SetCase{"R-502", 45, 60.432, 82.34165316743125},
    SetCase{"R-134A", 45, 65.435, 108.06550695251819},
    SetCase{"R-404A", 45, 67.86, 96.62080921530753},
    // Every other name takes the general set, whatever it resembles.
    SetCase{"r-22", 45, 50, 115.13193411931253},
    SetCase{"R-134a", 45, 50, 115.13193411931253},
    SetCase{"R-410A", 45, 50, 115.13193411931253},
    SetCase{"R-407C", 45, 50, 115.13193411931253},
    SetCase{"", 45, 50, 115.13193411931253},
    SetCase{"R-22 ", 45, 50, 115.13193411931253}));

// The fits against published saturated R-22 (90.7 psia, vapour 108.4 and
// liquid at 100 °F 39.3 Btu/lb at 45 °F) and R-134A (54.8 psia at 45 °F).
TEST(RefrigerantProperties, AgreeWithPublishedTables) {
    const RefrigerantSet r22 = RefrigerantSets("R-22", 45);
    EXPECT_NEAR(SaturationPressure(r22, 45), 90.8, 0.05);
    EXPECT_NEAR(VaporEnthalpy(r22, 45), 108.3, 0.05);
    EXPECT_NEAR(LiquidEnthalpy(r22, 100), 39.5, 0.05);
    EXPECT_NEAR(SaturationPressure(r22, 45), 90.7, 0.15);
    EXPECT_NEAR(VaporEnthalpy(r22, 45), 108.4, 0.15);
    EXPECT_NEAR(LiquidEnthalpy(r22, 100), 39.3, 0.3);
    EXPECT_NEAR(SaturationPressure(RefrigerantSets("R-134A", 45), 45), 54.8, 0.05);
}

// Each named refrigerant's saturation temperature fit gives back the
// temperature its pressure fit started from, over the suction range (R-404A's
// two fits part by 0.85 to 0.96 °F); with no pressure drop the mean
// evaporating temperature lies 0.7 of that parting above the suction.
TEST(RefrigerantProperties, SaturationFitsInvertEachOther) {
    const std::pair<const char*, double> partings[]{
        {"R-22", 0.09}, {"R-502", 0.07}, {"R-134A", 0.12}, {"R-404A", 0.97}};
    for (auto [name, parting] : partings)
        for (double t : {35.0, 40.0, 45.0, 50.0}) {
            const RefrigerantSet set = RefrigerantSets(name, t);
            const double back = SaturationTemperature(set, SaturationPressure(set, t));
            EXPECT_NEAR(back, t, parting) << name << " " << t;
            const EvaporatingTemps e = EvaporatingTempUpdate(set, t, 0);
            EXPECT_EQ(e.CoilInletPressure, e.SuctionPressure);
            EXPECT_NEAR(e.MeanEvaporatingTemp, t + 0.7 * (back - t), 1e-9) << name << " " << t;
        }
    // R-22 at 45 °F within 0.2 °F.
    EXPECT_NEAR(EvaporatingTempUpdate(RefrigerantSets("R-22", 45), 45, 0).MeanEvaporatingTemp, 45, 0.2);
}

// R-22 at 45 °F: 5 and 10 psi of drop raise the coil inlet's saturation
// from 45.07 to 48.21 and 51.23 °F, the mean evaporating temperature 0.7
// of the way (47.25 and 49.36 °F).
TEST(EvaporatingTemperature, FollowsThePressureDrop) {
    const RefrigerantSet r22 = RefrigerantSets("R-22", 45);
    const EvaporatingTemps five = EvaporatingTempUpdate(r22, 45, 5);
    EXPECT_NEAR(five.CoilInletPressure, 95.79134277, 1e-6);
    EXPECT_NEAR(five.CoilInletSatTemp, 48.21149389, 1e-6);
    EXPECT_NEAR(five.MeanEvaporatingTemp, 47.24804573, 1e-6);
    EXPECT_NEAR(EvaporatingTempUpdate(r22, 45, 10).MeanEvaporatingTemp, 49.35941615, 1e-6);
    // A coil inlet pressure that is not positive has no saturation temperature.
    EXPECT_THROW(EvaporatingTempUpdate(r22, 45, -90.8), Error);
}

// 12,000 Btu/h of R-22 between 45 °F suction and 100 °F liquid (68.79
// Btu/lb) in 2 circuits of 40 ft of 0.368 in. tube: 87.22 lb/h a circuit,
// a film of 387.1 Btu/h·ft²·°F, 0.04445 psi per ft, 1.562 psi with the
// reported drop's 0.9.
TEST(RefrigerantSide, WorkedExample) {
    const RefrigerantSet r22 = RefrigerantSets("R-22", 45);
    const double rise = VaporEnthalpy(r22, 45) - LiquidEnthalpy(r22, 100);
    EXPECT_NEAR(rise, 68.79355718, 1e-7);
    EXPECT_NEAR(RefrigerantPDTempFactor(100, 45), 0.9762531657, 1e-9);
    const RefrigerantPressureDropValues pd =
        RefrigerantPressureDrop(r22, {12000, rise, 2, 0.368, 40, RefrigerantPDTempFactor(100, 45), 0.9});
    EXPECT_NEAR(pd.FlowPerCircuit, 87.21746987, 1e-7);
    EXPECT_NEAR(pd.PDPerFoot, 0.04445337924, 1e-10);
    EXPECT_NEAR(pd.PressureDrop, 1.562319080, 1e-8);
    EXPECT_NEAR(RefrigerantFilmCoefficient(r22, pd.FlowPerCircuit, 0.368), 387.1234892, 1e-6);
}

TEST(RefrigerantSide, ZeroCircuitsOrEqualEnthalpiesDivideByZero) {
    const RefrigerantSet r22 = RefrigerantSets("R-22", 45);
    for (auto [rise, circuits] : {std::pair{68.8, 0.0f}, std::pair{0.0, 2.0f}}) {
        try {
            RefrigerantPressureDrop(r22, {12000, rise, circuits, 0.368, 40, 1, 0.9});
            ADD_FAILURE() << "no fault";
        } catch (const Error& e) {
            EXPECT_EQ(e.number(), kErrDivisionByZero);
        }
    }
}

} // namespace
} // namespace vanto::engine
