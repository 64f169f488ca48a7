// One row of the TechData table as the generator fills it, by meaning. Every
// number the rating reads is written (0 where a unit has none); only the
// terminal air-flow ranges CFM1, CFM2, CFM4 and CFM5 may be Null.
#pragma once

#include "sql_rows.h"

#include <optional>
#include <string>

namespace vanto::techdata_gen {

struct TechDataRow {
    std::string model;                                   // key
    double CatalogCFMHigh = 0, CatalogCFMMed = 0, CatalogCFMLow = 0;  // CFM, no external static pressure
    double CoilHeight = 0, CoilLength = 0;               // finned, in.
    double CircuitsStd = 0;                              // standard coil (terminal: the heating coil)
    double HeatCircuits1Row = 0;
    double HighStaticCFMHigh = 0, HighStaticCFMMed = 0, HighStaticCFMLow = 0;  // CFM
    double NominalCoolingMBH = 0, NominalSensibleMBH = 0;  // 80/67 °F air, 45 °F fluid, high speed
    double MinFlowBasis = 0;                             // minimum cooling flow × 3.3, GPM
    double NominalHeatingMBH = 0;                        // 110 °F entering difference, 3-row basis
    std::optional<double> CFM1, CFM2, CFM4, CFM5;        // terminal air-flow ranges, CFM
    double NominalHeatingMBHLetter = 0;                  // 1-row heating coil, MBH
    double Circuits2Row = 0, CircuitsAlt = 0, Circuits5Row = 0, Circuits6Row = 0;
    double HeatCircuits2Row = 0;
    double FPI = 0;
};

// The row as an insert into TechData, every column named (spare columns 0,
// CFM3 Null).
SqlRow ToSqlRow(const TechDataRow& row);

} // namespace vanto::techdata_gen
