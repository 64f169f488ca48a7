// The belt-driven fan and its motor: the static pressure the fan must make
// (coils, filter, mixing box, a fixed allowance and the external static
// pressure), the speed at which the fan's 1000-rpm curve meets it by the fan
// laws, the brake horsepower there and the motor that covers it. English
// units: CFM, in. of water, rpm, hp. It does not decide which coil drops the
// fan sees.
#pragma once

#include <array>
#include <string_view>

namespace vanto::airhandler {

// The filter whose loss is rated as flat; any other text is rated as pleated.
inline constexpr std::string_view kFlatFilter = "2in Flat";

struct FanInputs {
    float cfm = 0;                   // design air flow
    float espInWater = 0;            // external static pressure
    std::string_view filter;
    bool mixingBox = false;
    double coilAirLossInWater = 0;   // the coils' air pressure drops
    float cfm1 = 0, cfm2 = 0;        // the unit's air-flow range
    std::array<float, 7> af{};       // static pressure at 1000 rpm: powers 0..6 of CFM·1000/rpm
    std::array<float, 3> bf{};       // brake horsepower at 1000 rpm: powers 0..2 of the same
};

struct FanSelection {
    double filterLoss = 0;               // half of 0.10..0.16 (flat) or 0.05..0.10 (pleated) across the range
    double mixingBoxLoss = 0;            // 0.03..0.11 across the range
    double internalStaticPressure = 0;   // coils + filter + mixing box + 0.05
    double totalStaticPressure = 0;      // + external
    double rpm = 0;                      // whole revolutions per minute
    double fanStaticPressure = 0;        // at rpm
    double brakeHorsepower = 0;          // with 15 % drive allowance
    std::string_view motorSize;          // "1/4" ... "10"; empty above 10 hp
};

// The losses rise on straight lines through the range (CFM − CFM1) /
// (CFM2 − CFM1), extended beyond it; equal ends divide by zero. The speed
// walks from 1000 rpm, 10 down while the fan makes too much pressure and 11
// up while too little, and stops at the first speed within 0.01 in. of
// water. A walk that would reach 0 rpm, or takes more than 5000 steps,
// raises kNotConvergedMessage.
FanSelection SelectFanAndMotor(const FanInputs& in);

// The smallest motor whose rating is at least bhp: "1/4", "1/3", "1/2",
// "3/4", "1", "1-1/2", "2", "3", "5", "7.5", "10"; empty above 10.
std::string_view MotorSizeFor(double bhp);

} // namespace vanto::airhandler
