// Fan and motor on the fixture curve: total static pressure, speed, brake
// horsepower and motor for flat and pleated filters, mixing box and coil
// drops; the losses at the ends of the range; the motor table's edges; and
// the searches that cannot end.
#include "airhandler_engine/fan_selection.h"
#include "engine/core/calculation_error.h"
#include "engine/raises.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace vanto::airhandler {
namespace {

using engine::test::raisedBy;

// 1.2 − 1.5e-7 q² in. of water and 0.05 + 1e-4 q + 5e-8 q² hp at 1000 rpm, 800 to 1500 CFM.
FanInputs fixture(float cfm, float esp, std::string_view filter, bool mixingBox = false, double coilPD = 0) {
    FanInputs in;
    in.cfm = cfm;
    in.espInWater = esp;
    in.filter = filter;
    in.mixingBox = mixingBox;
    in.coilAirLossInWater = coilPD;
    in.cfm1 = 800;
    in.cfm2 = 1500;
    in.af = {1.2f, 0, -1.5e-7f, 0, 0, 0, 0};
    in.bf = {0.05f, 1e-4f, 5e-8f};
    return in;
}

struct FanCase {
    const char* name;
    float cfm, esp;
    const char* filter;
    bool mixingBox;
    double coilPD;
    double tsp, rpm, bhp;  // expected; bhp 0 where only the motor is stated
    const char* motor;
    friend std::ostream& operator<<(std::ostream& os, const FanCase& c) { return os << c.name; }
};

class FanAndMotor : public ::testing::TestWithParam<FanCase> {};

TEST_P(FanAndMotor, SpeedPowerAndMotor) {
    const auto& c = GetParam();
    const FanSelection f = SelectFanAndMotor(fixture(c.cfm, c.esp, c.filter, c.mixingBox, c.coilPD));
    EXPECT_NEAR(f.totalStaticPressure, c.tsp, 1e-9);
    EXPECT_EQ(f.rpm, c.rpm);
    EXPECT_NEAR(f.fanStaticPressure, c.tsp, 0.01);
    if (c.bhp != 0) {
        EXPECT_NEAR(f.brakeHorsepower, c.bhp, c.bhp * 5e-4);
    }
    EXPECT_EQ(f.motorSize, c.motor);
}

INSTANTIATE_TEST_SUITE_P(Fixture, FanAndMotor, ::testing::Values(
    FanCase{"HighEndFlat", 1500, 1.0f, "2in Flat", false, 0, 1.13, 1103, 0.4297, "1/2"},
    FanCase{"LowEndFlat", 800, 0.5f, "2in Flat", false, 0, 0.6, 760, 0, "1/4"},
    FanCase{"PleatedMixingBoxCoil", 1200, 0.5f, "2in Pleated", true, 0.45, 1.115, 1055, 0.3085, "1/3"},
    // Any filter text but the flat one is rated as pleated.
    FanCase{"UnknownFilterAsPleated", 1500, 1.0f, "", false, 0, 1.1, 1091, 0, "1/2"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FanLosses, StraightLinesThroughTheRange) {
    const FanSelection flatLow = SelectFanAndMotor(fixture(800, 0, "2in Flat", true));
    EXPECT_NEAR(flatLow.filterLoss, 0.05, 1e-12);
    EXPECT_NEAR(flatLow.mixingBoxLoss, 0.03, 1e-12);
    const FanSelection pleatedHigh = SelectFanAndMotor(fixture(1500, 0, "2in Pleated", true));
    EXPECT_NEAR(pleatedHigh.filterLoss, 0.05, 1e-12);
    EXPECT_NEAR(pleatedHigh.mixingBoxLoss, 0.11, 1e-12);
    EXPECT_NEAR(pleatedHigh.internalStaticPressure, 0.05 + 0.11 + 0.05, 1e-12);
    const FanSelection beyond = SelectFanAndMotor(fixture(2200, 0, "2in Flat"));
    EXPECT_NEAR(beyond.filterLoss, 0.11, 1e-12);  // the line extended
}

struct MotorCase {
    double bhp;
    const char* motor;
};

class MotorTable : public ::testing::TestWithParam<MotorCase> {};

TEST_P(MotorTable, SmallestMotorThatCovers) { EXPECT_EQ(MotorSizeFor(GetParam().bhp), GetParam().motor); }

INSTANTIATE_TEST_SUITE_P(Edges, MotorTable, ::testing::Values(
    MotorCase{0, "1/4"}, MotorCase{0.25, "1/4"}, MotorCase{0.2501, "1/3"}, MotorCase{0.33, "1/3"},
    MotorCase{0.75, "3/4"}, MotorCase{1.0, "1"}, MotorCase{1.2, "1-1/2"}, MotorCase{7.5, "7.5"},
    MotorCase{10, "10"}, MotorCase{10.01, ""}));

TEST(FanSearch, EndsWhereItCannotConverge) {
    // Pressure that does not fall with the speed (a q² term alone): the walk reaches 0 rpm.
    FanInputs flat = fixture(1000, 0.5f, "2in Flat");
    flat.af = {0, 0, 1e-6f, 0, 0, 0, 0};
    // Too steep for any whole speed within 0.01 in. of water.
    FanInputs steep = fixture(1000, 0.5f, "2in Flat");
    steep.af = {1448.2f, 0, 0, 0, 0, 0, 0};  // meets it near 20.5 rpm, between whole speeds
    for (const FanInputs& in : {flat, steep}) {
        const auto raised = raisedBy([&] { SelectFanAndMotor(in); });
        ASSERT_TRUE(raised);
        EXPECT_EQ(raised->description, engine::kNotConvergedMessage);
    }

    FanInputs sameEnds = fixture(1000, 0.5f, "2in Flat");
    sameEnds.cfm2 = 800;
    const auto raised = raisedBy([&] { SelectFanAndMotor(sameEnds); });
    ASSERT_TRUE(raised);
    EXPECT_EQ(raised->number, kErrDivisionByZero);
}

} // namespace
} // namespace vanto::airhandler
