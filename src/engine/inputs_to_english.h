// The design's inputs in the engine's English units, converted once, right
// after loading: from then on every value the calculation works on is
// English, and only the result output converts back.
#pragma once

#include "engine/working_values.h"

namespace vanto::engine {

// An English job's inputs as they are. A Metric job's: °C to °F for the
// temperatures, K to °F for the rises and drops, L/s to CFM and to GPM,
// kPa to psi for the steam, Pa to in. of water for the static pressure, m
// to ft. The heating conditions, the air flow and the static pressure are
// rounded to single precision as the design's values are; the others stay
// double.
DesignInputs InputsInEnglishUnits(const LoadedInputs& loaded, UnitSystem units);

} // namespace vanto::engine
