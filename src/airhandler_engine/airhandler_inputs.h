// The air-handler calculation's inputs as the loading leaves them: the
// model's technical data and the design's values, named after their
// columns, in the job's units (the technical data always English). One set
// lives in the caller's AirHandlerState; each loading fills it afresh from
// the design alone, so no value of an earlier design reaches a rating.
#pragma once

#include "common/unit_system.h"

#include <array>
#include <cstdint>
#include <string>

namespace vanto::airhandler {

// The MATechData row as numbers (single precision) by column.
struct MATechValues {
    float CFM1 = 0, CFM2 = 0;         // air-flow range, CFM
    float CH = 0, CL = 0;             // cooling coil finned height and length, in.
    float FPI = 0;                    // cooling coil fins per inch
    float ROW1 = 0, ROW2 = 0;         // not used by the rating
    float CIR1 = 0;                   // cooling circuits of a 3- or 4-row coil
    float CIR2 = 0;                   // cooling circuits of any other row count
    std::int16_t CTYP = 0;            // cooling tube code: 3 = 3/8 in., 4 = 1/2 in.
    float CONNS = 0;                  // cooling connection, in., 3 or 4 rows
    float HCH = 0, HCL = 0;           // heating coil finned height and length, in.
    float HROW1 = 0, HROW2 = 0;       // not used by the rating
    float HCIR1 = 0;                  // heating circuits of a 1-row coil
    float HCONNS = 0;                 // heating connection, in., 1 row
    float HCIR2 = 0;                  // heating circuits of more rows
    float HFPI = 0;                   // heating coil fins per inch
    float HCTYP = 0;                  // heating tube code; Null reads as 0
    float CONNS6 = 0;                 // cooling connection, in., other row counts
    float CONNS2 = 0;                 // heating connection, in., more rows
    std::array<float, 7> AF{};        // fan static pressure at 1000 rpm, in. of water: powers 0..6 of CFM·1000/rpm
    std::array<float, 3> BF{};        // fan brake horsepower at 1000 rpm: powers 0..2 of the same
    float GF1 = 0, GF2 = 0;           // not used by the rating
};

struct AirHandlerInputs {
    MATechValues tech;

    UnitSystem units = UnitSystem::English;
    std::string Model;                // such as QUN12C441PR
    float CFM = 0;                    // CFM / L/s
    float ODBE = 0, OWBE = 0;         // summer outside air dry and wet bulb
    float RDBE = 0, RWBE = 0;         // summer return air dry and wet bulb
    float CFMR = 0, HCFMR = 0;        // outside-air share, summer and winter, %
    float HRDBE = 0, HODBE = 0;       // winter return and outside dry bulb
    float CDBE = 0, CWBE = 0;         // cooling entering air
    float CWE = 0;                    // entering cooling fluid
    float CDT = 0;                    // cooling fluid rise; 0 means the flow is given
    float CGPM = 0;                   // cooling fluid flow
    float CRow = 0, HRow = 0;         // coil rows
    std::string CFluid;               // "WTR", "EG", "PG" or "" (no cooling coil)
    float CFluidP = 0;                // cooling glycol, %
    std::string HFluid;               // "WTR", "EG", "PG" or "" (no hot-water coil)
    float HWE = 0, HGPM = 0, HDT = 0; // heating fluid entering, flow, drop
    float HFluidP = 0;                // heating glycol, %
    float HDBE = 0;                   // heating entering air
    std::string EVolt;                // heater voltage caption; "" means no heater
    float EKW = 0;                    // heater kW
    float ESP = 0;                    // external static pressure, in. of water / Pa
    float Alt = 0;                    // altitude, ft / m
    std::string Filter;               // "2in Flat" or "2in Pleated"
    std::string MVolt;
    float QTY = 0;
    // Read but not used by the rating (the last five are earlier results).
    float CPD = 0, CWL = 0, CDBL = 0, CTL = 0, CSL = 0, HDBL = 0, HPD = 0;
};

// What outlives one air-handler calculation; the caller owns it.
struct AirHandlerState {
    AirHandlerInputs inputs;
};

} // namespace vanto::airhandler
