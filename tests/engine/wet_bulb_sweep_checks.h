// What a cooling coil's sensible capacity and leaving air must do along the
// entering wet bulb at a fixed dry bulb, shared by the coil core's sweeps and
// those on the shipped data. Everywhere: the leaving air is a state of moist
// air whose humidity ratio lies no higher than the entering air's; the total
// less the sensible capacity is the heat of the water taken out, within 1 %
// of the total; a coil that takes water out reports a sensible heat ratio
// below 1; the sensible capacity moves by well under 0.5 % a step. Where the
// flow is held too: the sensible capacity never rises as the air gets wetter
// and never passes the same coil's dry rating (0.05 % of slack each), and
// the leaving dry bulb never falls. A coil is dry below one wet bulb only.
//
// The humidity ratios come from the moist-air relations at the site. The
// rating's own conventions leave a margin, the one a dry coil shows: its
// sensible heat is 1.085 Btu/h per CFM and °F where moist air's enthalpy
// takes 4.5 × (0.24 + 0.444 W), and at sea level its enthalpies come from
// saturation fits of the wet bulb.
#pragma once

#include "engine/core/coil_geometry.h"
#include "engine/core/psychrometrics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace vanto::engine::test {

// One rating along the wet bulb, English units.
struct WetBulbPoint {
    double twbF = 0;
    double totalBtuh = 0, sensibleBtuh = 0;
    double leavingDryBulbF = 0, leavingWetBulbF = 0;
};

// The air a sweep holds: its dry bulb, the site and the standard air flow.
struct HeldAir {
    double tdbF = 0;
    double altitudeFt = 0;
    double stdCfm = 0;
};

// Checks the points, in the order of their rising wet bulb. With the flow
// held, drySensibleBtuh is the coil's dry rating at the same dry bulb and
// flow; without it the sensible capacity's direction is not checked.
inline void ExpectSensibleAndLeavingAirHold(const HeldAir& air, const std::vector<WetBulbPoint>& points,
                                            std::optional<double> drySensibleBtuh, const std::string& where) {
    const double psia = air.altitudeFt == 0 ? kSeaLevelPsia : BaroPressureAt(air.altitudeFt);
    const double airMass = 4.5 * air.stdCfm;
    const auto enthalpy = [](double tdbF, double w) { return 0.24 * tdbF + w * (1061 + 0.444 * tdbF); };
    double leastSensible = 0, highestLeavingDryBulb = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const WetBulbPoint& p = points[i];
        const std::string at = where + " at " + std::to_string(p.twbF) + " °F wet bulb";
        const MoistAirState entering = CalcMoistAirState(air.tdbF, p.twbF, psia);
        const MoistAirState leaving = CalcMoistAirState(p.leavingDryBulbF, p.leavingWetBulbF, psia);
        const double latentHeat = 1061 + 0.444 * p.leavingDryBulbF;
        double margin = std::fabs(airMass * (enthalpy(air.tdbF, entering.W) - enthalpy(p.leavingDryBulbF, entering.W)) -
                                  p.sensibleBtuh);
        if (air.altitudeFt == 0)
            margin += airMass * (std::fabs(SaturatedAirEnthalpy(p.twbF) - entering.h) +
                                 std::fabs(SaturatedAirEnthalpy(p.leavingWetBulbF) - leaving.h));
        const double wetter = leaving.W - entering.W;
        const double marginW = margin / (airMass * latentHeat) + 1e-6;
        EXPECT_LE(wetter, marginW) << at << ": the air leaves wetter";
        const double waterHeat = -wetter * airMass * latentHeat;
        EXPECT_NEAR(p.totalBtuh - p.sensibleBtuh, waterHeat, 0.01 * p.totalBtuh + margin) << at;
        if (-wetter > marginW) {
            EXPECT_LT(p.sensibleBtuh, p.totalBtuh) << at << ": water taken out, SHR 1";
        }
        if (i > 0) {
            EXPECT_LT(std::fabs(p.sensibleBtuh / points[i - 1].sensibleBtuh - 1), 0.005) << at;
        }
        if (!drySensibleBtuh) continue;
        EXPECT_LE(p.sensibleBtuh, *drySensibleBtuh * 1.0005) << at << ": more than dry";
        if (i > 0) {
            EXPECT_LE(p.sensibleBtuh, leastSensible * 1.0005) << at << ": the sensible capacity rises";
            EXPECT_GE(p.leavingDryBulbF, highestLeavingDryBulb - 1e-4) << at << ": the leaving dry bulb falls";
        }
        leastSensible = i == 0 ? p.sensibleBtuh : std::min(leastSensible, p.sensibleBtuh);
        highestLeavingDryBulb = std::max(highestLeavingDryBulb, p.leavingDryBulbF);
    }
}

// Checks the points, in the order of their rising wet bulb: where the coil
// takes water out at two neighbouring points (total less sensible capacity
// above 0.1 % of the total at both), the total rises from the one to the
// other. Condensing adds its latent heat to what the coil takes; it never
// takes all of it from the sensible heat.
inline void ExpectTotalRisesWhereWaterComesOut(const std::vector<WetBulbPoint>& points, const std::string& where) {
    const auto takesWaterOut = [](const WetBulbPoint& p) { return p.totalBtuh - p.sensibleBtuh > 1e-3 * p.totalBtuh; };
    for (std::size_t i = 1; i < points.size(); ++i) {
        const WetBulbPoint& before = points[i - 1];
        const WetBulbPoint& p = points[i];
        if (!takesWaterOut(before) || !takesWaterOut(p)) continue;
        EXPECT_GT(p.totalBtuh, before.totalBtuh)
            << where << " at " << std::to_string(p.twbF) << " °F wet bulb: the total does not rise as water comes out";
    }
}

// Checks the points, in the order of their rising wet bulb: a coil is dry
// (all its heat sensible) below one wet bulb only. Once it takes water out
// (total less sensible capacity above 0.1 % of the total, as
// ExpectTotalRisesWhereWaterComesOut reads it) it is never dry again.
inline void ExpectDryOnOneSideOnly(const std::vector<WetBulbPoint>& points, const std::string& where) {
    std::optional<double> firstWetF;
    for (const WetBulbPoint& p : points) {
        if (!firstWetF && p.totalBtuh - p.sensibleBtuh > 1e-3 * p.totalBtuh) firstWetF = p.twbF;
        if (firstWetF && !(p.sensibleBtuh < p.totalBtuh))
            ADD_FAILURE() << where << " at " << std::to_string(p.twbF) << " °F wet bulb: dry again, after it took water out from "
                          << std::to_string(*firstWetF) << " °F";
    }
}

} // namespace vanto::engine::test
