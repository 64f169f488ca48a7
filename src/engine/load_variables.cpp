// Input loading: DesignValues and the TechData row into the working values,
// with the standard rating conditions of a new design and the minimum
// cooling-flow check.
#include "engine/load_variables.h"

#include "catalog/stored_values.h"
#include "common/altitude_range.h"
#include "common/checked_math.h"
#include "common/error.h"
#include "common/numtext.h"
#include "common/project_tables.h"
#include "common/text_pieces.h"
#include "engine/load_tech_data.h"
#include "engine/standard_conditions.h"

#include <array>
#include <exception>

namespace vanto::engine {
namespace {

// Minimum cooling flow: k × MinFlowBasis / 3.3, k in GPM or L/s per GPM.
constexpr double kMinFlowDivisor = 3.3;
constexpr double kMinFlowMetricFactor = 0.0631;

const std::string& at(const DesignValues& v, std::size_t i) {
    static const std::string empty;
    return i < v.size() ? v[i] : empty;
}

float number(const DesignValues& v, std::size_t i) { return checked::single(textToNumber(at(v, i))); }

char firstChar(const std::string& text) { return text.empty() ? '\0' : text.front(); }

// The key of a fan-coil model: series and size ("QNT06"), or a 3-character
// series with the next piece ("ABC-12"); empty when the model gives neither.
std::string fanCoilKey(const std::string& model) {
    std::string first = xg_GetSubString(model, 1, "-");
    if (first.size() == 5) return first;
    if (first.size() == 3) return first + "-" + xg_GetSubString(model, 2, "-");
    return {};
}

// The terminal's rows text as two digits ("2" gives "02"); a text that is not
// a number is taken as it stands.
std::string twoDigits(std::string_view rows) {
    if (!isNumber(rows)) return std::string(rows);
    const std::int32_t n = toInteger32(strictNumber(rows));
    std::string text = std::to_string(n < 0 ? -n : n);
    if (text.size() < 2) text.insert(0, 2 - text.size(), '0');
    if (n < 0) text.insert(0, 1, '-');
    return text;
}

void loadTechDataValues(const EngineState& state, TechDataValues& t) {
    const auto& v = state.TechValues;
    auto num = [&](std::size_t i) { return checked::single(textToNumber(v[i])); };
    t.CatalogCFMHigh = num(td::CatalogCFMHigh);
    t.CatalogCFMMed = num(td::CatalogCFMMed);
    t.CatalogCFMLow = num(td::CatalogCFMLow);
    t.CoilHeight = num(td::CoilHeight);
    t.CoilLength = num(td::CoilLength);
    t.CircuitsStd = num(td::CircuitsStd);
    t.HeatCircuits1Row = num(td::HeatCircuits1Row);
    t.HighStaticCFMHigh = num(td::HighStaticCFMHigh);
    t.HighStaticCFMMed = num(td::HighStaticCFMMed);
    t.HighStaticCFMLow = num(td::HighStaticCFMLow);
    t.NominalCoolingMBH = num(td::NominalCoolingMBH);
    t.NominalSensibleMBH = num(td::NominalSensibleMBH);
    t.MinFlowBasis = num(td::MinFlowBasis);
    t.NominalHeatingMBH = num(td::NominalHeatingMBH);
    t.NominalHeatingMBHLetter = num(td::NominalHeatingMBHLetter);
    t.Circuits2Row = num(td::Circuits2Row);
    t.CircuitsAlt = num(td::CircuitsAlt);
    t.Circuits5Row = num(td::Circuits5Row);
    t.Circuits6Row = num(td::Circuits6Row);
    t.HeatCircuits2Row = num(td::HeatCircuits2Row);
    t.FPI = num(td::FPI);
}

void readEnteredConditions(const DesignValues& dv, Working& w, LoadedInputs& in) {
    w.SpeedCode = firstChar(at(dv, fd::SPD));
    in.CDBE = number(dv, fd::CDBE);
    in.CWBE = number(dv, fd::CWBE);
    in.CWE = number(dv, fd::CWE);
    in.CDT = number(dv, fd::CDT);
    in.DXSuct = number(dv, fd::DXSuct);
    in.HDBE = number(dv, fd::HDBE);
    in.HWE = number(dv, fd::HWE);
    in.HDT = number(dv, fd::HDT);
    in.SSMTP = number(dv, fd::SSMTP);
}

void StandardRatingConditions(ProjectState& project, Working& w, LoadedInputs& in) {
    if (w.isFanCoil()) {
        w.SpeedCode = 'H';
        if (project.designValues.size() <= fd::SPD) project.designValues.resize(kFileDataColumns);
        project.designValues[fd::SPD] = "High";
        in.CDBE = kStdCDBE.in(w.Units);
        in.CWBE = kStdCWBE.in(w.Units);
        in.CWE = (in.System1 == "CW" ? kStdCWEChilled : kStdCWEOther).in(w.Units);
        in.CDT = kStdCDT.in(w.Units);
        in.DXSuct = kStdDXSuct.in(w.Units);
        in.HDBE = kStdHDBE.in(w.Units);
        in.HWE = kStdHWE.in(w.Units);
        in.HDT = kStdHDT.in(w.Units);
        in.SSMTP = kStdSSMTP.in(w.Units);
    } else {
        in.HDBE = TerminalStandardHDBE(std::string_view(w.ModelName).substr(0, 3)).in(w.Units);
        in.HWE = kStdHWE.in(w.Units);
        in.HDT = kTerminalHDT.in(w.Units);
    }
    project.NewDesign = false;
}

void MinimumCoolingFlowCheck(const Working& w, const LoadedInputs& in) {
    const double k = w.isMetric() ? kMinFlowMetricFactor : 1.0;
    // The limit is compared unrounded: a flow just below it never passes.
    const double minimum = k * w.tech.MinFlowBasis / kMinFlowDivisor;
    if (in.CGPM < minimum) throw Error(kAppError, "Invalid Input", std::string(kCoolingFlowTooLow));
}

void load(ProjectState& project, EngineState& state, const CalculationContext& context,
          const TechDataSource& techData, Working& w, LoadedInputs& in) {
    const DesignValues& dv = project.designValues;
    w.Units = context.units;
    w.Family = context.family;

    if (w.isFanCoil()) {
        const std::string key = fanCoilKey(at(dv, fd::Model));
        if (key.empty() || !LoadTechDatafromDB(key, state, techData)) {
            state.TechValuesLoaded = false;
            throw Error(kAppError, "LoadVariables", std::string(kTechDataMissing));
        }
    } else if (!state.TechValuesLoaded) {
        throw Error(kAppError, "LoadVariables", std::string(kTechDataMissing));
    }

    w.ModelName = state.TechValues[td::Model];
    loadTechDataValues(state, w.tech);

    in.CFM = number(dv, fd::CFM);
    in.CRow = number(dv, fd::CRow);
    in.HRow = number(dv, fd::HRow);
    in.System1 = at(dv, fd::System1);
    in.System2 = at(dv, fd::System2);
    in.HFluid = at(dv, fd::HFluid);
    in.CFluid = at(dv, fd::CFluid);
    in.HFluidP = number(dv, fd::HFluidP);
    in.CFluidP = number(dv, fd::CFluidP);
    in.REFTYP = at(dv, fd::REFTYP);
    in.EKW = number(dv, fd::EKW);

    if (w.isFanCoil()) {
        w.ModelName = at(dv, fd::Model);
    } else if (context.terminalWindowLoaded) {
        const std::string unit = context.TxtModel.substr(0, 5);
        const bool waterHeat = context.CmbSystem == 0;
        w.ModelName = waterHeat ? unit + twoDigits(context.CmbRows) : unit;
        // The window loads the row of the unit it shows: a row loaded for
        // another key (the load forgotten) is not this unit's coil.
        const std::string key = waterHeat ? w.ModelName : unit + "01";
        if (!sameCodeIgnoringCase(key, state.TechValues[td::Model]))
            throw Error(kAppError, "LoadVariables", std::string(kTechDataMissing));
    }

    if (w.isFanCoil()) {
        const char arrangement = w.ModelName.size() >= 7 ? w.ModelName[6] : '\0';
        w.PipeCode = (arrangement >= '0' && arrangement <= '9') ? 2 : 4;
        w.FilterCode = firstChar(at(dv, fd::Filter));
    }

    in.CGPM = number(dv, fd::CGPM);
    in.HGPM = number(dv, fd::HGPM);
    in.ESP = number(dv, fd::ESP);
    // A standard altitude the coils are not rated at (a work file may hold
    // one) is no value to keep: the design's own altitude is rated.
    const bool standardAltitude = project.StdValuesSet && altitudeRated(project.StdAltitude, w.Units);
    in.Alt = standardAltitude ? project.StdAltitude : number(dv, fd::Alt);

    if (!project.NewDesign) {
        readEnteredConditions(dv, w, in);
        // The flow given in the window is the chilled fluid's: a design
        // without fluid cooling has none to check, whatever the list shows.
        if (w.isFanCoil() && in.System1 == "CW" && context.fanCoilWindowLoaded && context.LstCGPMDT == 1)
            MinimumCoolingFlowCheck(w, in);
        return;
    }
    StandardRatingConditions(project, w, in);
}

} // namespace

void RequireValuesTheWindowTakes(const ProjectState& project, const CalculationContext& context) {
    const DesignValues& dv = project.designValues;
    const auto refused =
        context.family == Family::FanCoil
            ? catalog::FanCoilStoredValueRefusal(dv, context.units, project.NewDesign)
            : catalog::TerminalStoredValueRefusal(dv, context.units, project.NewDesign, std::nullopt);
    if (refused) throw Error(kAppError, "LoadVariables", refused->message);
}

void LoadVariables(ProjectState& project, EngineState& state, const CalculationContext& context,
                   const TechDataSource& techData, Working& w, LoadedInputs& loaded) {
    try {
        load(project, state, context, techData, w, loaded);
    } catch (const Error& e) {
        throw e.rethrownAs(kAppError, "LoadVariables");
    } catch (const std::exception& e) {
        throw Error(kAppError, "LoadVariables", e.what());
    }
}

} // namespace vanto::engine
