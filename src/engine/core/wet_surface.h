// The wet coil's surface relation: at any point of a wet cooling coil,
// surface temperature − fluid temperature = ratio × (air enthalpy −
// saturated-air enthalpy at the surface temperature), the ratio built from
// the thermal resistances. Two ways to solve it for the surface: a
// quadratic on a sea-level saturation fit, and Newton's method on a
// quartic fit corrected to the site pressure. °F, Btu per lb of dry air,
// psia.
#pragma once

namespace vanto::engine {

// Surface temperature from the quadratic: the saturated enthalpy taken as
// 10.78 − 0.1885·t + 0.0075·t². A negative discriminant is a fault
// (Invalid procedure call), a zero ratio a division by zero.
double SurfaceTemperatureAtSeaLevel(double ratio, double fluidF, double airEnthalpy);

struct WetSurfaceInput {
    double startF = 0;        // first trial surface temperature
    double fluidF = 0;        // fluid temperature at the point
    double airEnthalpy = 0;   // air enthalpy at the point
    double ratio = 0;         // the surface relation's ratio
    double altitudeFt = 0;    // 0: no site-pressure correction
    double baroPsia = 0;      // site pressure (read when the altitude is not 0)
};

// Saturated-air enthalpy at the surface, Btu/lb: Newton steps on t from the
// start, the quartic fit's coefficient set chosen by the current t (up to
// 90.739 °F, where the two fits meet, and above), its constant corrected to
// the site pressure away from sea level. Stops when a step changes t by
// less than 0.001 of the new t, or after the 16th step (its t is taken: not
// a fault). The enthalpy is
// airEnthalpy − (t − fluidF) / ratio. A zero derivative, a zero iterate or
// a zero ratio divides by zero.
double SolveWetSurface(const WetSurfaceInput& in);

// Site pressure in in. of mercury as the surface correction reads it.
double BaroPressureInHg(double baroPsia);

} // namespace vanto::engine
