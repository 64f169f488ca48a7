// Surface temperature and enthalpy of a wet coil.
#include "engine/core/wet_surface.h"

#include "common/checked_math.h"

#include <array>
#include <cmath>

namespace vanto::engine {
namespace {

using Quartic = std::array<double, 5>;  // c0 + c1·t + c2·t² + c3·t³ + c4·t⁴

// Sea-level saturation fit of the quadratic: h = a0 + a1·t + a2·t².
constexpr double kQuadraticA0 = 10.78;
constexpr double kQuadraticA1 = -0.1885;
constexpr double kQuadraticA2 = 0.0075;

// Saturated-air enthalpy, Btu/lb, quartic in t: up to 90.739 °F and above.
// The two fits meet there (56.859 Btu/lb, within 1e-8); at 90 °F they lie
// 0.24 Btu/lb apart, so that a surface crossing 90 °F would step and the
// surface a hot, nearly saturated coil requires jump by 1 %.
constexpr double kQuarticTopOfLowF = 90.73901134;
constexpr Quartic kSaturationLow{0.5143156, 0.30024797, 0.00151749, -9.7285374e-06, 3.5217357e-07};
constexpr Quartic kSaturationHigh{2072.2782, -74.121112, 0.99999537, -0.0059574969, 1.3683219e-05};

// Correction of the constant term to the site pressure P (in. Hg): above
// the standard 29.92 a quartic in t times a quartic in (P − 29.92); at or
// below it a quartic in t times (29.92 − P).
constexpr double kStandardInHg = 29.92;
constexpr double kInHgPerPsia = 2.036;
constexpr Quartic kAboveStandardByTemperature{0.021576307, 0.0018214081, 6.3898749e-05, -5.8178416e-07, 1.4628921e-08};
constexpr Quartic kAboveStandardByPressure{-0.0065899994, -0.98639396, 0.013329975, -0.0075328203, -0.00062405924};
constexpr Quartic kBelowStandardByTemperature{0.071193287, -0.0029861725, 0.0002031224, -2.3518846e-06, 2.1699147e-08};

constexpr double kRelativeTolerance = 0.001;
constexpr int kLastStepIndex = 15;  // steps 0 .. 15: at most 16

double quartic(const Quartic& c, double x) {
    return checked::finite(c[0] + x * (c[1] + x * (c[2] + x * (c[3] + x * c[4]))));
}

} // namespace

double SurfaceTemperatureAtSeaLevel(double ratio, double fluidF, double airEnthalpy) {
    const double b = kQuadraticA1 + checked::div(1.0, ratio);
    const double c = (kQuadraticA0 - checked::div(fluidF, ratio)) - airEnthalpy;
    return (-b + checked::sqrt(b * b - 4.0 * kQuadraticA2 * c)) / (2.0 * kQuadraticA2);
}

double BaroPressureInHg(double baroPsia) { return baroPsia * kInHgPerPsia; }

double SolveWetSurface(const WetSurfaceInput& in) {
    const double C = in.ratio;
    double t = in.startF;
    double next = t;
    for (int n = 0;; ++n) {
        const Quartic& c = t <= kQuarticTopOfLowF ? kSaturationLow : kSaturationHigh;
        double constant = c[0];
        if (in.altitudeFt != 0.0) {
            const double p = BaroPressureInHg(in.baroPsia);
            constant += p > kStandardInHg
                            ? quartic(kAboveStandardByTemperature, t) * quartic(kAboveStandardByPressure, p - kStandardInHg)
                            : quartic(kBelowStandardByTemperature, t) * (kStandardInHg - p);
        }
        // f(t) = t − fluid − C × (air enthalpy − hs(t)) and its derivative.
        const double f = checked::finite(
            (((C * c[4] * t + C * c[3]) * t + C * c[2]) * t + (1.0 + C * c[1])) * t +
            (-in.fluidF - C * (in.airEnthalpy - constant)));
        const double slope =
            checked::finite(((4.0 * C * c[4] * t + 3.0 * C * c[3]) * t + 2.0 * C * c[2]) * t + (1.0 + C * c[1]));
        next = t - checked::div(f, slope);
        if (std::fabs(checked::div(t - next, next)) < kRelativeTolerance || n >= kLastStepIndex) break;
        t = next;
    }
    return in.airEnthalpy - checked::div(next - in.fluidF, C);
}

} // namespace vanto::engine
