// The technical data the build ships (build/data/VantoData.db, the fresh copy), read once
// per test program, the unit keys the selection lists give (expanded from
// src/catalog, never typed again here), and the coil a fan-coil model number
// configures to, as the rating engine reads it. The checks compare the data
// with physical bands of general practice, not with the generator's rules.
#pragma once

#include "airhandler_engine/airhandler_context.h"
#include "airhandler_engine/design_record.h"
#include "catalog/fan_coil_catalog.h"
#include "catalog/terminal_catalog.h"
#include "common/project_state.h"
#include "engine/calculation_context.h"
#include "engine/engine_state.h"
#include "techdata/sql_ma_tech_data.h"
#include "techdata/sql_tech_data.h"

#include <QSqlDatabase>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vanto::techdata_data {

// A TechData row: the model text and the numbers by position and by column
// name (Null as an empty optional).
struct ShippedRow {
    std::string model;
    std::vector<std::optional<double>> byPosition;  // [0] unused
    std::map<std::string, std::optional<double>, std::less<>> byName;

    // The number of a column; a Null or unknown column reads 0.
    double number(std::string_view column) const;
};

// A polyFactors row.
struct ShippedCurve {
    std::string model, highStatic, speed;
    std::vector<std::optional<double>> coefficients;  // PolyA ... PolyG
};

// The shipped database, opened read-only for as long as the object lives.
class ShippedData {
public:
    ShippedData();
    ~ShippedData();
    ShippedData(const ShippedData&) = delete;
    ShippedData& operator=(const ShippedData&) = delete;

    const std::vector<std::string>& techDataColumns() const { return columns_; }
    const std::map<std::string, ShippedRow>& techData() const { return rows_; }
    const std::vector<ShippedCurve>& curves() const { return curves_; }
    const engine::TechDataSource& source() const { return *source_; }

    // The row of key, or nullptr.
    const ShippedRow* row(const std::string& key) const;
    // The row of key; without one, throws (the test fails naming the key).
    const ShippedRow& require(const std::string& key) const;

private:
    std::vector<std::string> columns_;
    std::map<std::string, ShippedRow> rows_;
    std::vector<ShippedCurve> curves_;
    std::optional<techdata::SqlTechDataSource> source_;
};

// The shipped database's air-handler tables as the window and the engine
// read them, opened read-only under a connection of its own for as long as
// the object lives.
class ShippedAirHandlerData {
public:
    explicit ShippedAirHandlerData(const char* connection);
    ~ShippedAirHandlerData();
    ShippedAirHandlerData(const ShippedAirHandlerData&) = delete;
    ShippedAirHandlerData& operator=(const ShippedAirHandlerData&) = delete;

    const QSqlDatabase& database() const { return db_; }
    const techdata::SqlMATechDataSource& source() const { return *source_; }

private:
    QString connection_;
    QSqlDatabase db_;
    std::optional<techdata::SqlMATechDataSource> source_;
};

// One rating of a sweep on the shipped data: the refusal's description (""
// when it rated) and whether every number it wrote is finite.
struct SweepRating {
    std::string error;
    bool finite = true;
};
// An air-handler design record with every number column "0" and the rest
// empty: the start of a design a test writes column by column.
airhandler::MemoryDesignRecord ZeroedAirHandlerRecord();
// An air-handler design record rated in a fresh state with the context given.
SweepRating RateAirHandlerRecord(airhandler::MemoryDesignRecord& rs, airhandler::AirHandlerContext context,
                                 const ShippedAirHandlerData& data);
// A fan-coil design rated in a fresh state with no window choices.
SweepRating RateFanCoilDesign(ProjectState& project, const ShippedData& data);

// Tests parameterised by a series or model code, on the shipped data.
class ShippedDataByCode : public ::testing::TestWithParam<std::string> {
protected:
    ShippedData data;
};

// One fan-coil unit the lists offer: series, model, size and its key.
struct FanCoilUnit {
    const catalog::FanCoilSeries* series;
    const catalog::FanCoilModel* model;
    std::string_view sizeText;
    int size;
    std::string key;
};
std::vector<FanCoilUnit> FanCoilUnits();
std::vector<FanCoilUnit> FanCoilUnitsOf(std::string_view seriesCode);
std::vector<std::string> FanCoilSeriesCodes();

// One terminal unit and heating-coil rows the lists offer, with its key;
// electric marks the key an electric-heat design of the size uses too.
struct TerminalUnit {
    const catalog::TerminalModel* model;
    std::string_view sizeText;
    int rows;
    std::string key;
    bool electric;
};
std::vector<TerminalUnit> TerminalUnits();
std::vector<TerminalUnit> TerminalUnitsOf(std::string_view modelCode);
std::vector<std::string> TerminalModelCodes();

// An offered coil arrangement and the model number that selects it: the key,
// then "-", the arrangement's code and a pipe entry and fluid; just the key
// for "Electric Only".
struct OfferedArrangement {
    std::optional<catalog::CoilArrangement> arrangement;  // none: "Electric Only"
    catalog::PipeConfiguration pipe;
    std::string modelNumber;
};
std::vector<OfferedArrangement> OfferedArrangements(const FanCoilUnit& unit);

// The coil a fan-coil model number configures to, through the engine's own
// input loading and coil configuration on the shipped data.
struct ConfiguredCoil {
    float coolingRows = 0, heatingRows = 0;
    double coolingCircuits = 0, heatingCircuits = 0;
    double airFlowFactor = 0, fpiFactor = 0;
    double nominalCoolingMBH = 0;  // scaled by the arrangement's row factor
    double heatingMBHBasis = 0;
    double tubeIdIn = 0;           // inside diameter, in.
    double tubeSpacingIn = 0;
};
ConfiguredCoil Configure(const engine::TechDataSource& source, const std::string& modelNumber, float coolingRows);

// Water velocity, ft/s, of gpm shared by circuits tubes of inside diameter tubeIdIn.
double TubeVelocityFps(double gpm, double circuits, double tubeIdIn);

// Runs the design calculation on the shipped data; a failure is reported
// with where (the test fails) and returns false.
bool Rated(ProjectState& project, engine::EngineState& state, const engine::CalculationContext& context,
           const engine::TechDataSource& source, const std::string& where);

// A band a measured quantity must lie in (inclusive).
struct Band {
    std::string_view quantity;
    double min;
    double max;
};

// Checks value against the band of quantity in bands; a failure names the
// unit's key, where the value comes from (a column or an arrangement), the
// quantity and the band.
void ExpectInBand(std::span<const Band> bands, std::string_view quantity, const std::string& key,
                  std::string_view where, double value);

} // namespace vanto::techdata_data
