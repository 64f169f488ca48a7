// What a fan-coil or terminal calculation takes from the windows: the job's
// unit system and product family, and the few choices of the open design
// window that the input loading reads. The caller fills it just before the
// call; the engine never looks at a window itself.
#pragma once

#include "common/unit_system.h"

#include <string>

namespace vanto::engine {

using vanto::UnitSystem;
enum class ProductFamily { FanCoil, Terminal };

struct CalculationContext {
    UnitSystem units = UnitSystem::English;          // job window's unit list
    ProductFamily family = ProductFamily::FanCoil;   // job window's family option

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
