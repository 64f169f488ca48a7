// Rounding of generated values to the steps a catalogue lists them in. A
// step below 1 is a whole fraction (0.1, 0.001): the result is the nearest
// double to the decimal, so it is written as short as it reads.
#pragma once

#include <cmath>

namespace vanto::techdata_gen {

// value to the nearest multiple of step (halves away from zero).
inline double RoundTo(double value, double step) {
    if (step < 1) {
        const double perUnit = std::round(1 / step);
        return std::round(value * perUnit) / perUnit;
    }
    return std::round(value / step) * step;
}

// value up to the next multiple of step (a whole number of units).
inline double RoundUpTo(double value, double step) { return std::ceil(value / step - 1e-9) * step; }

} // namespace vanto::techdata_gen
