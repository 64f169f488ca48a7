// The driver's mapping onto the coil-rating core's phases.
#include "engine/coil_phases.h"

#include "common/checked_math.h"
#include "engine/coil_configuration.h"
#include "engine/coil_presets.h"
#include "engine/core/cooling_coil.h"
#include "engine/core/electric_heater.h"
#include "engine/core/hot_water_coil.h"
#include "engine/core/steam_coil.h"
#include "engine/core/psychrometrics.h"

#include <array>
#include <string>

namespace vanto::engine {
namespace {

// Catalogue heating basis: MBH at this difference between entering water and air.
constexpr double kBasisDifferenceF = 110.0;
// Share of the air-side heat a fan coil without a basis is first estimated
// to give: first + perRow × (rows − 1).
constexpr double kFanCoilShareFirstRow = 0.3;
constexpr double kFanCoilSharePerRow = 0.2;
// A refrigerant enters the coil this far above its suction temperature.
constexpr double kRefrigerantInletAboveSuctionF = 0.5;
// Catalogue cooling basis: MBH at this difference between entering air and fluid.
constexpr double kCoolingBasisDifferenceF = 35.0;
// Fan-speed factors on a fan coil's estimates.
constexpr double kMediumSpeedFactor = 0.93;
constexpr double kLowSpeedFactor = 0.8;

// Share of the air-side heat a terminal's coil of 1 to 4 rows is first
// estimated to give.
constexpr std::array<double, 4> kTerminalShareByRows{0.25, 0.4, 0.55, 0.65};

} // namespace

double FanCoilCoolingEstimate(double nominalMBH, char speedCode, double tdbF, double ewtF) {
    double speedFactor = 1.0;
    if (speedCode == 'M')
        speedFactor = kMediumSpeedFactor;
    else if (speedCode == 'L')
        speedFactor = kLowSpeedFactor;
    return checked::finite(speedFactor * nominalMBH * 1000.0 * (tdbF - ewtF) / kCoolingBasisDifferenceF);
}

void RateCoolingCoil(Working& w, EngineState& state) {
    const bool refrigerant = w.CoolingSystem == "DX";
    CoolingCoilInput in;
    in.coil = DescribeCoil(w);
    in.geometry = w.geometry;
    in.rows = w.CRow;
    in.designRows = w.in.cRow;
    in.circuits = state.CoilCircuits;
    in.connectionIn = w.ConnectionSize;
    in.tdbF = w.in.cdbeF;
    in.twbF = w.in.cwbeF;
    in.altitudeFt = w.in.altFt;
    in.ewtF = refrigerant ? w.in.dxSuctF + kRefrigerantInletAboveSuctionF : w.in.cweF;
    in.gpm = w.in.cgpm;
    in.dtF = w.in.cdtF;
    in.fluidCode = w.in.cFluid;
    in.fluidPct = w.in.cFluidPct;
    in.firstEstimateBtuh = FanCoilCoolingEstimate(w.tech.NominalCoolingMBH, w.SpeedCode, w.in.cdbeF, in.ewtF);
    in.units = w.Units;

    CoilRatingRules rules = kFanCoilRules;
    const bool lowProfile = std::string_view(w.ModelName).substr(0, 3) == "ZND";
    if (refrigerant)
        rules.coolingCapacityFactor = kRefrigerantCoolingFactor * (lowProfile ? kLowProfileRefrigerantFactor : 1.0);
    else if (lowProfile)
        rules.coolingCapacityFactor = kLowProfileCoolingFactor;

    const CoolingCoilResult r = refrigerant
                                    ? RateRefrigerantCoil(in, {w.in.refrigerant, w.in.dxSuctF, w.in.cweF}, rules)
                                    : RateChilledFluidCoil(in, rules);
    w.cooling.TotalCapacity = r.totalBtuh;
    w.cooling.SensibleCapacity = r.sensibleBtuh;
    w.cooling.LeavingDryBulb = r.leavingDryBulbF;
    w.cooling.LeavingWetBulb = r.leavingWetBulbF;
    w.cooling.LeavingFluidTemp = r.leavingFluidF;
    w.cooling.CoolingFluidPD = r.fluidPDFtWater;
    w.in.cgpm = r.gpm;
    w.in.cdtF = r.dtF;
    w.CoilAirPD = r.airPDInWater;
    w.tech.CoilHeight = r.heightIn;
    w.geometry.FaceArea = r.faceAreaFt2;
    state.CoilCircuits = r.circuits;
}

double FanCoilHeatingLoadEstimate(double basisMBH, double cfmStd, double hweF, double tdbF, float rows,
                                  char speedCode) {
    const double difference = hweF - tdbF;
    double estimate = basisMBH != 0.0
                          ? basisMBH * 1000.0 * difference / kBasisDifferenceF
                          : cfmStd * kSensibleHeatFactor * difference *
                                (kFanCoilShareFirstRow + kFanCoilSharePerRow * (rows - 1.0));
    if (speedCode == 'M')
        estimate *= kMediumSpeedFactor;
    else if (speedCode == 'L')
        estimate *= kLowSpeedFactor;
    return checked::finite(estimate);
}

double TerminalHeatingLoadEstimate(double cfmStd, double hweF, double tdbF, float rows) {
    for (std::size_t n = 1; n <= kTerminalShareByRows.size(); ++n)
        if (rows == static_cast<float>(n))
            return checked::finite(cfmStd * kSensibleHeatFactor * (hweF - tdbF) * kTerminalShareByRows[n - 1]);
    return 0.0;
}

void HotWaterHeating(Working& w, const CoilRatingRules& rules, double loadEstimateBtuh) {
    HotWaterCoilInput in;
    in.coil = DescribeCoil(w);
    in.geometry = w.geometry;
    in.rows = w.HRow;
    in.circuits = w.HeatingCircuits;
    in.connectionIn = w.ConnectionSize;
    in.tdbF = w.in.hdbeF;
    in.hweF = w.in.hweF;
    in.gpm = w.in.hgpm;
    in.dtF = w.in.hdtF;
    in.fluidCode = w.in.hFluid;
    in.fluidPct = w.in.hFluidPct;
    in.loadEstimateBtuh = loadEstimateBtuh;
    in.units = w.Units;
    // A refusal names the water's box as the family's window captions it.
    in.waterCaption = w.fluidTemperatureCaption();

    const HotWaterCoilResult r = RateHotWaterCoil(in, rules);
    w.in.hgpm = r.gpm;
    w.in.hdtF = r.dtF;
    w.heating.CapacityBtuh = r.capacityBtuh;
    w.heating.LeavingAirF = r.leavingAirF;
    w.heating.FluidPDFtWater = r.fluidPDFtWater;
    w.CoilAirPD = r.airPDInWater;
    w.tech.CoilHeight = r.heightIn;
    w.geometry.FaceArea = r.faceAreaFt2;
}

void SteamHeating(Working& w) {
    SteamCoilInput in;
    in.coil = DescribeCoil(w);
    in.geometry = w.geometry;
    in.rows = w.HRow;
    in.steamPsig = w.in.ssmtpPsig;
    in.tdbF = w.in.hdbeF;

    const SteamCoilResult r = RateSteamCoil(in);
    w.heating.CapacityBtuh = r.capacityBtuh;
    w.heating.LeavingAirF = r.leavingAirF;
    w.heating.steam = HeatingResults::Steam{r.steamLbH, r.saturationTempF};
    w.CoilAirPD = r.airPDInWater;
}

void ElectricHeating(Working& w) {
    const ElectricHeaterResult r = RateElectricHeater(w.in.ekw, w.in.hdbeF, w.geometry.StdCFM);
    w.heating.CapacityBtuh = r.capacityBtuh;
    w.heating.LeavingAirF = r.leavingAirF;
}

} // namespace vanto::engine
