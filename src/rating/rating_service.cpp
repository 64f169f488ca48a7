/*
 * Carries each rating request from the shell to an engine: a call builds the calculation context
 * from the shell, opens a technical-data source on the project's connection, clears the upper
 * vector state and runs the engine against the service's kept state. Fan-coil and terminal ratings
 * go to engine::DesignCalculations with engineState_, reading either a fresh SQL source or the
 * caching source a KeptTechData has installed in kept_. Air-handler ratings run on a row of texts
 * through RowRecord with airHandlerState_. The mixing helpers convert the job's units to English,
 * mix, and convert back.
 */
#include "rating/rating_service.h"

#include "airhandler_engine/design_calculations.h"
#include "airhandler_engine/mixing_box.h"
#include "common/error.h"
#include "common/metric_units.h"
#include "common/text_pieces.h"
#include "common/vector_state.h"
#include "engine/core/cooling_coil.h"
#include "engine/design_calculations.h"
#include "engine/load_tech_data.h"
#include "shell/design_window.h"
#include "shell/shell_context.h"
#include "techdata/sql_ma_tech_data.h"
#include "techdata/sql_tech_data.h"

#include <map>
#include <tuple>

namespace vanto::rating {
namespace {

// The project's connection: the technical data lie in the same database.
QSqlDatabase connectionOf(shell::ShellContext& ctx, const char* source) {
    // Every technical-data source is built through here, so a closed project raises the
    // application error under the caller's source name before any engine runs.
    if (!ctx.store().isOpen()) throw Error(kAppError, source, "The project database is not open.");
    return ctx.store().database();
}

// An MAFieldData row held as texts, read and written by column name as the
// air-handler engine does; "" is a Null column.
class RowRecord final : public airhandler::DesignRecord {
public:
    // Holds a reference: the row must outlive the record.
    explicit RowRecord(DesignValues& row) : row_(row) {}

    std::optional<std::string> get(std::string_view column) const override {
        // Empty text stands for Null both ways, so set(column, "") reads back as no value.
        const std::string& text = row_[position(column)];
        return text.empty() ? std::nullopt : std::optional<std::string>(text);
    }
    void set(std::string_view column, std::optional<std::string> value) override {
        row_[position(column)] = value.value_or(std::string());
    }

private:
    std::size_t position(std::string_view column) const {
        // An unknown column and a row too short for a known one both raise kNoSuchColumn.
        const std::optional<std::size_t> position = columnPosition(ProjectTable::MAFieldData, column);
        if (position && *position < row_.size()) return *position;
        throw Error(kAppError, "DesignRecord", std::string(airhandler::kNoSuchColumn));
    }

    DesignValues& row_;
};

// The context as the shell stands: the job's units and family, and the open
// fan-coil and terminal windows with their choices when they apply.
engine::CalculationContext contextOf(shell::ShellContext& ctx, WindowChoicesUse use) {
    engine::CalculationContext context;
    context.units = ctx.units();
    context.family = ctx.family();
    // Without window choices the context carries only units and family; the window fields keep
    // their defaults.
    if (use == WindowChoicesUse::None) return context;
    shell::DesignWindows& windows = ctx.designWindows();
    // An open window that is not a RatedWindow still counts as loaded, with choices left at -1 and
    // empty texts.
    if (const shell::DesignWindow* fanCoil = windows.window(Family::FanCoil)) {
        context.fanCoilWindowLoaded = true;
        WindowChoices choices;
        if (const auto* rated = dynamic_cast<const RatedWindow*>(fanCoil)) rated->readChoices(choices);
        context.LstCGPMDT = choices.LstCGPMDT;
    }
    if (const shell::DesignWindow* terminal = windows.window(Family::Terminal)) {
        context.terminalWindowLoaded = true;
        WindowChoices choices;
        if (const auto* rated = dynamic_cast<const RatedWindow*>(terminal)) rated->readChoices(choices);
        context.TxtModel = std::move(choices.TxtModel);
        context.CmbSystem = choices.CmbSystem;
        context.CmbRows = std::move(choices.CmbRows);
    }
    return context;
}

// The database's technical data, each row kept once read (no row is an
// answer kept too).
class KeepingTechDataSource final : public engine::TechDataSource {
public:
    explicit KeepingTechDataSource(QSqlDatabase db) : source_(std::move(db)) {}

    // Misses are kept too: a key not found is stored as no row, so asking again returns false
    // without querying; std::less<> lets a string_view look up without building a string.
    bool findTechData(std::string_view key, engine::TechDataRow& row) const override {
        auto kept = techRows_.find(key);
        if (kept == techRows_.end()) {
            engine::TechDataRow read;
            std::optional<engine::TechDataRow> found;
            if (source_.findTechData(key, read)) found = read;
            kept = techRows_.emplace(std::string(key), std::move(found)).first;
        }
        if (!kept->second) return false;
        row = *kept->second;
        return true;
    }

    std::optional<engine::PolyFactorsRow> findPolyFactors(std::string_view model, bool highStatic,
                                                          std::string_view speed) const override {
        const auto key = std::make_tuple(std::string(model), highStatic, std::string(speed));
        auto kept = polyRows_.find(key);
        // Poly factors are kept per model, static choice and speed, found or not.
        if (kept == polyRows_.end()) kept = polyRows_.emplace(key, source_.findPolyFactors(model, highStatic, speed)).first;
        return kept->second;
    }

private:
    techdata::SqlTechDataSource source_;
    // Mutable because the lookups are const in the interface yet fill the caches.
    mutable std::map<std::string, std::optional<engine::TechDataRow>, std::less<>> techRows_;
    mutable std::map<std::tuple<std::string, bool, std::string>, std::optional<engine::PolyFactorsRow>> polyRows_;
};

} // namespace

RatingService::RatingService(shell::ShellContext& ctx) : ctx_(ctx) {}

RatingService::KeptTechData::KeptTechData(RatingService& service) : service_(service) {
    // If the database is not open this throws before kept_ is set; the destructor resets kept_, so
    // later calculations read the database directly again.
    service_.kept_ = std::make_unique<KeepingTechDataSource>(connectionOf(service_.ctx_, "Design Calculations"));
}

RatingService::KeptTechData::~KeptTechData() { service_.kept_.reset(); }

void RatingService::DesignCalculations(WindowChoicesUse use) {
    const engine::CalculationContext context = contextOf(ctx_, use);
    // The engine's arithmetic runs at its own speed whatever Qt ran before.
    clearUpperVectorState();
    // While kept_ is set it replaces a fresh source, so rows read by earlier calculations are not
    // queried again.
    if (kept_) {
        engine::DesignCalculations(ctx_.state(), engineState_, context, *kept_);
        return;
    }
    // Otherwise each call opens a new source and keeps nothing.
    const techdata::SqlTechDataSource techData(connectionOf(ctx_, "Design Calculations"));
    engine::DesignCalculations(ctx_.state(), engineState_, context, techData);
}

bool RatingService::LoadTechDatafromDB(std::string_view key) {
    const techdata::SqlTechDataSource techData(connectionOf(ctx_, "LoadTechDatafromDB"));
    // A found row is stored in engineState_, where the next DesignCalculations reads it.
    return engine::LoadTechDatafromDB(key, engineState_, techData);
}

std::optional<techdata::TerminalAirFlows> RatingService::terminalAirFlows(std::string_view key) {
    return techdata::SqlTechDataSource(connectionOf(ctx_, "TechData")).findTerminalAirFlows(key);
}

RatingService::SummerMix RatingService::summerMix(double rdbe, double rwbe, double odbe, double owbe,
                                                 double outsidePct, double altitude) const {
    const UnitSystem units = ctx_.units();
    const auto fahrenheit = [units](double t) {
        return convertQuantity(t, Quantity::Temperature, units, UnitSystem::English);
    };
    airhandler::MixingInputs in;
    in.cfm = 1;  // only the shares matter
    in.cfmrPct = outsidePct;
    in.rdbeF = fahrenheit(rdbe);
    in.rwbeF = fahrenheit(rwbe);
    in.odbeF = fahrenheit(odbe);
    in.owbeF = fahrenheit(owbe);
    in.altFt = convertQuantity(altitude, Quantity::Length, units, UnitSystem::English);
    const airhandler::MixedAir mixed = airhandler::MixedAirOf(in);
    // The mixed temperatures come back in the job's units; fogging is judged on the mix itself.
    SummerMix mix{convertQuantity(mixed.cdbeF, Quantity::Temperature, UnitSystem::English, units),
                  convertQuantity(mixed.cwbeF, Quantity::Temperature, UnitSystem::English, units), mixed.fogs(), {}};
    // The refusal is asked for only when the mix does not fog, from the English mixed values and
    // altitude, so a fogging mix leaves noSuchAir empty.
    if (!mix.fogs) mix.noSuchAir = engine::NoSuchEnteringAirRefusal(mixed.cdbeF, mixed.cwbeF, in.altFt, units);
    return mix;
}

double RatingService::winterMix(double hrdbe, double hodbe, double outsidePct) const {
    const UnitSystem units = ctx_.units();
    airhandler::MixingInputs in;
    in.cfm = 1;  // only the shares matter
    in.hcfmrPct = outsidePct;
    in.hrdbeF = convertQuantity(hrdbe, Quantity::Temperature, units, UnitSystem::English);
    in.hodbeF = convertQuantity(hodbe, Quantity::Temperature, units, UnitSystem::English);
    // Only the heating share and the two dry bulbs are set; the result is the mixed heating dry
    // bulb, returned in the job's units.
    return convertQuantity(airhandler::MixedAirOf(in).hdbeF, Quantity::Temperature, UnitSystem::English, units);
}

void RatingService::DesignCalculationsMA(DesignValues& row, airhandler::AirHandlerContext& choices) {
    const techdata::SqlMATechDataSource techData(connectionOf(ctx_, "Design Calculations"));
    // Set from the job on every call, overriding whatever the window put in choices.
    choices.CmbSIUnit = ctx_.units() == UnitSystem::Metric ? "Metric" : "English";
    RowRecord record(row);
    clearUpperVectorState();
    // The engine writes its results through record straight into row.
    airhandler::DesignCalculationsMA(record, airHandlerState_, choices, techData);
}

} // namespace vanto::rating
