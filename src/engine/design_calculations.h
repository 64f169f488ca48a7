// The design calculation of the fan-coil and terminal engine: rates the
// design held in ProjectState::designValues and writes its results back
// there, in the job's units. Callers: the fan-coil window's and the terminal
// window's calculation command and the batch override, one at a time.
#pragma once

#include "common/project_state.h"
#include "engine/calculation_context.h"
#include "engine/core/calculation_error.h"
#include "engine/engine_state.h"
#include "engine/tech_data_source.h"

#include <string_view>

namespace vanto::engine {

// Message of a cooling or heating fluid code other than "WTR", "EG", "PG".
inline constexpr std::string_view kUnknownFluid = "Unknown fluid type";

// Runs, in order: the input loading (LoadVariables: for a fan coil its
// TechData row too; a terminal's row must have been loaded with
// LoadTechDatafromDB), the exit test (a fan coil without cooling and heating
// system, or a terminal without heating system, returns here and writes
// nothing), the Metric conversion of the inputs, the coil configuration, the
// fan coil's air flow on its fan curve, the coil geometry, then the cooling
// coil ("CW", "DX") and the heating ("HW" hot water, "STM" steam, anything
// else electric; a fan coil with a cooling coil heats only with one of those
// three), writing each block of results as it is done and the air flow,
// altitude and face velocity last.
//
// designValues must hold the 47 FileData positions (missing ones read as
// empty). Every failure ends the calculation at the failing step and is
// raised as CalculationError(kEngineError, "Design Calculations", failure):
// the description kDivisionByZeroMessage for a division by zero and
// "ERROR :" followed by the failure's own description otherwise. Blocks
// written before the failure stay written.
void DesignCalculations(ProjectState& project, EngineState& state, const CalculationContext& context,
                        const TechDataSource& techData);

} // namespace vanto::engine
