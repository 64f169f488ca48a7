// The coil as the model number and the technical data describe it: tube
// size, fin factor, walls and materials, connection size, cooling and
// heating rows and circuits, the arrangement's air-flow factor, the capacity
// bases, the fan coil's catalogue air flow at its speed and the washable
// filter's loss. Works on the working values; nothing here is converted
// between unit systems (the driver does that between the steps).
#pragma once

#include "engine/engine_state.h"
#include "engine/working_values.h"

#include <string_view>

namespace vanto::engine {

// Message of a fan coil whose 1/2 in. coil has no arrangement for its rows.
inline constexpr std::string_view kNoArrangementForRows = "There is no coil arrangement for this number of rows";

// Terminals: air-flow factor 1, 1/2 in. tubes, the heating circuits of the
// technical data, the fin factor, walls and materials, and the connection
// size (XKZ up to size 8: 0.5 in., otherwise 0.875 in.).
void TerminalSetup(Working& w);

// Fan coils, before the Metric conversion: fin factor, tube code,
// connection size, the 2-row heating circuits default, the speed default,
// the catalogue air flow at the speed (the high-static flows for ZKY, ZKK and
// ZKW with "-HI"), then the washable filter's loss at the face velocity of
// that catalogue flow.
void FanCoilSetup(Working& w);

// Fan coils: rows, circuits, air-flow factor and capacity bases of the coil
// arrangement, from the digit table (the cooling coil heats too) or the
// letter table (the letter fixes both coils). Sets state.CoilCircuits.
// A 1/2 in. digit arrangement without an entry for its rows fails with
// kNoArrangementForRows.
void ArrangementTables(Working& w, EngineState& state);

// Fan coils, after the Metric conversion: face area, fin and wall thickness,
// materials, and no fan curve (ESP 0) for the series QNX, ZNJ, ZNU and ZND.
void CoilDefaults(Working& w);

} // namespace vanto::engine
