#include "fancoil/fan_coil_data_sheet.h"

#include "fancoil/rpt_fan_coil.h"
#include "shell/data_sheet.h"

namespace vanto::fancoil {

platform::ReportViewer* showFanCoilDataSheet(QWidget* parent, QWidget* window, platform::DataSheetSlot& slot,
                                             bool resultsCurrent, const std::function<DataSheetInput()>& gather) {
    return shell::showUnitDataSheet(parent, window, slot, resultsCurrent, [&] {
        const DataSheetInput input = gather();
        return RptFanCoil(input.record, input.units);
    });
}

} // namespace vanto::fancoil
