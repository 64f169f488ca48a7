// The mixing box: shares of outside air, the enthalpies at the site's
// pressure, winter mixing, and the faults that end it.
#include "airhandler_engine/inputs_to_english.h"
#include "airhandler_engine/mixing_box.h"
#include "engine/core/calculation_error.h"
#include "engine/core/coil_geometry.h"
#include "engine/core/psychrometrics.h"
#include "engine/raises.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

namespace vanto::airhandler {
namespace {

using engine::test::raisedBy;

struct MixCase {
    const char* name;
    double cfmrPct, odbeF, owbeF, rdbeF, rwbeF;
    double hcfmrPct, hodbeF, hrdbeF;
    double altFt;
    double cdbeF, cwbeF, hdbeF;  // expected
    friend std::ostream& operator<<(std::ostream& os, const MixCase& c) { return os << c.name; }
};

class Mixing : public ::testing::TestWithParam<MixCase> {};

TEST_P(Mixing, SummerAndWinterMixedAir) {
    const auto& c = GetParam();
    MixingInputs in;
    in.cfm = 2000;
    in.cfmrPct = c.cfmrPct;
    in.odbeF = c.odbeF;
    in.owbeF = c.owbeF;
    in.rdbeF = c.rdbeF;
    in.rwbeF = c.rwbeF;
    in.hcfmrPct = c.hcfmrPct;
    in.hodbeF = c.hodbeF;
    in.hrdbeF = c.hrdbeF;
    in.altFt = c.altFt;
    const MixedAir m = MixingBox(in);
    EXPECT_NEAR(m.cdbeF, c.cdbeF, 1e-9);
    EXPECT_NEAR(m.cwbeF, c.cwbeF, 5e-4);
    EXPECT_FLOAT_EQ(m.hdbeF, static_cast<float>(c.hdbeF));
}

INSTANTIATE_TEST_SUITE_P(Cases, Mixing, ::testing::Values(
    MixCase{"QuarterOutside", 25, 95, 78, 75, 62.5, 25, 0, 70, 0, 80, 66.9196, 52.5},
    // All of one air enters as that air, at any altitude (the sea-level fits
    // read 67.0106 for 67, and a walk at altitude read 66.01 at 100 ft,
    // 65.11 at 5 000 ft and 61.21 at 10 000 ft).
    MixCase{"AllOutside", 100, 95, 78, 75, 62.5, 100, 10, 70, 0, 95, 78, 10},
    MixCase{"AllReturn", 0, 95, 78, 80, 67, 0, 10, 70, 0, 80, 67, 70},
    MixCase{"WinterFieldsZero", 0, 0, 0, 80, 67, 0, 0, 0, 0, 80, 67, 0},
    MixCase{"AllReturnAt100ft", 0, 95, 78, 80, 67, 0, 10, 70, 100, 80, 67, 70},
    MixCase{"AllReturnAt5000ft", 0, 95, 78, 80, 67, 0, 10, 70, 5000, 80, 67, 70},
    MixCase{"AllReturnAt10000ft", 0, 95, 78, 80, 67, 0, 10, 70, 10000, 80, 67, 70},
    MixCase{"FrozenOutsideAt5000ft", 100, -40, -40, 80, 67, 100, -40, 70, 5000, -40, -40, -40}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Mixing, WetBulbsMixAsTheirEnthalpiesAtTheSitesPressure) {
    for (const double altFt : {0.0, 5000.0}) {
        MixingInputs in;
        in.cfm = 1000;
        in.cfmrPct = 50;
        in.odbeF = in.rdbeF = 80;
        in.owbeF = 55;
        in.rwbeF = 57.25;
        in.altFt = altFt;
        const double p = engine::BaroPressureAt(altFt);
        const auto enthalpy = [p](double wbF) { return engine::CalcMoistAirState(wbF, wbF, p).h; };
        const MixedAir m = MixingBox(in);
        EXPECT_DOUBLE_EQ(m.mixedEnthalpy, (enthalpy(55) + enthalpy(57.25)) / 2.0) << altFt;
        EXPECT_NEAR(enthalpy(m.cwbeF), m.mixedEnthalpy, 1e-6) << altFt;
        EXPECT_GT(m.cwbeF, 55) << altFt;
        EXPECT_LT(m.cwbeF, 57.25) << altFt;
    }
}

// Along the altitude and along the outside-air share, in small steps: the
// mixed wet bulb moves a little at a time, the way the share pulls it, and
// never by a step (the altitude walk stepped by 1 °F between 0 and 1 ft).
TEST(Mixing, TheMixedWetBulbMovesSmoothlyWithTheAltitudeAndTheShare) {
    MixingInputs in;
    in.cfm = 2000;
    in.odbeF = 95;
    in.owbeF = 78;
    in.rdbeF = 80;
    in.rwbeF = 67;
    in.cfmrPct = 25;
    double last = MixingBox(in).cwbeF;
    for (double altFt = 1; altFt <= 10000; altFt += altFt < 10 ? 1 : 50) {
        in.altFt = altFt;
        const double wb = MixingBox(in).cwbeF;
        EXPECT_LT(std::fabs(wb - last), 0.005) << altFt << " ft";
        EXPECT_GT(wb, 67) << altFt << " ft";
        EXPECT_LT(wb, 78) << altFt << " ft";
        last = wb;
    }
    for (const double altFt : {0.0, 7500.0}) {
        in.altFt = altFt;
        in.cfmrPct = 0;
        last = MixingBox(in).cwbeF;
        for (double share = 0.25; share <= 100; share += 0.25) {
            in.cfmrPct = share;
            const double wb = MixingBox(in).cwbeF;
            EXPECT_GT(wb, last) << share << " % at " << altFt << " ft";
            EXPECT_LT(wb - last, 0.05) << share << " % at " << altFt << " ft";
            last = wb;
        }
        EXPECT_DOUBLE_EQ(last, 78);
    }
}

TEST(Mixing, MixedEnthalpyTakesTheLowRangeWetBulbAt15_867AndBelow) {
    EXPECT_EQ(engine::SaturatedAirTemperature(15.5), engine::CalcWetBulbLowRange(15.5));
    EXPECT_NEAR(engine::SaturatedAirTemperature(15.5), 40.584483, 1e-6);
    EXPECT_NEAR(engine::SaturatedAirTemperature(15.8673), 41.359060, 1e-6);
    EXPECT_NEAR(engine::SaturatedAirTemperature(15.8674), 41.359270, 1e-6);  // the quartic
    EXPECT_NEAR(engine::SaturatedAirTemperature(30), 64.928124, 1e-6);
}

// A Metric design's mixing columns and altitude reach the mixing box in
// English units, so it mixes as its English twin does.
TEST(Mixing, MetricDesignMixesAsItsEnglishTwin) {
    auto inputs = [](UnitSystem units) {
        const bool metric = units == UnitSystem::Metric;
        auto t = [&](float f) { return metric ? (f - 32) * 5 / 9 : f; };
        AirHandlerInputs in;
        in.units = units;
        in.CFM = metric ? 2000 * 0.4719f : 2000;
        in.Alt = metric ? 5000 * 0.3048f : 5000;
        in.CFMR = 25;
        in.ODBE = t(95);
        in.OWBE = t(78);
        in.RDBE = t(75);
        in.RWBE = t(62.5f);
        in.HCFMR = 20;
        in.HODBE = t(10);
        in.HRDBE = t(70);
        return in;
    };
    const MixedAir english = MixingBox(InputsInEnglishUnits(inputs(UnitSystem::English)).mixing);
    const MixedAir metric = MixingBox(InputsInEnglishUnits(inputs(UnitSystem::Metric)).mixing);
    EXPECT_NEAR(metric.cdbeF, english.cdbeF, 1e-4);
    EXPECT_NEAR(metric.cwbeF, english.cwbeF, 1e-4);
    EXPECT_NEAR(metric.hdbeF, english.hdbeF, 1e-4);
    EXPECT_NEAR(english.hdbeF, 58, 1e-5);
}

TEST(Mixing, FaultsEndIt) {
    MixingInputs noAir;
    noAir.cfmrPct = 25;
    const auto zero = raisedBy([&] { MixingBox(noAir); });
    ASSERT_TRUE(zero);
    EXPECT_EQ(zero->number, kErrDivisionByZero);
}

// A share beyond 0-100 % would mix a negative air flow (500 % outside air
// gave 155 °F entering air); air with its wet bulb above its dry bulb has no
// state. Both are refused; the limits themselves mix.
TEST(Mixing, ImpossibleSharesAndStatesAreRefused) {
    MixingInputs ok;
    ok.cfm = 1000;
    ok.odbeF = 95;
    ok.owbeF = 78;
    ok.rdbeF = 80;
    ok.rwbeF = 67;
    ok.hodbeF = 10;
    ok.hrdbeF = 70;
    struct Case {
        double MixingInputs::*field;
        double value;
        std::string description;  // empty: mixes
    };
    const std::string share = kShareOutOfRange, wetBulb(engine::kWetBulbAboveDryBulbMessage);
    for (const Case& c : {Case{&MixingInputs::cfmrPct, 500, share}, Case{&MixingInputs::hcfmrPct, -5, share},
                          Case{&MixingInputs::cfmrPct, 100, ""}, Case{&MixingInputs::hcfmrPct, 0, ""},
                          Case{&MixingInputs::owbeF, 99, wetBulb}, Case{&MixingInputs::rwbeF, 81, wetBulb},
                          Case{&MixingInputs::owbeF, 95, ""}}) {
        MixingInputs in = ok;
        in.*c.field = c.value;
        const auto raised = raisedBy([&] { MixingBox(in); });
        if (c.description.empty()) {
            EXPECT_FALSE(raised) << c.value;
        } else {
            ASSERT_TRUE(raised) << c.value;
            EXPECT_EQ(raised->description, c.description);
        }
    }
}

// Two airs that each may be, a humid return air and a cold outside air,
// mix into a fog: more water than air at the mixed dry bulb holds. The mix
// is given back as it is (MixedAirOf, for the windows to name it) and
// refused by the mixing box; a drier return air mixes, and so does either
// air alone.
TEST(Mixing, AMixThatFogsIsRefused) {
    MixingInputs in;
    in.cfm = 1200;
    in.cfmrPct = 50;
    in.rdbeF = 80;
    in.rwbeF = 80;
    in.odbeF = 40;
    in.owbeF = 40;
    const MixedAir fog = MixedAirOf(in);
    EXPECT_NEAR(fog.cdbeF, 60, 1e-9);
    EXPECT_GT(fog.cwbeF, fog.cdbeF);
    EXPECT_TRUE(fog.fogs());
    const auto raised = raisedBy([&] { MixingBox(in); });
    ASSERT_TRUE(raised);
    EXPECT_EQ(raised->description, kMixedAirFogs);

    for (const auto& [share, returnWetBulb] : {std::pair{50.0, 67.0}, std::pair{0.0, 80.0}, std::pair{100.0, 80.0}}) {
        MixingInputs clear = in;
        clear.cfmrPct = share;
        clear.rwbeF = returnWetBulb;
        EXPECT_FALSE(MixedAirOf(clear).fogs()) << share << " % at " << returnWetBulb;
        EXPECT_FALSE(raisedBy([&] { MixingBox(clear); })) << share << " % at " << returnWetBulb;
    }
}

} // namespace
} // namespace vanto::airhandler
