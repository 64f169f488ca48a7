// Annular-fin efficiency by a power series in the fin parameter
// x = (r2 − r1)·√(2h / (k·t)) and the radius ratio ρ = r2 / r1. The series
// coefficients A and B are held in single precision, the running sums in
// double.
#include "engine/core/fin_efficiency.h"

#include "common/checked_math.h"

#include <array>
#include <cmath>

namespace vanto::engine {
namespace {

constexpr double kPi = 3.1416;  // as in the equivalent-radius formula
constexpr int kMaxTerms = 50;
constexpr double kConvergence = 0.0001;

} // namespace

FinEfficiencyValues CalcFinEfficiency(const FinEfficiencyInput& in) {
    using checked::div;
    using checked::single;

    // Equivalent annular fin: same area as the rectangle around one tube.
    const double reIn = checked::sqrt(div(12.0 * in.RowSpacing, kPi * in.TubesPerFoot));
    const double rcIn = (in.TubeOD + 2.0 * in.FinThickness) / 2.0;
    const double r2 = reIn / 12.0;
    const double r1 = rcIn / 12.0;
    const double t = in.FinThickness / 12.0;
    const double h = div(1.0, in.AirFilmResistance);

    const double x = checked::finite((r2 - r1) * checked::sqrt(div(2.0 * h, in.FinConductivity * t)));
    const double rho = div(r2, r1);
    const double xx = x * x;

    double N = 1.0 + div(xx * (rho + 3.0), 12.0 * (rho + 1.0));
    double D = 1.0 + 0.5 * xx;
    double previous = div(N, D);
    double efficiency = previous;

    // A(1) = 1, A(2) = 0, A(3) = x²/2; indices 0 .. 53 as the series needs.
    std::array<float, 54> A{};
    std::array<float, 54> B{};
    A[1] = 1.0f;
    A[2] = 0.0f;
    A[3] = single(0.5 * xx);
    const double rhoLess1 = rho - 1.0;
    for (int k = 1; k <= kMaxTerms; ++k) {
        const double kk = k;
        const double numerator =
            A[k + 2] * (kk + 1.0) * (kk + 1.0) + div(A[k + 1] * rho * x * x, rhoLess1) - A[k] * x * x;
        A[k + 3] = single(div(numerator, div(rho * (kk + 2.0) * (kk + 1.0), rhoLess1)));
        B[k + 3] = single(div(2.0, rho + 1.0) * (rho / (kk + 3.0) - rhoLess1 / (kk + 4.0)));
        // The product of the two stored coefficients is itself single.
        N += single(static_cast<double>(A[k + 3]) * B[k + 3]);
        D += A[k + 3];
        efficiency = div(N, D);
        if (std::fabs(efficiency - previous) <= kConvergence) break;
        previous = efficiency;
    }

    FinEfficiencyValues r;
    r.FinEfficiency = efficiency;
    r.SurfaceEffectiveness = div(efficiency * in.FinSurface + in.PrimarySurface, in.OutsideSurface);
    r.FinResistance = checked::finite(div(1.0 - r.SurfaceEffectiveness, r.SurfaceEffectiveness) * div(1.0, h));
    r.WallResistance = div(in.SurfaceRatio * in.TubeID * checked::log(div(in.TubeOD, in.TubeID)),
                           24.0 * in.TubeConductivity);
    r.FinWallResistance = checked::finite(r.FinResistance + r.WallResistance);
    return r;
}

} // namespace vanto::engine
