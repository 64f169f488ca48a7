// Whole ratings pinned to the text they write: every position of the design
// after one calculation, for a few designs that take different roads through
// the driver (terminal and fan coil, English and Metric, sea level and
// altitude, catalogue air flow, built-in and stored fan curves, a washable
// filter, a letter arrangement, standard rating conditions), each as its
// window stores it. A change in the
// driver's plumbing must leave every one of these texts as it is.
#include "engine/design_calculations.h"
#include "engine/load_tech_data.h"
#include "raises.h"
#include "tech_rows.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace vanto::engine {
namespace {

using test::designOf;

using Positions = std::vector<std::pair<std::size_t, const char*>>;

struct PinCase {
    const char* name;
    Family family;
    UnitSystem units;
    bool newDesign;
    Positions design;
    const char* terminalKey;  // the row a terminal window loads; nullptr for fan coils
    Positions expected;       // every position the rating writes
    friend std::ostream& operator<<(std::ostream& os, const PinCase& c) { return os << c.name; }
};

class RatingPins : public ::testing::TestWithParam<PinCase> {};

TEST_P(RatingPins, WriteExactlyTheseTexts) {
    const auto& c = GetParam();
    test::TechTable tech;
    tech.add(test::fanCoilRow("QNT06", {{td::FPI, "12"}}));
    tech.add(test::fanCoilRow("QQT08", {{td::HeatCircuits2Row, "0"}}));
    tech.add(test::fanCoilRow("ZKY04"));
    tech.add(test::terminalRow("XKZ0601", {{td::FPI, "12"}}));
    tech.addPoly("ZKY04", true, "HIGH", {0.0, 0.0, 0.0, 0.0, -100.0, -200.0, 500.0});

    EngineState state;
    ProjectState project;
    CalculationContext context;
    context.units = c.units;
    context.family = c.family;
    project.NewDesign = c.newDesign;
    DesignValues design = designOf({});
    for (auto [position, text] : c.design) design[position] = text;
    project.designValues = design;
    if (c.terminalKey) {
        context.terminalWindowLoaded = true;
        context.TxtModel = "XKZ06";
        context.CmbSystem = 1;
        LoadTechDatafromDB(c.terminalKey, state, tech);
    }

    const auto raised = test::raisedBy([&] { DesignCalculations(project, state, context, tech); });
    ASSERT_FALSE(raised) << raised->description;

    DesignValues expected = design;
    for (auto [position, text] : c.expected) expected[position] = text;
    for (std::size_t p = 0; p < expected.size(); ++p) EXPECT_EQ(project.designValues[p], expected[p]) << "position " << p;
}

constexpr auto FC = Family::FanCoil;
constexpr auto TU = Family::Terminal;
constexpr auto EN = UnitSystem::English;
constexpr auto MT = UnitSystem::Metric;

INSTANTIATE_TEST_SUITE_P(Electric, RatingPins, ::testing::Values(
    PinCase{"TerminalEnglishAtAltitude", TU, EN, false,
            {{fd::Model, "XKZ06"}, {fd::CFM, "450"}, {fd::System2, "ELE"}, {fd::EVolt, "208/240 1Ph"},
             {fd::EKW, "4.5"}, {fd::HDBE, "55"}, {fd::Alt, "1500"}},
            "XKZ0601",
            {{fd::HSL, "15354"}, {fd::HDBL, "89.44816"}, {fd::HDBE, "55"}, {fd::HDPAJ, ""}, {fd::HDT, "0"},
             {fd::HPD, ""}, {fd::HWE, "0"}, {fd::HGPM, "0"}, {fd::SSTML, ""}, {fd::SSMTP, "0"}, {fd::TSS, ""},
             {fd::CFM, "433.8"}, {fd::Alt, "1500"}, {fd::FAV, "216.9"}}},
    PinCase{"TerminalMetricNewDesign", TU, MT, true,
            {{fd::Model, "XKZ06"}, {fd::CFM, "200"}, {fd::System2, "ELE"}, {fd::EVolt, "208/240 1Ph"},
             {fd::EKW, "3"}, {fd::HDBE, "30"}, {fd::HGPM, "0.1"}, {fd::Alt, "300"}},
            "XKZ0601",
            {{fd::HSL, "2.999121"}, {fd::HDBL, "26.07223"}, {fd::HDBE, "12.77777"}, {fd::HDPAJ, "0"},
             {fd::HDT, "16.66666"}, {fd::HPD, "0"}, {fd::HWE, "82.22222"}, {fd::HGPM, "0.1"}, {fd::SSTML, ""},
             {fd::SSMTP, "0"}, {fd::TSS, ""}, {fd::CFM, "192.8"}, {fd::Alt, "300"}, {fd::FAV, "1.037745"}}},
    PinCase{"FanCoilMetricBuiltInCurveWashableLetterArrangement", FC, MT, false,
            {{fd::Model, "QNT06-C-R-W"}, {fd::SPD, "Medium"}, {fd::System2, "ELE"}, {fd::EVolt, "208"},
             {fd::EKW, "2.5"},
             {fd::HDBE, "20"}, {fd::ESP, "30"}, {fd::Alt, "600"}, {fd::Filter, "Washable"}},
            nullptr,
            {{fd::HSL, "2.499268"}, {fd::HDBL, "31.02276"}, {fd::HDBE, "20"}, {fd::HDPAJ, "0"}, {fd::HDT, "0"},
             {fd::HPD, "0"}, {fd::HWE, "0"}, {fd::HGPM, "0"}, {fd::SSTML, ""}, {fd::SSMTP, "0"},
             {fd::TSS, ""}, {fd::CFM, "200.8684"}, {fd::Alt, "600"}, {fd::FAV, "0.7207824"}}},
    PinCase{"FanCoilEnglishStoredCurveHighStatic", FC, EN, false,
            {{fd::Model, "ZKY04-3-R-W-HI"}, {fd::SPD, "High"}, {fd::CRow, "3"}, {fd::System2, "ELE"},
             {fd::EVolt, "277"}, {fd::EKW, "2.5"}, {fd::HDBE, "68"}, {fd::ESP, "0.3"}},
            nullptr,
            {{fd::HSL, "8530"}, {fd::HDBL, "86.24072"}, {fd::HDBE, "68"}, {fd::HDPAJ, ""}, {fd::HDT, "0"},
             {fd::HPD, ""}, {fd::HWE, "0"}, {fd::HGPM, "0"}, {fd::SSTML, ""}, {fd::SSMTP, "0"}, {fd::TSS, ""},
             {fd::CFM, "431"}, {fd::Alt, "0"}, {fd::FAV, "143.6667"}}},
    PinCase{"FanCoilMetricLowSpeedLargeTubeDigit", FC, MT, false,
            {{fd::Model, "QQT08-4-R-W"}, {fd::SPD, "Low"}, {fd::CFM, "250"}, {fd::CRow, "4"},
             {fd::System2, "ELE"}, {fd::EVolt, "208"}, {fd::EKW, "4"}, {fd::HDBE, "18"}, {fd::Alt, "150"}},
            nullptr,
            {{fd::HSL, "3.998828"}, {fd::HDBL, "37.76064"}, {fd::HDBE, "18"}, {fd::HDPAJ, "0"}, {fd::HDT, "0"},
             {fd::HPD, "0"}, {fd::HWE, "0"}, {fd::HGPM, "0"}, {fd::SSTML, ""}, {fd::SSMTP, "0"},
             {fd::TSS, ""}, {fd::CFM, "169.884"}, {fd::Alt, "150"}, {fd::FAV, "0.6096"}}},
    PinCase{"FanCoilEnglishNewDesignAtAltitude", FC, EN, true,
            {{fd::Model, "QNT06-2-R-W"}, {fd::SPD, "Low"}, {fd::CRow, "2"}, {fd::System2, "ELE"}, {fd::EVolt, "208"},
             {fd::EKW, "2"}, {fd::HDBE, "60"}, {fd::Alt, "2500"}},
            nullptr,
            {{fd::SPD, "High"}, {fd::HSL, "6824"}, {fd::HDBL, "81.13203"}, {fd::HDBE, "70"}, {fd::HDPAJ, ""},
             {fd::HDT, "30"}, {fd::HPD, ""}, {fd::HWE, "180"}, {fd::HGPM, "0"}, {fd::SSTML, ""},
             {fd::SSMTP, "5"}, {fd::TSS, ""}, {fd::CFM, "618.888"}, {fd::Alt, "2500"}, {fd::FAV, "206.296"}}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vanto::engine
