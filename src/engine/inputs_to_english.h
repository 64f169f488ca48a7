// A Metric job's inputs in the engine's English units, converted once when
// the calculation starts. Fan coils convert after their arrangement tables
// (their air flow is the catalogue's, already in CFM); terminals convert
// their heating inputs, altitude and air flow.
#pragma once

#include "engine/working_values.h"

namespace vanto::engine {

// °C to °F for the entering air, fluid, suction and liquid temperatures and
// the heating entering air and water; K to °F for the rises and drops; m to
// ft; Pa to in. of water for the ESP; L/s to GPM; kPa to psi for the steam.
void ConvertFanCoilInputsToEnglish(Working& w);

// °C to °F for the heating entering air and water, K to °F for the drop,
// L/s to GPM and to CFM, m to ft.
void ConvertTerminalInputsToEnglish(Working& w);

} // namespace vanto::engine
