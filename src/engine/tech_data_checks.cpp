// Refusals of unusable technical data for the fan-coil and terminal rating.
#include "engine/tech_data_checks.h"

#include "common/numtext.h"
#include "engine/core/calculation_error.h"
#include "engine/fan_curve.h"

#include <optional>
#include <string>
#include <string_view>

namespace vanto::engine {
namespace {

[[noreturn]] void refuse(const EngineState& state, const std::string& lacks, std::size_t column) {
    const std::optional<std::string> text =
        state.TechNulls[column] ? std::nullopt : std::optional<std::string>(state.TechValues[column]);
    raiseUnusableTechData(state.TechValues[td::Model], lacks, ColumnAsStored(kTechDataColumnNames[column], text));
}

// "a 3-row" as the refusals name a coil.
std::string rowsText(float rows) { return "a " + formatNumber(rows) + "-row"; }

std::string_view speedText(char speedCode) {
    switch (speedCode) {
    case 'H': return "high";
    case 'M': return "medium";
    case 'L': return "low";
    default: return "the design's";
    }
}

} // namespace

void RequireCoilFace(const Working& w, const EngineState& state) {
    if (!(w.tech.CoilHeight > 0)) refuse(state, "no usable coil", td::CoilHeight);
    if (!(w.tech.CoilLength > 0)) refuse(state, "no usable coil", td::CoilLength);
}

void RequireCatalogueAirFlow(const Working& w, const EngineState& state) {
    // Where the catalogue air flow stands, as FanCurveAirFlow takes it: no
    // static pressure; a built-in curve with nothing left of the pressure,
    // or scaled to medium or low speed by the catalogue's ratio to high
    // speed. A stored curve, and a built-in one at high speed, replace it.
    const bool pressure = w.in.espInWater != 0.0f;
    const bool builtIn = pressure && BuiltInFanCurveFor(std::string_view(w.ModelName).substr(0, 3), w.UnitSize);
    const bool pressureLeft = static_cast<double>(w.in.espInWater) - w.FilterLoss > 0.0;
    const bool scaled = builtIn && pressureLeft && (w.SpeedCode == 'M' || w.SpeedCode == 'L');
    const bool catalogue = !pressure || (builtIn && (!pressureLeft || scaled));
    if (catalogue && w.AirFlowColumn != 0 && !(w.AirFlowCfm > 0))
        refuse(state, "no air flow at " + std::string(speedText(w.SpeedCode)) + " speed", w.AirFlowColumn);
    if (scaled && !(w.tech.CatalogCFMHigh > 0)) refuse(state, "no air flow at high speed", td::CatalogCFMHigh);
}

void RequireCoolingCircuits(const Working& w, const EngineState& state) {
    if (!(state.CoilCircuits > 0))
        refuse(state, "no circuits for " + rowsText(w.CRow) + " cooling coil", w.CoolingCircuitsColumn);
}

void RequireHeatingCircuits(const Working& w, const EngineState& state) {
    if (!(w.HeatingCircuits > 0))
        refuse(state, "no circuits for " + rowsText(w.HRow) + " heating coil", w.HeatingCircuitsColumn);
}

} // namespace vanto::engine
