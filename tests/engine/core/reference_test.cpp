// Independent references: published psychrometric, water, glycol and
// atmosphere values that the fitted routines must reproduce within a band.
// The fits are not exact physics, so each band is wide enough for the fit and
// tight enough to catch a transposed coefficient or a wrong band. Each row
// names its source; a band widened for a known fit deviation says why.
#include "engine/core/coil_geometry.h"
#include "engine/core/fluid_properties.h"
#include "engine/core/psychrometrics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

namespace vanto::engine {
namespace {

enum class Quantity {
    HumidityRatio,       // CalcPsychrometrics(a = tdb, b = twb, c = psia).W, lb/lb
    Enthalpy,            // .h, Btu/lb
    DewPoint,            // .tdew, °F
    SaturatedEnthalpy,   // SaturatedAirEnthalpy(a = t), Btu/lb, sea level
    SaturationTemp,      // CalcWetBulbLowRange(a = h), °F, sea level
    SiteWetBulb,         // CalcWetBulbAtAltitude(a = tdb, b = W, c = psia).LeavingWetBulb, °F
    SpecificHeat,        // SetFluidProperties(fluid, a = °F, b = %), Btu/lb·°F
    Density,             // lb/ft³
    Conductivity,        // Btu/h·ft·°F
    Viscosity,           // cP
    BaroPressure,        // BaroPressureAt(a = ft), psia
};

struct ReferencePoint {
    const char* name;
    Quantity quantity;
    const char* fluid;
    double a, b, c;
    double reference;
    double band;        // half-width of the accepted band
    bool relative;      // band as a fraction of the reference
    const char* source;
    friend std::ostream& operator<<(std::ostream& os, const ReferencePoint& p) { return os << p.name; }
};

double computed(const ReferencePoint& p) {
    switch (p.quantity) {
    case Quantity::HumidityRatio: return CalcPsychrometrics(p.a, p.b, p.c).W;
    case Quantity::Enthalpy: return CalcPsychrometrics(p.a, p.b, p.c).h;
    case Quantity::DewPoint: return CalcPsychrometrics(p.a, p.b, p.c).tdew;
    case Quantity::SaturatedEnthalpy: return SaturatedAirEnthalpy(p.a);
    case Quantity::SaturationTemp: return CalcWetBulbLowRange(p.a);
    case Quantity::SiteWetBulb: {
        WetBulbAtAltitudeInput in;
        in.BaroPressure = p.c;
        in.LeavingDryBulb = p.a;
        in.TargetHumidityRatio = p.b;
        in.StartWetBulb = p.a - 1.0;
        return CalcWetBulbAtAltitude(in).LeavingWetBulb;
    }
    case Quantity::SpecificHeat: return SetFluidProperties(p.fluid, float(p.a), float(p.b)).FluidCp;
    case Quantity::Density: return SetFluidProperties(p.fluid, float(p.a), float(p.b)).FluidDensity;
    case Quantity::Conductivity: return SetFluidProperties(p.fluid, float(p.a), float(p.b)).FluidConductivity;
    case Quantity::Viscosity: return SetFluidProperties(p.fluid, float(p.a), float(p.b)).FluidViscosity;
    case Quantity::BaroPressure: return BaroPressureAt(p.a);
    }
    return NAN;
}

class IndependentReference : public ::testing::TestWithParam<ReferencePoint> {};

TEST_P(IndependentReference, LiesWithinItsBand) {
    const auto& p = GetParam();
    const double value = computed(p);
    const double band = p.relative ? p.band * std::fabs(p.reference) : p.band;
    EXPECT_NEAR(value, p.reference, band) << "routine gives " << value << ", reference " << p.reference
                                          << " (" << p.source << ")";
}

// Psychrometrics: ASHRAE Handbook - Fundamentals 2017 (IP), chapter 1:
// saturation pressure over water eq. 6 (Hyland-Wexler), Ws* eq. 23, W from
// the wet bulb eq. 35, h eq. 32, dew point by inverting eq. 6 exactly.
// Bands: W ±1.5 %, h ±0.15 Btu/lb, dew point ±0.6 F, temperatures ±0.3 F.
constexpr const char* kAshrae = "ASHRAE Fundamentals 2017 ch. 1, IP";
constexpr const char* kAshraeSat = "ASHRAE Fundamentals 2017 ch. 1, IP, saturated air at 14.696 psia";
constexpr Quantity W = Quantity::HumidityRatio;
constexpr Quantity H = Quantity::Enthalpy;
constexpr Quantity Td = Quantity::DewPoint;

INSTANTIATE_TEST_SUITE_P(Psychrometrics, IndependentReference, ::testing::Values(
    ReferencePoint{"W_80_67", W, "", 80, 67, 14.696, 0.011169, 0.015, true, kAshrae},
    ReferencePoint{"h_80_67", H, "", 80, 67, 14.696, 31.447, 0.15, false, kAshrae},
    ReferencePoint{"tdew_80_67", Td, "", 80, 67, 14.696, 60.32, 0.6, false, kAshrae},
    ReferencePoint{"W_95_75", W, "", 95, 75, 14.696, 0.014065, 0.015, true, kAshrae},
    ReferencePoint{"h_95_75", H, "", 95, 75, 14.696, 38.316, 0.15, false, kAshrae},
    ReferencePoint{"tdew_95_75", Td, "", 95, 75, 14.696, 66.76, 0.6, false, kAshrae},
    ReferencePoint{"W_75_63", W, "", 75, 63, 14.696, 0.009532, 0.015, true, kAshrae},
    ReferencePoint{"h_75_63", H, "", 75, 63, 14.696, 28.431, 0.15, false, kAshrae},
    ReferencePoint{"tdew_75_63", Td, "", 75, 63, 14.696, 55.98, 0.6, false, kAshrae},
    ReferencePoint{"W_70_70_saturated", W, "", 70, 70, 14.696, 0.015764, 0.015, true, kAshrae},
    ReferencePoint{"h_70_70_saturated", H, "", 70, 70, 14.696, 34.015, 0.15, false, kAshrae},
    ReferencePoint{"tdew_70_70_saturated", Td, "", 70, 70, 14.696, 70.00, 0.6, false, kAshrae},
    ReferencePoint{"W_55_55_saturated", W, "", 55, 55, 14.696, 0.009195, 0.015, true, kAshrae},
    ReferencePoint{"h_55_55_saturated", H, "", 55, 55, 14.696, 23.180, 0.15, false, kAshrae},
    ReferencePoint{"tdew_55_55_saturated", Td, "", 55, 55, 14.696, 55.00, 0.6, false, kAshrae},
    ReferencePoint{"W_80_67_at_5000ft", W, "", 80, 67, 12.2278, 0.014095, 0.015, true, kAshrae},
    ReferencePoint{"h_80_67_at_5000ft", H, "", 80, 67, 12.2278, 34.656, 0.15, false, kAshrae},
    ReferencePoint{"tdew_80_67_at_5000ft", Td, "", 80, 67, 12.2278, 61.56, 0.6, false, kAshrae},
    ReferencePoint{"W_100_65", W, "", 100, 65, 14.696, 0.00519, 0.015, true, kAshrae},
    ReferencePoint{"h_100_65", H, "", 100, 65, 14.696, 29.737, 0.15, false, kAshrae},
    ReferencePoint{"tdew_100_65", Td, "", 100, 65, 14.696, 39.98, 0.6, false, kAshrae},
    // Saturated-air enthalpy fits, low range (at or below 55 F) and high range.
    ReferencePoint{"hsat_32", Quantity::SaturatedEnthalpy, "", 32, 0, 0, 11.738, 0.15, false, kAshraeSat},
    ReferencePoint{"hsat_40", Quantity::SaturatedEnthalpy, "", 40, 0, 0, 15.204, 0.15, false, kAshraeSat},
    ReferencePoint{"hsat_50", Quantity::SaturatedEnthalpy, "", 50, 0, 0, 20.265, 0.15, false, kAshraeSat},
    ReferencePoint{"hsat_55", Quantity::SaturatedEnthalpy, "", 55, 0, 0, 23.180, 0.15, false, kAshraeSat},
    ReferencePoint{"hsat_60", Quantity::SaturatedEnthalpy, "", 60, 0, 0, 26.409, 0.15, false, kAshraeSat},
    ReferencePoint{"hsat_70", Quantity::SaturatedEnthalpy, "", 70, 0, 0, 34.015, 0.15, false, kAshraeSat},
    ReferencePoint{"hsat_80", Quantity::SaturatedEnthalpy, "", 80, 0, 0, 43.586, 0.15, false, kAshraeSat},
    // Its inverse at or below 15.5 Btu/lb.
    ReferencePoint{"tsat_of_11_738", Quantity::SaturationTemp, "", 11.738, 0, 0, 32.0, 0.3, false, kAshraeSat},
    ReferencePoint{"tsat_of_15_204", Quantity::SaturationTemp, "", 15.204, 0, 0, 40.0, 0.3, false, kAshraeSat},
    // Wet bulb of a known humidity ratio at the dry bulb (inverse of the 80/67 points).
    ReferencePoint{"twb_80_W_011169", Quantity::SiteWetBulb, "", 80, 0.011169, 14.696, 67.0, 0.3, false, kAshrae},
    ReferencePoint{"twb_80_W_014095_at_5000ft", Quantity::SiteWetBulb, "", 80, 0.014095, 12.2278, 67.0, 0.3, false, kAshrae}),
    [](const auto& info) { return std::string(info.param.name); });

// Water: IAPWS-IF97 at 1 atm; bands density ±0.2 %, viscosity ±7 %, conductivity ±3 %.
constexpr const char* kIapws = "IAPWS-IF97, liquid water at 1 atm";
// Glycols at 30 % by mass, 45 F: published manufacturer tables; bands cp ±4 %,
// density ±1.5 %, viscosity ±15 % (no conductivity value was published with them).
constexpr const char* kGlycolTables = "published glycol solution tables, 30 %, 45 F";
constexpr const char* kGlycolTablesHot = "published glycol solution tables, 30 %, 80 C (1017 kg/m3)";

INSTANTIATE_TEST_SUITE_P(Fluids, IndependentReference, ::testing::Values(
    ReferencePoint{"water_density_45F", Quantity::Density, "WTR", 45, 0, 0, 62.421, 0.002, true, kIapws},
    ReferencePoint{"water_viscosity_45F", Quantity::Viscosity, "WTR", 45, 0, 0, 1.4175, 0.07, true, kIapws},
    ReferencePoint{"water_conductivity_45F", Quantity::Conductivity, "WTR", 45, 0, 0, 0.3310, 0.03, true, kIapws},
    ReferencePoint{"water_density_180F", Quantity::Density, "WTR", 180, 0, 0, 60.580, 0.002, true, kIapws},
    ReferencePoint{"water_viscosity_180F", Quantity::Viscosity, "WTR", 180, 0, 0, 0.3445, 0.07, true, kIapws},
    ReferencePoint{"water_conductivity_180F", Quantity::Conductivity, "WTR", 180, 0, 0, 0.3862, 0.03, true, kIapws},
    // The top of the range the fluids are rated in (common/fluid_temperature_range.h).
    ReferencePoint{"water_density_200F", Quantity::Density, "WTR", 200, 0, 0, 60.120, 0.002, true, kIapws},
    ReferencePoint{"water_viscosity_200F", Quantity::Viscosity, "WTR", 200, 0, 0, 0.303, 0.07, true, kIapws},
    ReferencePoint{"water_conductivity_200F", Quantity::Conductivity, "WTR", 200, 0, 0, 0.3911, 0.03, true, kIapws},
    ReferencePoint{"eg30_density_176F", Quantity::Density, "EG", 176, 30, 0, 63.49, 0.015, true, kGlycolTablesHot},
    ReferencePoint{"pg30_cp_45F", Quantity::SpecificHeat, "PG", 45, 30, 0, 0.911, 0.04, true, kGlycolTables},
    ReferencePoint{"pg30_density_45F", Quantity::Density, "PG", 45, 30, 0, 64.53, 0.015, true, kGlycolTables},
    ReferencePoint{"pg30_viscosity_45F", Quantity::Viscosity, "PG", 45, 30, 0, 5.13, 0.15, true, kGlycolTables},
    ReferencePoint{"eg30_cp_45F", Quantity::SpecificHeat, "EG", 45, 30, 0, 0.862, 0.04, true, kGlycolTables},
    ReferencePoint{"eg30_density_45F", Quantity::Density, "EG", 45, 30, 0, 65.53, 0.015, true, kGlycolTables},
    ReferencePoint{"eg30_viscosity_45F", Quantity::Viscosity, "EG", 45, 30, 0, 3.24, 0.15, true, kGlycolTables}),
    [](const auto& info) { return std::string(info.param.name); });

// Standard atmosphere, ASHRAE Fundamentals 2017 ch. 1 table 1; band ±0.005 psia.
constexpr const char* kAtmosphere = "ASHRAE Fundamentals 2017 ch. 1, standard atmosphere";

INSTANTIATE_TEST_SUITE_P(Atmosphere, IndependentReference, ::testing::Values(
    ReferencePoint{"p_1000ft", Quantity::BaroPressure, "", 1000, 0, 0, 14.173, 0.005, false, kAtmosphere},
    ReferencePoint{"p_5000ft", Quantity::BaroPressure, "", 5000, 0, 0, 12.228, 0.005, false, kAtmosphere},
    ReferencePoint{"p_10000ft", Quantity::BaroPressure, "", 10000, 0, 0, 10.108, 0.005, false, kAtmosphere}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vanto::engine
