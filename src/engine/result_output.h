// Writing a calculation's results into DesignValues as text in the one
// number format, converted to the job's units as they are written (the
// working values stay English). Each block is formatted whole before any
// position changes, so a block is written completely or not at all; a value
// that is not finite fails (Overflow) instead of reaching the design.
#pragma once

#include "common/project_state.h"
#include "engine/working_values.h"

namespace vanto::engine {

// Cooling block, after a "CW" or "DX" cooling coil: CTL, CSL, CDBL, CWBE,
// CWBL, CPD, CDBE, CWE, CGPM, CWL, CDT, DXSuct. For "DX", CWE holds the
// refrigerant's liquid temperature as rated, so that the design rates the
// same again, and CWL is "": a refrigerant coil has no leaving fluid. The
// fluid pressure drop is in ft of water (kPa: × 2.99), a refrigerant coil's
// in psi (kPa: × 6.895).
void WriteCoolingResults(const Working& w, DesignValues& dv);

// Heating block, after "HW", "STM" or "ELE": HSL, HDBL, HDBE, HDPAJ, HDT,
// HPD, HWE, HGPM, SSTML, SSMTP, TSS. HDPAJ is the air pressure drop of the
// last coil rated and HPD the hot-water pressure drop: "" when there is none
// ("0" in a Metric job). SSTML, the steam load (lb/h, Metric kg/h), and TSS,
// the steam's saturation temperature, are written after a steam coil only
// and are "" otherwise.
void WriteHeatingResults(const Working& w, DesignValues& dv);

// Always written, last: CFM (the air flow rated), Alt, FAV.
void WriteAirResults(const Working& w, DesignValues& dv);

} // namespace vanto::engine
