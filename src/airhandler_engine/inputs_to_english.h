// The design's inputs in the engine's English units, converted once right
// after loading: from then on every value the calculation works on is
// English, and only the result blocks convert back.
#pragma once

#include "airhandler_engine/airhandler_inputs.h"
#include "airhandler_engine/mixing_box.h"

#include <string>

namespace vanto::airhandler {

// The design's inputs in English units. The air flow, static pressure and
// heating values stay single precision as the design's values are; the
// others are converted in double precision.
struct EnglishInputs {
    float cfm = 0;
    float espInWater = 0;
    double altFt = 0;
    double cdbeF = 0, cwbeF = 0;      // cooling entering air
    double cweF = 0;                  // entering cooling fluid
    double cgpm = 0;                  // cooling fluid flow
    double cdtF = 0;                  // cooling fluid rise; 0 means the flow is given
    float cRow = 0, hRow = 0;
    float hdbeF = 0, hweF = 0;        // heating entering air and water
    float hgpm = 0;                   // heating water flow; 0 means the drop is given
    float hdtF = 0;                   // heating water drop
    double ekw = 0;
    std::string cFluid, hFluid;
    float cFluidPct = 0, hFluidPct = 0;
    std::string filter;
    MixingInputs mixing;              // the eight mixing columns, the air flow and the altitude
};

// A Metric job's inputs converted: °C to °F, K to °F differences, L/s to CFM
// and to GPM, Pa to in. of water, m to ft; the mixing temperatures too, so
// the mixing box works on English values. An English job's as they are.
EnglishInputs InputsInEnglishUnits(const AirHandlerInputs& in);

} // namespace vanto::airhandler
