// Loading of one TechData row into the engine state: the texts of its 32
// columns by position, "0" for a Null column.
#pragma once

#include "engine/engine_state.h"
#include "engine/tech_data_source.h"

#include <string_view>

namespace vanto::engine {

// Message of a calculation whose model has no technical data.
inline constexpr std::string_view kTechDataMissing = "Technical data does not exist for this Model";

// Copies the row whose model is key into state.TechValues and returns true.
// Without such a row TechValues are emptied, TechValuesLoaded turns false and
// false is returned: the next calculation then fails instead of rating the
// previous unit. A failing source is raised again as kAppError with source
// "LoadTechDatafromDB" and its own description. The terminal window calls
// this before each terminal calculation; the fan-coil path calls it from
// LoadVariables.
bool LoadTechDatafromDB(std::string_view key, EngineState& state, const TechDataSource& source);

} // namespace vanto::engine
