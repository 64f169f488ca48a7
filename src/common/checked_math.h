// Checked arithmetic: where plain floating point would quietly give inf or
// NaN, these raise the run-time error that stops a calculation (division by
// zero, a function outside its domain, an overflow). Every calculation divides,
// takes logarithms, roots and powers, and narrows to single precision through
// them, so no non-finite value can reach a result.
#pragma once

#include "common/error.h"

#include <cmath>
#include <limits>

namespace vanto::checked {

// Any non-finite working value is an overflow.
inline double finite(double x) {
    if (!std::isfinite(x)) raiseOverflow();
    return x;
}

inline double div(double numerator, double denominator) {
    if (denominator == 0.0) raiseDivisionByZero();
    return finite(numerator / denominator);
}

inline double log(double x) {
    if (!(x > 0.0)) raiseInvalidCall();
    return std::log(x);
}

inline double log10(double x) {
    if (!(x > 0.0)) raiseInvalidCall();
    return std::log10(x);
}

inline double sqrt(double x) {
    if (!(x >= 0.0)) raiseInvalidCall();
    return std::sqrt(x);
}

inline double exp(double x) {
    return finite(std::exp(x));
}

// Power with the run-time rules: a negative base needs a whole exponent, and
// zero to a negative power is a division by zero.
inline double pow(double base, double exponent) {
    if (base == 0.0 && exponent < 0.0) raiseDivisionByZero();
    if (base < 0.0 && exponent != std::trunc(exponent)) raiseInvalidCall();
    return finite(std::pow(base, exponent));
}

// Narrowing to single precision, where stored values live.
inline float single(double x) {
    if (!std::isfinite(x) || std::fabs(x) > std::numeric_limits<float>::max()) raiseOverflow();
    return static_cast<float>(x);
}

} // namespace vanto::checked
