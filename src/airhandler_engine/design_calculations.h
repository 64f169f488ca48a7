// The air-handler design calculation: rates the design in one MAFieldData
// record and writes its results into that record, in the job's units. It
// never stores the record. Callers: the air-handler window's calculation
// command and its hidden "design" button, one at a time.
#pragma once

#include "airhandler_engine/airhandler_context.h"
#include "airhandler_engine/airhandler_inputs.h"
#include "airhandler_engine/design_record.h"
#include "airhandler_engine/ma_tech_data.h"

namespace vanto::airhandler {

// Runs, in order: the input loading (LoadVariablesMA, which may put the
// standard conditions in place and clears the flags it used); the design's
// parts, decided afresh on each run: a cooling coil when a cooling fluid is
// named, a hot-water coil when a heating fluid is named, electric heat when
// EKW is not 0, a mixing box when any mixing column is not 0; the Metric
// inputs to English (the mixing temperatures and altitude too); the mixing
// box; the cooling-coil configuration and size factors; the cooling coil and
// block A; the hot-water coil and block B; the electric heat on the heating
// entering air and block C; the fan and motor and block D.
//
// Every failure ends the calculation at the failing step and is raised as
// engine::CalculationError(kAppError, "Design Calculations", failure): the
// description engine::kDivisionByZeroMessage for a division by zero and
// "ERROR :" followed by the failure's own description otherwise. Blocks
// written before the failure stay written.
void DesignCalculationsMA(DesignRecord& rs, AirHandlerState& state, AirHandlerContext& context,
                          const MATechDataSource& techData);

} // namespace vanto::airhandler
