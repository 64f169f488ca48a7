// The design calculation driver: input loading, conversion to English units,
// configuration, air side, then the coil phases in their order and the
// result output, with the one error exit.
#include "engine/design_calculations.h"

#include "common/entering_air_range.h"
#include "common/error.h"
#include "common/fluid_against_air.h"
#include "common/numtext.h"
#include "engine/coil_configuration.h"
#include "engine/coil_phases.h"
#include "engine/coil_presets.h"
#include "engine/core/coil_geometry.h"
#include "engine/core/fluid_properties.h"
#include "engine/core/psychrometrics.h"
#include "engine/fan_curve.h"
#include "engine/geometry_phase.h"
#include "engine/inputs_to_english.h"
#include "engine/load_variables.h"
#include "engine/result_output.h"
#include "engine/tech_data_checks.h"
#include "engine/working_values.h"

#include <exception>
#include <string>

namespace vanto::engine {
namespace {

constexpr const char* kSource = "Design Calculations";

bool isRatedHeating(const std::string& system) { return system == "HW" || system == "STM" || system == "ELE"; }

void requireKnownFluid(const std::string& code) {
    if (code != "WTR" && code != "EG" && code != "PG") throw Error(kAppError, kSource, std::string(kUnknownFluid));
}

// The arrangement letter and the unit size from the model; the size must be
// a whole number.
void readModel(Working& w) {
    const std::string_view model = w.ModelName;
    w.ArrangementCode = model.size() >= 7 ? model[6] : '\0';
    w.UnitSize = strictInteger(model.size() > 3 ? model.substr(3, 2) : std::string_view());
}

// Circuits of a refrigerant coil: the feed joins the fluid coil's circuits.
float refrigerantCircuits(float circuits) {
    if (circuits == 2.0f) return 1.0f;
    if (circuits == 3.0f || circuits == 4.0f) return 2.0f;
    if (circuits == 5.0f || circuits == 6.0f) return 3.0f;
    if (circuits > 6.0f) return 4.0f;
    return circuits;
}

// A glycol the property tables do not cover is refused before any coil
// rates: the cooling fluid of a chilled-fluid coil, the heating fluid of a
// hot-water coil.
void requireCoveredConcentrations(const Working& w) {
    if (w.CoolingSystem == "CW") RequireCoveredGlycolConcentration(w.in.cFluid, w.in.cFluidPct, "Cooling");
    if (w.HeatingSystem == "HW") RequireCoveredGlycolConcentration(w.in.hFluid, w.in.hFluidPct, "Heating");
}

// The entering air of each coil the design rates (a terminal's heating
// coil or heater alone), in the job's units.
void requireRatedEnteringAir(const Working& w, const LoadedInputs& loaded) {
    const bool cooling = w.isFanCoil() && (w.CoolingSystem == "CW" || w.CoolingSystem == "DX");
    if (cooling) {
        RequireRatedEnteringAir(loaded.CDBE, kEnteringDryBulbCaption, "Cooling", w.Units);
        RequireRatedEnteringAir(loaded.CWBE, kEnteringWetBulbCaption, "Cooling", w.Units);
    }
    if (!cooling || isRatedHeating(w.HeatingSystem))
        RequireRatedEnteringAir(loaded.HDBE, kEnteringDryBulbCaption, "Heating", w.Units);
}

// A fluid entering below its freezing point is refused before any coil
// rates too; compared in the job's units, as the design holds them.
// (The fluid's box is named as the family's window captions it.)
void requireUnfrozenFluids(const Working& w, const LoadedInputs& loaded) {
    if (w.CoolingSystem == "CW")
        RequireUnfrozenFluid(loaded.CFluid, loaded.CFluidP, loaded.CWE, w.Units, w.fluidTemperatureCaption(),
                             "Cooling");
    if (w.HeatingSystem == "HW")
        RequireUnfrozenFluid(loaded.HFluid, loaded.HFluidP, loaded.HWE, w.Units, w.fluidTemperatureCaption(),
                             "Heating");
}

// So is a heating fluid hotter than its properties are known (a cooling
// fluid stays below the entering air).
void requireKnownFluidTemperature(const Working& w, const LoadedInputs& loaded) {
    if (w.HeatingSystem != "HW") return;
    RequireKnownFluidTemperature(loaded.HFluid, loaded.HWE, w.Units, w.fluidTemperatureCaption(), "Heating");
}

// A fluid on the wrong side of its coil's air cannot cool or heat it,
// whichever of flow and difference the design gives: refused naming the
// fluid's temperature, in the job's units.
void requireFluidsAcrossTheAir(const Working& w, const LoadedInputs& loaded) {
    const std::string_view fluidCaption = w.fluidTemperatureCaption();
    if (w.CoolingSystem == "CW")
        RequireFluidAcrossTheAir(CoilDuty::Cooling, fluidCaption, kEnteringDryBulbCaption, loaded.CFluid, loaded.CWE,
                                 loaded.CDBE, w.Units);
    if (w.HeatingSystem == "HW")
        RequireFluidAcrossTheAir(CoilDuty::Heating, fluidCaption, kEnteringDryBulbCaption, loaded.HFluid, loaded.HWE,
                                 loaded.HDBE, w.Units);
}

void RateTerminal(Working& w, const EngineState& state, DesignValues& dv) {
    if (w.HeatingSystem == "HW") {
        requireKnownFluid(w.in.hFluid);
        RequireHeatingCircuits(w, state);
        HotWaterHeating(w, kTerminalRules,
                        TerminalHeatingLoadEstimate(w.geometry.StdCFM, w.in.hweF, w.in.hdbeF, w.HRow));
    } else {
        ElectricHeating(w);
    }
    if (isRatedHeating(w.HeatingSystem)) WriteHeatingResults(w, dv);
    WriteAirResults(w, dv);
}

void RateFanCoil(Working& w, EngineState& state, DesignValues& dv) {
    const bool refrigerant = w.CoolingSystem == "DX";
    const bool chilledFluid = w.CoolingSystem == "CW";
    // The cooling coil then rates a refrigerant coil from its suction (the
    // fluid entering 0.5 °F above it and leaving at it), a chilled-fluid coil
    // solving its rise when the design gives none and its flow otherwise.
    if (refrigerant || chilledFluid) RequireCoolingCircuits(w, state);
    if (refrigerant)
        state.CoilCircuits = refrigerantCircuits(state.CoilCircuits);
    else if (chilledFluid)
        requireKnownFluid(w.in.cFluid);
    const bool cooling = refrigerant || chilledFluid;
    if (cooling) {
        RateCoolingCoil(w, state);
        WriteCoolingResults(w, dv);
    }
    if (!cooling || isRatedHeating(w.HeatingSystem)) {
        if (w.HeatingSystem == "HW") {
            requireKnownFluid(w.in.hFluid);
            RequireHeatingCircuits(w, state);
            HotWaterHeating(w, kFanCoilRules,
                            FanCoilHeatingLoadEstimate(w.HeatingMBHBasis, w.geometry.StdCFM, w.in.hweF, w.in.hdbeF,
                                                       w.HRow, w.SpeedCode));
        } else if (w.HeatingSystem == "STM") {
            SteamHeating(w);
        } else {
            ElectricHeating(w);
        }
    }
    if (isRatedHeating(w.HeatingSystem)) WriteHeatingResults(w, dv);
    WriteAirResults(w, dv);
}

void calculate(ProjectState& project, EngineState& state, const CalculationContext& context,
               const TechDataSource& techData) {
    // A value the design's window would not take is refused before anything is read.
    RequireValuesTheWindowTakes(project, context);
    Working w;
    LoadedInputs loaded;
    LoadVariables(project, state, context, techData, w, loaded);
    w.HighStaticFlag = w.ModelName.find("-HI") != std::string::npos;
    if (w.isFanCoil()) w.CoolingSystem = loaded.System1;
    w.HeatingSystem = loaded.System2;
    if (w.isFanCoil() ? (w.CoolingSystem.empty() && w.HeatingSystem.empty()) : w.HeatingSystem.empty()) return;

    readModel(w);
    // An altitude without air enough to rate in is refused before anything
    // takes a pressure from it.
    RequireRatedAltitude(loaded.Alt, w.Units);
    // So is entering air the moist-air relations do not take.
    requireRatedEnteringAir(w, loaded);
    w.in = InputsInEnglishUnits(loaded, w.Units);
    RequireCoilFace(w, state);
    if (!w.isFanCoil()) {
        TerminalSetup(w);
    } else {
        FanCoilSetup(w);
        ArrangementTables(w, state);
        CoilDefaults(w);
        RequireCatalogueAirFlow(w, state);
        if (w.in.espInWater != 0.0f) FanCurveAirFlow(w, techData);
    }
    CoilGeometryPhase(w);

    // A frozen fluid is named before a glycol outside the tables (which is
    // never judged frozen itself).
    requireUnfrozenFluids(w, loaded);
    requireKnownFluidTemperature(w, loaded);
    requireCoveredConcentrations(w);
    requireFluidsAcrossTheAir(w, loaded);
    DesignValues& dv = project.designValues;
    if (w.isFanCoil())
        RateFanCoil(w, state, dv);
    else
        RateTerminal(w, state, dv);
}

} // namespace

void DesignCalculations(ProjectState& project, EngineState& state, const CalculationContext& context,
                        const TechDataSource& techData) {
    try {
        calculate(project, state, context, techData);
    } catch (const std::exception& e) {
        throw CalculationError(kRoutineError, kSource, e);
    }
}

} // namespace vanto::engine
