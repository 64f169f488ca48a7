// The root of a continuous function of one variable on a bracket whose ends
// it takes opposite signs at, by false position with the Illinois
// modification (an end kept twice has its value halved): superlinear where
// the function is smooth, never leaving the bracket where it is not.
// Header only: the function is a caller's lambda, called without any
// allocation. It finds no bracket itself.
#pragma once

#include <cmath>

namespace vanto::engine {

// The x in [a, b] where f changes sign, to within xTolerance (absolute) or
// where |f| falls to fTolerance; fa and fb are f(a) and f(b), of opposite
// signs (or one of them 0). At most maxSteps evaluations.
template <class F>
double BracketedRoot(F&& f, double a, double fa, double b, double fb, double xTolerance, double fTolerance,
                     int maxSteps = 100) {
    if (fa == 0.0) return a;
    if (fb == 0.0) return b;
    int kept = 0;  // -1: a was kept by the last step, +1: b
    double x = a;
    for (int step = 0; step < maxSteps && std::fabs(b - a) > xTolerance; ++step) {
        x = (a * fb - b * fa) / (fb - fa);
        if (!(x > std::fmin(a, b) && x < std::fmax(a, b))) x = 0.5 * (a + b);
        const double fx = f(x);
        if (std::fabs(fx) <= fTolerance) return x;
        if ((fx < 0.0) == (fa < 0.0)) {
            a = x;
            fa = fx;
            if (kept == 1) fb /= 2.0;
            kept = 1;
        } else {
            b = x;
            fb = fx;
            if (kept == -1) fa /= 2.0;
            kept = -1;
        }
    }
    return std::fabs(fa) < std::fabs(fb) ? a : b;
}

} // namespace vanto::engine
