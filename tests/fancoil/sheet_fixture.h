// A fan-coil design with chilled-water cooling and hot-water heating, its job,
// and the data sheet made from them, for the data-sheet tests.
#pragma once

#include "common/project_state.h"
#include "common/project_tables.h"
#include "report/document.h"
#include "report/unit_captions.h"

#include <string>

namespace vanto::fancoil::testing {

JobValues sampleJob();
DesignValues sampleDesign();

// The program's unit captions of a unit system.
report::UnitCaptions captions(bool metric);

// The sheet of the design (English unless metric), produced.
report::Document producedSheet(const DesignValues& design, bool metric = false);

// The text an item prints on the page; "" when it prints nothing.
std::string printed(const report::Page& page, const std::string& itemName);

} // namespace vanto::fancoil::testing
