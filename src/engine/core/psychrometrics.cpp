// Moist-air relations of the cooling coil. The humidity-ratio formulas are
// the wet-bulb energy balance in English units; the enhancement factor
// 1.0045 + (P − 14.696) × 0.0002 scales the saturation humidity ratio.
#include "engine/core/psychrometrics.h"

#include "common/checked_math.h"
#include "common/entering_air_range.h"
#include "common/error.h"

#include <array>
#include <cmath>

namespace vanto::engine {
namespace {

// Saturation pressure over liquid water: exp(C8/T + C9 + C10·T + C11·T² +
// C12·T³ + C13·ln T) in Pa, T in K.
constexpr double C8 = -5800.2206;
constexpr double C9 = 1.3914993;
constexpr double C10 = -0.048640239;
constexpr double C11 = 4.1764768e-5;
constexpr double C12 = -1.4452093e-8;
constexpr double C13 = 6.5459673;
constexpr double kPsiaPerPa = 0.000145;

// Ratio of the molar masses of water and dry air.
constexpr double kMolarRatio = 0.62198;

// Dew point from the vapour pressure pw (psia), α = ln pw:
// tdew = a0 + a1·α + a2·α² + a3·α³ + a4·pw^0.1984.
constexpr std::array<double, 5> kDewPoint{100.4534, 33.19305, 2.319, 0.17074, 1.2063};
constexpr double kDewPointPressureExponent = 0.1984;

// Sea-level saturated-air enthalpy (Btu/lb), low range, cubic in t.
constexpr std::array<double, 4> kEnthalpyLowRange{0.4892416, 0.3294893, -0.0005841833, 3.859079e-5};
// Sea-level saturation temperature (°F), low range, cubic in h.
constexpr std::array<double, 4> kWetBulbLowRange{-2.717522, 3.566612, -0.05641795, 0.0004226595};
// Sea-level saturated-air enthalpy (Btu/lb), high range, cubic in t. The
// two enthalpy fits meet at 56.524 °F (24.216 Btu/lb, within 1e-12), where
// the low range ends; at 55 °F they lie 0.0077 Btu/lb apart, so that an
// enthalpy taken across 55 °F would step.
constexpr std::array<double, 4> kEnthalpyHighRange{-15.59805, 1.143421, -0.0143492, 0.0001164421};
constexpr double kEnthalpyLowRangeTopF = 56.524148114901;
// Sea-level saturation temperature (°F), high range, quartic in h. The two
// temperature fits meet at 15.867 Btu/lb (41.359 °F, within 1e-10), where
// the low range ends; at 15.5 Btu/lb they lie 0.0021 °F apart.
constexpr std::array<double, 5> kTemperatureHighRange{-3.5681185, 3.7158553, -0.06626927, 0.00071588726,
                                                      -3.291395e-06};
constexpr double kWetBulbLowRangeTopBtuLb = 15.867345578772;

// Wet-bulb search: relative tolerance and the last counter value that may
// still take a secant step (trials 1 .. 101).
constexpr double kWetBulbTolerance = 1e-5;
constexpr int kWetBulbLastStep = 100;

double enhancementFactor(double pPsia) { return 1.0045 + (pPsia - kSeaLevelPsia) * 0.0002; }

double cubic(const std::array<double, 4>& a, double x) {
    return checked::finite(a[0] + a[1] * x + a[2] * x * x + a[3] * x * x * x);
}

} // namespace

void RequireRatedEnteringAir(double temperature, std::string_view caption, std::string_view system,
                             UnitSystem units) {
    if (enteringAirRated(temperature, units)) return;
    throw Error(kAppError, "Entering Air",
                enteringAirRefusal(enteringAirCaption(caption, system), temperature, units));
}

double SaturationPressure(double tF) {
    const double T = (tF + 459.67) / 1.8;
    // No vapour at or below absolute zero: the limit the fit falls to there.
    if (!(T > 0.0)) return 0.0;
    const double exponent = checked::div(C8, T) + C9 + C10 * T + C11 * T * T + C12 * T * T * T +
                            C13 * checked::log(T);
    return checked::finite(checked::exp(exponent) * kPsiaPerPa);
}

MoistAirState CalcMoistAirState(double tdbF, double twbF, double pPsia) {
    MoistAirState s;
    const double f = enhancementFactor(pPsia);
    const double pws = SaturationPressure(twbF);
    // Saturation humidity ratio at the wet bulb; the denominator is P − pws,
    // without the enhancement factor.
    s.Ws = checked::div(kMolarRatio * pws * f, pPsia - pws);
    s.W = checked::div((1093.0 - 0.556 * twbF) * s.Ws - 0.24 * (tdbF - twbF), 1093.0 + 0.444 * tdbF - twbF);
    s.pw = checked::div(pPsia * s.W * f, kMolarRatio + s.W);
    s.h = checked::finite(0.24 * tdbF + s.W * (1061.0 + 0.444 * tdbF));
    return s;
}

PsychrometricState CalcPsychrometrics(double tdbF, double twbF, double pPsia) {
    PsychrometricState s;
    const double f = enhancementFactor(pPsia);
    const MoistAirState air = CalcMoistAirState(tdbF, twbF, pPsia);
    s.W = air.W;
    s.h = air.h;
    const double pw = air.pw;

    const double alpha = checked::log(pw);
    s.tdew = checked::finite(kDewPoint[0] + kDewPoint[1] * alpha + kDewPoint[2] * alpha * alpha +
                             kDewPoint[3] * alpha * alpha * alpha +
                             kDewPoint[4] * checked::pow(pw, kDewPointPressureExponent));

    // Saturated air at the dew point.
    const double pds = SaturationPressure(s.tdew);
    const double Wd = checked::div(kMolarRatio * pds * f, pPsia - pds);
    const double WdSat = checked::div((1093.0 - 0.556 * s.tdew) * Wd, 1093.0 + 0.444 * s.tdew - s.tdew);
    s.hdew = checked::finite(0.24 * s.tdew + WdSat * (1061.0 + 0.444 * s.tdew));
    return s;
}

double CalcEnthalpyLowRange(double tF) { return cubic(kEnthalpyLowRange, tF); }

double CalcWetBulbLowRange(double hBtuLb) { return cubic(kWetBulbLowRange, hBtuLb); }

double SaturatedAirEnthalpy(double tF) {
    return tF > kEnthalpyLowRangeTopF ? cubic(kEnthalpyHighRange, tF) : CalcEnthalpyLowRange(tF);
}

double SaturatedAirTemperature(double hBtuLb) {
    if (hBtuLb <= kWetBulbLowRangeTopBtuLb) return CalcWetBulbLowRange(hBtuLb);
    const auto& a = kTemperatureHighRange;
    const double h = hBtuLb;
    return checked::finite(a[0] + a[1] * h + a[2] * h * h + a[3] * h * h * h + a[4] * h * h * h * h);
}

WetBulbAtAltitudeResult CalcWetBulbAtAltitude(const WetBulbAtAltitudeInput& in) {
    WetBulbAtAltitudeResult r;
    const double P = in.BaroPressure == 0.0 ? kSeaLevelPsia : in.BaroPressure;
    const double f = enhancementFactor(P);
    const double DB = in.LeavingDryBulb;
    const double Wt = in.TargetHumidityRatio;

    // Humidity ratio of air at DB whose wet bulb is x; here the saturation
    // humidity ratio divides by P − f·pws.
    auto humidityRatio = [&](double x) {
        const double pws = SaturationPressure(x);
        const double Ws = checked::div(kMolarRatio * pws * f, P - pws * f);
        return checked::div((1093.0 - 0.556 * x) * Ws - 0.24 * (DB - x), 1093.0 + 0.444 * DB - x);
    };

    double x = in.StartWetBulb;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    for (int n = 1;; ++n) {
        const double W = humidityRatio(x);
        r.Trials = n;
        // Relative to the target itself, not its magnitude.
        if (checked::div(std::fabs(W - Wt), Wt) <= kWetBulbTolerance) break;
        if (n == 1) {
            x1 = x;
            y1 = W;
            x = DB;  // the second trial is the dry bulb itself
            continue;
        }
        if (n > kWetBulbLastStep) break;
        if (n == 2) {
            x2 = x;
            y2 = W;
        } else if (W < y1) {
            x2 = x1;
            y2 = y1;
            x1 = x;
            y1 = W;
        } else {
            x1 = x2;
            y1 = y2;
            x2 = x;
            y2 = W;
        }
        x = checked::finite(x1 + checked::div((x2 - x1) * (Wt - y1), y2 - y1));
    }

    r.BaroPressure = P;
    r.LeavingWetBulb = x;
    r.LeavingAirEnthalpy = checked::finite(0.24 * DB + Wt * (1061.0 + 0.444 * DB));
    r.TotalCapacity = checked::finite(in.StdCFM * 4.5 * (in.EnteringEnthalpy - r.LeavingAirEnthalpy));
    return r;
}

} // namespace vanto::engine
