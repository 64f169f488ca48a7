// The unit captions a data sheet prints beside its values, such as "(CFM)"
// or "(L/Sec)": the program's unit labels of the job's unit system at the
// moment the sheet is formatted. The caller fills them from the labels it
// shows in its windows, so a sheet and its window never differ.
#pragma once

#include <string>

namespace vanto::report {

struct UnitCaptions {
    std::string UnitTemp;
    std::string UnitCapacity;
    std::string UnitWaterPD;
    std::string UnitAirPD;
    std::string UnitWaterFlow;
    std::string UnitAirFlow;
    std::string UnitVelocity;
    std::string UnitMassFlow;
    std::string UnitPressure;
    std::string UnitLength;
    std::string UnitStaticPressure;
};

} // namespace vanto::report
