// Fan speed, brake horsepower and motor size.
#include "airhandler_engine/fan_selection.h"

#include "common/checked_math.h"
#include "common/error.h"
#include "engine/core/calculation_error.h"

#include <cmath>
#include <string>

namespace vanto::airhandler {
namespace {

using checked::div;
using checked::finite;

// Straight-line losses across the air-flow range, in. of water: at CFM1 and
// at CFM2. The filter's is halved.
struct Loss {
    double atCfm1, atCfm2;
    // r = 0 gives atCfm1 and r = 1 gives atCfm2; any r outside 0..1 extends the line. For example,
    // the flat filter at r = 0.5 gives 0.06 × 0.5 + 0.1 = 0.13, which the selection halves to
    // 0.065.
    double at(double r) const { return (atCfm2 - atCfm1) * r + atCfm1; }
};
constexpr Loss kFlatFilterLoss{0.1, 0.16};
constexpr Loss kPleatedFilterLoss{0.05, 0.1};
constexpr Loss kMixingBoxLoss{0.03, 0.11};
constexpr double kAllowanceInWater = 0.05;

// Speed search: start, steps, tolerance, bound.
constexpr double kStartRpm = 1000.0;
constexpr double kStepDownRpm = 10.0;
// The up step is larger than the down step, so one step up followed by one step down nets +1 rpm.
// An overshooting walk therefore reaches new speeds instead of returning to one it already tried.
constexpr double kStepUpRpm = 11.0;
constexpr double kToleranceInWater = 0.01;
// Counts loop passes. It is checked only after the tolerance test, so pass 5000 can still
// converge.
constexpr int kMaxSteps = 5000;

// Drive allowance on the fan's brake horsepower.
constexpr double kDriveFactor = 1.15;

// Motor ratings, hp, and their names.
struct Motor {
    double hp;
    std::string_view name;
};
// Must stay in ascending order: MotorSizeFor returns the first entry whose rating covers bhp.
constexpr Motor kMotors[] = {{0.25, "1/4"}, {0.33, "1/3"}, {0.5, "1/2"}, {0.75, "3/4"}, {1, "1"},   {1.5, "1-1/2"},
                             {2, "2"},      {3, "3"},      {5, "5"},     {7.5, "7.5"},  {10, "10"}};

template <std::size_t N>
double polynomial(const std::array<float, N>& a, double x) {
    double sum = 0;
    // Horner's rule from the highest index down, so a[i] is the coefficient of x to the power i.
    // The sum is then checked finite.
    for (std::size_t i = N; i-- > 0;) sum = sum * x + a[i];
    return finite(sum);
}

[[noreturn]] void notConverged() {
    throw Error(kAppError, "SelectFanAndMotor", std::string(engine::kNotConvergedMessage));
}

} // namespace

std::string_view MotorSizeFor(double bhp) {
    for (const auto& m : kMotors)
        if (bhp <= m.hp) return m.name;
    // Reached above 10 hp, and also for a NaN bhp, because every comparison fails.
    return {};
}

FanSelection SelectFanAndMotor(const FanInputs& in) {
    FanSelection f;
    // The design flow's place in the unit's range. For example, CFM 1500 in a range of 1000..2000
    // gives 0.5.
    const double r = div(static_cast<double>(in.cfm) - in.cfm1, static_cast<double>(in.cfm2) - in.cfm1);
    f.filterLoss = (in.filter == kFlatFilter ? kFlatFilterLoss : kPleatedFilterLoss).at(r) / 2.0;
    f.mixingBoxLoss = in.mixingBox ? kMixingBoxLoss.at(r) : 0.0;
    f.internalStaticPressure = finite(in.coilAirLossInWater + f.filterLoss + f.mixingBoxLoss + kAllowanceInWater);
    f.totalStaticPressure = finite(f.internalStaticPressure + in.espInWater);

    // The design flow referred to 1000 rpm; the product is a single.
    const double cfmTimes1000 = static_cast<float>(in.cfm * 1000.0f);
    double rpm = kStartRpm;
    double q = 0;
    for (int steps = 0;; ++steps) {
        // By the fan laws, flow scales with speed, so q is the flow on the 1000-rpm curve.
        // Pressure scales with speed squared here, and power with speed cubed below.
        q = div(cfmTimes1000, rpm);
        const double speed = rpm / 1000.0;
        f.fanStaticPressure = finite(polynomial(in.af, q) * speed * speed);
        if (std::fabs(f.fanStaticPressure - f.totalStaticPressure) <= kToleranceInWater) break;
        if (steps == kMaxSteps) notConverged();
        if (f.fanStaticPressure > f.totalStaticPressure) {
            // Refuses the step that would reach 0 rpm, where q would divide by zero.
            if (rpm - kStepDownRpm <= 0.0) notConverged();
            rpm -= kStepDownRpm;
        } else {
            rpm += kStepUpRpm;
        }
    }
    f.rpm = rpm;
    const double speed = rpm / 1000.0;
    // q is still the value from the converged pass, so it matches rpm.
    f.brakeHorsepower = finite(polynomial(in.bf, q) * kDriveFactor * speed * speed * speed);
    f.motorSize = MotorSizeFor(f.brakeHorsepower);
    return f;
}

} // namespace vanto::airhandler
