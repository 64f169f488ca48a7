// What a fan-coil or terminal calculation takes from the windows: the job's
// unit system and product family, and the few choices of the open design
// window that the input loading reads. The caller fills it just before the
// call; the engine never looks at a window itself.
#pragma once

#include "common/project_kinds.h"

#include <string>

namespace vanto::engine {

using vanto::Family;
using vanto::UnitSystem;

struct CalculationContext {
    UnitSystem units = UnitSystem::English;          // job window's unit list
    Family family = Family::FanCoil;                 // job window's family option (any but fan coil rates a terminal)

    // Fan-coil window: whether it is loaded, and the index of its choice
    // between cooling flow and temperature difference (`LstCGPMDT`):
    // 0 "Water Temp Diff", 1 "Water Flow Rate", -1 nothing selected. A batch
    // run leaves the window flag false.
    bool fanCoilWindowLoaded = false;
    int LstCGPMDT = -1;

    // Terminal window: whether it is loaded, its model text (`TxtModel`), the
    // index of its heating system (`CmbSystem`: 0 water, 1 electric) and the
    // text of its rows list (`CmbRows`).
    bool terminalWindowLoaded = false;
    std::string TxtModel;
    int CmbSystem = -1;
    std::string CmbRows;
};

} // namespace vanto::engine
