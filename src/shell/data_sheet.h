// What the three unit data sheets (fan coil, terminal, air handler) share
// when a design window shows one: the unit captions of the job's units, the
// picture of the page header, and the showing of the sheet in its preview in
// place of the one the window showed before. The sheets' content is plain
// C++ under src/report and each window's own sheet file.
#pragma once

#include "common/unit_system.h"
#include "platform/report/data_sheet_window.h"
#include "report/report.h"
#include "report/unit_captions.h"

#include <functional>

class QWidget;

namespace vanto::shell {

// The captions a sheet prints: the ones the windows show for the job's units.
report::UnitCaptions unitCaptionsOf(UnitSystem units);

// The maker's picture of the sheets' page header, by its key.
platform::PictureSet dataSheetPictures();

// The sheet that build makes, shown in the window's slot with the header
// picture (platform::showDataSheet): `parent` is the window the sheet stays
// above, messages go to `window`. The new sheet, or null after a failure.
// A data sheet prints a rated design only: when the results the window
// shows are not the rating of its inputs (resultsCurrent false: edited
// since, never rated, or a rating that failed), "The design has not been
// rated: press Recalculate on the Performance tab before viewing its data
// sheet." is shown instead, before build runs.
platform::ReportViewer* showUnitDataSheet(QWidget* parent, QWidget* window, platform::DataSheetSlot& slot,
                                          bool resultsCurrent, const std::function<report::Report()>& build);

} // namespace vanto::shell
