// The shipped terminal rows, model by model: every size and rows the lists
// offer has its row with a sound air-flow range (the electric-heat range
// inside the water range), the coil lies in the bands of general practice,
// and ranges rise with the size and circuits with the rows.
#include "common/project_tables.h"
#include "engine/coil_configuration.h"
#include "engine/core/coil_geometry.h"
#include "engine/load_tech_data.h"
#include "engine/inputs_to_english.h"
#include "engine/load_variables.h"
#include "techdata_data/shipped_data.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <string>

namespace vanto::techdata_data {
namespace {

// ExpectInBand finds a band by its quantity text, so each check below must pass one of these
// strings exactly, or the test fails with "no band for".
constexpr std::array<Band, 4> kTerminalBands{{
    {"face velocity at the highest air flow, fpm", 600, 700},
    {"face velocity at the lowest air flow, fpm", 100, 700},
    {"hot-water tube velocity at mid-range, ft/s", 0.4, 5},
    {"tubes per circuit", 2, 25},
}};

// Share of the entering water-to-air difference by which a hot-water coil of
// 1 to 4 rows heats the air, as practice estimates it; 500 Btu/h per GPM·°F.
constexpr std::array<double, 4> kAirSideEffectivenessByRows{0.25, 0.40, 0.55, 0.65};
// Sensible heat of standard air: 1.085 Btu/h for each CFM per °F the air warms.
constexpr double kSensibleHeatFactor = 1.085;  // Btu/h per CFM·°F
// Water-side heat: 500 Btu/h for each GPM per °F the water drops, so GPM = heat / (500 × drop).
constexpr double kBtuhPerGpmF = 500;

// What a terminal reads of its row; every other column is 0.
const std::set<std::string, std::less<>> kTerminalColumns{"CoilHeight", "CoilLength", "CircuitsStd", "FPI",
                                                          "CFM1", "CFM2", "CFM3", "CFM4", "CFM5"};

// Runs each test once for every code TerminalModelCodes returns, with the shipped data as the
// fixture's member.
class TerminalModelData : public ShippedDataByCode {};

// Per size it counts the electric-heat units and keeps the first CFM1/CFM2 pair it sees, so every
// other rows variant of that size must repeat that water range, and each size must end with
// exactly one electric unit.
TEST_P(TerminalModelData, EverySizeAndRowsHasItsRowWithASoundRange) {
    std::map<std::string_view, int> electricRows;
    std::map<std::string_view, std::pair<double, double>> waterRange;
    for (const auto& unit : TerminalUnitsOf(GetParam())) {
        const ShippedRow& row = data.require(unit.key);
        const std::string& key = unit.key;
        electricRows[unit.sizeText] += unit.electric ? 1 : 0;
        const double lowest = row.number("CFM1"), highest = row.number("CFM2");
        EXPECT_LT(lowest, highest) << key << " CFM1 and CFM2";
        // try_emplace stores the pair only for a size's first unit; later units get first false
        // and are compared with the stored pair.
        const auto [range, first] = waterRange.try_emplace(unit.sizeText, lowest, highest);
        if (!first) {
            EXPECT_EQ(range->second, std::make_pair(lowest, highest)) << key << " CFM1, CFM2 of another rows";
        }

        // CFM4 and CFM5 must be both present or both Null; when present they must nest in the
        // water range, e.g. CFM1 200 and CFM2 600 allow CFM4 250 and CFM5 500.
        const auto electricLowest = row.byName.at("CFM4"), electricHighest = row.byName.at("CFM5");
        EXPECT_EQ(electricLowest.has_value(), electricHighest.has_value()) << key << " CFM4 and CFM5";
        if (electricLowest && electricHighest) {
            EXPECT_TRUE(lowest <= *electricLowest && *electricLowest < *electricHighest && *electricHighest <= highest)
                << key << " CFM4 " << *electricLowest << ", CFM5 " << *electricHighest;
        }
        EXPECT_EQ(row.number("FPI"), 10) << key << " FPI";
        // Position 0 holds the model key, so the loop starts at 1; every column a terminal doesn't
        // read must be exactly 0.
        for (std::size_t i = 1; i < row.byPosition.size(); ++i) {
            const std::string& column = data.techDataColumns()[i];
            if (!kTerminalColumns.contains(column)) {
                EXPECT_EQ(row.byPosition[i], 0.0) << key << " " << column;
            }
        }
    }
    for (const auto& [size, count] : electricRows) EXPECT_EQ(count, 1) << GetParam() << " size " << size;
}

TEST_P(TerminalModelData, CoilLiesInTheBandsOfPractice) {
    const auto check = [](const std::string& key, std::string_view where, std::string_view quantity, double value) {
        ExpectInBand(kTerminalBands, quantity, key, where, value);
    };
    for (const auto& unit : TerminalUnitsOf(GetParam())) {
        const ShippedRow& row = data.require(unit.key);
        const std::string& key = unit.key;

        // The coil as the rating sets a terminal up, at its standard heating conditions.
        ProjectState project;
        // A new hot-water design on default design values, run through the rating's own input
        // chain up to TerminalSetup, so w.in holds the standard entering water and air
        // temperatures and w.TubeCode the tube.
        project.designValues = DesignValues(kFileDataColumns);
        project.designValues[fd::System2] = "HW";
        project.NewDesign = true;
        engine::EngineState state;
        ASSERT_TRUE(engine::LoadTechDatafromDB(key, state, data.source())) << key;
        engine::CalculationContext terminal;
        terminal.family = engine::ProductFamily::Terminal;
        engine::Working w;
        engine::LoadedInputs loaded;
        engine::LoadVariables(project, state, terminal, data.source(), w, loaded);
        w.in = engine::InputsInEnglishUnits(loaded, w.Units);
        engine::TerminalSetup(w);
        const engine::TubeDimensions tube = engine::TubeDimensionsFor(w.TubeCode);

        const double height = row.number("CoilHeight");
        // Face area in ft² from inches, e.g. 12 × 24 / 144 = 2 ft².
        const double faceFt2 = height * row.number("CoilLength") / 144;
        const double tubesPerRow = std::floor(height / tube.TubeSpacing);
        // floor drops any fraction, so a height off the tube grid makes the product differ from
        // it.
        EXPECT_EQ(height, tubesPerRow * tube.TubeSpacing) << key << " CoilHeight: not whole tube spacings";
        // Face velocity is CFM over face area, e.g. 1300 CFM over 2 ft² gives 650 fpm.
        check(key, "CFM2", "face velocity at the highest air flow, fpm", row.number("CFM2") / faceFt2);
        check(key, "CFM1", "face velocity at the lowest air flow, fpm", row.number("CFM1") / faceFt2);
        // Tubes per circuit is all tubes, rows × tubes per row, divided by the circuits.
        check(key, "CircuitsStd", "tubes per circuit", unit.rows * tubesPerRow / row.number("CircuitsStd"));

        const double midCfm = (row.number("CFM1") + row.number("CFM2")) / 2;
        // At mid-range flow, e.g. 400 CFM × 1.085 × 100 °F × 0.40 for 2 rows gives 17,360 Btu/h;
        // at a 20 °F water drop that is 1.736 GPM, spread over the circuits at the tube's inner
        // diameter (OD less two walls). at() throws for rows outside 1 to 4.
        const double heatBtuh = midCfm * kSensibleHeatFactor * (w.in.hweF - w.in.hdbeF) *
                                kAirSideEffectivenessByRows.at(static_cast<std::size_t>(unit.rows - 1));
        check(key, "CircuitsStd", "hot-water tube velocity at mid-range, ft/s",
              TubeVelocityFps(heatBtuh / (kBtuhPerGpmF * w.in.hdtF), row.number("CircuitsStd"),
                              tube.TubeOD - 2 * w.TubeWall));
    }
}

// Comparisons follow list order: a 1-row unit is checked against the last 1-row unit before it,
// any other unit against the unit just before it.
TEST_P(TerminalModelData, RangesRiseWithSizeAndCircuitsWithRows) {
    const ShippedRow* smaller = nullptr;   // the 1-row row of the previous size
    const ShippedRow* fewerRows = nullptr;  // the previous rows of this size
    for (const auto& unit : TerminalUnitsOf(GetParam())) {
        const ShippedRow& row = data.require(unit.key);
        if (unit.rows == 1) {
            if (smaller) {
                for (const char* column : {"CFM1", "CFM2"})
                    EXPECT_GT(row.number(column), smaller->number(column)) << unit.key << " " << column;
                EXPECT_GE(row.number("CoilHeight") * row.number("CoilLength"),
                          smaller->number("CoilHeight") * smaller->number("CoilLength"))
                    << unit.key << " face area";
            }
            smaller = &row;
        } else if (fewerRows) {
            EXPECT_GE(row.number("CircuitsStd"), fewerRows->number("CircuitsStd")) << unit.key << " CircuitsStd";
        }
        // Set after every unit, including 1-row ones, so a 2-row unit is compared with the 1-row
        // unit just before it.
        fewerRows = &row;
    }
}

// Each code becomes its test's name, so it must be a name gtest accepts: letters, digits and
// underscores only.
INSTANTIATE_TEST_SUITE_P(Models, TerminalModelData, ::testing::ValuesIn(TerminalModelCodes()),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace vanto::techdata_data
