// Input loading: standard rating conditions of a new design, the minimum
// cooling flow, the project altitude, the technical-data key of a fan-coil
// model and the terminal's model name, and the technical data that must
// exist.
#include "engine/load_tech_data.h"
#include "engine/load_variables.h"
#include "raises.h"
#include "tech_rows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>

namespace vanto::engine {
namespace {

using test::designOf;
using test::raisedBy;

struct StdCase {
    const char* name;
    ProductFamily family;
    UnitSystem units;
    const char* model;    // fan-coil model, or the terminal window's model text
    const char* system1;
    // Expected; NaN where the condition does not apply to the family.
    float CDBE, CWBE, CWE, CDT, DXSuct, HDBE, HWE, HDT, SSMTP;
    friend std::ostream& operator<<(std::ostream& os, const StdCase& c) { return os << c.name; }
};

constexpr float kNone = NAN;

class StandardConditions : public ::testing::TestWithParam<StdCase> {};

TEST_P(StandardConditions, ReplaceTheEnteredConditionsOnce) {
    const auto& c = GetParam();
    const bool fanCoil = c.family == ProductFamily::FanCoil;
    test::TechTable tech;
    tech.add(test::fanCoilRow("QNT06"));
    const std::string electricKey = std::string(c.model) + "01";
    tech.add(test::terminalRow(electricKey.c_str()));
    EngineState state;
    CalculationContext context;
    context.units = c.units;
    context.family = c.family;
    if (!fanCoil) {
        LoadTechDatafromDB(electricKey, state, tech);  // as the terminal window loads it
        context.terminalWindowLoaded = true;
        context.TxtModel = c.model;
        context.CmbSystem = 1;
    }
    ProjectState project;
    // Entered conditions that the standard ones must replace.
    project.designValues = designOf({{fd::Model, c.model}, {fd::SPD, "Low"}, {fd::CDBE, "1"}, {fd::CWBE, "1"},
                                     {fd::CWE, "1"}, {fd::CDT, "1"}, {fd::DXSuct, "1"}, {fd::HDBE, "1"},
                                     {fd::HWE, "1"}, {fd::HDT, "1"}, {fd::SSMTP, "1"}, {fd::System1, c.system1}});
    project.NewDesign = true;

    Working w;
    LoadedInputs in;
    LoadVariables(project, state, context, tech, w, in);

    auto expect = [](float actual, float expected, const char* what) {
        if (std::isnan(expected)) return;
        EXPECT_FLOAT_EQ(actual, expected) << what;
    };
    expect(in.CDBE, c.CDBE, "CDBE");
    expect(in.CWBE, c.CWBE, "CWBE");
    expect(in.CWE, c.CWE, "CWE");
    expect(in.CDT, c.CDT, "CDT");
    expect(in.DXSuct, c.DXSuct, "DXSuct");
    expect(in.HDBE, c.HDBE, "HDBE");
    expect(in.HWE, c.HWE, "HWE");
    expect(in.HDT, c.HDT, "HDT");
    expect(in.SSMTP, c.SSMTP, "SSMTP");
    EXPECT_FALSE(project.NewDesign);
    EXPECT_EQ(project.designValues[fd::SPD], fanCoil ? "High" : "Low");
    if (fanCoil) {
        EXPECT_EQ(w.SpeedCode, 'H');
    }

    // The next calculation takes the conditions of the design again.
    Working next;
    LoadedInputs nextIn;
    LoadVariables(project, state, context, tech, next, nextIn);
    EXPECT_EQ(nextIn.HDBE, 1.0f);
}

constexpr auto FC = ProductFamily::FanCoil;
constexpr auto TU = ProductFamily::Terminal;
constexpr auto EN = UnitSystem::English;
constexpr auto MT = UnitSystem::Metric;

INSTANTIATE_TEST_SUITE_P(NewDesign, StandardConditions, ::testing::Values(
    StdCase{"FanCoilChilledEnglish", FC, EN, "QNT06-3-R-W", "CW", 80, 67, 45, 10, 45, 70, 180, 30, 5},
    StdCase{"FanCoilRefrigerantEnglish", FC, EN, "QNT06-3-R-W", "DX", 80, 67, 100, 10, 45, 70, 180, 30, 5},
    StdCase{"FanCoilChilledMetric", FC, MT, "QNT06-3-R-W", "CW",
            26.666666f, 19.444445f, 7.222222f, 5.555555f, 7.22222f, 21.11111f, 82.22222f, 16.666668f, 34.475f},
    StdCase{"FanCoilRefrigerantMetric", FC, MT, "QNT06-3-R-W", "DX",
            26.666666f, 19.444445f, 37.77778f, 5.555555f, 7.22222f, 21.11111f, 82.22222f, 16.666668f, 34.475f},
    StdCase{"TerminalFHGEnglish", TU, EN, "FHG06", "", kNone, kNone, kNone, kNone, kNone, 75, 180, 30, kNone},
    StdCase{"TerminalFHGMetric", TU, MT, "FHG06", "", kNone, kNone, kNone, kNone, kNone,
            23.88888f, 82.22222f, 16.66666f, kNone},
    StdCase{"TerminalJDGEnglish", TU, EN, "JDG10", "", kNone, kNone, kNone, kNone, kNone, 75, 180, 30, kNone},
    StdCase{"TerminalFHKEnglish", TU, EN, "FHK06", "", kNone, kNone, kNone, kNone, kNone, 65, 180, 30, kNone},
    StdCase{"TerminalJDKMetric", TU, MT, "JDK08", "", kNone, kNone, kNone, kNone, kNone,
            18.33333f, 82.22222f, 16.66666f, kNone},
    StdCase{"TerminalXKZEnglish", TU, EN, "XKZ06", "", kNone, kNone, kNone, kNone, kNone, 55, 180, 30, kNone},
    StdCase{"TerminalXKZMetric", TU, MT, "XKZ06", "", kNone, kNone, kNone, kNone, kNone,
            12.77777f, 82.22222f, 16.66666f, kNone}),
    [](const auto& info) { return std::string(info.param.name); });

// The flow limit k × 6.6 / 3.3 in single precision, written so that it reads
// back to the same single; below is the next single under it.
std::string limitText(UnitSystem units, bool below) {
    const float basis = 6.6f;
    float limit = static_cast<float>((units == UnitSystem::Metric ? 0.0631 : 1.0) * basis / 3.3);
    if (below) limit = std::nextafter(limit, 0.0f);
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(limit));
    return text;
}

struct FlowCase {
    const char* name;
    UnitSystem units;
    const char* system1;
    bool windowLoaded;
    int LstCGPMDT;
    bool newDesign;
    bool below;
    bool fails;
    friend std::ostream& operator<<(std::ostream& os, const FlowCase& c) { return os << c.name; }
};

class MinimumCoolingFlow : public ::testing::TestWithParam<FlowCase> {};

TEST_P(MinimumCoolingFlow, IsCheckedOnlyForAGivenFlowFromTheWindow) {
    const auto& c = GetParam();
    test::TechTable tech;
    tech.add(test::fanCoilRow("QNT06"));
    EngineState state;
    CalculationContext context;
    context.units = c.units;
    context.fanCoilWindowLoaded = c.windowLoaded;
    context.LstCGPMDT = c.LstCGPMDT;
    ProjectState project;
    const std::string flow = limitText(c.units, c.below);
    project.designValues = designOf({{fd::Model, "QNT06-3-R-W"}, {fd::System1, c.system1}, {fd::CGPM, flow.c_str()}});
    project.NewDesign = c.newDesign;

    Working w;
    LoadedInputs in;
    const auto raised = raisedBy([&] { LoadVariables(project, state, context, tech, w, in); });
    if (!c.fails) {
        EXPECT_FALSE(raised) << raised->description;
        return;
    }
    ASSERT_TRUE(raised);
    EXPECT_EQ(raised->number, kAppError);
    EXPECT_EQ(raised->source, "LoadVariables");
    EXPECT_EQ(raised->description, "Fluid Flow Rate for Cooling System too low");
}

INSTANTIATE_TEST_SUITE_P(Boundary, MinimumCoolingFlow, ::testing::Values(
    FlowCase{"EqualPassesEnglish", EN, "CW", true, 1, false, false, false},
    FlowCase{"BelowFailsEnglish", EN, "CW", true, 1, false, true, true},
    FlowCase{"EqualPassesMetric", MT, "CW", true, 1, false, false, false},
    FlowCase{"BelowFailsMetric", MT, "CW", true, 1, false, true, true},
    FlowCase{"RiseGivenNotChecked", EN, "CW", true, 0, false, true, false},
    FlowCase{"NewDesignNotChecked", EN, "CW", true, 1, true, true, false},
    FlowCase{"WindowClosedNotChecked", EN, "CW", false, 1, false, true, false},
    FlowCase{"RefrigerantNotChecked", EN, "DX", true, 1, false, true, false},
    FlowCase{"NoCoolingNotChecked", EN, "", true, 1, false, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LoadVariables, ProjectAltitudeReplacesTheDesignsWhileSet) {
    test::TechTable tech;
    tech.add(test::fanCoilRow("QNT06"));
    EngineState state;
    ProjectState project;
    project.designValues = designOf({{fd::Model, "QNT06"}, {fd::Alt, "1200"}});
    Working w;
    LoadedInputs in;
    LoadVariables(project, state, {}, tech, w, in);
    EXPECT_EQ(in.Alt, 1200.0f);

    project.StdValuesSet = true;
    project.StdAltitude = 500;
    LoadVariables(project, state, {}, tech, w, in);
    EXPECT_EQ(in.Alt, 500.0f);
}

struct KeyCase {
    const char* model;
    const char* keyAsked;  // "" when the model yields no key
    bool rated;
    friend std::ostream& operator<<(std::ostream& os, const KeyCase& c) { return os << '"' << c.model << '"'; }
};

class FanCoilTechDataKey : public ::testing::TestWithParam<KeyCase> {};

// A model without technical data never borrows the row of the model rated
// before it.
TEST_P(FanCoilTechDataKey, FindsTheRowOrFails) {
    const auto& c = GetParam();
    test::TechTable tech;
    tech.add(test::fanCoilRow("QNT06"));
    tech.add(test::fanCoilRow("ABC-12"));
    tech.add(test::fanCoilRow("PREVI"));
    EngineState state;
    ASSERT_TRUE(LoadTechDatafromDB("PREVI", state, tech));
    tech.keysAsked.clear();

    ProjectState project;
    project.designValues = designOf({{fd::Model, c.model}});
    Working w;
    LoadedInputs in;
    const auto raised = raisedBy([&] { LoadVariables(project, state, {}, tech, w, in); });
    const std::vector<std::string> expectedKeys =
        *c.keyAsked ? std::vector<std::string>{c.keyAsked} : std::vector<std::string>{};
    EXPECT_EQ(tech.keysAsked, expectedKeys);
    if (c.rated) {
        EXPECT_FALSE(raised);
        EXPECT_EQ(state.TechValues[td::Model], c.keyAsked);
        return;
    }
    ASSERT_TRUE(raised);
    EXPECT_EQ(raised->source, "LoadVariables");
    EXPECT_EQ(raised->description, "Technical data does not exist for this Model");
    EXPECT_FALSE(state.TechValuesLoaded);
}

INSTANTIATE_TEST_SUITE_P(Models, FanCoilTechDataKey, ::testing::Values(
    KeyCase{"QNT06-3-R-W", "QNT06", true},
    KeyCase{"QNT06", "QNT06", true},
    KeyCase{"ABC-12-R-W", "ABC-12", true},
    KeyCase{"QNT08-3-R-W", "QNT08", false},
    KeyCase{"QNT6-3-R-W", "", false},
    KeyCase{"", "", false}));

TEST(LoadTechDatafromDB, NullColumnsLoadAsZeroAndAMissingRowEmptiesTheValues) {
    test::TechTable tech;
    tech.add(test::fanCoilRow("QNT06", {{td::FPI, nullptr}, {td::HeatCircuits2Row, nullptr}}));
    EngineState state;
    ASSERT_TRUE(LoadTechDatafromDB("QNT06", state, tech));
    EXPECT_EQ(state.TechValues[td::FPI], "0");
    EXPECT_EQ(state.TechValues[td::HeatCircuits2Row], "0");
    EXPECT_EQ(state.TechValues[td::CoilHeight], "12");
    EXPECT_TRUE(state.TechValuesLoaded);

    EXPECT_FALSE(LoadTechDatafromDB("QNT08", state, tech));
    EXPECT_FALSE(state.TechValuesLoaded);
    EXPECT_EQ(state.TechValues[td::CoilHeight], "");
}

struct TerminalModelCase {
    bool windowLoaded;
    int CmbSystem;
    const char* CmbRows;
    const char* loadedKey;  // the row loaded before the calculation
    const char* expected;   // the model name rated; nullptr: the row is not the window's unit
    friend std::ostream& operator<<(std::ostream& os, const TerminalModelCase& c) {
        return os << c.loadedKey << (c.expected ? " as " : " refused") << (c.expected ? c.expected : "");
    }
};

class TerminalModelName : public ::testing::TestWithParam<TerminalModelCase> {};

TEST_P(TerminalModelName, ComesFromTheWindowWhoseRowMustBeLoaded) {
    const auto& c = GetParam();
    test::TechTable tech;
    tech.add(test::terminalRow(c.loadedKey));
    EngineState state;
    LoadTechDatafromDB(c.loadedKey, state, tech);
    CalculationContext context;
    context.family = ProductFamily::Terminal;
    context.terminalWindowLoaded = c.windowLoaded;
    context.TxtModel = "XKZ06X16";
    context.CmbSystem = c.CmbSystem;
    context.CmbRows = c.CmbRows;
    ProjectState project;
    project.designValues = designOf({});
    Working w;
    LoadedInputs in;
    const auto raised = raisedBy([&] { LoadVariables(project, state, context, tech, w, in); });
    if (c.expected) {
        EXPECT_FALSE(raised) << raised->description;
        EXPECT_EQ(w.ModelName, c.expected);
        return;
    }
    ASSERT_TRUE(raised);
    EXPECT_EQ(raised->description, "Technical data does not exist for this Model");
}

INSTANTIATE_TEST_SUITE_P(Terminals, TerminalModelName, ::testing::Values(
    TerminalModelCase{true, 0, "2", "XKZ0602", "XKZ0602"},
    TerminalModelCase{true, 0, "12", "XKZ0612", "XKZ0612"},
    TerminalModelCase{true, 1, "2", "XKZ0601", "XKZ06"},
    TerminalModelCase{true, 0, "2", "xkz0602", "XKZ0602"},  // keys match without regard to case
    TerminalModelCase{false, 0, "2", "XKZ0602", "XKZ0602"},
    // A row loaded for another key: other rows, electric for water, water for electric.
    TerminalModelCase{true, 0, "3", "XKZ0602", nullptr},
    TerminalModelCase{true, 0, "2", "XKZ0601", nullptr},
    TerminalModelCase{true, 1, "", "XKZ0602", nullptr}));

} // namespace
} // namespace vanto::engine
