// The coil phases as the fan-coil and terminal driver runs them: each maps
// the working values (English units) onto a phase of the coil-rating core,
// runs it with the engine's rules, and puts its results back where the
// result output reads them. Each fails by raising.
#pragma once

#include "engine/core/coil_rules.h"
#include "engine/engine_state.h"
#include "engine/working_values.h"

namespace vanto::engine {

// First estimate of a fan coil's total cooling capacity, Btu/h, the seed of
// its cooling-coil rating: the catalogue capacity (MBH at 35 °F between
// entering air and fluid, already scaled by the arrangement) scaled to the
// entering difference, × 0.93 at medium and × 0.8 at low speed.
double FanCoilCoolingEstimate(double nominalMBH, char speedCode, double tdbF, double ewtF);

// Cooling coil of a fan coil with the fan coil's rules: a chilled-fluid
// ("CW") coil (a ZND unit reports 0.92 of its converged capacity) or a
// refrigerant ("DX") coil, its refrigerant entering 0.5 °F above the
// suction temperature (it reports 0.95 of its converged capacity, a ZND
// unit 0.95 of that). Leaves the cooling results, the solved flow or rise
// in w.in, the coil's air pressure drop, and the height (a chilled-fluid
// coil cuts it to whole tubes) with its face area, which the heating coil
// rated after it keeps; a refrigerant coil leaves the circuits it rated in
// state.CoilCircuits.
void RateCoolingCoil(Working& w, EngineState& state);

// First estimate of a fan coil's heating load, Btu/h, the seed of its
// hot-water rating: the catalogue basis (MBH at 110 °F between entering
// water and air) scaled to the entering difference, or without a basis the
// air-side heat StdCFM × 1.085 × difference × (0.3 + 0.2 × (rows − 1));
// then × 0.93 at medium and × 0.8 at low speed.
double FanCoilHeatingLoadEstimate(double basisMBH, double cfmStd, double hweF, double tdbF, float rows,
                                  char speedCode);

// First estimate of a terminal's heating load, Btu/h: the share 0.25, 0.4,
// 0.55 or 0.65 of the air-side heat StdCFM × 1.085 × (hweF − tdbF) for 1 to
// 4 rows; 0 (no estimate) for any other row count.
double TerminalHeatingLoadEstimate(double cfmStd, double hweF, double tdbF, float rows);

// Hot-water heating coil, seeded with loadEstimateBtuh. Leaves the heating
// results, the solved flow or drop in w.in, the coil's air pressure drop,
// and the height cut to whole tubes with its face area.
void HotWaterHeating(Working& w, const CoilRatingRules& rules, double loadEstimateBtuh);

// Steam heating coil (fan coils). Leaves the heating results with the steam
// load and saturation temperature, and the coil's air pressure drop.
void SteamHeating(Working& w);

// Electric heater at the standard air flow. Leaves the heating capacity and
// leaving air; the air pressure drop stays that of a coil rated before.
void ElectricHeating(Working& w);

} // namespace vanto::engine
