// The air-handler Model tab's rules: coil captions and rows, the model
// number from partial and full choices, electric heat by type and size, the
// air-flow range caption in both unit systems and the heater kW steps.
#include "catalog/air_handler_selection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vanto::catalog {
namespace {

// One coil code with the caption and row texts it should give; the two heating columns differ only
// for the two-pipe codes, whose cooling coil also heats once the heating fluid is ticked.
struct CoilCase {
    const char* code;
    const char* caption;
    const char* coolingRows;
    const char* heatingRows;             // heating fluid unticked
    const char* heatingRowsWithFluid;    // heating fluid ticked
};

class CoilCodes : public ::testing::TestWithParam<CoilCase> {};

// Each code goes through all four readers: the caption, the cooling rows, and the heating rows
// with the heating fluid unticked and then ticked.
TEST_P(CoilCodes, CaptionAndRows) {
    const CoilCase& c = GetParam();
    EXPECT_EQ(DescribeCoilModel(c.code), c.caption);
    EXPECT_EQ(CoolingRowsOf(c.code), c.coolingRows);
    EXPECT_EQ(HeatingRowsOf(c.code, false), c.heatingRows);
    EXPECT_EQ(HeatingRowsOf(c.code, true), c.heatingRowsWithFluid);
}

INSTANTIATE_TEST_SUITE_P(Known, CoilCodes, ::testing::Values(
    CoilCase{"C441P", "4-Row Cool, 1-Row Heat, Preheat", "4", "1", "1"},
    CoilCase{"C441R", "4-Row Cool, 1-Row Heat, Reheat", "4", "1", "1"},
    CoilCase{"C442P", "4-Row Cool, 2-Row Heat, Preheat", "4", "2", "2"},
    CoilCase{"C442R", "4-Row Cool, 2-Row Heat, Reheat", "4", "2", "2"},
    CoilCase{"C461P", "6-Row Cool, 1-Row Heat, Preheat", "6", "1", "1"},
    CoilCase{"C461R", "6-Row Cool, 1-Row Heat, Reheat", "6", "1", "1"},
    CoilCase{"C462P", "6-Row Cool, 2-Row Heat, Preheat", "6", "2", "2"},
    CoilCase{"C462R", "6-Row Cool, 2-Row Heat, Reheat", "6", "2", "2"},
    // On 2 pipes the cooling coil heats when the heating fluid is ticked.
    CoilCase{"C2400", "4-Row", "4", "0", "4"},
    CoilCase{"C2600", "6-Row", "6", "0", "6"},
    CoilCase{"C2300", "3-Row", "3", "0", "3"},
    // No arrangement chosen: no rows.
    CoilCase{"", "-Row Cool, -Row Heat, Reheat", "", "", ""}));

// Walks the whole code table: a four-pipe code fits only the pipe item at index 1, a two-pipe code
// only the one at index 0, no code fits an empty pipe choice, and the cooling rows read back from
// the code match the table's own count.
TEST(CoilCodes, EveryKnownCodeFitsItsOwnPipeItemOnly) {
    for (const AirHandlerCoilCode& coil : kAirHandlerCoilCodes) {
        const bool fourPipe = coil.pipes == 4;
        EXPECT_EQ(CoilCodeFitsPipe(coil.code, kAirHandlerPipes[1]), fourPipe) << coil.code;
        EXPECT_EQ(CoilCodeFitsPipe(coil.code, kAirHandlerPipes[0]), !fourPipe) << coil.code;
        EXPECT_FALSE(CoilCodeFitsPipe(coil.code, "")) << coil.code;
        EXPECT_EQ(CoolingRowsOf(coil.code), std::to_string(coil.coolingRows)) << coil.code;
    }
}

struct ModelCase {
    const char* series;
    const char* size;
    const char* coil;
    const char* entry;
    const char* model;
};

class ModelNumbers : public ::testing::TestWithParam<ModelCase> {};

// The number joins the series, the size padded to two digits ("8" gives "08"), the coil code and
// the first letter of the entry side; an empty piece drops out, so "WUN", "30", "" and "Right"
// give WUN30R.
TEST_P(ModelNumbers, JoinTheChosenPieces) {
    const ModelCase& c = GetParam();
    EXPECT_EQ(AirHandlerModelNumber(c.series, c.size, c.coil, c.entry), c.model);
}

INSTANTIATE_TEST_SUITE_P(Choices, ModelNumbers, ::testing::Values(
    ModelCase{"QUN", "10", "C441P", "Left", "QUN10C441PL"},
    ModelCase{"QUN", "10", "C441P", "Right", "QUN10C441PR"},
    ModelCase{"YUN", "8", "C2400", "Left", "YUN08C2400L"},
    ModelCase{"ZUN", "8", "", "", "ZUN08"},           // series and size: the technical-data key
    ModelCase{"WUN", "30", "", "Right", "WUN30R"},    // no arrangement: the coil code is left out
    ModelCase{"QUN", "", "", "", "QUN"},
    ModelCase{"", "", "", "", ""}));

// Rooftop types never offer electric heat; each other type offers it at sizes 08, 12, 30 and 40,
// and no type offers it at 60 or 80.
TEST(AirHandlerOptions, ElectricHeatByTypeAndSize) {
    for (const AirHandlerType& type : kAirHandlerTypes) {
        const bool rooftop = type.caption == "Rooftop";
        for (const char* size : {"08", "12", "30", "40"})
            EXPECT_EQ(AirHandlerElectricHeatOffered(type, size), !rooftop) << type.caption << " " << size;
        EXPECT_FALSE(AirHandlerElectricHeatOffered(type, "60")) << type.caption;
        EXPECT_FALSE(AirHandlerElectricHeatOffered(type, "80")) << type.caption;
    }
    ASSERT_NE(FindAirHandlerType("Rooftop"), nullptr);
    EXPECT_EQ(FindAirHandlerType("Rooftop")->mixingCaption, "Outside Air Damper");
    EXPECT_EQ(FindAirHandlerType("Vertical")->mixingCaption, "");
    EXPECT_TRUE(FindAirHandlerType("Horizontal")->faceBypassShown);
    // The type lookup matches the caption exactly, so the lower-case name finds no type.
    EXPECT_EQ(FindAirHandlerType("rooftop"), nullptr);
}

TEST(AirFlowRange, CaptionInEitherUnitSystem) {
    EXPECT_EQ(AirFlowRangeCaption(1000, 2000, UnitSystem::English), "(1000-2000)");
    // Each end shown lies within the range: 943.8 L/s shows as 943, never
    // as a 944 that the range refuses.
    EXPECT_EQ(AirFlowRangeCaption(1000, 2000, UnitSystem::Metric), "(472-943)");
    // Metric ends are rounded inward, the low end up and the high end down: 1200 CFM is 566.3 L/s
    // and shows as 567, and 2400 CFM is 1132.7 L/s and shows as 1132.
    EXPECT_EQ(AirFlowRangeCaption(1200, 2400, UnitSystem::Metric), "(567-1132)");
    // A zero low end is left blank rather than shown as 0.
    EXPECT_EQ(AirFlowRangeCaption(0, 1500, UnitSystem::English), "(-1500)");
    // Inward rounding holds in English units too: 640.4 shows as 641 and 1599.5 as 1599.
    EXPECT_EQ(AirFlowRangeCaption(640.4, 1599.5, UnitSystem::English), "(641-1599)");
    EXPECT_EQ(DefaultTemperatureDifference(UnitSystem::English), "10");
    // The metric default is the English 10 °F difference in kelvin, 10 / 1.8 = 5.5555..., shown to
    // six decimals.
    EXPECT_EQ(DefaultTemperatureDifference(UnitSystem::Metric), "5.555555");
}

TEST(AirHandlerHeaterKw, StepsByHeaterVoltage) {
    using Texts = std::vector<std::string>;
    const HeaterKwRange range{3, 6};
    // 208 V heaters, single or three phase, step by 0.75 kW from the range's low end; here 3 + 4 ×
    // 0.75 reaches the high end of 6 exactly.
    EXPECT_EQ(AirHandlerHeaterKwSteps(range, "208/3"), (Texts{"3", "3.75", "4.5", "5.25", "6"}));
    EXPECT_EQ(AirHandlerHeaterKwSteps(range, "208/1"), (Texts{"3", "3.75", "4.5", "5.25", "6"}));
    // 460 V heaters step by a whole kW, so the same 3 to 6 range gives four steps instead of five.
    EXPECT_EQ(AirHandlerHeaterKwSteps(range, "460/3"), (Texts{"3", "4", "5", "6"}));
    // 230/1 also steps by 1 kW from 2; the step after 4 would be 5, past 4.5, so the list stops at
    // 4 and never shows the high end itself.
    EXPECT_EQ(AirHandlerHeaterKwSteps({2, 4.5}, "230/1"), (Texts{"2", "3", "4"}));
    // A range whose low end lies above its high end gives no steps at all.
    EXPECT_TRUE(AirHandlerHeaterKwSteps({5, 4}, "460/3").empty());
    // Steps never pass the high end: 2 + 55 × 0.75 = 43.25, and the next step, 44, would exceed
    // 43.9.
    EXPECT_EQ(AirHandlerHeaterKwSteps({2, 43.9}, "208/3").back(), "43.25");
}

} // namespace
} // namespace vanto::catalog
