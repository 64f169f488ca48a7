// The first step of every fan-coil and terminal calculation: the design's
// inputs from DesignValues and the model's technical data into the working
// values, the standard rating conditions for a new design, and the minimum
// cooling-flow check of a fan coil rated from its window.
#pragma once

#include "common/project_state.h"
#include "engine/calculation_context.h"
#include "engine/engine_state.h"
#include "engine/tech_data_source.h"
#include "engine/working_values.h"

#include <string_view>

namespace vanto::engine {

// Message of a fan coil whose given cooling flow is below the coil's minimum.
inline constexpr std::string_view kCoolingFlowTooLow = "Fluid Flow Rate for Cooling System too low";

// Refuses a design holding a value its window would not take (a speed, row
// count, filter, heater or fluid no list offers, a negative quantity, rise or
// drop, a steam pressure or refrigerant temperature beyond its properties),
// whatever brings it to the engine, in the words its window uses
// (catalog/stored_values.h; kAppError, source "LoadVariables"). A new
// design's conditions are not judged: the standard ones replace them. A
// terminal's air-flow range lies in technical data this engine does not
// read: its window holds it.
void RequireValuesTheWindowTakes(const ProjectState& project, const CalculationContext& context);

// Fills w.Units, w.Family, w.ModelName, w.PipeCode, w.FilterCode,
// w.SpeedCode and w.tech, and the design's inputs in the job's units into
// loaded.
//
// A fan coil loads its TechData row here, keyed by the model's first piece
// before "-" when it has 5 characters, or by a 3-character first piece, "-"
// and the second piece. A terminal uses the row its window loaded, which
// must be the row of the window's unit: its first five model characters and
// the two-digit rows for water heat, "01" for electric heat. A model without
// a key, a key without a row, or a terminal row of another key fails with
// kTechDataMissing.
//
// While project.NewDesign is set the standard rating conditions (in the job's
// units) replace the entered ones; a fan coil also gets "High" in position 4;
// then NewDesign is cleared. While project.StdValuesSet is set the project's
// StdAltitude replaces the design's altitude, unless the coils are not rated
// at it (common/altitude_range.h). Otherwise a fan coil with fluid
// cooling ("CW") rated from its window with the flow given (LstCGPMDT 1) must
// have a cooling flow of at least k × MinFlowBasis / 3.3 (k = 1 English,
// 0.0631 Metric), else it fails with kCoolingFlowTooLow.
//
// Every failure is raised again as kAppError with source "LoadVariables" and
// the failure's own description; NewDesign stays set when it came earlier.
void LoadVariables(ProjectState& project, EngineState& state, const CalculationContext& context,
                   const TechDataSource& techData, Working& w, LoadedInputs& loaded);

} // namespace vanto::engine
