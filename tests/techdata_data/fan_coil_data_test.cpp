// The shipped fan-coil rows, series by series: every arrangement the lists
// offer finds circuits its coil can hold, the values lie in the bands of
// general practice, they rise with the size and the circuits with the rows,
// and the series with built-in fan curves list the curves' free delivery.
#include "engine/fan_curve.h"
#include "techdata_data/shipped_data.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

namespace vanto::techdata_data {
namespace {

// Nominal flows: cooling at a 10 °F rise, heating at a 30 °F drop, 500 Btu/h per GPM·°F.
constexpr double kBtuhPerGpmF = 500;
// The nominal temperature differences used by gpmOf below: cooling flows are sized at a 10 °F
// water rise and heating flows at a 30 °F drop.
constexpr double kCoolingRiseF = 10;
constexpr double kHeatingDropF = 30;
// The rating refuses a cooling flow below MinFlowBasis / 3.3 GPM.
constexpr double kMinFlowDivisor = 3.3;

// Each band pairs a caption with its lowest and highest accepted value. The quantity texts handed
// to check below name these captions, so renaming a caption means renaming it at its checks too.
// The 0 to 1e-9 band demands a coil height that is a whole number of tube spacings, and the 1 to 1
// band demands a fin factor of exactly 1.
constexpr std::array<Band, 16> kFanCoilBands{{
    {"face velocity at high speed, fpm", 250, 450},
    {"face velocity at low speed, fpm", 150, 450},
    {"medium / high speed air flow", 0.75, 0.88},
    {"low / high speed air flow", 0.55, 0.72},
    {"high-static / standard motor air flow", 1.0, 1.15},
    {"coil height beyond whole tube spacings, in.", 0, 1e-9},
    {"fins per inch", 8, 14},
    {"air-flow factor of the fins", 1, 1},
    {"nominal cooling per CFM at high speed, Btu/h", 26, 38},
    {"sensible / total nominal cooling", 0.68, 0.78},
    {"nominal heating per CFM at high speed, MBH", 0.065, 0.085},
    {"1-row / 3-row nominal heating", 0.40, 0.50},
    {"minimum / nominal cooling flow", 0.15, 0.50},
    {"cooling tube velocity at nominal flow, ft/s", 1.5, 6},
    {"heating tube velocity at nominal flow, ft/s", 1, 5},
    {"tubes per circuit", 2, 25},
}};

// Converts MBH to Btu/h, then divides by 500 times the difference: 12 MBH at a 10 °F rise gives
// 12000 / 5000 = 2.4 GPM, and at a 30 °F drop 0.8 GPM.
double gpmOf(double mbh, double differenceF) { return mbh * 1000 / (kBtuhPerGpmF * differenceF); }

// Dereferences arrangement, so every caller first skips offered entries without one.
std::string describe(const OfferedArrangement& offered) {
    return "arrangement \"" + std::string(offered.arrangement->caption) + "\" (" + offered.modelNumber + ")";
}

class FanCoilSeriesData : public ShippedDataByCode {};

// Checks each unit of the series: its air flows and coil dimensions are positive, and each
// configured arrangement keeps its offered rows and has between one circuit and the number of
// tubes in those rows.
TEST_P(FanCoilSeriesData, EveryOfferedArrangementFindsCircuitsItsCoilHolds) {
    for (const auto& unit : FanCoilUnitsOf(GetParam())) {
        const ShippedRow& row = data.require(unit.key);
        // The high-static columns are required only for series whose motor option exists, so other
        // series may leave them empty.
        std::vector<std::string> positive{"CatalogCFMHigh", "CatalogCFMMed", "CatalogCFMLow", "CoilHeight", "CoilLength"};
        if (unit.series->highStaticMotor)
            positive.insert(positive.end(), {"HighStaticCFMHigh", "HighStaticCFMMed", "HighStaticCFMLow"});
        for (const auto& column : positive) EXPECT_GT(row.number(column), 0) << unit.key << " " << column;

        for (const auto& offered : OfferedArrangements(unit)) {
            // Offered entries with no arrangement carry no rows to configure and are passed over.
            if (!offered.arrangement) continue;
            const ConfiguredCoil coil = Configure(data.source(), offered.modelNumber, offered.arrangement->coolingRows);
            // Whole tubes that fit in the coil height: 10.5 in. at 1 in. spacing floors to 10
            // tubes per row.
            const double tubesPerRow = std::floor(row.number("CoilHeight") / coil.tubeSpacingIn);
            EXPECT_EQ(coil.coolingRows, offered.arrangement->coolingRows) << describe(offered);
            EXPECT_EQ(coil.heatingRows, offered.arrangement->heatingRows) << describe(offered);
            // A circuit needs at least one tube, so the circuit count cannot exceed rows times
            // tubes per row: 3 rows of 10 tubes allow at most 30 circuits.
            EXPECT_TRUE(coil.coolingCircuits >= 1 && coil.coolingCircuits <= coil.coolingRows * tubesPerRow)
                << unit.key << " " << describe(offered) << ": cooling circuits " << coil.coolingCircuits;
            EXPECT_TRUE(coil.heatingCircuits >= 1 && coil.heatingCircuits <= coil.heatingRows * tubesPerRow)
                << unit.key << " " << describe(offered) << ": heating circuits " << coil.heatingCircuits;
        }
    }
}

TEST_P(FanCoilSeriesData, ValuesLieInTheBandsOfPractice) {
    // Binds the fan-coil band table, so each check names only the unit, the column blamed and the
    // quantity.
    const auto check = [](const std::string& key, std::string_view where, std::string_view quantity, double value) {
        ExpectInBand(kFanCoilBands, quantity, key, where, value);
    };
    for (const auto& unit : FanCoilUnitsOf(GetParam())) {
        const ShippedRow& row = data.require(unit.key);
        const std::string& key = unit.key;
        // Coil height and length are in inches, so dividing by 144 gives square feet: 12 by 36 in.
        // is 3 ft², and 900 CFM over it is 300 fpm.
        const double faceFt2 = row.number("CoilHeight") * row.number("CoilLength") / 144;
        const double high = row.number("CatalogCFMHigh");
        check(key, "CatalogCFMHigh", "face velocity at high speed, fpm", high / faceFt2);
        check(key, "CatalogCFMLow", "face velocity at low speed, fpm", row.number("CatalogCFMLow") / faceFt2);
        check(key, "CatalogCFMMed", "medium / high speed air flow", row.number("CatalogCFMMed") / high);
        check(key, "CatalogCFMLow", "low / high speed air flow", row.number("CatalogCFMLow") / high);
        if (unit.series->highStaticMotor) {
            const double hsHigh = row.number("HighStaticCFMHigh");
            check(key, "HighStaticCFMMed", "medium / high speed air flow", row.number("HighStaticCFMMed") / hsHigh);
            check(key, "HighStaticCFMLow", "low / high speed air flow", row.number("HighStaticCFMLow") / hsHigh);
            for (const char* speed : {"High", "Med", "Low"})
                check(key, std::string("HighStaticCFM") + speed, "high-static / standard motor air flow",
                      row.number(std::string("HighStaticCFM") + speed) / row.number(std::string("CatalogCFM") + speed));
        }
        const double cooling = row.number("NominalCoolingMBH");
        const double heating = row.number("NominalHeatingMBH");
        check(key, "FPI", "fins per inch", row.number("FPI"));
        // MBH times 1000 gives Btu/h per CFM: 12 MBH at 400 CFM is 30.
        check(key, "NominalCoolingMBH", "nominal cooling per CFM at high speed, Btu/h", cooling * 1000 / high);
        check(key, "NominalSensibleMBH", "sensible / total nominal cooling", row.number("NominalSensibleMBH") / cooling);
        check(key, "NominalHeatingMBH", "nominal heating per CFM at high speed, MBH", heating / high);
        check(key, "NominalHeatingMBHLetter", "1-row / 3-row nominal heating", row.number("NominalHeatingMBHLetter") / heating);
        // The minimum flow (basis over 3.3) is taken as a share of the nominal cooling flow: a
        // basis of 3.3 gives 1 GPM, and against 2.4 GPM that is about 0.42.
        check(key, "MinFlowBasis", "minimum / nominal cooling flow",
              row.number("MinFlowBasis") / kMinFlowDivisor / gpmOf(cooling, kCoolingRiseF));

        // The unit's own key, configured with 0 cooling rows, supplies the tube spacing and fin
        // factor shared by its arrangements.
        const ConfiguredCoil unitCoil = Configure(data.source(), unit.key, 0);
        const double tubesPerRow = std::floor(row.number("CoilHeight") / unitCoil.tubeSpacingIn);
        // The leftover height after the whole tube spacings must fall in the 0 to 1e-9 band.
        check(key, "CoilHeight", "coil height beyond whole tube spacings, in.",
              row.number("CoilHeight") - tubesPerRow * unitCoil.tubeSpacingIn);
        check(key, "FPI", "air-flow factor of the fins", unitCoil.fpiFactor);

        for (const auto& offered : OfferedArrangements(unit)) {
            if (!offered.arrangement) continue;
            const ConfiguredCoil coil = Configure(data.source(), offered.modelNumber, offered.arrangement->coolingRows);
            const std::string where = describe(offered);
            // Velocities come from the configured coil's own capacities, each at its nominal
            // temperature difference, spread over that coil's circuits.
            check(key, where + " cooling circuits", "cooling tube velocity at nominal flow, ft/s",
                  TubeVelocityFps(gpmOf(coil.nominalCoolingMBH, kCoolingRiseF), coil.coolingCircuits, coil.tubeIdIn));
            check(key, where + " heating circuits", "heating tube velocity at nominal flow, ft/s",
                  TubeVelocityFps(gpmOf(coil.heatingMBHBasis, kHeatingDropF), coil.heatingCircuits, coil.tubeIdIn));
            // Average tubes per circuit: 3 rows of 10 tubes in 5 circuits give 6.
            check(key, where + " cooling circuits", "tubes per circuit",
                  coil.coolingRows * tubesPerRow / coil.coolingCircuits);
            check(key, where + " heating circuits", "tubes per circuit",
                  coil.heatingRows * tubesPerRow / coil.heatingCircuits);
        }
    }
}

TEST_P(FanCoilSeriesData, AirFlowAndCapacitiesRiseWithSizeAndCircuitsWithRows) {
    // Holds the previous unit's row. This relies on FanCoilUnitsOf listing sizes from smallest to
    // largest, and the first unit has nothing to compare against.
    const ShippedRow* smaller = nullptr;
    for (const auto& unit : FanCoilUnitsOf(GetParam())) {
        const ShippedRow& row = data.require(unit.key);
        if (smaller) {
            for (const char* column : {"CatalogCFMHigh", "NominalCoolingMBH", "NominalHeatingMBH"})
                EXPECT_GT(row.number(column), smaller->number(column)) << unit.key << " " << column;
            // Face area may stay the same between sizes, unlike air flow and capacities, which
            // must strictly rise.
            EXPECT_GE(row.number("CoilHeight") * row.number("CoilLength"),
                      smaller->number("CoilHeight") * smaller->number("CoilLength"))
                << unit.key << " face area";
        }
        smaller = &row;

        // Deeper coils never have fewer circuits; a 2-row heating coil never
        // fewer than a 1-row one.
        std::vector<std::pair<const OfferedArrangement*, ConfiguredCoil>> coils;
        // coils keeps pointers into this vector, so it is held in a named local that lives through
        // the pair loops.
        const auto offered = OfferedArrangements(unit);
        for (const auto& o : offered)
            if (o.arrangement) coils.emplace_back(&o, Configure(data.source(), o.modelNumber, o.arrangement->coolingRows));
        // Every ordered pair is visited, so each pair is checked in both directions. Pairs with
        // equal rows set no expectation.
        for (const auto& [a, coilA] : coils)
            for (const auto& [b, coilB] : coils) {
                if (coilA.coolingRows < coilB.coolingRows) {
                    EXPECT_LE(coilA.coolingCircuits, coilB.coolingCircuits)
                        << unit.key << " cooling circuits of " << describe(*a) << " and " << describe(*b);
                }
                // Heating circuits are compared only when both arrangements are four-pipe.
                const bool fourPipe = a->pipe == catalog::PipeConfiguration::FourPipe &&
                                      b->pipe == catalog::PipeConfiguration::FourPipe;
                if (fourPipe && coilA.heatingRows < coilB.heatingRows) {
                    EXPECT_LE(coilA.heatingCircuits, coilB.heatingCircuits)
                        << unit.key << " heating circuits of " << describe(*a) << " and " << describe(*b);
                }
            }
    }
}

// Each series code is the parameter and also the test's name suffix.
INSTANTIATE_TEST_SUITE_P(Series, FanCoilSeriesData, ::testing::ValuesIn(FanCoilSeriesCodes()),
                         [](const auto& info) { return info.param; });

// A series on a built-in fan curve lists the curve's free delivery at high
// speed, so the first static-pressure step does not raise the air flow, and
// the curve still delivers at the last step its list offers.
TEST(BuiltInFanCurves, StartAtTheCatalogueFlowAndDeliverAtTheLastStep) {
    // A plain TEST has no fixture, so it loads its own shipped data.
    const ShippedData data;
    int units = 0;
    for (const auto& unit : FanCoilUnits()) {
        // A null curve means the unit's series and size have no built-in curve, and the unit is
        // skipped.
        const engine::BuiltInFanCurve* curve = engine::BuiltInFanCurveFor(unit.model->seriesCode(), unit.size);
        if (!curve) continue;
        ++units;
        const ShippedRow* row = data.row(unit.key);
        ASSERT_NE(row, nullptr) << unit.key;
        // Guards against a look-up returning the curve of a different size.
        ASSERT_EQ(curve->size, unit.size) << unit.key << ": the curve of another size";
        const auto& a = curve->a;
        // a[0] is the curve's flow at zero static pressure, and it must match the listed
        // high-speed flow within 5 %.
        EXPECT_NEAR(row->number("CatalogCFMHigh"), a[0], 0.05 * a[0]) << unit.key << " CatalogCFMHigh";
        // The last static-pressure step listed for the standard motor (false) is the steepest
        // point the curve must still serve.
        const double q = catalog::StaticPressureSteps(unit.model->seriesCode(), unit.size, false).back();
        // Evaluates a[0] + a[1]q + a[2]q² + a[3]q³ + a[4]q⁴ in nested form.
        const double cfm = a[0] + q * (a[1] + q * (a[2] + q * (a[3] + q * a[4])));
        // At the last step the curve must still deliver at least a quarter of its free flow.
        EXPECT_GE(cfm, 0.25 * a[0]) << unit.key << " at " << q << " in.";
    }
    EXPECT_EQ(units, 36);  // QNT, QNG, QNY, ZNT 7 sizes each, QQX 8
}

} // namespace
} // namespace vanto::techdata_data
