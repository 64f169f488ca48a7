// The technical data the build ships (build/data/VantoData.db, the fresh
// copy), the unit keys the selection lists give (expanded from src/catalog,
// never typed again here), the coil a fan-coil model number configures to,
// and a design rated on those data by either engine, as the shipped-data
// tests and the rating trial (tools/trials) drive them. No test framework:
// a refusal comes back as its text, never as a failed check.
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

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vanto::shipped {

// The database the build made, which the tests and the trial read unless
// told another.
const char* BuiltDatabasePath();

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

// The shipped database, opened read-only for as long as the object lives
// (one at a time in a process: it takes one connection name).
class ShippedData {
public:
    explicit ShippedData(const std::string& databasePath = BuiltDatabasePath());
    ~ShippedData();
    ShippedData(const ShippedData&) = delete;
    ShippedData& operator=(const ShippedData&) = delete;

    const std::vector<std::string>& techDataColumns() const { return columns_; }
    const std::map<std::string, ShippedRow>& techData() const { return rows_; }
    const std::vector<ShippedCurve>& curves() const { return curves_; }
    const engine::TechDataSource& source() const { return *source_; }

    // The row of key, or nullptr.
    const ShippedRow* row(const std::string& key) const;
    // The row of key; without one, throws std::runtime_error naming the key.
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
    explicit ShippedAirHandlerData(const char* connection, const std::string& databasePath = BuiltDatabasePath());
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

// One rating on the shipped data: the refusal's description ("" when it
// rated) and whether every number it wrote is finite.
struct SweepRating {
    std::string error;
    bool finite = true;
};
// An air-handler design record with every number column "0" and the rest
// empty: the start of a design written column by column.
airhandler::MemoryDesignRecord ZeroedAirHandlerRecord();
// An air-handler design record rated in a fresh state with the context given.
SweepRating RateAirHandlerRecord(airhandler::MemoryDesignRecord& rs, airhandler::AirHandlerContext context,
                                 const ShippedAirHandlerData& data);
// A fan-coil design rated in a fresh state with no window choices; the
// second form takes the window's choices and leaves the state to the caller
// (the cooling coil's circuits after the rating).
SweepRating RateFanCoilDesign(ProjectState& project, const ShippedData& data);
SweepRating RateFanCoilDesign(ProjectState& project, const ShippedData& data,
                              const engine::CalculationContext& context, engine::EngineState& state);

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

} // namespace vanto::shipped
