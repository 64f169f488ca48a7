// The shipped technical data, the listed unit keys, the configured coil and
// a design rated on them.
#include "shipped_ratings/shipped_ratings.h"

#include "airhandler_engine/design_calculations.h"
#include "catalog/size_code.h"
#include "common/error.h"
#include "common/numtext.h"
#include "common/project_tables.h"
#include "engine/coil_configuration.h"
#include "engine/core/coil_geometry.h"
#include "engine/design_calculations.h"
#include "engine/engine_state.h"
#include "engine/fan_curve.h"
#include "engine/inputs_to_english.h"
#include "engine/load_variables.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace vanto::shipped {
namespace {

// The one connection name ShippedData opens under; the constructor adds it and the destructor
// closes and removes it by this same name.
constexpr const char* kConnection = "shipped-data";

// ft³/s of one US gallon per minute.
constexpr double kCubicFeetPerSecondPerGpm = 0.0022280093;

std::optional<double> numberOf(const QVariant& value) {
    if (value.isNull()) return std::nullopt;
    return value.toDouble();
}

// Forward-only because each result is read once, front to back; a failed statement throws with the
// driver's error text, so the constructor stops rather than keep part of the data.
QSqlQuery run(const QSqlDatabase& db, const char* sql) {
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(QString::fromUtf8(sql))) throw std::runtime_error(q.lastError().text().toStdString());
    return q;
}

// std::stoi reads the leading digits ("4" gives 4) and throws std::invalid_argument on text that
// starts with none.
int wholeNumber(std::string_view text) { return std::stoi(std::string(text)); }

} // namespace

// A missing column and a Null column both read 0.0; the transparent std::less<> lets a string_view
// look up the map without building a std::string.
double ShippedRow::number(std::string_view column) const {
    const auto found = byName.find(column);
    return found != byName.end() && found->second ? *found->second : 0.0;
}

const char* BuiltDatabasePath() { return VANTO_BUILT_DATABASE; }

// The connection name is kept so the destructor removes exactly the connection added here; the
// source is built only once the read-only open has succeeded.
ShippedAirHandlerData::ShippedAirHandlerData(const char* connection, const std::string& databasePath)
    : connection_(QString::fromUtf8(connection)) {
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    db_.setDatabaseName(QString::fromStdString(databasePath));
    db_.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!db_.open()) throw std::runtime_error("cannot open " + databasePath);
    source_.emplace(db_);
}

// The source goes first since it was built on db_; db_ is then reset to an empty handle so no
// handle to the connection is left when Qt removes it.
ShippedAirHandlerData::~ShippedAirHandlerData() {
    source_.reset();
    db_.close();
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(connection_);
}

// Reads all of TechData and polyFactors into memory, then builds the engine's source on the same
// connection; the local handle ends here, and the destructor finds the connection again by name.
ShippedData::ShippedData(const std::string& databasePath) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QString::fromUtf8(kConnection));
    db.setDatabaseName(QString::fromStdString(databasePath));
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!db.open()) throw std::runtime_error("cannot open " + databasePath);

    // Column 0 is taken as the model text and every later column as a number, in the order select
    // * returns them.
    QSqlQuery rows = run(db, "select * from TechData");
    const QSqlRecord record = rows.record();
    for (int i = 0; i < record.count(); ++i) columns_.push_back(record.fieldName(i).toStdString());
    while (rows.next()) {
        ShippedRow row;
        row.model = rows.value(0).toString().toStdString();
        // Index 0 is left empty so a position equals its column index: the fourth column sits at
        // byPosition[3].
        row.byPosition.resize(columns_.size());
        for (std::size_t i = 1; i < columns_.size(); ++i) {
            row.byPosition[i] = numberOf(rows.value(static_cast<int>(i)));
            row.byName[columns_[i]] = row.byPosition[i];
        }
        // Keyed by model, so a later row with the same model replaces the earlier one.
        rows_[row.model] = std::move(row);
    }

    QSqlQuery curves = run(db, "select model, highStatic, Speed, PolyA, PolyB, PolyC, PolyD, PolyE, PolyF, PolyG "
                               "from polyFactors");
    while (curves.next()) {
        // Seven coefficients come from columns 3 to 9, PolyA to PolyG, with Null kept as an empty
        // optional.
        ShippedCurve curve{curves.value(0).toString().toStdString(), curves.value(1).toString().toStdString(),
                           curves.value(2).toString().toStdString(), {}};
        for (int i = 3; i < 10; ++i) curve.coefficients.push_back(numberOf(curves.value(i)));
        curves_.push_back(std::move(curve));
    }
    source_.emplace(db);
}

// database(name, false) fetches the handle without opening it again; that temporary handle is gone
// by the end of the statement, before removeDatabase runs.
ShippedData::~ShippedData() {
    source_.reset();
    QSqlDatabase::database(QString::fromUtf8(kConnection), false).close();
    QSqlDatabase::removeDatabase(QString::fromUtf8(kConnection));
}

const ShippedRow* ShippedData::row(const std::string& key) const {
    const auto found = rows_.find(key);
    return found == rows_.end() ? nullptr : &found->second;
}

const ShippedRow& ShippedData::require(const std::string& key) const {
    const ShippedRow* found = row(key);
    if (!found) throw std::runtime_error("no TechData row " + key);
    return *found;
}

// Every series, model and size the catalog lists, in catalog order, each with the key the
// selection lists build from the series code and size.
std::vector<FanCoilUnit> FanCoilUnits() {
    std::vector<FanCoilUnit> units;
    for (const auto& series : catalog::FanCoilSeriesList())
        for (const auto& model : series.models)
            for (std::string_view size : catalog::SizesOf(series, model))
                units.push_back({&series, &model, size, wholeNumber(size), catalog::FanCoilKey(model.seriesCode(), size)});
    return units;
}

// Builds the whole list on each call and keeps the units of that series code.
std::vector<FanCoilUnit> FanCoilUnitsOf(std::string_view seriesCode) {
    std::vector<FanCoilUnit> units;
    for (auto& unit : FanCoilUnits())
        if (unit.model->seriesCode() == seriesCode) units.push_back(std::move(unit));
    return units;
}

// One entry per model in catalog order; a code shared by several models appears once for each.
std::vector<std::string> FanCoilSeriesCodes() {
    std::vector<std::string> codes;
    for (const auto& series : catalog::FanCoilSeriesList())
        for (const auto& model : series.models) codes.emplace_back(model.seriesCode());
    return codes;
}

// For each model and size, the key of electric heat is made first; a rows entry whose key is the
// same is marked electric, so that row also serves the size's electric-heat designs.
std::vector<TerminalUnit> TerminalUnits() {
    std::vector<TerminalUnit> units;
    for (const auto& type : catalog::TerminalTypes())
        for (const auto& model : type.models)
            for (std::string_view size : model.sizes) {
                const std::string electricKey = catalog::TerminalKey(model.code, size, catalog::kElectricHeatRows);
                for (std::string_view rows : model.rows) {
                    std::string key = catalog::TerminalKey(model.code, size, rows);
                    const bool electric = key == electricKey;
                    units.push_back({&model, size, wholeNumber(rows), std::move(key), electric});
                }
            }
    return units;
}

std::vector<TerminalUnit> TerminalUnitsOf(std::string_view modelCode) {
    std::vector<TerminalUnit> units;
    for (auto& unit : TerminalUnits())
        if (unit.model->code == modelCode) units.push_back(std::move(unit));
    return units;
}

std::vector<std::string> TerminalModelCodes() {
    std::vector<std::string> codes;
    for (const auto& type : catalog::TerminalTypes())
        for (const auto& model : type.models) codes.emplace_back(model.code);
    return codes;
}

// Two-pipe arrangements come first with tail "-1-A", then four-pipe with "-1-B", so key K and code
// X give "K-X-1-A"; "Electric Only" is last and uses the bare key.
std::vector<OfferedArrangement> OfferedArrangements(const FanCoilUnit& unit) {
    std::vector<OfferedArrangement> offered;
    for (auto pipe : {catalog::PipeConfiguration::TwoPipe, catalog::PipeConfiguration::FourPipe}) {
        const char* tail = pipe == catalog::PipeConfiguration::TwoPipe ? "-1-A" : "-1-B";
        for (const auto& arrangement : catalog::CoilArrangements(unit.model->seriesCode(), pipe))
            offered.push_back({arrangement, pipe, unit.key + "-" + arrangement.code + tail});
    }
    offered.push_back({std::nullopt, catalog::PipeConfiguration::ElectricOnly, unit.key});
    return offered;
}

// Runs the engine's own loading on a project holding only the model number, the cooling rows and
// System2 "ELE", then configures the coil, leaving the other design values empty.
ConfiguredCoil Configure(const engine::TechDataSource& source, const std::string& modelNumber, float coolingRows) {
    ProjectState project;
    project.designValues = DesignValues(kFileDataColumns);
    project.designValues[fd::Model] = modelNumber;
    // The rows are truncated to a whole number: 2.5 gives "2".
    project.designValues[fd::CRow] = std::to_string(static_cast<int>(coolingRows));
    project.designValues[fd::System2] = "ELE";
    engine::EngineState state;
    engine::Working w;
    engine::LoadedInputs loaded;
    engine::LoadVariables(project, state, {}, source, w, loaded);
    w.in = engine::InputsInEnglishUnits(loaded, w.Units);
    // The arrangement code is the character at index 6 of the model number, or '\0' when the
    // number is shorter; it is set before FanCoilSetup and the arrangement tables run.
    w.ArrangementCode = modelNumber.size() >= 7 ? modelNumber[6] : '\0';
    engine::FanCoilSetup(w);
    engine::ArrangementTables(w, state);
    engine::CoilDefaults(w);

    const engine::TubeDimensions tube = engine::TubeDimensionsFor(w.TubeCode);
    ConfiguredCoil coil;
    coil.coolingRows = w.CRow;
    coil.heatingRows = w.HRow;
    coil.coolingCircuits = state.CoilCircuits;
    coil.heatingCircuits = w.HeatingCircuits;
    coil.airFlowFactor = w.AirFlowFactor;
    coil.fpiFactor = w.FpiFactor;
    coil.nominalCoolingMBH = w.tech.NominalCoolingMBH;
    coil.heatingMBHBasis = w.HeatingMBHBasis;
    // Inside diameter is the outside diameter less two walls: a 0.5 in tube with a 0.016 in wall
    // gives 0.468 in.
    coil.tubeIdIn = tube.TubeOD - 2 * w.TubeWall;
    coil.tubeSpacingIn = tube.TubeSpacing;
    return coil;
}

// Velocity is the flow per circuit in ft³/s over the tube's bore in ft²: 4 gpm over 4 circuits of
// 0.5 in bore is 0.0022280 / 0.0013636, about 1.63 ft/s; zero circuits divides by zero.
double TubeVelocityFps(double gpm, double circuits, double tubeIdIn) {
    const double areaFt2 = std::numbers::pi / 4 * (tubeIdIn / 12) * (tubeIdIn / 12);
    return gpm / circuits * kCubicFeetPerSecondPerGpm / areaFt2;
}

// Only the Single columns are written, as "0"; the others are never set.
airhandler::MemoryDesignRecord ZeroedAirHandlerRecord() {
    airhandler::MemoryDesignRecord rs;
    for (const auto& column : columnsOf(ProjectTable::MAFieldData))
        if (column.kind == ColumnKind::Single) rs.set(column.name, "0");
    return rs;
}

// Only the engine's Error is caught and turned into the refusal's text, with finite left true;
// after a rating, each Single column is read back, an unset one as "0", and any infinite or NaN
// value clears finite.
SweepRating RateAirHandlerRecord(airhandler::MemoryDesignRecord& rs, airhandler::AirHandlerContext context,
                                 const ShippedAirHandlerData& data) {
    airhandler::AirHandlerState state;
    SweepRating rated;
    try {
        airhandler::DesignCalculationsMA(rs, state, context, data.source());
    } catch (const Error& e) {
        rated.error = e.description();
        return rated;
    }
    for (const auto& column : columnsOf(ProjectTable::MAFieldData))
        if (column.kind == ColumnKind::Single)
            rated.finite = rated.finite && std::isfinite(textToNumber(rs.get(column.name).value_or("0")));
    return rated;
}

SweepRating RateFanCoilDesign(ProjectState& project, const ShippedData& data) {
    engine::EngineState state;
    return RateFanCoilDesign(project, data, {}, state);
}

// Only the design values that pass isNumber are checked for finiteness; the state stays with the
// caller, so what the rating left in it can be read afterwards.
SweepRating RateFanCoilDesign(ProjectState& project, const ShippedData& data,
                              const engine::CalculationContext& context, engine::EngineState& state) {
    SweepRating rated;
    try {
        engine::DesignCalculations(project, state, context, data.source());
    } catch (const Error& e) {
        rated.error = e.description();
        return rated;
    }
    for (const std::string& text : project.designValues)
        if (isNumber(text)) rated.finite = rated.finite && std::isfinite(textToNumber(text));
    return rated;
}

} // namespace vanto::shipped
