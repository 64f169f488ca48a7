// The air-handler window's mixed-air buttons and its "Selected Design Data":
// the mixed-air dialog on the window's row (mixed_air_dialog.h), and the
// data sheet (RptAirHandler) of the rated design as the window shows it at
// the click, saved or not, with the job's fields, in its own modeless
// preview with "Save" (Rich Text) and "Edit" (close). A design whose inputs
// changed since its rating, or that was never rated, has no sheet: the user
// is told to rate it first. The window holds one sheet: the next click
// replaces it; it stays open when the window closes.
#pragma once

#include "platform/report/data_sheet_window.h"

namespace vanto::airhandler {

class FrmAirHandler;

// Wires the buttons cmdMixingAir_0 ("Edit") and cmdMixingAir_1 ("Edit Mixed
// Air") to the dialog, through the command boundary, and CmdReport to the
// data sheet. The window calls it once while it is built.
void connectMixedAirAndDataSheet(FrmAirHandler& window);

// Click of CmdReport: a rated design whose inputs the checks refuse is
// refused as every gesture refuses it (shell::DesignForm::
// acceptsInputsForDataSheet: the message, results emptied, no sheet); a
// design whose results are not current is refused;
// else the window's inputs and shown results into its row, the job's fields
// (an invalid job date fails there), the record of both, the sheet with the
// mixing block while bMixingAir is set. A refusal or failure shows "Error in
// Generating Report" and opens no sheet. The new sheet, or null.
platform::ReportViewer* showAirHandlerDataSheet(FrmAirHandler& window);

// The sheet the window showed last, while it is open; null otherwise.
platform::ReportViewer* airHandlerDataSheet(const FrmAirHandler& window);

} // namespace vanto::airhandler
