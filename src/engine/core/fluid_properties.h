// Properties of the coil fluid: water, or ethylene or propylene glycol in
// water, at a mean fluid temperature and glycol concentration. Fitted
// polynomials in temperature, combined over concentration by linear
// interpolation. The result is a value; each engine keeps its own copy, so
// a call for one engine never touches another engine's properties.
#pragma once

#include "common/fluid_against_air.h"
#include "common/glycol_range.h"
#include "common/unit_system.h"

#include <array>
#include <string>
#include <string_view>

namespace vanto::engine {

// A US gallon in cubic feet, and minutes in an hour: a flow in GPM times
// both is cubic feet per hour.
inline constexpr double kCubicFeetPerGallon = 0.1337;
inline constexpr double kMinutesPerHour = 60.0;

// The four properties, each rounded to single precision as the coil
// ratings store them.
struct FluidProperties {
    float FluidCp = 0;            // specific heat, Btu/lb·°F
    float FluidDensity = 0;       // lb/ft³
    float FluidConductivity = 0;  // Btu/h·ft·°F
    float FluidViscosity = 0;     // dynamic viscosity, cP (coil formulas × 2.42 for lb/ft·h)
};

// The powers t⁰ .. t⁵ of a temperature that the property curves take, each
// bit for bit the C library's pow(t, k): t·t of a single is exact, and the
// higher powers are exact products rounded once, except where the exact
// power lies so near halfway between two doubles that the library's own
// rounding decides (about one power in twenty), or the temperature is
// beyond 2^±60 °F; pow() gives those. pow() itself costs as much as the rest
// of a property evaluation. A non-finite power raises Overflow.
using CurvePowers = std::array<double, 6>;
CurvePowers CurvePowersOf(float tempF);

// Properties of fluidCode at tempF and concentrationPct (20 means 20 %).
//   "WTR": water; the concentration is ignored and FluidCp is exactly 1.
//   "PG":  propylene glycol.
//   any other code (the empty text included): ethylene glycol.
// Codes are compared exactly (upper case). No temperature or concentration
// limit applies: the curves are evaluated wherever they are asked; above
// 60 % the glycol tables extrapolate as their own rules say, and ethylene
// glycol below 0 % is evaluated on the 0-10 % band (never outside a table).
// Failure: any fault inside (in practice an overflow from an absurd
// temperature) raises kAppError with source "Set Fluid Properties" and the
// fault's own description.
FluidProperties SetFluidProperties(std::string_view fluidCode, float tempF, float concentrationPct);

// The glycol concentrations the property tables cover (kLowestGlycolPct to
// kHighestGlycolPct, common/glycol_range.h) and the words that refuse others.
using vanto::kHighestGlycolPct;
using vanto::kLowestGlycolPct;
inline std::string GlycolConcentrationRangeMessage(std::string_view system) {
    return vanto::glycolConcentrationRangeMessage(system);
}

// Refuses a glycol ("EG", "PG") whose concentration lies outside the tables
// (kAppError, source "Glycol Concentration", GlycolConcentrationRangeMessage).
// Water and any other code pass: water has no concentration, and an unknown
// code is refused as such by the engines.
void RequireCoveredGlycolConcentration(std::string_view fluidCode, float concentrationPct, std::string_view system);

// Refuses a fluid ("WTR", "EG", "PG") entering below its freezing point
// (enteringTemp in the job's units; kAppError, source "Fluid Temperature",
// the words of fluidFreezingMessage, common/fluid_freezing.h, naming the box
// by caption and system). A fluid at its freezing point passes; so do other
// codes and a glycol outside the tables, which the engines refuse as such.
void RequireUnfrozenFluid(std::string_view fluidCode, float concentrationPct, float enteringTemp, UnitSystem units,
                          std::string_view caption, std::string_view system);

// Refuses a fluid ("WTR", "EG", "PG") entering above the highest temperature
// its properties are known at (enteringTemp in the job's units; kAppError,
// source "Fluid Temperature", the words of fluidTooHotMessage,
// common/fluid_temperature_range.h, naming the box by caption and system).
// Other codes pass: the engines refuse them as such.
void RequireKnownFluidTemperature(std::string_view fluidCode, float enteringTemp, UnitSystem units,
                                  std::string_view caption, std::string_view system);

// Refuses a fluid ("WTR", "EG", "PG") on the wrong side of the air its coil
// cools or heats (fluidTemperature and dryBulb in the job's units, compared
// as fluidOnWrongSideOfAir does; kAppError, source "Design Calculations",
// the words of fluidAgainstAirMessage, common/fluid_against_air.h, naming
// the fluid's and the air's boxes by their captions). Other codes pass: the
// engines refuse them by their own words when their coil rates.
void RequireFluidAcrossTheAir(CoilDuty duty, std::string_view fluidCaption, std::string_view airCaption,
                              std::string_view fluidCode, double fluidTemperature, double dryBulb, UnitSystem units);

} // namespace vanto::engine
