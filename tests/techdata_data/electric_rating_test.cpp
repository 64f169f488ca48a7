// The shipped data through the rating engine, with electric heat (the
// rating the engine completes today): every fan-coil unit in every
// arrangement, motor and speed rates at no static pressure and at the last
// step its list offers, keeping exactly the catalogue air flow times the
// arrangement's factor when there is no static pressure; every terminal's
// electric-heat row rates across its range, keeps the entered air flow (a
// reopened design stays inside its range) and stays below 90 °F rise with
// the largest heater at the lowest air flow.
#include "catalog/fan_coil_catalog.h"
#include "catalog/size_code.h"
#include "catalog/terminal_catalog.h"
#include "common/numtext.h"
#include "common/project_tables.h"
#include "engine/load_tech_data.h"
#include "techdata_data/shipped_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace vanto::techdata_data {
namespace {

constexpr double kMaxHeaterRiseF = 90;

class FanCoilElectricRatings : public ShippedDataByCode {};

TEST_P(FanCoilElectricRatings, EveryArrangementMotorAndSpeedRatesAcrossTheStaticPressures) {
    constexpr std::array<const char*, 3> kCatalogue{"CatalogCFMHigh", "CatalogCFMMed", "CatalogCFMLow"};
    constexpr std::array<const char*, 3> kHighStatic{"HighStaticCFMHigh", "HighStaticCFMMed", "HighStaticCFMLow"};
    for (const auto& unit : FanCoilUnitsOf(GetParam())) {
        const ShippedRow& row = data.require(unit.key);
        for (bool highStatic : {false, true}) {
            if (highStatic && !unit.series->highStaticMotor) continue;
            std::vector<double> pressures{0};
            if (unit.model->staticPressureOffered)
                pressures.push_back(catalog::StaticPressureSteps(unit.model->seriesCode(), unit.size, highStatic).back());
            for (const auto& offered : OfferedArrangements(unit)) {
                const std::string model = offered.modelNumber + (highStatic ? "-HI" : "");
                const float rows = offered.arrangement ? static_cast<float>(offered.arrangement->coolingRows) : 0.0f;
                const double factor = Configure(data.source(), model, rows).airFlowFactor;
                // The smallest heater the 208 V list offers.
                const double kw =
                    catalog::FanCoilHeaterKw(unit.model->seriesCode(), "208", std::to_string(unit.size)).lowest;
                for (std::size_t speed = 0; speed < catalog::kFanSpeeds.size(); ++speed) {
                    double freeCfm = 0;
                    for (double esp : pressures) {
                        const std::string where = model + " " + std::string(catalog::kFanSpeeds[speed]) + " at " +
                                                  formatNumber(esp) + " in.";
                        ProjectState project;
                        project.designValues = DesignValues(kFileDataColumns);
                        project.designValues[fd::Model] = model;
                        project.designValues[fd::SPD] = std::string(catalog::kFanSpeeds[speed]);
                        project.designValues[fd::CRow] = formatNumber(rows);
                        project.designValues[fd::System2] = "ELE";
                        project.designValues[fd::EVolt] = "208";
                        project.designValues[fd::EKW] = formatNumber(kw);
                        project.designValues[fd::HDBE] = "70";
                        project.designValues[fd::ESP] = formatNumber(esp);
                        project.designValues[fd::Filter] = "STD";
                        engine::EngineState state;
                        if (!Rated(project, state, {}, data.source(), where)) continue;
                        const double cfm = textToNumber(project.designValues[fd::CFM]);
                        EXPECT_GT(textToNumber(project.designValues[fd::FAV]), 0) << where;
                        if (esp == 0) {
                            const double catalogue = row.number((highStatic ? kHighStatic : kCatalogue)[speed]);
                            EXPECT_EQ(project.designValues[fd::CFM], formatNumber(static_cast<float>(catalogue * factor)))
                                << where << ": not the catalogue air flow times the arrangement's factor";
                            freeCfm = cfm;
                        } else {
                            EXPECT_TRUE(cfm < freeCfm && cfm >= 0.25 * freeCfm) << where << ": " << cfm << " CFM";
                        }
                    }
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Series, FanCoilElectricRatings, ::testing::ValuesIn(FanCoilSeriesCodes()),
                         [](const auto& info) { return info.param; });

class TerminalElectricRatings : public ShippedDataByCode {};

TEST_P(TerminalElectricRatings, ElectricRowRatesAcrossItsRangeAndKeepsTheAirFlow) {
    for (const auto& unit : TerminalUnitsOf(GetParam())) {
        if (!unit.electric) continue;
        const ShippedRow& row = data.require(unit.key);
        const auto electric = row.byName.at("CFM4");
        const double lowest = electric ? *electric : row.number("CFM1");
        const double highest = electric ? row.number("CFM5") : row.number("CFM2");
        double largestKw = 0;
        std::string_view largestVolts = catalog::kTerminalHeaterVoltages.front();
        for (std::size_t voltage = 0; voltage < catalog::kTerminalHeaterVoltages.size(); ++voltage) {
            const double kw =
                catalog::TerminalHeaterKw(unit.model->code, static_cast<int>(voltage), unit.sizeText).highest;
            if (kw <= largestKw) continue;
            largestKw = kw;
            largestVolts = catalog::kTerminalHeaterVoltages[voltage];
        }

        const std::string txtModel = std::string(unit.model->code) + catalog::SizeCode(unit.sizeText);
        engine::CalculationContext context;
        context.family = Family::Terminal;
        context.terminalWindowLoaded = true;
        context.TxtModel = txtModel;
        context.CmbSystem = 1;
        for (double cfm : {lowest, highest}) {
            const std::string where = unit.key + " at " + formatNumber(cfm) + " CFM, " + formatNumber(largestKw) + " kW";
            ProjectState project;
            project.designValues = DesignValues(kFileDataColumns);
            project.designValues[fd::Model] = txtModel;
            project.designValues[fd::CFM] = formatNumber(cfm);
            project.designValues[fd::System2] = "ELE";
            project.designValues[fd::EVolt] = std::string(largestVolts);
            project.designValues[fd::EKW] = formatNumber(largestKw);
            project.designValues[fd::HDBE] = "55";
            engine::EngineState state;
            ASSERT_TRUE(engine::LoadTechDatafromDB(unit.key, state, data.source())) << unit.key;
            if (!Rated(project, state, context, data.source(), where)) continue;
            EXPECT_EQ(project.designValues[fd::CFM], formatNumber(cfm)) << where << ": the air flow written back";
            const double rise = textToNumber(project.designValues[fd::HDBL]) - 55;
            EXPECT_LE(rise, kMaxHeaterRiseF) << where << ": rise with the largest heater";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Models, TerminalElectricRatings, ::testing::ValuesIn(TerminalModelCodes()),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace vanto::techdata_data
