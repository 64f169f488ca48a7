#include "common/error.h"
#include "common/project_state.h"
#include "common/project_tables.h"

#include <gtest/gtest.h>

namespace vanto {
namespace {

DesignValues design(std::initializer_list<std::pair<std::size_t, const char*>> values) {
    DesignValues v(kFileDataColumns);
    for (auto [i, text] : values) v[i] = text;
    return v;
}

TEST(StandardValues, ChilledFluidAndHotWater) {
    ProjectState s;
    s.fixStandardValues(design({{fd::System1, "CW"}, {fd::CFluid, "PG"}, {fd::CFluidP, "30.5"},
                                {fd::System2, "HW"}, {fd::HFluid, "EG"}, {fd::HFluidP, "31.5"},
                                {fd::Alt, "1500"}}),
                        false);
    EXPECT_TRUE(s.StdValuesSet);
    EXPECT_EQ(s.StdCoolingFluid, "PG");
    EXPECT_EQ(s.StdCoolingFluidPct, 30);  // halves to even
    EXPECT_EQ(s.StdHeatingFluid, "EG");
    EXPECT_EQ(s.StdHeatingFluidPct, 32);
    EXPECT_FLOAT_EQ(s.StdAltitude, 1500);
}

TEST(StandardValues, RefrigerantAndNonFluidHeatKeepThePercentages) {
    for (const char* heat : {"", "STM", "ELE"}) {
        ProjectState s;
        s.StdCoolingFluidPct = 20;
        s.StdHeatingFluidPct = 40;
        s.fixStandardValues(design({{fd::System1, "DX"}, {fd::REFTYP, "R-410A"},
                                    {fd::CFluid, "WTR"}, {fd::System2, heat}}),
                            false);
        EXPECT_EQ(s.StdCoolingFluid, "R-410A");
        EXPECT_EQ(s.StdCoolingFluidPct, 20);
        EXPECT_EQ(s.StdHeatingFluid, "ELE") << heat;
        EXPECT_EQ(s.StdHeatingFluidPct, 40);
        EXPECT_FLOAT_EQ(s.StdAltitude, 0);
    }
}

TEST(StandardValues, StrictAltitudeRefusesTextAndChangesNothing) {
    ProjectState s;
    EXPECT_THROW(s.fixStandardValues(design({{fd::System1, "CW"}, {fd::Alt, "high"}}), true), Error);
    EXPECT_FALSE(s.StdValuesSet);
    s.fixStandardValues(design({{fd::Alt, "high"}}), false);
    EXPECT_FLOAT_EQ(s.StdAltitude, 0);
}

TEST(StandardValues, ShortLineReadsMissingPositionsAsEmpty) {
    ProjectState s;
    s.fixStandardValues(DesignValues{"1", "T", "M"}, false);
    EXPECT_TRUE(s.StdValuesSet);
    EXPECT_EQ(s.StdCoolingFluid, "");
    EXPECT_EQ(s.StdHeatingFluid, "ELE");
    s.resetStandardValues();
    EXPECT_FALSE(s.StdValuesSet);
    EXPECT_EQ(s.StdHeatingFluid, "");
}

} // namespace
} // namespace vanto
