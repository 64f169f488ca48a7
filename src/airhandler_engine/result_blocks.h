// The air-handler calculation's results into the design record, converted
// to the job's units as they are written (the working values stay English).
// Each block is formatted whole before its first column changes, so a block
// is written completely or not at all; a value that is not finite fails
// (Overflow) instead of reaching the record.
#pragma once

#include "airhandler_engine/design_record.h"
#include "airhandler_engine/working_values.h"

namespace vanto::airhandler {

// Block A, after the chilled-fluid cooling coil: CTL, CSL, CDBL, CWBE, CWBL
// (Null when the coil found no leaving wet bulb), CPD, CDBE, CWE, CGPM, CWL,
// CDT.
void WriteCoolingResults(const Working& w, DesignRecord& rs);

// Block B, after the hot-water coil: HSL, HDBL, HDBE, HDPAJ (the heating
// coil's air pressure drop, Pa in Metric), HDT, HPD, HWE, HGPM.
void WriteHeatingResults(const Working& w, DesignRecord& rs);

// Block C, after the supplemental electric heat: EHSHA, EHAT2, HDBE.
void WriteElectricHeatResults(const Working& w, DesignRecord& rs);

// Block D, always, last: RPM (never converted), MHP, CFM, Alt, FAV (the
// cooling coil's face velocity).
void WriteAirResults(const Working& w, DesignRecord& rs);

} // namespace vanto::airhandler
