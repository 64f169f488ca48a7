// Moist-air psychrometrics for the cooling coil: the state of air from dry
// bulb, wet bulb and barometric pressure; the sea-level fits of saturated-air
// enthalpy and its inverse; and the wet bulb of a dry coil's leaving air at
// site pressure. Units: °F, psia, Btu per lb of dry air, lb water per lb dry
// air, CFM, Btu/h. Everything is double precision; nothing is kept between
// calls. No range checks: arithmetic faults (division by zero, a logarithm or
// root outside its domain, overflow) raise the run-time errors. The entering
// air a rating hands them is refused beforehand where it lies outside the
// range they take (common/entering_air_range.h).
#pragma once

#include "common/unit_system.h"

#include <string_view>

namespace vanto::engine {

// Refuses a rating whose entering air (a temperature in the job's units)
// lies outside the range the moist-air relations take, before any coil or
// mixing box takes its state: the application error with the source
// "Entering Air" and the words that name the box by its caption and the
// coil's system, when one is given ("Entering Dry Bulb Temp for Cooling
// System"), and the limit. Air that rates costs no text.
void RequireRatedEnteringAir(double temperature, std::string_view caption, std::string_view system,
                             UnitSystem units);

// Standard sea-level pressure, psia.
inline constexpr double kSeaLevelPsia = 14.696;

// Standard air: lb/h per CFM, and its sensible heat in Btu/h per CFM·°F:
// 1.085 where a capacity is taken from the air, 4.5 × 0.241 where a
// leaving temperature divides by the air's capacity rate.
inline constexpr double kAirMassPerCfm = 4.5;
inline constexpr double kSensibleHeatFactor = 1.085;
inline constexpr double kAirHeatPerCfm = kAirMassPerCfm * 0.241;

// State of moist air.
struct PsychrometricState {
    double W = 0;     // humidity ratio, lb/lb
    double h = 0;     // enthalpy, Btu/lb
    double tdew = 0;  // dew point, °F (a correlation: at saturation close to, not exactly, tdb)
    double hdew = 0;  // enthalpy of saturated air at the dew point, Btu/lb
};

// Air at tdbF dry bulb and twbF wet bulb under pPsia: saturation pressure over
// liquid water (Hyland-Wexler), humidity ratio from the wet-bulb energy
// balance with an enhancement factor, enthalpy, dew point from a correlation
// in the vapour pressure. A wet bulb above the dry bulb is computed like any
// other pair. Faults: pPsia equal to the saturation pressure at the wet bulb
// divides by zero; a pair whose humidity ratio is 0 or less has no dew point
// (logarithm of a non-positive vapour pressure, Invalid procedure call).
PsychrometricState CalcPsychrometrics(double tdbF, double twbF, double pPsia);

// Saturation pressure over liquid water at tF, psia (Hyland-Wexler); 0 at
// and below absolute zero, the value the fit falls to there. (Air so dry
// that the dew-point correlation puts its dew point below absolute zero,
// a humidity ratio of about 1e-9, still has a saturated state there.)
double SaturationPressure(double tF);

// Moist air without its dew point: the first half of CalcPsychrometrics.
struct MoistAirState {
    double Ws = 0;  // saturation humidity ratio at the wet bulb, lb/lb
    double W = 0;   // humidity ratio, lb/lb
    double pw = 0;  // vapour pressure, psia
    double h = 0;   // enthalpy, Btu/lb
};

// Air at tdbF dry bulb and twbF wet bulb under pPsia, by the same relations
// as CalcPsychrometrics; it needs no dew point, so a pair of humidity ratio 0
// or less is no fault here. Faults: pPsia equal to the saturation pressure
// at the wet bulb divides by zero.
MoistAirState CalcMoistAirState(double tdbF, double twbF, double pPsia);

// Saturated-air enthalpy at sea level, Btu/lb, for tF at or below
// 56.524 °F (cubic fit; callers use it only in that range).
double CalcEnthalpyLowRange(double tF);

// Saturation temperature at sea level, °F, for an enthalpy at or below
// 15.867 Btu/lb (cubic fit, the inverse of the one above).
double CalcWetBulbLowRange(double hBtuLb);

// Saturated-air enthalpy the cooling coil uses, Btu/lb: the sea-level cubic
// above 56.524 °F, CalcEnthalpyLowRange at or below (the two meet there).
double SaturatedAirEnthalpy(double tF);

// Its inverse at sea level, °F: a quartic in the enthalpy above
// 15.867 Btu/lb, CalcWetBulbLowRange at or below (the two meet there).
double SaturatedAirTemperature(double hBtuLb);

// Leaving-air state of a dry coil at site pressure.
struct WetBulbAtAltitudeInput {
    double BaroPressure = 0;     // psia; 0 stands for 14.696
    double LeavingDryBulb = 0;   // °F
    double TargetHumidityRatio = 0;  // lb/lb, the entering humidity ratio (unchanged across a dry coil)
    double StartWetBulb = 0;     // °F, first trial; callers pass LeavingDryBulb − 1
    double StdCFM = 0;           // air flow at standard density, CFM
    double EnteringEnthalpy = 0; // Btu/lb
};

struct WetBulbAtAltitudeResult {
    double BaroPressure = 0;        // psia as used (0 replaced by 14.696); the caller keeps it
    double LeavingWetBulb = 0;      // °F, the last trial (also the caller's new start value)
    double LeavingAirEnthalpy = 0;  // Btu/lb, from the dry bulb and the target humidity ratio only
    double TotalCapacity = 0;       // Btu/h = StdCFM × 4.5 × (EnteringEnthalpy − LeavingAirEnthalpy)
    int Trials = 0;                 // humidity ratios evaluated, 1 to 101
};

// Secant search for the wet bulb whose humidity ratio at LeavingDryBulb and
// BaroPressure equals the target within a relative 1e-5. The first trial is
// StartWetBulb, the second the dry bulb itself; the search stops at the
// tolerance or after the 101st trial and keeps that trial. The relative test
// divides by the target itself: a target of 0 is a division by zero, a
// negative target passes at the first trial (the start value is returned).
// Two trials with equal humidity ratios divide by zero in the secant step.
WetBulbAtAltitudeResult CalcWetBulbAtAltitude(const WetBulbAtAltitudeInput& in);

} // namespace vanto::engine
