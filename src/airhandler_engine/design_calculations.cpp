// The air-handler design calculation: loading, the design's parts, English
// units, mixing box, coil configuration, then the coils, the electric heat
// and the fan in their order, each followed by its result block, with the
// one error exit.
#include "airhandler_engine/design_calculations.h"

#include "airhandler_engine/coil_configuration.h"
#include "airhandler_engine/coil_phases.h"
#include "airhandler_engine/fan_selection.h"
#include "airhandler_engine/load_variables.h"
#include "airhandler_engine/mixing_box.h"
#include "airhandler_engine/result_blocks.h"
#include "airhandler_engine/working_values.h"
#include "common/entering_air_range.h"
#include "common/error.h"
#include "common/fluid_against_air.h"
#include "common/fluid_temperature_range.h"
#include "engine/core/calculation_error.h"
#include "engine/core/coil_geometry.h"
#include "engine/core/electric_heater.h"
#include "engine/core/fluid_properties.h"
#include "engine/core/psychrometrics.h"
#include "engine/core/shown_temperature.h"

#include <exception>
#include <string_view>
#include <utility>

namespace vanto::airhandler {
namespace {

constexpr const char* kSource = "Design Calculations";

bool hasMixingBox(const AirHandlerInputs& in) {
    return in.ODBE != 0 || in.OWBE != 0 || in.RDBE != 0 || in.RWBE != 0 || in.CFMR != 0 || in.HCFMR != 0 ||
           in.HRDBE != 0 || in.HODBE != 0;
}

// The entering air of the coils, in the job's units: the window's boxes, or
// with a mixing box the airs it mixes (named as the mixed-air dialog names
// them), the winter ones while the unit heats.
void requireRatedEnteringAir(const Working& w, const AirHandlerInputs& in) {
    const auto require = [&in](float temperature, std::string_view caption, std::string_view system = {}) {
        engine::RequireRatedEnteringAir(temperature, caption, system, in.units);
    };
    const bool heats = w.hotWater || w.electricHeat;
    if (w.mixingBox) {
        for (const auto& [temperature, name] : {std::pair{in.RDBE, "Return Air Dry Bulb for Summer Condition"},
                                                {in.RWBE, "Return Air Wet Bulb for Summer Condition"},
                                                {in.ODBE, "Fresh Air Dry Bulb for Summer Condition"},
                                                {in.OWBE, "Fresh Air Wet Bulb for Summer Condition"}})
            require(temperature, name);
        if (!heats) return;
        require(in.HRDBE, "Return Air Dry Bulb for Winter Condition");
        require(in.HODBE, "Fresh Air Dry Bulb for Winter Condition");
        return;
    }
    if (w.coolingCoil) {
        require(in.CDBE, kEnteringDryBulbCaption, "Cooling");
        require(in.CWBE, kEnteringWetBulbCaption, "Cooling");
    }
    if (heats) require(in.HDBE, kEnteringDryBulbCaption, "Heating");
}

// A fluid on the wrong side of its coil's air (the mix, with a mixing box)
// cannot cool or heat it, whichever of flow and difference the design
// gives: refused naming the fluid's temperature and the air as the window
// captions them, in the job's units. A fluid of another code is refused by
// its own words when its coil rates.
void requireFluidsAcrossTheAir(const Working& w, const AirHandlerInputs& in) {
    const engine::ShownTemperature shown(in.units);
    const std::string_view airCaption = w.mixingBox ? kMixedDryBulbCaption : kEnteringDryBulbCaption;
    const auto require = [&](CoilDuty duty, const std::string& fluid, double fluidF, double dryBulbF) {
        engine::RequireFluidAcrossTheAir(duty, kEnteringFluidTempCaption, airCaption, fluid, shown.shown(fluidF),
                                         shown.shown(dryBulbF), in.units);
    };
    if (w.coolingCoil) require(CoilDuty::Cooling, w.in.cFluid, w.in.cweF, w.in.cdbeF);
    if (w.hotWater) require(CoilDuty::Heating, w.in.hFluid, w.in.hweF, w.in.hdbeF);
}

// The air pressure drops of the coils the fan blows through: the cooling
// coil's, and a 4-pipe unit's separate hot-water coil's; in. of water in
// either unit system, so a Metric design selects the fan of its English twin.
double coilAirLoss(const Working& w) {
    double loss = 0;
    if (w.coolingCoil) loss += w.cooling.airPDInWater;
    if (w.hotWater && !w.model.twoPipe) loss += w.heating.airPDInWater;
    return loss;
}

void SelectFan(Working& w, const MATechValues& tech) {
    FanInputs f;
    f.cfm = w.in.cfm;
    f.espInWater = w.in.espInWater;
    f.filter = w.in.filter;
    f.mixingBox = w.mixingBox;
    f.coilAirLossInWater = coilAirLoss(w);
    f.cfm1 = tech.CFM1;
    f.cfm2 = tech.CFM2;
    f.af = tech.AF;
    f.bf = tech.BF;
    w.fan = SelectFanAndMotor(f);
}

void calculate(DesignRecord& rs, AirHandlerState& state, AirHandlerContext& context,
               const MATechDataSource& techData) {
    const catalog::AirHandlerConditions read = ConditionsRead(context);
    LoadVariablesMA(rs, context, techData, state.inputs);
    const AirHandlerInputs& in = state.inputs;
    // A value the window would not take is refused before anything is rated.
    RequireValuesTheWindowTakes(rs, read, in);

    Working w;
    w.metric = in.units == UnitSystem::Metric;
    w.model = ReadModel(in.Model);
    w.coolingCoil = !in.CFluid.empty();
    w.hotWater = !in.HFluid.empty();
    w.electricHeat = in.EKW != 0;
    w.mixingBox = hasMixingBox(in);
    // An altitude without air enough to rate in is refused before the mixing
    // box or a coil takes a pressure from it.
    engine::RequireRatedAltitude(in.Alt, in.units);
    // So is entering air the moist-air relations do not take.
    requireRatedEnteringAir(w, in);
    w.in = InputsInEnglishUnits(in);
    // A glycol the property tables do not cover is refused before any coil rates.
    if (w.coolingCoil) engine::RequireCoveredGlycolConcentration(w.in.cFluid, w.in.cFluidPct, "Cooling");
    if (w.hotWater) engine::RequireCoveredGlycolConcentration(w.in.hFluid, w.in.hFluidPct, "Heating");
    // So is a fluid entering below its freezing point, in the job's units.
    if (w.coolingCoil)
        engine::RequireUnfrozenFluid(in.CFluid, in.CFluidP, in.CWE, in.units, kEnteringFluidTempCaption, "Cooling");
    if (w.hotWater)
        engine::RequireUnfrozenFluid(in.HFluid, in.HFluidP, in.HWE, in.units, kEnteringFluidTempCaption, "Heating");
    // And a heating fluid hotter than its properties are known.
    if (w.hotWater)
        engine::RequireKnownFluidTemperature(in.HFluid, in.HWE, in.units, kEnteringFluidTempCaption, "Heating");

    if (w.mixingBox) {
        const MixedAir mixed = MixingBox(w.in.mixing);
        w.in.cdbeF = mixed.cdbeF;
        w.in.cwbeF = mixed.cwbeF;
        w.in.hdbeF = mixed.hdbeF;
    }
    requireFluidsAcrossTheAir(w, in);
    w.coil = ConfigureCoolingCoil(in.tech, w.model, w.in.cRow, w.in.cfm, w.in.altFt);

    const std::string_view key = std::string_view(in.Model).substr(0, 5);
    if (w.coolingCoil) {
        RequireCoolingCoilData(w.coil, key);
        RateCoolingCoil(w);
        WriteCoolingResults(w, rs);
    }
    if (w.hotWater) {
        const HeatingCoilChoice heating = ChooseHeatingCoil(in.tech, w.coil, w.model.twoPipe, w.in.hRow);
        RequireHeatingCoilData(heating, key);
        HotWaterHeating(w, heating);
        WriteHeatingResults(w, rs);
    }
    if (w.electricHeat) {
        w.electric = engine::RateElectricHeater(w.in.ekw, w.in.hdbeF, w.in.cfm);
        WriteElectricHeatResults(w, rs);
    }
    SelectFan(w, in.tech);
    WriteAirResults(w, rs);
}

} // namespace

void DesignCalculationsMA(DesignRecord& rs, AirHandlerState& state, AirHandlerContext& context,
                          const MATechDataSource& techData) {
    try {
        calculate(rs, state, context, techData);
    } catch (const std::exception& e) {
        throw engine::CalculationError(kAppError, kSource, e);
    }
}

} // namespace vanto::airhandler
