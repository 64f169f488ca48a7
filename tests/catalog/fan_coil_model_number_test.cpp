// The fluid letter a stored fan-coil model number takes from its design's
// media: the pieces around it stay, model numbers without a readable tail
// stay whole, and every selection the window can compose gets its own letter
// back from the codes the design keeps.
#include "catalog/fan_coil_catalog.h"
#include "catalog/fan_coil_model_number.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace vanto::catalog {
namespace {

struct LetterCase {
    const char* name;
    const char* stored;
    FanCoilMedia media;
    const char* expected;
};

class StoredModelLetters : public ::testing::TestWithParam<LetterCase> {};

TEST_P(StoredModelLetters, FollowTheMedia) {
    EXPECT_EQ(WithFluidLetter(GetParam().stored, GetParam().media), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Models, StoredModelLetters,
    ::testing::Values(
        LetterCase{"TwoPipeGlycols", "QNT08-3-1-A", {"CW", "EG", "HW", "PG"}, "QNT08-3-1-E"},
        LetterCase{"TwoPipeWaterHeatingComesFirst", "QNT08-3-1-E", {"CW", "EG", "HW", "WTR"}, "QNT08-3-1-A"},
        LetterCase{"TwoPipeDXWithElectricHeat", "QNT08-3-1-A", {"DX", "EG", "ELE", "PG"}, "QNT08-3-1-J"},
        LetterCase{"FourPipeGlycols", "QNT08-B-1-B", {"CW", "EG", "HW", "PG"}, "QNT08-B-1-G"},
        LetterCase{"FourPipeDXAndSteam", "QQT12-E-5-F", {"DX", "", "STM", ""}, "QQT12-E-5-M"},
        LetterCase{"FourPipeElectricHeatHasNoLetter", "QNT08-B-1-B", {"CW", "WTR", "ELE", ""}, "QNT08-B-1-"},
        LetterCase{"AnUnknownFluidCountsAsNone", "QNT08-3-1-A", {"CW", "BRINE", "ELE", ""}, "QNT08-3-1-"},
        LetterCase{"ALetterLeftOpenIsFilled", "ZND04-H-U-", {"CW", "PG", "HW", "WTR"}, "ZND04-H-U-F"},
        LetterCase{"HighStaticKept", "ZKY10-4-3-A-HI", {"CW", "EG", "HW", "EG"}, "ZKY10-4-3-E-HI"},
        LetterCase{"ElectricOnly", "QNT03", {"CW", "EG", "HW", "PG"}, "QNT03"},
        LetterCase{"ElectricOnlyHighStatic", "ZKW08-HI", {"CW", "EG", "HW", "PG"}, "ZKW08-HI"},
        LetterCase{"NoArrangement", "QNT08---", {"CW", "EG", "HW", "PG"}, "QNT08---"},
        LetterCase{"TwoCharacterArrangement", "QNT08-34-1-A", {"CW", "EG", "HW", "PG"}, "QNT08-34-1-A"},
        LetterCase{"LowerCaseLetter", "QNT08-B-1-b", {"CW", "EG", "HW", "PG"}, "QNT08-B-1-b"},
        LetterCase{"AnotherLastPiece", "QNT08-3-1-A-XX", {"CW", "EG", "HW", "PG"}, "QNT08-3-1-A-XX"},
        LetterCase{"Empty", "", {"CW", "EG", "HW", "PG"}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Whatever the window composes for a selection, the codes it stores for
// that selection give the same model number back.
TEST(StoredModelLetters, AgreeWithTheWindowsModelNumberForEverySelection) {
    constexpr std::array<std::string_view, 2> kCoolingSystems{"CW", "DX"};
    constexpr std::array<std::string_view, 3> kHeatingSystems{"HW", "STM", "ELE"};
    const auto code = [](int fluid) { return fluid < 0 ? std::string_view() : kFluids[std::size_t(fluid)].code; };
    for (const int pipe : {0, 1})
        for (int cooling = -1; cooling < 2; ++cooling)
            for (int coolingFluid = -1; coolingFluid < 3; ++coolingFluid)
                for (int heating = -1; heating < 3; ++heating)
                    for (int heatingFluid = -1; heatingFluid < 3; ++heatingFluid) {
                        FanCoilSelection s{"QNT Concealed Ceiling", "8", pipe, 1, 0, cooling, coolingFluid,
                                           heating, heatingFluid, false};
                        const FanCoilMedia media{cooling < 0 ? "" : kCoolingSystems[std::size_t(cooling)],
                                                 code(coolingFluid),
                                                 heating < 0 ? "" : kHeatingSystems[std::size_t(heating)],
                                                 code(heatingFluid)};
                        const std::string composed = FanCoilModelNumber(s);
                        // From a model number of other media: only the letter changes.
                        const std::string other = composed.substr(0, composed.rfind('-') + 1) + "Z";
                        EXPECT_EQ(WithFluidLetter(other, media), composed)
                            << pipe << " " << cooling << "/" << coolingFluid << " " << heating << "/" << heatingFluid;
                    }
}

} // namespace
} // namespace vanto::catalog
