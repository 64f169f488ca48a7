// The cooling coil up to its analysis: the entering air's state and the
// tests that find the coil dry from it, the coil's set-up, the capacity a
// search starts from, and the fluid side at a capacity (a refrigerant coil's
// own steps stand in cooling_refrigerant.cpp).
#include "common/checked_math.h"
#include "common/error.h"
#include "engine/core/cooling_coil_phases.h"
#include "engine/core/psychrometrics.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace vanto::engine::cooling {
namespace {

// The coil is dry from the start with an entering wet bulb at or below 0 °F
// or entering air below 25 °F. (Its fluid temperature alone never makes it
// dry: a surface below the entering dew point condenses whatever the fluid.)
constexpr double kDryWetBulbF = 0.0;
constexpr double kDryAirBelowF = 25.0;

// Sea-level entering air: dry-air enthalpy (a + b × (t − 50)) × t, vapour
// enthalpy 0.444 t + 1061 per lb of water; vapour pressure W × 29.92 /
// (0.622 + W) in. Hg; dew point c0 + c1·x + c2·x², x = ln(100 p).
constexpr double kDryAirHeat = 0.2402;
constexpr double kDryAirHeatSlope = 1.4e-06;
constexpr double kDryAirHeatBaseF = 50.0;
constexpr double kVapourHeatPerF = 0.444;
constexpr double kVapourHeat = 1061.0;
constexpr double kSeaLevelInHg = 29.92;
constexpr double kMolarRatio = 0.622;
constexpr double kDewPoint[3]{-25.07032, 14.90605, 1.670684};
// The early dew-point test applies to dew points up to this.
constexpr double kEarlyDewPointTopF = 55.0;

// The seed from the air: this share of the heat that cooling the air to the
// fluid's temperature would take.
constexpr double kSeedShareOfAirToFluid = 0.5;
// A seed stays below this share of what the air can give to a surface at
// the fluid's temperature.
constexpr double kSeedShareOfLimit = 0.8;
// Glycol derates of the seed.
constexpr double kEthyleneGlycolDerate = 0.87;
constexpr double kPropyleneGlycolDerate = 0.75;
constexpr int kPropertyPasses = 20;

// Entering air whose humidity ratio is 0 or less holds less than no water:
// no air is in that state. Its wet bulb lies below the lowest one of its dry
// bulb, which the search finds within this.
constexpr double kLowestWetBulbToleranceF = 1e-4;

// Humidity ratio at sea level from the air's enthalpy: its dry air's heat
// taken out, over the vapour's heat per lb of water.
double seaLevelHumidityRatio(double tdbF, double enthalpy) {
    const double dryAir = (kDryAirHeat + kDryAirHeatSlope * (tdbF - kDryAirHeatBaseF)) * tdbF;
    const double vapour = kVapourHeatPerF * tdbF + kVapourHeat;
    return checked::div(enthalpy - dryAir, vapour);
}

// Whether entering air holds water: by the moist-air relations at the
// site's pressure (at 0 ft 14.696 psia), wherever the air is rated.
bool holdsWater(double pPsia, double tdbF, double twbF) { return CalcMoistAirState(tdbF, twbF, pPsia).W > 0; }

// Entering air drier than dry air at the site's pressure: the lowest wet
// bulb of its dry bulb (where the humidity ratio, rising with the wet bulb,
// passes 0); nothing for air that exists. The same at 0 ft as anywhere: the
// sea-level fits rate air that exists, and where they give it no water it is
// rated by the relations at the site (SeaLevelFitsHold).
std::optional<double> lowestWetBulbOfDryAir(double pPsia, double tdbF, double twbF) {
    const auto exists = [&](double wetBulbF) { return holdsWater(pPsia, tdbF, wetBulbF); };
    if (exists(twbF)) return std::nullopt;
    double below = twbF, above = tdbF;
    if (!exists(above)) below = above;
    while (above - below > kLowestWetBulbToleranceF) {
        const double middle = 0.5 * (below + above);
        (exists(middle) ? above : below) = middle;
    }
    return above;
}

// Refuses entering air drier than dry air, naming it and the lowest wet
// bulb of its dry bulb.
void requireAirThatExists(const State& s) {
    const double tdbF = s.in.tdbF, twbF = s.in.twbF;
    if (const auto lowest = lowestWetBulbOfDryAir(s.g.BaroPressure, tdbF, twbF))
        throw Error(kAppError, "RateChilledFluidCoil", NoSuchEnteringAirMessage(tdbF, twbF, *lowest, s.in.units));
}

} // namespace

bool SeaLevelFitsHold(double tdbF, double twbF) {
    return seaLevelHumidityRatio(tdbF, SaturatedAirEnthalpy(twbF)) > 0;
}

void EnteringAirState(State& s) {
    const CoolingCoilInput& in = s.in;
    requireAirThatExists(s);
    if (in.twbF <= kDryWetBulbF || in.tdbF < kDryAirBelowF) s.DryCoil = true;
    if (!s.seaLevel) {
        const PsychrometricState air = CalcPsychrometrics(in.tdbF, in.twbF, s.g.BaroPressure);
        s.EnteringEnthalpy = air.h;
        s.DewPoint = air.tdew;
        s.DewPointEnthalpy = air.hdew;
        s.SiteHumidityRatio = air.W;
    } else {
        s.EnteringEnthalpy = SaturatedAirEnthalpy(in.twbF);
        s.HumidityRatio = seaLevelHumidityRatio(in.tdbF, s.EnteringEnthalpy);
        const double vapourInHg = checked::div(s.HumidityRatio * kSeaLevelInHg, kMolarRatio + s.HumidityRatio);
        const double x = checked::log(100.0 * vapourInHg);
        s.DewPoint = kDewPoint[0] + kDewPoint[1] * x + kDewPoint[2] * x * x;
        s.DewPointEnthalpy = SaturatedAirEnthalpy(s.DewPoint);
        if (s.rules.coolingEarlyDewPointTest && s.DewPoint <= kEarlyDewPointTopF && s.DewPoint <= in.ewtF)
            s.DryCoil = true;
    }
    // No surface of a chilled-fluid coil is colder than its fluid: with the
    // dew point at or below the fluid nothing condenses. (A refrigerant coil
    // leaves that to its analysis.)
    if (!s.feed && s.DewPoint <= in.ewtF) s.DryCoil = true;
}

void CoilSetUp(State& s) {
    const CoolingCoilInput& in = s.in;
    if (!s.feed) {
        s.TubeID = s.g.TubeOD - 2.0 * in.coil.TubeWall;
        // The coil's height is whole tubes, for the rest of the rating.
        const double tubesPerRow = std::floor(checked::div(s.CoilHeight, s.g.TubeSpacing));
        s.CoilHeight = checked::single(tubesPerRow * s.g.TubeSpacing);
        s.FaceArea = static_cast<double>(s.CoilHeight) * in.coil.CoilLength / 144.0;
        if (s.dtGiven) {
            s.MeanFluidTemp = in.ewtF + s.AnalysisDT / 2.0;
            s.evaluateProperties();
        }
    }
    s.AvailableSurface = in.rows * s.g.OutsideSurface * s.FaceArea;
}

double SeedCapacity(const State& s) {
    const CoolingCoilInput& in = s.in;
    double seed = in.firstEstimateBtuh;
    if (in.fluidCode == "EG")
        seed *= kEthyleneGlycolDerate;
    else if (in.fluidCode == "PG")
        seed *= kPropyleneGlycolDerate;
    if (!(seed > 0) || !std::isfinite(seed))
        seed = kSeedShareOfAirToFluid * kSensibleHeatFactor * s.g.StdCFM * (in.tdbF - s.EnteringFluidTemp);
    const double airLimit =
        kAirMassPerCfm * s.g.StdCFM * (s.EnteringEnthalpy - SaturatedAirEnthalpy(s.EnteringFluidTemp));
    if (airLimit > 0) seed = std::min(seed, kSeedShareOfLimit * airLimit);
    return seed > 0 ? seed : 1.0;
}

void AtCapacity(State& s, double capacityBtuh) {
    const CoolingCoilInput& in = s.in;
    s.WorkingCapacity = capacityBtuh;
    s.LeavingEnthalpy = s.leavingEnthalpyOf(capacityBtuh);
    if (s.feed) {
        s.evaluateRefrigerantFlow(capacityBtuh);
        return;
    }
    if (s.dtGiven) {
        s.CoolingDT = s.AnalysisDT;
        s.solveFlowOrRise(capacityBtuh);
    } else {
        // The rise and the properties at its mean, solved together: from the
        // same start every time, so a capacity has one rise.
        s.MeanFluidTemp = in.ewtF + kFirstMeanAboveEnteringF;
        for (int pass = 0; pass < kPropertyPasses; ++pass) {
            s.evaluateProperties();
            s.solveFlowOrRise(capacityBtuh);
            const double mean = in.ewtF + s.CoolingDT / 2.0;
            const bool settled = checked::single(mean) == checked::single(s.MeanFluidTemp);
            s.MeanFluidTemp = mean;
            if (settled) break;
        }
    }
    s.WorkingLeavingFluidTemp = in.ewtF + s.CoolingDT;
    s.MeanFluidTemp = in.ewtF + s.CoolingDT / 2.0;
    s.evaluateTubeSide();
}

} // namespace vanto::engine::cooling

namespace vanto::engine {

std::string NoSuchEnteringAirRefusal(double tdbF, double twbF, double altitudeFt, UnitSystem units) {
    const auto lowest = cooling::lowestWetBulbOfDryAir(BaroPressureAt(altitudeFt), tdbF, twbF);
    return lowest ? NoSuchEnteringAirMessage(tdbF, twbF, *lowest, units) : std::string();
}

} // namespace vanto::engine
