// Dry and hot entering air through both engines on the shipped data: the
// air handler's QUN20 4-row coil and a QNT06 3-row fan coil, cooling with
// 45 °F water, the rise or the flow given, over a grid of dry bulbs 60-110 °F
// and wet bulbs 40-80 °F. Nothing ends in a run-time error or writes a
// number that is not finite; air drier than dry air is refused naming the
// air; every rating cools the air towards the water and closes its balances,
// its total never below its sensible heat and all of it sensible where no
// water can condense;
// and every condition the windows accept (a wet bulb more than 6 °F above
// the water, and a rise the engine's or the window's check lets through)
// rates.
#include "airhandler_engine/design_calculations.h"
#include "common/error.h"
#include "common/numtext.h"
#include "common/project_tables.h"
#include "engine/core/fluid_properties.h"
#include "engine/core/psychrometrics.h"
#include "engine/design_calculations.h"
#include "techdata/sql_ma_tech_data.h"
#include "techdata_data/shipped_data.h"

#include <QSqlDatabase>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace vanto::techdata_data {
namespace {

constexpr const char* kConnection = "entering-air";
constexpr double kWaterF = 45;
constexpr double kRiseF = 10;

// A cooling rating's results, English units.
struct Cooling {
    double tdbF, twbF;
    double totalBtuh, sensibleBtuh, leavingDryBulbF, leavingWetBulbF, leavingWaterF, gpm, riseF, cfm;
};

// What a condition ended in: results, or the error's description.
struct Outcome {
    std::optional<Cooling> cooling;
    std::string error;
    bool finite = true;  // every number written is finite
};

// Air of this dry and wet bulb holds water (by the moist-air relations at
// sea level: the rating refuses other air at 0 ft as at any altitude, though
// it rates air that exists with the sea-level fits).
bool airCanExist(double tdbF, double twbF) {
    return engine::CalcMoistAirState(tdbF, twbF, engine::kSeaLevelPsia).W > 0;
}

// The entering air (at sea level) holds no water, or its dew point lies at
// or below the water: no surface of the coil is colder than the dew point.
bool cannotCondense(double tdbF, double twbF) {
    if (!(engine::CalcMoistAirState(tdbF, twbF, engine::kSeaLevelPsia).W > 0)) return true;
    return engine::CalcPsychrometrics(tdbF, twbF, engine::kSeaLevelPsia).tdew <= kWaterF;
}

// The air cools towards the water, the water carries the heat the air gave
// within 0.5 %, and the air's enthalpy drop gives it within 3 % (a wet
// coil's leaving enthalpy from its wet bulb, a dry coil's from moist-air
// relations; partly dry coils lie between).
void ExpectPhysical(const Cooling& c, const std::string& where) {
    EXPECT_GT(c.totalBtuh, 0) << where;
    EXPECT_GT(c.sensibleBtuh, 0) << where;
    // No coil takes more sensible heat than heat; one whose water stays at
    // or above the entering air's dew point condenses nothing: all its heat
    // is sensible.
    EXPECT_GE(c.totalBtuh, c.sensibleBtuh) << where;
    if (cannotCondense(c.tdbF, c.twbF)) {
        EXPECT_EQ(c.totalBtuh, c.sensibleBtuh) << where;
    }
    EXPECT_GT(c.leavingDryBulbF, kWaterF) << where;
    EXPECT_LT(c.leavingDryBulbF, c.tdbF) << where;
    EXPECT_LE(c.leavingWetBulbF, c.leavingDryBulbF + 1e-3) << where;
    EXPECT_NEAR(c.leavingWaterF, kWaterF + c.riseF, 1e-3) << where;
    const engine::FluidProperties water =
        engine::SetFluidProperties("WTR", static_cast<float>(kWaterF + c.riseF / 2), 0);
    const double waterSide = c.gpm * c.riseF * 0.1337 * 60 * water.FluidDensity * water.FluidCp;
    EXPECT_NEAR(waterSide / c.totalBtuh, 1, 0.005) << where;
    const double entering = engine::SaturatedAirEnthalpy(c.twbF);
    const double wet = engine::SaturatedAirEnthalpy(c.leavingWetBulbF);
    const double dry = engine::CalcPsychrometrics(c.leavingDryBulbF, c.leavingWetBulbF, engine::kSeaLevelPsia).h;
    const double airSide = [&] {
        const double a = 4.5 * c.cfm * (entering - wet) / c.totalBtuh, b = 4.5 * c.cfm * (entering - dry) / c.totalBtuh;
        return std::fabs(a - 1) < std::fabs(b - 1) ? a : b;
    }();
    EXPECT_NEAR(airSide, 1, 0.03) << where;
}

// Air of these conditions holds water but too little to condense on 45 °F
// water (dew points of about 31 and 38 °F): the air handler once rated
// 56 574 Btu/h total against 56 599 sensible at 90/52.3 °F (air that does
// not exist, refused now; 90/52.6 °F exists), and 63 290 against 62 939
// (latent heat with no water condensing) at 95/60 °F.

class EnteringAir : public ::testing::Test {
protected:
    // The QUN20 4-row coil at 2000 CFM, the rise (10 °F) or the flow (8 GPM) given.
    Outcome airHandler(double tdbF, double twbF, bool flowGiven) {
        airhandler::MemoryDesignRecord rs = ZeroedAirHandlerRecord();
        for (auto [column, value] : std::vector<std::pair<const char*, std::string>>{
                 {"Model", "QUN20C441R"}, {"CFM", "2000"}, {"ESP", "0.5"}, {"Filter", "2in Flat"},
                 {"CFluid", "WTR"}, {"CRow", "4"}, {"HRow", "1"}, {"CDBE", formatNumber(tdbF)},
                 {"CWBE", formatNumber(twbF)}, {"CWE", formatNumber(kWaterF)}, {"CGPM", flowGiven ? "8" : "0"},
                 {"CDT", flowGiven ? "0" : formatNumber(kRiseF)}})
            rs.set(column, value);
        airhandler::AirHandlerContext context;
        const SweepRating rated = RateAirHandlerRecord(rs, context, airHandlers);
        Outcome o{std::nullopt, rated.error, rated.finite};
        if (!o.error.empty()) return o;
        const auto v = [&](const char* column) { return textToNumber(rs.get(column).value_or("")); };
        o.cooling = Cooling{tdbF,     twbF,     v("CTL"), v("CSL"), v("CDBL"), v("CWBL"),
                            v("CWL"), v("CGPM"), v("CDT"), v("CFM")};
        return o;
    }

    // The QNT06 3-row fan coil at high speed, the rise (10 °F) or the flow (2 GPM) given.
    Outcome fanCoil(double tdbF, double twbF, bool flowGiven) {
        ProjectState project;
        DesignValues& dv = project.designValues;
        dv = DesignValues(kFileDataColumns);
        dv[fd::Model] = "QNT06-3-R-A";
        dv[fd::SPD] = "High";
        dv[fd::CRow] = "3";
        dv[fd::System1] = "CW";
        dv[fd::CFluid] = "WTR";
        dv[fd::CDBE] = formatNumber(tdbF);
        dv[fd::CWBE] = formatNumber(twbF);
        dv[fd::CWE] = formatNumber(kWaterF);
        (flowGiven ? dv[fd::CGPM] : dv[fd::CDT]) = flowGiven ? "2" : formatNumber(kRiseF);
        dv[fd::Filter] = "STD";
        const SweepRating rated = RateFanCoilDesign(project, fanCoils);
        Outcome o{std::nullopt, rated.error, rated.finite};
        if (!o.error.empty()) return o;
        const auto v = [&](std::size_t p) { return textToNumber(dv[p]); };
        o.cooling = Cooling{tdbF,       twbF,       v(fd::CTL), v(fd::CSL), v(fd::CDBL), v(fd::CWBL),
                            v(fd::CWL), v(fd::CGPM), v(fd::CDT), v(fd::CFM)};
        return o;
    }

    ShippedAirHandlerData airHandlers{kConnection};
    ShippedData fanCoils;
};

const std::string kNoSuchAir = "cannot exist";

// The conditions that ended in "Invalid procedure call or argument" on the
// air handler: ordinary air with the flow given rates; the hot ones lie
// below the wet bulb of dry air at their dry bulb and are refused naming
// the air, and hot, dry air that exists rates.
TEST_F(EnteringAir, TheAirHandlersDryConditionsRateOrAreRefusedNamingTheAir) {
    const Outcome ordinary = airHandler(60, 52, true);
    ASSERT_TRUE(ordinary.cooling) << ordinary.error;
    ExpectPhysical(*ordinary.cooling, "60/52 °F, 8 GPM");

    struct Hot {
        double tdbF, twbF;
        const char* lowest;  // the lowest wet bulb the message names
    };
    for (const Hot& hot : {Hot{90, 52, "52.6"}, Hot{95, 52, "54.7"}, Hot{100, 56, "56.7"}, Hot{105, 56, "58.6"},
                           Hot{110, 56, "60.4"}})
        for (bool flowGiven : {false, true}) {
            const Outcome o = airHandler(hot.tdbF, hot.twbF, flowGiven);
            EXPECT_EQ(o.error, "ERROR :The entering air of " + formatNumber(hot.tdbF) + ".0 \u00B0F dry bulb and " +
                                   formatNumber(hot.twbF) + ".0 \u00B0F wet bulb cannot exist: at that dry bulb even "
                                   "perfectly dry air has a higher wet bulb. Enter an Entering Wet Bulb Temperature "
                                   "of at least " + hot.lowest + " \u00B0F.");
            const Outcome dryButReal = airHandler(hot.tdbF, std::stod(hot.lowest) + 0.5, flowGiven);
            ASSERT_TRUE(dryButReal.cooling) << hot.tdbF << ": " << dryButReal.error;
            ExpectPhysical(*dryButReal.cooling, formatNumber(hot.tdbF) + " °F, just above dry air");
        }
}

TEST_F(EnteringAir, ACoilThatCannotCondenseReportsItsSensibleHeatAsItsTotal) {
    for (auto [tdbF, twbF] : {std::pair{90.0, 52.6}, {95.0, 60.0}, {85.0, 55.5}})
        for (bool flowGiven : {false, true})
            for (bool fanCoil : {false, true}) {
                ASSERT_TRUE(cannotCondense(tdbF, twbF));
                const std::string where = std::string(fanCoil ? "fan coil " : "air handler ") + formatNumber(tdbF) +
                                          "/" + formatNumber(twbF) + (flowGiven ? " °F, flow given" : " °F, rise given");
                const Outcome o = fanCoil ? this->fanCoil(tdbF, twbF, flowGiven) : airHandler(tdbF, twbF, flowGiven);
                ASSERT_TRUE(o.cooling) << where << ": " << o.error;
                EXPECT_EQ(o.cooling->totalBtuh, o.cooling->sensibleBtuh) << where;
                ExpectPhysical(*o.cooling, where);
            }
}

TEST_F(EnteringAir, EveryConditionOfTheGridRatesOrIsRefusedByName) {
    int accepted = 0, rated = 0, noSuchAir = 0, dry = 0;
    for (int tdb = 60; tdb <= 110; tdb += 10)
        for (int twb = 40; twb <= 80 && twb <= tdb; twb += 4)
            for (bool flowGiven : {false, true})
                for (bool fanCoil : {false, true}) {
                    const std::string where = std::string(fanCoil ? "fan coil " : "air handler ") +
                                              std::to_string(tdb) + "/" + std::to_string(twb) + " °F, " +
                                              (flowGiven ? "flow" : "rise") + " given";
                    const Outcome o = fanCoil ? this->fanCoil(tdb, twb, flowGiven) : airHandler(tdb, twb, flowGiven);
                    EXPECT_EQ(o.error.find("Invalid procedure call"), std::string::npos) << where;
                    EXPECT_EQ(o.error.find("Division by zero"), std::string::npos) << where;
                    EXPECT_TRUE(o.finite) << where;
                    if (!airCanExist(tdb, twb)) {
                        ++noSuchAir;
                        EXPECT_NE(o.error.find(kNoSuchAir), std::string::npos) << where << ": " << o.error;
                        continue;
                    }
                    // The windows' checks: the wet bulb more than 6 °F above the
                    // water; the rise within the engine's check (the air
                    // handler) or within the dry and wet bulb (the fan coil).
                    const bool riseAccepted = flowGiven || (fanCoil ? kWaterF + kRiseF <= twb
                                                                    : kWaterF + kRiseF < tdb - 6);
                    const bool isAccepted = twb > kWaterF + 6 && riseAccepted;
                    if (isAccepted) {
                        ++accepted;
                        EXPECT_TRUE(o.cooling) << where << ": " << o.error;
                    }
                    if (o.cooling) {
                        ++rated;
                        if (cannotCondense(tdb, twb)) ++dry;
                        ExpectPhysical(*o.cooling, where);
                    }
                }
    EXPECT_EQ(noSuchAir, 76);  // 80 / 48 and 110 / 60 °F among them: the sea-level fits rated both
    EXPECT_EQ(accepted, 130);
    EXPECT_GE(rated, accepted);
    EXPECT_GE(dry, 20);  // the grid holds coils that cannot condense
}

} // namespace
} // namespace vanto::techdata_data
