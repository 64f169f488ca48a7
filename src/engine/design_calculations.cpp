// The design calculation driver: input loading, configuration, conversion,
// air side, then the coil phases in their order and the result output, with
// the one error exit.
#include "engine/design_calculations.h"

#include "common/checked_math.h"
#include "common/error.h"
#include "common/numtext.h"
#include "engine/coil_configuration.h"
#include "engine/coil_phases.h"
#include "engine/electric_heat.h"
#include "engine/fan_curve.h"
#include "engine/geometry_phase.h"
#include "engine/inputs_to_english.h"
#include "engine/load_variables.h"
#include "engine/result_output.h"
#include "engine/working_values.h"

#include <array>
#include <exception>
#include <string>

namespace vanto::engine {
namespace {

constexpr const char* kSource = "Design Calculations";

// Share of the air-side heat a terminal's hot-water coil of 1 to 4 rows is
// first estimated to give (the seed of its rating).
constexpr std::array<double, 4> kTerminalLoadShareByRows{0.25, 0.4, 0.55, 0.65};
constexpr double kSensibleHeatFactor = 1.085;  // Btu/h per CFM·°F

bool isRatedHeating(const std::string& system) { return system == "HW" || system == "STM" || system == "ELE"; }

void requireKnownFluid(const std::string& code) {
    if (code != "WTR" && code != "EG" && code != "PG") throw Error(kAppError, kSource, std::string(kUnknownFluid));
}

void InputCopy(Working& w) {
    const DesignInputs& in = w.in;
    w.EnteringDryBulb = in.CDBE;
    w.EnteringWetBulb = in.CWBE;
    w.EnteringFluidTemp = in.CWE;
    w.LiquidTemp = in.CWE;
    w.CoolingFlow = in.CGPM;
    w.CoolingDT = in.CDT;
    w.SuctionTemp = in.DXSuct;
    w.Refrigerant = in.REFTYP;
    w.Altitude = in.Alt;
    w.SteamPressure = in.SSMTP;
    w.ElectricKW = in.EKW;
    w.CoolingFluid = in.CFluid;
    w.CoolingFluidPct = in.CFluidP;
    w.HeatingFluid = in.HFluid;
    w.HeatingFluidPct = in.HFluidP;
    w.CoolingRows = in.CRow;
    w.ArrangementCode = w.ModelName.size() >= 7 ? w.ModelName[6] : '\0';
    // Unit size: model characters 4 and 5, which must be a whole number.
    const std::string_view model = w.ModelName;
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

double terminalHeatingLoadEstimate(const Working& w) {
    for (std::size_t rows = 1; rows <= kTerminalLoadShareByRows.size(); ++rows)
        if (w.in.HRow == static_cast<float>(rows))
            return checked::finite(w.geometry.StdCFM * kSensibleHeatFactor * (w.in.HWE - w.in.HDBE) *
                                   kTerminalLoadShareByRows[rows - 1]);
    return 0.0;
}

void RateTerminal(Working& w, EngineState& state, DesignValues& dv) {
    if (w.HeatingSystem == "HW") {
        requireKnownFluid(w.HeatingFluid);
        w.HeatingLoadEstimate = terminalHeatingLoadEstimate(w);
        HotWaterHeating(w, state);
    } else {
        ElectricHeating(w);
    }
    if (isRatedHeating(w.HeatingSystem)) WriteHeatingResults(w, state, dv);
    WriteAirResults(w, dv);
}

void RateFanCoil(Working& w, EngineState& state, DesignValues& dv) {
    const bool refrigerant = w.CoolingSystem == "DX";
    const bool chilledFluid = w.CoolingSystem == "CW";
    if (refrigerant) {
        state.CoilCircuits = refrigerantCircuits(state.CoilCircuits);
        w.EnteringFluidTemp = w.SuctionTemp + 0.5;
        w.WorkingLeavingFluidTemp = w.SuctionTemp;
    } else if (chilledFluid) {
        w.DTGivenFlag = w.CoolingDT == 0.0 ? 0 : 1;
        requireKnownFluid(w.CoolingFluid);
    }
    const bool cooling = refrigerant || chilledFluid;
    if (cooling) {
        RateCoolingCoil(w, state);
        WriteCoolingResults(w, dv);
    }
    if (!cooling || isRatedHeating(w.HeatingSystem)) {
        if (w.HeatingSystem == "HW") {
            requireKnownFluid(w.HeatingFluid);
            HotWaterHeating(w, state);
        } else if (w.HeatingSystem == "STM") {
            SteamHeating(w, state);
        } else {
            ElectricHeating(w);
        }
    }
    if (isRatedHeating(w.HeatingSystem)) WriteHeatingResults(w, state, dv);
    WriteAirResults(w, dv);
}

void calculate(ProjectState& project, EngineState& state, const CalculationContext& context,
               const TechDataSource& techData) {
    Working w;
    LoadVariables(project, state, context, techData, w);
    w.HighStaticFlag = w.ModelName.find("-HI") != std::string::npos;
    if (w.isFanCoil()) w.CoolingSystem = w.in.System1;
    w.HeatingSystem = w.in.System2;
    if (w.isFanCoil() ? (w.CoolingSystem.empty() && w.HeatingSystem.empty()) : w.HeatingSystem.empty()) return;

    InputCopy(w);
    if (!w.isFanCoil()) {
        TerminalSetup(w);
        if (w.isMetric()) ConvertTerminalInputsToEnglish(w);
    } else {
        FanCoilSetup(w);
        ArrangementTables(w, state);
        if (w.isMetric()) ConvertFanCoilInputsToEnglish(w);
        CoilDefaults(w);
        if (w.in.ESP != 0.0f) FanCurveAirFlow(w, techData);
    }
    CoilGeometryPhase(w);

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
    } catch (const Error& e) {
        if (e.number() == kErrDivisionByZero) throw Error(kEngineError, kSource, std::string(kDivisionByZeroMessage));
        throw Error(kEngineError, kSource, "ERROR :" + e.description());
    } catch (const std::exception& e) {
        throw Error(kEngineError, kSource, std::string("ERROR :") + e.what());
    }
}

} // namespace vanto::engine
