// The coil as the model number and the technical data describe it: tube
// size, fin factor, walls and materials, connection size, cooling and
// heating rows and circuits, the arrangement's air-flow factor, the capacity
// bases, the fan coil's catalogue air flow at its speed and the washable
// filter's loss. Works on the working values, whose inputs are already in
// English units.
#pragma once

#include "engine/engine_state.h"
#include "engine/working_values.h"

#include <string_view>

namespace vanto::engine {

// Message of a fan coil whose 1/2 in. coil has no arrangement for its rows.
inline constexpr std::string_view kNoArrangementForRows = "There is no coil arrangement for this number of rows";

// Terminals: the design's air flow and heating rows, air-flow factor 1,
// 1/2 in. tubes, the heating circuits of the technical data, the fin factor,
// the wall and the connection size (XKZ up to size 8: 0.5 in., otherwise
// 0.875 in.).
void TerminalSetup(Working& w);

// Fan coils: fin factor, tube code, connection size, the 2-row heating
// circuits default, the speed default, the catalogue air flow at the speed
// (the high-static flows for ZKY, ZKK and ZKW with "-HI"; another speed
// letter keeps the design's air flow), then the washable filter's loss at
// the face velocity of that air flow.
void FanCoilSetup(Working& w);

// Fan coils: rows, circuits, air-flow factor and capacity bases of the coil
// arrangement, from the digit table (the cooling coil heats too, with the
// design's rows) or the letter table (the letter fixes both coils). Sets
// w.CRow, w.HRow and state.CoilCircuits.
// A 1/2 in. digit arrangement without an entry for its rows fails with
// kNoArrangementForRows.
void ArrangementTables(Working& w, EngineState& state);

// Fan coils: the tube wall, and no fan curve (ESP 0) for the series QNX,
// ZNJ, ZNU and ZND.
void CoilDefaults(Working& w);

// The configured coil as the geometry takes it: tube code, wall, fins,
// finned height and length, aluminium fins on copper tubes.
CoilDescription DescribeCoil(const Working& w);

} // namespace vanto::engine
