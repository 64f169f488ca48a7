// The selection tables where the windows rely on their shape: the keys a
// choice gives (two-digit sizes, the 24X16 terminal, electric heat), the
// arrangement lists of each kind of model with their codes and rows, the
// static-pressure steps by family and size, and the terminal heater ratings.
#include "catalog/fan_coil_catalog.h"
#include "catalog/size_code.h"
#include "catalog/terminal_catalog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vanto::catalog {
namespace {

TEST(CatalogKeys, SizesAndRowsInTwoDigits) {
    EXPECT_EQ(SizeCode("4"), "04");
    EXPECT_EQ(SizeCode("12"), "12");
    EXPECT_EQ(SizeCode("24X16"), "24X16");
    EXPECT_EQ(FanCoilKey("QNT", "8"), "QNT08");
    EXPECT_EQ(FanCoilKey("ZQT", "20"), "ZQT20");
    EXPECT_EQ(TerminalKey("XKZ", "4", "2"), "XKZ0402");
    EXPECT_EQ(TerminalKey("XKZ", "24X16", "3"), "XKZ2403");
    EXPECT_EQ(TerminalKey("FHK", "7", "4"), "FHK0704");
    EXPECT_EQ(TerminalKey("JDG", "2", kElectricHeatRows), "JDG0201");
    EXPECT_EQ(TerminalModelString("XKZ", "4", "2"), "XKZ04-2Row");
    EXPECT_EQ(TerminalModelString("XKZ", "24X16", "3"), "XKZ24X16-3Row");
    EXPECT_EQ(TerminalModelString("JDG", "2", ""), "JDG02");
    // Pieces not chosen are left out, the model code too.
    EXPECT_EQ(TerminalModelString("", "4", "2"), "04-2Row");
    EXPECT_EQ(TerminalModelString("XKZ", "", ""), "XKZ");
}

struct ArrangementCase {
    const char* series;
    PipeConfiguration pipe;
    const char* codes;  // in list order
};

class ArrangementLists : public ::testing::TestWithParam<ArrangementCase> {};

TEST_P(ArrangementLists, OfferTheirCodesInOrderWithRowsThatMatchTheCaption) {
    const auto& c = GetParam();
    std::string codes;
    for (const auto& a : CoilArrangements(c.series, c.pipe)) {
        codes += a.code;
        // "3-Row Cooling & 2-Row Heating", "4-Row Coil": the caption's digits are the rows.
        EXPECT_EQ(a.caption[0] - '0', a.coolingRows) << a.caption;
        if (c.pipe == PipeConfiguration::FourPipe) {
            EXPECT_EQ(a.caption[16] - '0', a.heatingRows) << a.caption;
        } else {
            EXPECT_EQ(a.heatingRows, a.coolingRows) << a.caption;
        }
    }
    EXPECT_EQ(codes, c.codes);
}

INSTANTIATE_TEST_SUITE_P(Models, ArrangementLists, ::testing::Values(
    ArrangementCase{"QNT", PipeConfiguration::TwoPipe, "2345"},
    ArrangementCase{"ZKY", PipeConfiguration::TwoPipe, "2345"},
    ArrangementCase{"ZND", PipeConfiguration::TwoPipe, "234"},
    ArrangementCase{"QQX", PipeConfiguration::TwoPipe, "3456"},
    ArrangementCase{"ZNU", PipeConfiguration::FourPipe, "ABCDGHJK"},
    ArrangementCase{"ZND", PipeConfiguration::FourPipe, "ABGH"},
    ArrangementCase{"ZQT", PipeConfiguration::FourPipe, "ABCDEFGHJKLM"},
    ArrangementCase{"QNT", PipeConfiguration::ElectricOnly, ""}));

TEST(CatalogLists, HighOutputPreHeatAndLowProfileSizes) {
    const auto highOutput = CoilArrangements("QQT", PipeConfiguration::FourPipe);
    ASSERT_EQ(highOutput.size(), 12u);
    EXPECT_EQ(highOutput[11].caption, "5-Row Cooling & 1-Row Heat w/Pre-heat");
    EXPECT_EQ(highOutput[11].coolingRows, 5);
    EXPECT_EQ(highOutput[11].heatingRows, 1);

    const auto znd = FindFanCoilModel("ZND");
    ASSERT_TRUE(znd.model);
    EXPECT_EQ(std::vector<std::string_view>(SizesOf(*znd.series, *znd.model).begin(), SizesOf(*znd.series, *znd.model).end()),
              (std::vector<std::string_view>{"2", "3", "4", "6"}));
    EXPECT_FALSE(znd.model->staticPressureOffered);
    const auto znt = FindFanCoilModel("ZNT");
    EXPECT_EQ(SizesOf(*znt.series, *znt.model).size(), 7u);

    for (const auto& series : FanCoilSeriesList())
        EXPECT_EQ(series.highStaticMotor, series.caption == "Vertical Stack Series") << series.caption;
    EXPECT_FALSE(FindFanCoilModel("QNZ").model);
}

struct StepsCase {
    const char* series;
    int size;
    bool highStatic;
    std::vector<double> steps;
};

class StaticPressureLists : public ::testing::TestWithParam<StepsCase> {};

TEST_P(StaticPressureLists, GrowWithTheSizeAndTheMotor) {
    const auto& c = GetParam();
    const auto steps = StaticPressureSteps(c.series, c.size, c.highStatic);
    EXPECT_EQ(std::vector<double>(steps.begin(), steps.end()), c.steps);
}

INSTANTIATE_TEST_SUITE_P(Families, StaticPressureLists, ::testing::Values(
    StepsCase{"QNT", 2, false, {0.05, 0.10, 0.15}},
    StepsCase{"ZNT", 3, false, {0.05, 0.10, 0.15, 0.20}},
    StepsCase{"QNG", 6, false, {0.05, 0.10, 0.15, 0.20, 0.25}},
    StepsCase{"QNY", 8, false, {0.05, 0.10, 0.15, 0.20, 0.25, 0.30}},
    StepsCase{"ZQT", 6, false, {0.05, 0.10, 0.15, 0.20, 0.25, 0.30, 0.35, 0.40, 0.45, 0.50}},
    StepsCase{"ZKY", 4, false, {0.05, 0.10, 0.15, 0.20, 0.25, 0.30}},
    StepsCase{"ZKK", 4, true, {0.10, 0.20, 0.30, 0.40, 0.50, 0.75, 1.00}},
    StepsCase{"XYZ", 8, false, {}}));

TEST(TerminalHeaterRatings, ByModelVoltageAndSize) {
    const auto kw = [](const char* model, int voltage, const char* size) {
        const auto range = TerminalHeaterKw(model, voltage, size);
        return std::make_pair(range.lowest, range.highest);
    };
    EXPECT_EQ(kw("XKZ", 3, "24X16"), std::make_pair(1.5, 36.0));
    EXPECT_EQ(kw("FHK", 2, "2"), std::make_pair(1.5, 8.5));
    EXPECT_EQ(kw("FHK", 2, "3"), std::make_pair(0.5, 14.0));
    EXPECT_EQ(kw("FHG", 0, "6"), std::make_pair(0.5, 8.0));
    EXPECT_EQ(kw("JDK", 3, "4"), std::make_pair(0.0, 0.0));    // JDK has no heaters
    EXPECT_EQ(kw("XKZ", 0, "04"), std::make_pair(0.0, 0.0));   // sizes compare as listed
    EXPECT_EQ(kw("XKZ", -1, "4"), std::make_pair(0.0, 0.0));   // no voltage chosen
    EXPECT_EQ(kw("XKZ", 4, "4"), std::make_pair(0.0, 0.0));
}

// The fan-coil heater list by line letter, heater voltage and size: a
// range in half-kW steps, or the single "0" where the table has no cell.
TEST(FanCoilHeaterRatings, ListEveryHalfKilowattOfTheCell) {
    const auto steps = [](const char* series, const char* volts, const char* size) {
        return HeaterKwSteps(FanCoilHeaterKw(series, volts, size));
    };
    using Texts = std::vector<std::string>;
    EXPECT_EQ(steps("QNT", "230", "3"), (Texts{"1", "1.5", "2", "2.5", "3"}));
    EXPECT_EQ(steps("ZNU", "277", "12"), (Texts{"2", "2.5", "3", "3.5", "4", "4.5", "5", "5.5", "6", "6.5", "7", "7.5",
                                                "8", "8.5", "9", "9.5", "10", "10.5", "11", "11.5", "12"}));
    EXPECT_EQ(steps("ZKK", "277", "12").size(), 9u);
    EXPECT_EQ(steps("QQT", "208", "14").back(), "9");
    EXPECT_EQ(steps("QQT", "115", "4"), Texts{"0"});   // a size the line does not have
    EXPECT_EQ(steps("QNT", "08", "6"), Texts{"0"});    // voltages compare as listed
    EXPECT_EQ(steps("QNT", "230", "06"), Texts{"0"});  // and sizes too
    EXPECT_EQ(steps("", "230", "6"), Texts{"0"});      // no model chosen

    EXPECT_EQ(std::vector<std::string_view>(HeaterVoltages(2).begin(), HeaterVoltages(2).end()),
              (std::vector<std::string_view>{"230", "277"}));
    EXPECT_TRUE(HeaterVoltages(-1).empty());
}

} // namespace
} // namespace vanto::catalog
