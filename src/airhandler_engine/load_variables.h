// The first step of every air-handler calculation: the model's MATechData
// row, the design record's columns and the job's unit system into the
// calculation's inputs, with the standard entering conditions in place of
// the record's while the window's one-shot default flags ask for them.
#pragma once

#include "airhandler_engine/airhandler_context.h"
#include "airhandler_engine/airhandler_inputs.h"
#include "airhandler_engine/design_record.h"
#include "airhandler_engine/ma_tech_data.h"
#include "catalog/stored_values.h"

#include <string_view>

namespace vanto::airhandler {

// Message of a model whose key has no technical data.
inline constexpr std::string_view kMATechDataMissing = "Technical data does not exist for this Model";

// The MATechData row of key. No row raises kAppError, source
// "LoadTechDataFromDBMA", kMATechDataMissing; a failing source is raised
// again under that number and source with its own description.
MATechDataRow LoadTechDataFromDBMA(std::string_view key, const MATechDataSource& source);

// Fills inputs afresh (no value of an earlier loading stays), in this
// order: the technical data of the model's first five
// characters (every column must hold a value, except HCTYP: Null reads 0);
// CFM, the mixing columns, CDT, CRow, HRow, CWE, QTY, MVolt, CFluid, CFluidP
// and HFluid; HDT, HGPM, HWE, HFluidP when HFluid is not empty (else all 0);
// EVolt, and EKW when EVolt is not empty (else 0); the units ("Metric" in
// context.CmbSIUnit, exactly, is Metric); CGPM, CPD, CWL, CDBL, CTL, CSL,
// HDBL, HPD, ESP, Model, Filter, Alt. Texts and CFluidP, HDT, HFluidP, EKW
// read Null as "" or 0, and so does QTY (a quantity the user left out); any
// other Null fails with "Invalid use of Null".
//
// Then the entering conditions, in the job's units:
// - bCDefault: CDBE, CWBE, CWE, CDT 80, 67, 45, 10 °F (26.666666, 19.444445,
//   7.222222, 5.555555 Metric) and the flag cleared; else the record's;
// - HeatingFluid ticked: with bHDefault HDBE, HWE, HDT 70, 180, 30 °F
//   (21.1111, 82.22222, 16.666668) and the flag cleared; else the record's;
// - else SupplementalElectricHeat ticked: with bEDefault HDBE 70 °F
//   (21.1111) and the flag cleared; else the record's HDBE;
// - neither: the record's HDBE, or 70 °F (21.1111) where it is Null.
//
// Numbers are the text-to-number rule's, in single precision; CTYP rounds
// to a whole number, halves to even. Every failure is raised again as
// kAppError with source "LoadVariables" and its own description; a flag is
// cleared only once its conditions are in place. The record is not written.
void LoadVariablesMA(const DesignRecord& rs, AirHandlerContext& context, const MATechDataSource& techData,
                     AirHandlerInputs& inputs);

// Which coils' conditions the next loading reads from the record: not those
// the window's one-shot default flags replace (taken before the loading
// clears them).
catalog::AirHandlerConditions ConditionsRead(const AirHandlerContext& context);

// Refuses a design holding a value its window would not take (a row count,
// filter, fluid or heater voltage no list offers, an air flow beyond the
// unit's MATechData range, a static pressure beyond the window's, a
// negative quantity, rise or drop; a coil's conditions only where read),
// whatever brings it to the engine, in the words the window uses
// (catalog/stored_values.h; kAppError, source "LoadVariables"). The heater's
// kW is not judged: its list lies in technical data (Ewatts) this engine
// does not read, and the window holds it. inputs as LoadVariablesMA left
// them (the units and the unit's air-flow range).
void RequireValuesTheWindowTakes(const DesignRecord& rs, catalog::AirHandlerConditions read,
                                 const AirHandlerInputs& inputs);

} // namespace vanto::airhandler
