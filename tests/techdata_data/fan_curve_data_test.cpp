// The shipped polyFactors curves, read through the rating's own look-up:
// one for every unit, motor and speed of the series whose air flow against
// static pressure comes from the table, each starting at the catalogue flow
// of its speed and falling steadily, without crossing the next speed, to a
// usable flow at the last static-pressure step the unit's list offers.
#include "engine/fan_curve.h"
#include "techdata_data/shipped_data.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <tuple>

namespace vanto::techdata_data {
namespace {

// The table's speed names, in the order of the fan-speed list, and the
// catalogue columns of each speed.
constexpr std::array<const char*, 3> kSpeedNames{"HIGH", "MED", "LOW"};
constexpr std::array<const char*, 3> kCatalogueColumns{"CatalogCFMHigh", "CatalogCFMMed", "CatalogCFMLow"};
constexpr std::array<const char*, 3> kHighStaticColumns{"HighStaticCFMHigh", "HighStaticCFMMed", "HighStaticCFMLow"};

// Series whose static pressure the table answers: they offer one and have
// no built-in curve.
bool tableDriven(const catalog::FanCoilModel& model) {
    return model.staticPressureOffered && !engine::BuiltInFanCurveFor(model.seriesCode(), 0);
}

std::vector<std::string> TableDrivenSeries() {
    std::vector<std::string> codes;
    for (const auto& unit : FanCoilUnits())
        if (tableDriven(*unit.model) && (codes.empty() || codes.back() != unit.model->seriesCode()))
            codes.emplace_back(unit.model->seriesCode());
    return codes;
}

std::vector<bool> motorsOf(const FanCoilUnit& unit) {
    return unit.series->highStaticMotor ? std::vector<bool>{false, true} : std::vector<bool>{false};
}

TEST(FanCurveTable, OneCurveForEveryTableDrivenUnitMotorAndSpeed) {
    const ShippedData data;
    std::set<std::tuple<std::string, std::string, std::string>> listed;
    for (const auto& unit : FanCoilUnits()) {
        if (!tableDriven(*unit.model)) continue;
        for (bool highStatic : motorsOf(unit))
            for (const char* speed : kSpeedNames) listed.emplace(unit.key, highStatic ? "Yes" : "NO", speed);
    }
    EXPECT_EQ(listed.size(), 180u);
    EXPECT_EQ(data.curves().size(), listed.size());
    for (const auto& curve : data.curves())
        EXPECT_TRUE(listed.contains({curve.model, curve.highStatic, curve.speed}))
            << "curve of no listed unit: " << curve.model << " " << curve.highStatic << " " << curve.speed;
}

class TableFanCurves : public ShippedDataByCode {};

TEST_P(TableFanCurves, StartAtTheCatalogueFlowAndFallSteadilyToTheLastStep) {
    // Every 0.01 in. of water from -0.1 (a washable filter's loss beyond the
    // static pressure) to the last step.
    constexpr double kGridStep = 0.01;
    constexpr int kNegativeSteps = 10;
    for (const auto& unit : FanCoilUnitsOf(GetParam())) {
        const ShippedRow& row = data.require(unit.key);
        for (bool highStatic : motorsOf(unit)) {
            const std::string model = unit.key + "-3-1-A" + (highStatic ? "-HI" : "");
            const double lastStep = catalog::StaticPressureSteps(unit.model->seriesCode(), unit.size, highStatic).back();
            std::vector<double> grid;
            for (int i = -kNegativeSteps; i * kGridStep < lastStep - kGridStep / 2; ++i) grid.push_back(i * kGridStep);
            grid.push_back(lastStep);

            std::vector<double> faster;  // the next faster speed's flows on the grid
            for (std::size_t speed = 0; speed < kSpeedNames.size(); ++speed) {
                const std::string where = model + " " + kSpeedNames[speed];
                const auto cfmAt = [&](double q) {
                    return engine::FanCurveCFM(model, static_cast<float>(q), kSpeedNames[speed], data.source());
                };
                const double catalogue = row.number((highStatic ? kHighStaticColumns : kCatalogueColumns)[speed]);
                const double free = cfmAt(0);
                EXPECT_NEAR(free, catalogue, 0.02 * catalogue) << where << ": PolyG against the catalogue";
                std::vector<double> flows;
                for (double q : grid) {
                    const double cfm = cfmAt(q);
                    if (q < 0) {
                        EXPECT_TRUE(cfm >= free && cfm <= 1.1 * free) << where << " at " << q << " in.: " << cfm;
                    } else if (!flows.empty() && grid[flows.size() - 1] >= 0) {
                        EXPECT_LT(cfm, flows.back()) << where << " does not fall at " << q << " in.";
                    }
                    if (!faster.empty()) {
                        EXPECT_LE(cfm, faster[flows.size()]) << where << " above the faster speed at " << q;
                    }
                    flows.push_back(cfm);
                }
                EXPECT_GE(flows.back(), 0.25 * free) << where << " at the last step, " << lastStep << " in.";
                faster = std::move(flows);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Series, TableFanCurves, ::testing::ValuesIn(TableDrivenSeries()),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace vanto::techdata_data
