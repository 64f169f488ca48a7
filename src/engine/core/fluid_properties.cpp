// Water and glycol properties from fitted curves. A curve is a polynomial in
// the temperature t (°F), a0 + a1·t + ... + a5·t⁵; its powers are those of
// the general power function (CurvePowersOf) and the terms are summed in
// double precision.
#include "engine/core/fluid_properties.h"

#include "common/checked_math.h"
#include "common/error.h"
#include "common/fluid_freezing.h"
#include "common/fluid_temperature_range.h"
#include "common/number_pattern.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace vanto::engine {
namespace {

using Curve = std::array<double, 6>;  // a0 .. a5; a missing term is 0

// Water: conductivity (Btu/h·ft·°F), viscosity (lb/ft·h), density (lb/ft³).
constexpr Curve kWaterConductivity{0.3077195, 0.0007681139, -3.328956e-6, 1.729357e-8, -6.708211e-11, 1.024878e-13};
constexpr Curve kWaterViscosity{7.111089, -0.1128804, 0.0007278197, -7.317044e-7, -1.090051e-8, 3.238669e-11};
constexpr Curve kWaterDensity{61.41347, 0.05684429, -0.001104171, 9.278068e-6, -4.009979e-8, 6.703038e-11};

// The water viscosity curve gives lb/ft·h; this divisor turns it into cP.
// (The coil formulas convert back with 2.42; the two are not the same.)
constexpr double kWaterViscosityDivisor = 2.4;

// Propylene glycol: specific heat (Btu/lb·°F) at 10, 20, 30, 40, 50, 60 %.
constexpr std::array<Curve, 6> kPgCp{{
    {0.9761682, 0.000370814, -9.276603e-6, 9.540559e-8, -4.159449e-10, 6.655896e-13},
    {0.9518908, 0.001209244, -3.547387e-5, 3.597458e-7, -1.502149e-9, 2.252428e-12},
    {0.9406916, -0.0007381518, 1.494794e-5, -1.059781e-7, 3.345819e-10, -3.701344e-13},
    {0.8715662, 0.0008696336, -1.722249e-5, 1.782842e-7, -7.615528e-10, 1.174057e-12},
    {0.8339013, -2.288335e-5, 2.57993e-6, 8.456388e-9, -6.44634e-11, 7.193037e-14},
    {0.7691533, 0.00126217, -2.234022e-5, 2.355888e-7, -1.036419e-9, 1.62712e-12},
}};
// Propylene glycol: conductivity (Btu/h·ft·°F) at 10 % and 60 %.
constexpr Curve kPgConductivity10{0.2981346, 0.0002459674, 1.824942e-6, -3.343642e-8, 2.185008e-10, -4.451893e-13};
constexpr Curve kPgConductivity60{0.2149461, -0.0004636343, 5.435266e-6, -5.460158e-8, 2.595147e-10, -4.314295e-13};
// Propylene glycol: viscosity (cP) at 10, 20, 30, 40, 50, 60 %.
constexpr std::array<Curve, 6> kPgViscosity{{
    {5.123433, -0.09159956, 0.0007859243, -3.573229e-6, 8.132555e-9, -7.174292e-12},
    {6.505573, -0.08650794, 0.0002966251, 1.484584e-6, -1.217545e-8, 2.180719e-11},
    {15.60571, -0.4176317, 0.005148779, -3.2293e-5, 9.903179e-8, -1.176626e-10},
    {32.60192, -1.025033, 0.0139901, -9.505674e-5, 3.138363e-7, -4.007605e-10},
    {45.33633, -1.293672, 0.01616162, -0.0001025636, 3.215115e-7, -3.944552e-10},
    {63.66997, -1.595292, 0.01662825, -8.525278e-5, 2.097628e-7, -1.950819e-10},
}};
// Propylene glycol: specific gravity at 10 % and 60 % (density = 62.4 × it).
constexpr Curve kPgSpecificGravity10{1.013597, -0.0001631642, 2.163677e-6, -2.795782e-8, 1.104544e-10, -1.582705e-13};
constexpr Curve kPgSpecificGravity60{1.070868, -0.0008528719, 1.814084e-5, -2.152578e-7, 1.010293e-9, -1.65451e-12};
constexpr double kPgDensityPerSpecificGravity = 62.4;  // lb/ft³

// Ethylene glycol rows are 0, 10, ..., 60 %.
constexpr std::size_t kEgRows = 7;

// Ethylene glycol: specific heat (Btu/lb·°F), rows 0 .. 60 %.
constexpr std::array<Curve, kEgRows> kEgCp{{
    {1.0, 0, 0, 0, 0, 0},
    {0.97715032, 1.1014514e-5, 0, 0, 0, 0},
    {0.92149979, 0.00019509521, 0, 0, 0, 0},
    {0.87, 0.0003756776, 0, 0, 0, 0},
    {0.79, 0.0006000001, 0, 0, 0, 0},
    {0.73156896, 0.0011302112, -4.4854427e-6, 2.0405827e-8, -4.2364425e-11, 0},
    {0.67661159, 0.0011544105, -4.1609114e-6, 2.0280568e-8, -4.9528435e-11, 0},
}};
// Ethylene glycol: conductivity (Btu/h·ft·°F), rows 0 .. 60 %.
constexpr std::array<Curve, kEgRows> kEgConductivity{{
    {0.319, 0.000422, 0, 0, 0, 0},
    {0.305, 0.00025, 0, 0, 0, 0},
    {0.2925, 0.00016, 0, 0, 0, 0},
    {0.2815, 4.75e-5, 0, 0, 0, 0},
    {0.262, 0, 0, 0, 0, 0},
    {0.245, -3.78e-5, 0, 0, 0, 0},
    {0.226, -5.5e-5, 0, 0, 0, 0},
}};
// Ethylene glycol: viscosity (cP) for t ≤ 60 °F, rows 0 .. 60 %.
constexpr std::array<Curve, kEgRows> kEgViscosityCold{{
    {2.89995, -0.054933414, 0.00079023768, -9.5404839e-6, 5.6090823e-8, 0},
    {4.3998642, -0.10098439, 0.0016920285, -2.2532666e-5, 1.4621605e-7, 0},
    {6.19981, -0.14889777, 0.0027275973, -4.6499423e-5, 3.7026149e-7, 0},
    {9.8995943, -0.27827698, 0.0036782254, -1.0534328e-5, -1.2879116e-7, 0},
    {13.999474, -0.3865217, 0.0057847947, -5.2423595e-5, 2.3071482e-7, 0},
    {19.999222, -0.63283283, 0.012408376, -0.00015539074, 8.6149544e-7, 0},
    {27.805548, -0.79143513, 0.022918399, -0.00060908564, 5.7682307e-6, 0},
}};
// Ethylene glycol: viscosity (cP) for t > 60 °F, rows 0 .. 60 %.
constexpr std::array<Curve, kEgRows> kEgViscosityWarm{{
    {2.3053303, -0.027079668, 0.0001383139, -3.0466822e-7, 1.9856955e-10, 0},
    {3.315836, -0.044726416, 0.00027344353, -8.0194656e-7, 9.1398533e-10, 0},
    {4.1528168, -0.055264059, 0.00032985327, -9.3353748e-7, 1.0046042e-9, 0},
    {5.8472557, -0.081038237, 0.00049705175, -1.4684174e-6, 1.7111506e-9, 0},
    {8.9595757, -0.14358526, 0.00099881878, -3.2596172e-6, 4.0629367e-9, 0},
    {11.927666, -0.19401991, 0.0013550145, -4.4356048e-6, 5.5613363e-9, 0},
    {18.501386, -0.3378111, 0.0026788599, -1.0057265e-5, 1.4526151e-8, 0},
}};
// Ethylene glycol: density (lb/ft³), rows 0 .. 60 %.
constexpr std::array<Curve, kEgRows> kEgDensity{{
    {63.019971, -0.023511907, 0.00033772237, -2.5924912e-6, 5.6646518e-9, 0},
    {63.793961, -0.015425473, 9.7659635e-5, -5.2689933e-7, 0, 0},
    {64.397369, -0.0098246299, 2.5204645e-6, -1.4175151e-7, 0, 0},
    {65.520599, -0.010206852, 3.0618132e-5, -6.2930752e-7, 1.5502759e-9, 0},
    {66.640152, -0.014319342, 4.0602303e-5, -6.1282435e-7, 1.464016e-9, 0},
    {67.370667, 0.0024297759, -0.00039221533, 2.4447036e-6, -5.26558e-9, 0},
    {68.385159, -0.013770805, 8.7429715e-5, -1.9944733e-6, 7.112178e-9, 0},
}};
// The cold viscosity set holds up to and including this temperature.
constexpr double kEgViscositySetSwitchF = 60.0;

using Powers = CurvePowers;

// The double nearest the exact value hi + lo (|lo| at most half a unit in
// the last place of hi, as an exact product's error is), when that value
// lies clearly inside hi's rounding interval; false when it lies within a
// fiftieth of a unit of the interval's edge, or hi is a power of two (whose
// interval is lopsided), where only the library's own rounding can say
// which double its pow() returns.
bool clearlyRoundsTo(double hi, double lo) {
    constexpr double kMargin = 0.02;  // of a unit in the last place
    constexpr std::uint64_t kFraction = (std::uint64_t(1) << 52) - 1;
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(hi);
    if ((bits & kFraction) == 0) return false;
    // A unit in hi's last place: hi's exponent less 52 (hi is far from
    // the smallest normal numbers here).
    const double unit = std::bit_cast<double>(((bits >> 52 & 0x7FF) - 52) << 52);
    return std::fabs(lo) < (0.5 - kMargin) * unit;
}

// The powers come from exact products within these magnitudes: no product
// or error term under- or overflows there.
constexpr double kSmallestExact = 0x1p-60;
constexpr double kLargestExact = 0x1p60;

} // namespace

CurvePowers CurvePowersOf(float tempF) {
    const double t = tempF;
    Powers p{};
    p[0] = 1.0;
    // A single has 24 bits: t·t is exact, and so the library's pow(t, 2).
    p[1] = t;
    p[2] = checked::finite(t * t);
    const double magnitude = std::fabs(t);
    if (!(magnitude >= kSmallestExact && magnitude <= kLargestExact)) {
        for (std::size_t k = 3; k < p.size(); ++k) p[k] = checked::pow(t, static_cast<double>(k));
        return p;
    }
    // t³ = t²·t and t⁴ = t²·t² are exact as a double and its error (fma);
    // t⁵ = t⁴·t with t⁴'s error carried on.
    const double t3 = p[2] * t;
    const double e3 = std::fma(p[2], t, -t3);
    const double t4 = p[2] * p[2];
    const double e4 = std::fma(p[2], p[2], -t4);
    const double t5 = t4 * t;
    const double e5 = std::fma(t4, t, -t5) + e4 * t;
    p[3] = clearlyRoundsTo(t3, e3) ? t3 : checked::pow(t, 3.0);
    p[4] = clearlyRoundsTo(t4, e4) ? t4 : checked::pow(t, 4.0);
    p[5] = clearlyRoundsTo(t5, e5) ? t5 : checked::pow(t, 5.0);
    return p;
}

namespace {

double evaluate(const Curve& a, const Powers& p) {
    double sum = a[0];
    for (std::size_t k = 1; k < a.size(); ++k) sum += a[k] * p[k];
    return checked::finite(sum);
}

FluidProperties water(const Powers& p) {
    FluidProperties r;
    r.FluidCp = 1.0f;
    r.FluidConductivity = checked::single(evaluate(kWaterConductivity, p));
    r.FluidViscosity = checked::single(checked::div(evaluate(kWaterViscosity, p), kWaterViscosityDivisor));
    r.FluidDensity = checked::single(evaluate(kWaterDensity, p));
    return r;
}

// Linear through two curves, extended beyond them: high + (high − low) × (c − cHigh) / span.
double along(double low, double high, double concentration, double cHigh, double span) {
    return checked::finite(high + (high - low) * (concentration - cHigh) / span);
}

FluidProperties propyleneGlycol(const Powers& p, double concentration) {
    std::array<double, 6> cp{};
    std::array<double, 6> mu{};
    for (std::size_t i = 0; i < cp.size(); ++i) {
        cp[i] = evaluate(kPgCp[i], p);
        mu[i] = evaluate(kPgViscosity[i], p);
    }
    const double k10 = evaluate(kPgConductivity10, p);
    const double k60 = evaluate(kPgConductivity60, p);
    const double rho10 = checked::finite(kPgDensityPerSpecificGravity * evaluate(kPgSpecificGravity10, p));
    const double rho60 = checked::finite(kPgDensityPerSpecificGravity * evaluate(kPgSpecificGravity60, p));

    // The 0 % point is water, as the routine stores it (single precision).
    const FluidProperties w = water(p);

    FluidProperties r;
    if (concentration <= 10.0) {
        r.FluidCp = checked::single(along(w.FluidCp, cp[0], concentration, 10.0, 10.0));
        r.FluidConductivity = checked::single(along(w.FluidConductivity, k10, concentration, 10.0, 10.0));
        r.FluidViscosity = checked::single(along(w.FluidViscosity, mu[0], concentration, 10.0, 10.0));
        r.FluidDensity = checked::single(along(w.FluidDensity, rho10, concentration, 10.0, 10.0));
        return r;
    }
    // Conductivity and density: one line through the 10 % and 60 % curves.
    r.FluidConductivity = checked::single(along(k10, k60, concentration, 60.0, 50.0));
    r.FluidDensity = checked::single(along(rho10, rho60, concentration, 60.0, 50.0));
    // Specific heat and viscosity: 10 % bands up to 50 %, each band including
    // its upper bound; above 50 % the 60 % curve itself.
    if (concentration > 50.0) {
        r.FluidCp = checked::single(cp[5]);
        r.FluidViscosity = checked::single(mu[5]);
        return r;
    }
    std::size_t high = 1;  // index of the band's upper curve (20 %)
    while (concentration > 10.0 * static_cast<double>(high + 1)) ++high;
    const double cHigh = 10.0 * static_cast<double>(high + 1);
    r.FluidCp = checked::single(along(cp[high - 1], cp[high], concentration, cHigh, 10.0));
    r.FluidViscosity = checked::single(along(mu[high - 1], mu[high], concentration, cHigh, 10.0));
    return r;
}

FluidProperties ethyleneGlycol(const Powers& p, double tF, double concentration) {
    const auto& viscosity = tF <= kEgViscositySetSwitchF ? kEgViscosityCold : kEgViscosityWarm;
    std::array<float, kEgRows> cp{};
    std::array<float, kEgRows> k{};
    std::array<float, kEgRows> mu{};
    std::array<float, kEgRows> rho{};
    for (std::size_t i = 0; i < kEgRows; ++i) {
        cp[i] = checked::single(evaluate(kEgCp[i], p));
        k[i] = checked::single(evaluate(kEgConductivity[i], p));
        mu[i] = checked::single(evaluate(viscosity[i], p));
        rho[i] = checked::single(evaluate(kEgDensity[i], p));
    }
    // Band: the lower row n × 10 %, the upper (n + 1) × 10 %. From 60 % up the
    // 50-60 % band extrapolates; below 0 % the 0-10 % band does, so that no
    // concentration reads outside the rows.
    const double band = std::floor(checked::div(concentration, 10.0));
    const double n = band > 5.0 ? 5.0 : (band < 0.0 ? 0.0 : band);
    const auto lower = static_cast<std::size_t>(n);
    const double f = concentration * 0.1 - n;
    auto interpolate = [&](const std::array<float, kEgRows>& rows) {
        const float difference = checked::single(static_cast<double>(rows[lower + 1]) - rows[lower]);
        return checked::single(rows[lower] + f * difference);
    };
    FluidProperties r;
    r.FluidCp = interpolate(cp);
    r.FluidConductivity = interpolate(k);
    r.FluidViscosity = interpolate(mu);
    r.FluidDensity = interpolate(rho);
    return r;
}

} // namespace

FluidProperties SetFluidProperties(std::string_view fluidCode, float tempF, float concentrationPct) {
    try {
        const double t = tempF;
        const Powers p = CurvePowersOf(tempF);
        if (fluidCode == "WTR") return water(p);
        const double concentration = checked::finite(concentrationPct);
        if (fluidCode == "PG") return propyleneGlycol(p, concentration);
        return ethyleneGlycol(p, t, concentration);
    } catch (const Error& e) {
        throw e.rethrownAs(kAppError, "Set Fluid Properties");
    }
}

void RequireCoveredGlycolConcentration(std::string_view fluidCode, float concentrationPct, std::string_view system) {
    if (fluidCode != "EG" && fluidCode != "PG") return;
    if (glycolConcentrationCovered(concentrationPct)) return;
    throw Error(kAppError, "Glycol Concentration", GlycolConcentrationRangeMessage(system));
}

void RequireUnfrozenFluid(std::string_view fluidCode, float concentrationPct, float enteringTemp, UnitSystem units,
                          std::string_view caption, std::string_view system) {
    if (!fluidFreezesAt(fluidCode, concentrationPct, enteringTemp, units)) return;
    throw Error(kAppError, "Fluid Temperature",
                fluidFreezingMessage(caption, system, fluidCode, concentrationPct, units));
}

void RequireKnownFluidTemperature(std::string_view fluidCode, float enteringTemp, UnitSystem units,
                                  std::string_view caption, std::string_view system) {
    if (!fluidTooHotAt(fluidCode, enteringTemp, units)) return;
    throw Error(kAppError, "Fluid Temperature", fluidTooHotMessage(caption, system, fluidCode, units));
}

void RequireFluidAcrossTheAir(CoilDuty duty, std::string_view fluidCaption, std::string_view airCaption,
                              std::string_view fluidCode, double fluidTemperature, double dryBulb, UnitSystem units) {
    if (!fluidPropertiesKnown(fluidCode) || !fluidOnWrongSideOfAir(duty, fluidTemperature, dryBulb)) return;
    throw Error(kAppError, "Design Calculations",
                fluidAgainstAirMessage(duty, fluidCaption, airCaption, fluidCode, fluidTemperature, dryBulb, units));
}

} // namespace vanto::engine
