// The shipped data through the rating engine's coils: every fan-coil unit in
// every arrangement, motor and speed cools 80/67 °F air with 45 °F water
// rising 10 °F. At the catalogue air flows (no static pressure) its results
// lie in the bands of practice; at the last static-pressure step its list
// offers it moves less air, so its capacity, fluid pressure drop and leaving
// air all fall. Every terminal's hot-water rows heat at the standard
// conditions across their air-flow range.
#include "catalog/fan_coil_catalog.h"
#include "catalog/size_code.h"
#include "catalog/terminal_catalog.h"
#include "common/numtext.h"
#include "common/project_tables.h"
#include "engine/coil_phases.h"
#include "engine/load_tech_data.h"
#include "techdata_data/shipped_data.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace vanto::techdata_data {
namespace {

// A 2-row coil at its catalogue air flow leaves the air warmer than deeper
// coils (61-67 °F here); deeper coils at the lowest air flows come within
// a few degrees of the fluid.
constexpr std::array<Band, 6> kCoolingBands{{
    {"total capacity / catalogue capacity of the arrangement at the speed", 0.6, 1.4},
    {"leaving dry bulb of a coil of 3 rows or more, °F", 48, 63},
    {"leaving dry bulb of a 2-row coil, °F", 55, 68},
    {"sensible heat ratio", 0.55, 0.90},
    {"fluid pressure drop, ft of water", 0.3, 25},
    {"air pressure drop, in. of water", 0, 0.6},
}};

// The results a check reads.
struct Cooling {
    double totalBtuh, sensibleBtuh, leavingDryBulbF, fluidPDFt, airPDIn;
};

class FanCoilCoolingRatings : public ShippedDataByCode {};

TEST_P(FanCoilCoolingRatings, EveryArrangementMotorAndSpeedCoolsWithinTheBands) {
    for (const auto& unit : FanCoilUnitsOf(GetParam())) {
        for (bool highStatic : {false, true}) {
            if (highStatic && !unit.series->highStaticMotor) continue;
            const bool staticPressure = unit.model->staticPressureOffered;
            const double lastStep =
                staticPressure ? catalog::StaticPressureSteps(unit.model->seriesCode(), unit.size, highStatic).back() : 0;
            for (const auto& offered : OfferedArrangements(unit)) {
                if (!offered.arrangement) continue;  // "Electric Only" has no cooling coil
                const std::string model = offered.modelNumber + (highStatic ? "-HI" : "");
                const int rows = offered.arrangement->coolingRows;
                const double catalogueMBH = Configure(data.source(), model, static_cast<float>(rows)).nominalCoolingMBH;
                for (std::string_view speed : catalog::kFanSpeeds) {
                    const auto rate = [&](double esp, Cooling& c) {
                        const std::string where = model + " " + std::string(speed) + " at " + formatNumber(esp) + " in.";
                        ProjectState project;
                        DesignValues& dv = project.designValues;
                        dv = DesignValues(kFileDataColumns);
                        dv[fd::Model] = model;
                        dv[fd::SPD] = std::string(speed);
                        dv[fd::CRow] = std::to_string(rows);
                        dv[fd::System1] = "CW";
                        dv[fd::CFluid] = "WTR";
                        dv[fd::CDBE] = "80";
                        dv[fd::CWBE] = "67";
                        dv[fd::CWE] = "45";
                        dv[fd::CDT] = "10";
                        // Electric heat (the smallest heater of the 208 V list)
                        // reports the cooling coil's air pressure drop.
                        dv[fd::System2] = "ELE";
                        dv[fd::EVolt] = "208";
                        dv[fd::EKW] = formatNumber(
                            catalog::FanCoilHeaterKw(unit.model->seriesCode(), "208", std::to_string(unit.size)).lowest);
                        dv[fd::HDBE] = "70";
                        dv[fd::ESP] = formatNumber(esp);
                        dv[fd::Filter] = "STD";
                        engine::EngineState state;
                        if (!Rated(project, state, {}, data.source(), where)) return std::string();
                        c = {textToNumber(dv[fd::CTL]), textToNumber(dv[fd::CSL]), textToNumber(dv[fd::CDBL]),
                             textToNumber(dv[fd::CPD]), textToNumber(dv[fd::HDPAJ])};
                        ExpectInBand(kCoolingBands, "sensible heat ratio", unit.key, where, c.sensibleBtuh / c.totalBtuh);
                        ExpectInBand(kCoolingBands, "air pressure drop, in. of water", unit.key, where, c.airPDIn);
                        return where;
                    };

                    Cooling catalogue{};
                    const std::string where = rate(0, catalogue);
                    if (where.empty()) continue;
                    // The catalogue capacity at this speed is the engine's own first estimate.
                    const double estimateBtuh = engine::FanCoilCoolingEstimate(catalogueMBH, speed.front(), 80, 45);
                    ExpectInBand(kCoolingBands, "total capacity / catalogue capacity of the arrangement at the speed",
                                 unit.key, where, catalogue.totalBtuh / estimateBtuh);
                    ExpectInBand(kCoolingBands,
                                 rows == 2 ? "leaving dry bulb of a 2-row coil, °F"
                                           : "leaving dry bulb of a coil of 3 rows or more, °F",
                                 unit.key, where, catalogue.leavingDryBulbF);
                    ExpectInBand(kCoolingBands, "fluid pressure drop, ft of water", unit.key, where, catalogue.fluidPDFt);

                    Cooling pressed{};
                    if (!staticPressure) continue;
                    const std::string pressedWhere = rate(lastStep, pressed);
                    if (pressedWhere.empty()) continue;
                    EXPECT_LT(pressed.totalBtuh, catalogue.totalBtuh) << pressedWhere << ": total capacity";
                    EXPECT_LT(pressed.fluidPDFt, catalogue.fluidPDFt) << pressedWhere << ": fluid pressure drop";
                    EXPECT_LT(pressed.leavingDryBulbF, catalogue.leavingDryBulbF) << pressedWhere << ": leaving dry bulb";
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Series, FanCoilCoolingRatings, ::testing::ValuesIn(FanCoilSeriesCodes()),
                         [](const auto& info) { return info.param; });

class TerminalHotWaterRatings : public ShippedDataByCode {};

// At the standard conditions (180 °F water dropping 30 °F); the air heats
// between its entering temperature and the water's.
TEST_P(TerminalHotWaterRatings, EveryRowsHeatsAcrossTheWaterRange) {
    for (const auto& unit : TerminalUnitsOf(GetParam())) {
        const ShippedRow& row = data.require(unit.key);
        const double lowest = row.number("CFM1"), highest = row.number("CFM2");
        const std::string txtModel = std::string(unit.model->code) + catalog::SizeCode(unit.sizeText);
        engine::CalculationContext context;
        context.family = Family::Terminal;
        context.terminalWindowLoaded = true;
        context.TxtModel = txtModel;
        context.CmbSystem = 0;
        context.CmbRows = std::to_string(unit.rows);
        for (double cfm : {lowest, (lowest + highest) / 2, highest}) {
            const std::string where = unit.key + " at " + formatNumber(cfm) + " CFM";
            ProjectState project;
            project.NewDesign = true;
            DesignValues& dv = project.designValues;
            dv = DesignValues(kFileDataColumns);
            dv[fd::Model] = catalog::TerminalModelString(unit.model->code, unit.sizeText, std::to_string(unit.rows));
            dv[fd::CFM] = formatNumber(cfm);
            dv[fd::System2] = "HW";
            dv[fd::HFluid] = "WTR";
            dv[fd::HRow] = std::to_string(unit.rows);
            engine::EngineState state;
            ASSERT_TRUE(engine::LoadTechDatafromDB(unit.key, state, data.source())) << unit.key;
            if (!Rated(project, state, context, data.source(), where)) continue;
            const double leaving = textToNumber(dv[fd::HDBL]);
            EXPECT_GT(textToNumber(dv[fd::HSL]), 0) << where;
            EXPECT_TRUE(leaving > textToNumber(dv[fd::HDBE]) && leaving < textToNumber(dv[fd::HWE]))
                << where << ": leaving air " << leaving << " °F";
            EXPECT_GT(textToNumber(dv[fd::HGPM]), 0) << where;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Models, TerminalHotWaterRatings, ::testing::ValuesIn(TerminalModelCodes()),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace vanto::techdata_data
