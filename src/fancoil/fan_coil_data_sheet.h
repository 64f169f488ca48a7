// "Selected Design Data" of the fan-coil window: the fan-coil data sheet
// (RptFanCoil) of the record the window gathers, shown in its own modeless
// preview with "Save" (Rich Text) and "Edit" (close), replacing the sheet
// the window showed before. The window's Submittal-tab button calls it; the
// sheet stays open when the window closes.
#pragma once

#include "platform/report/data_sheet_window.h"
#include "report/data_sheet_record.h"
#include "report/unit_captions.h"

#include <functional>

class QWidget;

namespace vanto::fancoil {

// What a data sheet prints: the record and the unit captions of the moment.
struct DataSheetInput {
    report::DataSheetRecord record;
    report::UnitCaptions units;
};

// gather brings the window's values into the record (the window's inputs and
// outputs, then the job's fields: an invalid job date fails there). Any
// failure shows "Error in Generating Report" and opens no sheet. `parent`
// is the window the sheet stays above (not the fan-coil window, whose
// closing leaves the sheet open); messages go to `window`. A design whose
// results are not current (resultsCurrent false) is refused before gather
// runs (shell::showUnitDataSheet).
platform::ReportViewer* showFanCoilDataSheet(QWidget* parent, QWidget* window, platform::DataSheetSlot& slot,
                                             bool resultsCurrent, const std::function<DataSheetInput()>& gather);

} // namespace vanto::fancoil
