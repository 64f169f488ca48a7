// Coil configuration: the arrangement tables (digit and letter, both tube
// families), the fin factor, the catalogue and high-static air flows, the
// terminal's connection size and the washable filter's loss.
#include "engine/coil_configuration.h"
#include "engine/inputs_to_english.h"
#include "engine/load_tech_data.h"
#include "engine/load_variables.h"
#include "raises.h"
#include "tech_rows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

namespace vanto::engine {
namespace {

using test::designOf;
using test::raisedBy;

// The working values after input loading and the fan-coil setup of model,
// with the fixture row of tech (changed as given) and design positions.
Working fanCoilSetUp(const char* model, std::initializer_list<std::pair<std::size_t, const char*>> rowChanges,
                     std::initializer_list<std::pair<std::size_t, const char*>> design, EngineState& state) {
    // The tech table holds one fixture row, keyed by the model's first five characters
    // ("QNT06-3-R-W" gives "QNT06"), with the given positions changed.
    test::TechTable tech;
    tech.add(test::fanCoilRow(std::string(model).substr(0, 5).c_str(), rowChanges));
    ProjectState project;
    project.designValues = designOf(design);
    // The model is written after the design positions, so a design list cannot override it.
    project.designValues[fd::Model] = model;
    Working w;
    LoadedInputs loaded;
    LoadVariables(project, state, {}, tech, w, loaded);
    // High-static models carry a "-HI" suffix: "ZKK06-3-R-W-HI" sets the flag, and "QNT06-3-R-W"
    // leaves it clear.
    w.HighStaticFlag = w.ModelName.find("-HI") != std::string::npos;
    // The arrangement code is the seventh character, the one after "QNT06-": "QNT06-C-R-W" gives
    // 'C'. A bare five-character model such as "QNT06" gives '\0', which the electric-only case
    // relies on.
    w.ArrangementCode = w.ModelName.size() >= 7 ? w.ModelName[6] : '\0';
    // The flag, the code and the English-unit inputs are all filled in before FanCoilSetup runs on
    // the working values.
    w.in = InputsInEnglishUnits(loaded, w.Units);
    FanCoilSetup(w);
    return w;
}

// Each case names a model and the values ArrangementTables must leave. The expected rows and
// circuits come from the fixture row's circuit counts, listed above the instantiation.
struct ArrangementCase {
    const char* name;
    const char* model;
    const char* designRows;        // position 15
    const char* heatCircuits2Row;  // TechData position 30
    float CRow, HRow;
    double airFlowFactor;
    float coilCircuits;
    double heatingCircuits;
    float nominalCoolingMBH;       // 20 MBH scaled
    double heatingMBHBasis;        // 30 MBH (digit) or 12 MBH (letter) scaled
    friend std::ostream& operator<<(std::ostream& os, const ArrangementCase& c) { return os << c.name; }
};

class Arrangements : public ::testing::TestWithParam<ArrangementCase> {};

// FanCoilSetup runs first, inside fanCoilSetUp. ArrangementTables then runs on the same working
// values and engine state, and the circuits are read back from that state.
TEST_P(Arrangements, SetRowsCircuitsAndFactors) {
    const auto& c = GetParam();
    EngineState state;
    // The fixture row's 2-row heating circuits are replaced by the case's value, and the design's
    // cooling rows are set.
    Working w = fanCoilSetUp(c.model, {{td::HeatCircuits2Row, c.heatCircuits2Row}}, {{fd::CRow, c.designRows}}, state);
    ArrangementTables(w, state);
    EXPECT_EQ(w.CRow, c.CRow);
    EXPECT_EQ(w.HRow, c.HRow);
    EXPECT_DOUBLE_EQ(w.AirFlowFactor, c.airFlowFactor);
    EXPECT_EQ(state.CoilCircuits, c.coilCircuits);
    EXPECT_EQ(w.HeatingCircuits, c.heatingCircuits);
    EXPECT_FLOAT_EQ(w.tech.NominalCoolingMBH, c.nominalCoolingMBH);
    EXPECT_DOUBLE_EQ(w.HeatingMBHBasis, c.heatingMBHBasis);
    EXPECT_EQ(w.in.cRow, std::strtof(c.designRows, nullptr));  // the design's own rows stay
}

// Circuits of the fixture: standard 4, other 5, 2-row 3, 5-row 6, 6-row 7, heating 1-row 1.
INSTANTIATE_TEST_SUITE_P(FanCoils, Arrangements, ::testing::Values(
    ArrangementCase{"SmallTubeDigit2", "QNT06-2-R-W", "2", "2", 2, 2, 1.07, 3, 3, 15, 30 * 0.85},
    ArrangementCase{"SmallTubeDigit3", "QNT06-3-R-W", "3", "2", 3, 3, 1.0, 4, 4, 20, 30},
    ArrangementCase{"SmallTubeDigit4", "ZNT06-4-R-W", "4", "2", 4, 4, 0.93, 5, 5, 21, 30 * 1.2},
    ArrangementCase{"SmallTubeDigit5", "ZKY06-5-R-W", "5", "2", 5, 5, 0.86, 6, 6, 22, 30 * 1.2},
    // Six rows have no entry: the 2-row values, but the heating basis of more than 3 rows.
    ArrangementCase{"SmallTubeDigit6TakesTwoRows", "QNT06-6-R-W", "6", "2", 6, 6, 1.07, 3, 3, 15, 30 * 1.2},
    ArrangementCase{"LargeTubeDigit2", "QQT08-2-R-W", "2", "2", 2, 2, 1.14, 3, 3, 10, 30 * 0.85},
    ArrangementCase{"LargeTubeDigit4", "QQT08-4-R-W", "4", "2", 4, 4, 1.0, 4, 4, 20, 30 * 1.2},
    ArrangementCase{"LargeTubeDigit6", "ZQT08-6-R-W", "6", "2", 6, 6, 0.87, 7, 7, 22, 30 * 1.2},
    ArrangementCase{"SmallTubeLetterC", "QNT06-C-R-W", "3", "2", 3, 2, 0.86, 4, 2, 18, 12 * 1.35},
    ArrangementCase{"LargeTubeLetterC", "QQT08-C-R-W", "3", "0", 3, 2, 0.93, 5, 2, 14, 12 * 1.35},
    ArrangementCase{"LargeTubeLetterM", "QQT08-M-R-W", "3", "2", 5, 1, 0.87, 6, 1, 22, 12},
    ArrangementCase{"UnlistedLetterTakesA", "QNT06-E-R-W", "3", "2", 2, 1, 1.0, 3, 1, 15, 12},
    ArrangementCase{"ElectricOnlyTakesA", "QNT06", "", "2", 2, 1, 1.0, 3, 1, 15, 12}),
    [](const auto& info) { return std::string(info.param.name); });

// A small-tube six-row coil falls back to the 2-row values. A large-tube digit with no table
// entry, such as 7, raises this message instead.
TEST(Arrangements, LargeTubeDigitWithoutAnEntryFails) {
    EngineState state;
    Working w = fanCoilSetUp("QQT08-7-R-W", {}, {{fd::CRow, "7"}}, state);
    const auto raised = raisedBy([&] { ArrangementTables(w, state); });
    ASSERT_TRUE(raised);
    EXPECT_EQ(raised->description, "There is no coil arrangement for this number of rows");
}

struct AirFlowCase {
    const char* name;
    const char* model;
    const char* fpi;
    const char* speed;
    double fpiFactor;
    float cfm;
    friend std::ostream& operator<<(std::ostream& os, const AirFlowCase& c) { return os << c.name; }
};

class CatalogueAirFlow : public ::testing::TestWithParam<AirFlowCase> {};

// Only FanCoilSetup runs here. The fin factor and the air flow are set without ArrangementTables.
TEST_P(CatalogueAirFlow, BySpeedMotorAndFins) {
    const auto& c = GetParam();
    EngineState state;
    // The fin count goes into the tech row and the speed into the design.
    const Working w = fanCoilSetUp(c.model, {{td::FPI, c.fpi}}, {{fd::SPD, c.speed}}, state);
    EXPECT_NEAR(w.FpiFactor, c.fpiFactor, 1e-12);
    EXPECT_EQ(w.AirFlowCfm, c.cfm);
}

// Medium and low take 0.8 and 0.6 of the 600 cfm high speed (480 and 360). A missing speed counts
// as high. A zero fin count rates like ten, with factor 1.0, and twelve fins give 0.964.
// High-static ZKK and ZKY models use their own flows (560 and 420), while a high-static QNT keeps
// the catalogue 480.
INSTANTIATE_TEST_SUITE_P(FanCoils, CatalogueAirFlow, ::testing::Values(
    AirFlowCase{"HighSpeed", "QNT06-3-R-W", "10", "High", 1.0, 600},
    AirFlowCase{"NoSpeedIsHigh", "QNT06-3-R-W", "10", "", 1.0, 600},
    AirFlowCase{"MediumSpeed", "QNT06-3-R-W", "10", "Medium", 1.0, 480},
    AirFlowCase{"LowSpeed", "QNT06-3-R-W", "10", "Low", 1.0, 360},
    AirFlowCase{"ZeroFinsAreTen", "QNT06-3-R-W", "0", "High", 1.0, 600},
    AirFlowCase{"TwelveFins", "QNT06-3-R-W", "12", "High", 0.964, 600},
    AirFlowCase{"ZNDFourteenFins", "ZND06-3-R-W", "14", "High", 1.0, 600},
    AirFlowCase{"ZKKHighStaticMedium", "ZKK06-3-R-W-HI", "10", "Medium", 1.0, 560},
    AirFlowCase{"ZKYHighStaticLow", "ZKY06-3-R-W-HI", "10", "Low", 1.0, 420},
    AirFlowCase{"QNTHighStaticTakesCatalogue", "QNT06-3-R-W-HI", "10", "Medium", 1.0, 480}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FanCoilSetup, WashableFilterLossAtTheCatalogueFaceVelocity) {
    EngineState state;
    const Working washable = fanCoilSetUp("QNT06-3-R-W", {}, {{fd::Filter, "Washable"}}, state);
    // A 12 by 36 in. face is 3 sq ft, so 600 cfm gives 200 fpm.
    const double faceVelocity = 600.0 / (12.0 * 36.0 / 144.0);  // 200 fpm
    // The expected loss scales with the face velocity over 100 fpm, raised to a fixed power.
    EXPECT_NEAR(washable.FilterLoss, 0.315 * 0.0746762 * std::pow(faceVelocity / 100.0, 1.0270574), 1e-15);
    // The same engine state is reused, and a standard filter adds no loss.
    const Working standard = fanCoilSetUp("QNT06-3-R-W", {}, {{fd::Filter, "Standard"}}, state);
    EXPECT_EQ(standard.FilterLoss, 0.0);
}

struct TerminalCase {
    const char* model;
    int size;
    const char* fpi;
    double connectionSize;
    double fpiFactor;
    friend std::ostream& operator<<(std::ostream& os, const TerminalCase& c) { return os << c.model; }
};

class TerminalCoil : public ::testing::TestWithParam<TerminalCase> {};

// TerminalSetup runs on bare working values, with no tech table and no loaded inputs. Only the
// model, size, fin count and standard circuits are set.
TEST_P(TerminalCoil, ConnectionAndFinFactor) {
    const auto& c = GetParam();
    Working w;
    w.ModelName = c.model;
    w.UnitSize = c.size;
    w.tech.FPI = std::strtof(c.fpi, nullptr);
    w.tech.CircuitsStd = 3;
    TerminalSetup(w);
    EXPECT_EQ(w.ConnectionSize, c.connectionSize);
    EXPECT_NEAR(w.FpiFactor, c.fpiFactor, 1e-12);
    // These three results are the same in every case: tube code 4, air-flow factor 1, and heating
    // circuits equal to the 3 standard circuits.
    EXPECT_EQ(w.TubeCode, 4);
    EXPECT_EQ(w.AirFlowFactor, 1.0);
    EXPECT_EQ(w.HeatingCircuits, 3.0);
}

// The connection size does not follow the size alone: XKZ06 gives 0.5 but FHK06 gives 0.875. An
// FPI of "0" yields factor 1.0, as 10 does.
INSTANTIATE_TEST_SUITE_P(Terminals, TerminalCoil, ::testing::Values(
    TerminalCase{"XKZ10", 10, "10", 0.875, 1.0},
    TerminalCase{"XKZ08", 8, "0", 0.5, 1.0},
    TerminalCase{"XKZ06", 6, "12", 0.5, 0.964},
    TerminalCase{"FHK06", 6, "10", 0.875, 1.0}));

} // namespace
} // namespace vanto::engine
