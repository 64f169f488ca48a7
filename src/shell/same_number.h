// Whether two texts hold the same number, as a stored design's column is
// matched against a catalogue's entry when the design is opened (its coil
// rows, say). Plain text in, no window read.
#pragma once

#include "common/numtext.h"

#include <optional>
#include <string_view>

namespace vanto::shell {

// Both texts are numbers (numberValue: blanks at either end aside) and the
// same one; a text that is no number, the empty text included, matches
// none. Never fails: a size beyond a single reads as the largest single of
// its sign (numberValue), which no catalogue's entry is.
inline bool sameNumber(std::string_view a, std::string_view b) {
    const std::optional<double> first = numberValue(a);
    const std::optional<double> second = numberValue(b);
    return first && second && *first == *second;
}

} // namespace vanto::shell
