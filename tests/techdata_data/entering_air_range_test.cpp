// The entering air the ratings take, on the shipped data, through both
// engines: at the edges of the range (150 °F, saturated or not, and
// -100 °F) every coil at every altitude from 20 000 ft below sea level to
// 15 000 ft above rates, or is refused naming what to change, never with an
// arithmetic failure; just beyond them (and at the 999 / 900 °C) the
// air is refused naming its box and the limit in the job's units. A
// refrigerant coil has no cold edge of its own: its suction, 5 °F under the
// wet bulb, leaves the refrigerant's range (from -40 °F) long before the air
// leaves the air's, and is refused naming its box.
#include "airhandler_engine/design_calculations.h"
#include "common/error.h"
#include "common/numtext.h"
#include "common/project_tables.h"
#include "engine/design_calculations.h"
#include "techdata_data/shipped_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace vanto::techdata_data {
namespace {

enum class Coil {
    FanCoilWaterRise,   // QNT06, 3 rows, 45 °F water rising 10 °F
    FanCoilWaterFlow,   // the same at 3 GPM
    FanCoilRefrigerant, // R-410A, suction 5 °F under the wet bulb (at most 45 °F)
    FanCoilHotWater,    // 1-row heating, 180 °F water dropping 30 °F
    AirHandlerWater,    // QUN20, 4 rows, 45 °F water at 8 GPM
    AirHandlerHotWater, // its heating coil, 200 °F water dropping 30 °F
};

struct EdgeCase {
    const char* name;
    Coil coil;
    friend std::ostream& operator<<(std::ostream& os, const EdgeCase& c) { return os << c.name; }
};

bool heating(Coil c) { return c == Coil::FanCoilHotWater || c == Coil::AirHandlerHotWater; }

class EnteringAirRange : public ::testing::TestWithParam<EdgeCase> {
protected:
    // The rating's refusal ("" when it rated); finite says whether every
    // number written is finite. Temperatures in the job's units.
    std::string rate(Coil coil, double altitude, double dryBulb, double wetBulb, UnitSystem units, bool& finite) {
        finite = true;
        const auto text = [](double v) { return formatNumber(v); };
        const bool metric = units == UnitSystem::Metric;
        if (coil == Coil::AirHandlerWater || coil == Coil::AirHandlerHotWater) {
            airhandler::MemoryDesignRecord rs = ZeroedAirHandlerRecord();
            std::vector<std::pair<const char*, std::string>> columns{
                {"Model", "QUN20C441R"}, {"CFM", metric ? "943.8" : "2000"}, {"ESP", metric ? "124.4" : "0.5"},
                {"Filter", "2in Flat"},  {"CFluid", "WTR"}, {"CRow", "4"}, {"HRow", "1"}, {"Alt", text(altitude)},
                {"CDBE", "80"}, {"CWBE", "67"}, {"CWE", "45"}, {"CGPM", "8"}, {"CDT", "0"}};
            if (metric) columns.insert(columns.end(), {{"CDBE", "26.67"}, {"CWBE", "19.44"}, {"CWE", "7.22"},
                                                       {"CGPM", "0.5"}});
            airhandler::AirHandlerContext context;
            context.CmbSIUnit = metric ? "Metric" : "English";
            if (coil == Coil::AirHandlerWater) {
                columns.insert(columns.end(), {{"CDBE", text(dryBulb)}, {"CWBE", text(wetBulb)}});
            } else {
                context.HeatingFluid = true;
                columns.insert(columns.end(), {{"HFluid", "WTR"}, {"HDBE", text(dryBulb)},
                                               {"HWE", metric ? "93.33" : "200"}, {"HDT", metric ? "16.67" : "30"}});
            }
            for (const auto& [column, value] : columns) rs.set(column, value);
            const SweepRating rated = RateAirHandlerRecord(rs, context, airHandlers);
            finite = rated.finite;
            return rated.error;
        }
        ProjectState project;
        DesignValues& dv = project.designValues;
        dv = DesignValues(kFileDataColumns);
        dv[fd::Model] = "QNT06-3-R-A";
        dv[fd::SPD] = "High";
        dv[fd::CRow] = "3";
        dv[fd::HRow] = "1";
        dv[fd::Filter] = "STD";
        dv[fd::Alt] = text(altitude);
        if (coil == Coil::FanCoilHotWater) {
            dv[fd::System2] = "HW";
            dv[fd::HFluid] = "WTR";
            dv[fd::HDBE] = text(dryBulb);
            dv[fd::HWE] = metric ? "82.22" : "180";
            dv[fd::HDT] = metric ? "16.67" : "30";
        } else {
            dv[fd::CDBE] = text(dryBulb);
            dv[fd::CWBE] = text(wetBulb);
            if (coil == Coil::FanCoilRefrigerant) {
                dv[fd::System1] = "DX";
                dv[fd::REFTYP] = "R-410A";
                dv[fd::DXSuct] = text(std::min(wetBulb - 5, metric ? 7.22 : 45.0));
                dv[fd::CWE] = metric ? "37.78" : "100";
            } else {
                dv[fd::System1] = "CW";
                dv[fd::CFluid] = "WTR";
                dv[fd::CWE] = metric ? "7.22" : "45";
                if (coil == Coil::FanCoilWaterFlow) dv[fd::CGPM] = metric ? "0.19" : "3";
                else dv[fd::CDT] = metric ? "5.56" : "10";
            }
        }
        engine::EngineState state;
        engine::CalculationContext context;
        context.units = units;
        try {
            engine::DesignCalculations(project, state, context, fanCoils.source());
        } catch (const Error& e) {
            return e.description();
        }
        for (const std::string& value : dv)
            if (isNumber(value)) finite = finite && std::isfinite(textToNumber(value));
        return {};
    }

    ShippedData fanCoils;
    ShippedAirHandlerData airHandlers{"entering-air-range"};
};

constexpr const char* kSuctionTooCold =
    "ERROR :Suction Temp for Cooling System has to be at least -40.0 °F: the refrigerant properties hold only from it";
constexpr const char* kHotter = ": hotter air is beyond the moist-air relations the coils are rated with";
constexpr const char* kColder = ": colder air is beyond the moist-air relations the coils are rated with";

TEST_P(EnteringAirRange, RatesAtItsEdgesAndRefusesBeyondThemByName) {
    const Coil coil = GetParam().coil;
    const std::string system = heating(coil) ? "Heating" : "Cooling";
    const std::string dryBulb = "ERROR :Entering Dry Bulb Temp for " + system + " System has to be ";
    const std::string wetBulb = "ERROR :Entering Wet Bulb Temp for Cooling System has to be ";
    // Air at the edges: saturated and drier at the top, saturated at the
    // bottom (no chilled water is that cold: the refrigerant and the heating
    // coils take it).
    std::vector<std::pair<double, double>> edges{{150, 150}, {150, 100}};
    const bool refrigerant = coil == Coil::FanCoilRefrigerant;
    if (coil != Coil::FanCoilWaterRise && coil != Coil::FanCoilWaterFlow && coil != Coil::AirHandlerWater &&
        !refrigerant)
        edges.emplace_back(-100, -100);
    int rated = 0;
    for (const double altitude : {-20000.0, 0.0, 1.0, 15000.0}) {
        bool finite = true;
        if (refrigerant) {
            // At the cold edge and past it, the suction 5 °F under the wet bulb.
            for (const auto& [tdb, twb] : {std::pair{-100.0, -100.0}, {-100.1, -100.1}, {60.0, -100.1}})
                EXPECT_EQ(rate(coil, altitude, tdb, twb, UnitSystem::English, finite), kSuctionTooCold)
                    << tdb << "/" << twb << " °F at " << altitude << " ft";
        }
        for (const auto& [tdb, twb] : edges) {
            bool finite = true;
            const std::string refusal = rate(coil, altitude, tdb, twb, UnitSystem::English, finite);
            const std::string where = formatNumber(tdb) + "/" + formatNumber(twb) + " °F at " +
                                      formatNumber(altitude) + " ft: " + refusal;
            EXPECT_EQ(refusal.find("Invalid procedure"), std::string::npos) << where;
            EXPECT_EQ(refusal.find("Division by zero"), std::string::npos) << where;
            EXPECT_EQ(refusal.find("has to be at"), std::string::npos) << where;
            EXPECT_TRUE(finite) << where;
            if (refusal.empty()) ++rated;
        }
        EXPECT_EQ(rate(coil, altitude, 150.1, 100, UnitSystem::English, finite),
                  dryBulb + "at most 150.0 °F" + kHotter);
        if (!refrigerant) {
            EXPECT_EQ(rate(coil, altitude, -100.1, -100.1, UnitSystem::English, finite),
                      dryBulb + "at least -100.0 °F" + kColder);
        }
        if (!heating(coil) && !refrigerant) {
            EXPECT_EQ(rate(coil, altitude, 60, -100.1, UnitSystem::English, finite),
                      wetBulb + "at least -100.0 °F" + kColder);
        }
        // 999 / 900 °C: once a division by zero.
        EXPECT_EQ(rate(coil, altitude * 0.3048, 999, 900, UnitSystem::Metric, finite),
                  dryBulb + "at most 65.56 °C" + kHotter);
    }
    // Hot air rates at every altitude: what is refused at the edge is the
    // saturated air a coil cannot settle on.
    EXPECT_GE(rated, 4);
}

INSTANTIATE_TEST_SUITE_P(Coils, EnteringAirRange,
                         ::testing::Values(EdgeCase{"FanCoilWaterRise", Coil::FanCoilWaterRise},
                                           EdgeCase{"FanCoilWaterFlow", Coil::FanCoilWaterFlow},
                                           EdgeCase{"FanCoilRefrigerant", Coil::FanCoilRefrigerant},
                                           EdgeCase{"FanCoilHotWater", Coil::FanCoilHotWater},
                                           EdgeCase{"AirHandlerWater", Coil::AirHandlerWater},
                                           EdgeCase{"AirHandlerHotWater", Coil::AirHandlerHotWater}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vanto::techdata_data
