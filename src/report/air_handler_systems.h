// Which parts an air-handler design has, read from its stored row the way
// the air-handler window reads it back: a hot-water coil names its heating
// fluid, supplemental electric heat names its voltage (or its kilowatts),
// and a mixing box holds its four return-air and outside-air temperatures.
// The summary and the data sheet print a part's values only when the design
// has the part; the row itself may hold zeros or values left from before.
#pragma once

#include "report/record.h"

namespace vanto::report {

struct AirHandlerParts {
    bool hotWater = false;
    bool electricHeat = false;
    bool mixingBox = false;

    // A unit that heats has a hot-water coil or electric heat; its winter
    // mixing conditions mean something only then.
    bool heats() const { return hotWater || electricHeat; }
};

AirHandlerParts airHandlerPartsOf(const Record& row);

} // namespace vanto::report
