// Both engines at the edges of what the windows accept, on the shipped data:
// altitude 0-10 000 ft × water and both glycols up to 60 % × entering fluid
// from the fluid's freezing point up × a small or a usual rise, or a small
// or a large flow, cooling 72/50, 80/67 and 95/78 °F air; the air handler (a
// size-30 6-row coil) also heats 60 °F air with the same fluid at 180 °F.
// Every design rates or is refused with a message that names what to enter
// (brine so cold that no capacity matches the coil among them); no run-time
// text, nothing that is not finite, and every
// rating physically ordered: the air cools towards the fluid and heats
// towards it, the fluid warms or cools between its entering temperature
// and the air's, the total never below the sensible.
#include "airhandler_engine/design_calculations.h"
#include "common/error.h"
#include "common/fluid_freezing.h"
#include "common/numtext.h"
#include "common/project_tables.h"
#include "engine/design_calculations.h"
#include "techdata_data/shipped_data.h"

#include <QSqlDatabase>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vanto::techdata_data {
namespace {

constexpr const char* kConnection = "fluid-sweep";

struct Fluid {
    const char* code;
    double pct;
};

// The lowest entering temperature the program accepts for the fluid, °F:
// its freezing point.
double freezingPointF(const Fluid& f) { return *lowestFluidTemperature(f.code, f.pct, UnitSystem::English); }

// The cooling rise or flow given: a small or a usual rise (3 or 10 °F), a
// small or a large flow (the air handler 8 or 60 GPM, the fan coil 2 or 6).
enum class Given { SmallRise, Rise, SmallFlow, LargeFlow };

// One design of the sweep, English units.
struct Condition {
    double altFt, tdbF, twbF, ewtF;
    Fluid fluid;
    Given given;
    bool flowGiven() const { return given == Given::SmallFlow || given == Given::LargeFlow; }
    std::string rise() const { return given == Given::SmallRise ? "3" : given == Given::Rise ? "10" : "0"; }
    std::string where() const {
        constexpr std::array<const char*, 4> givens{"a 3 °F rise", "a 10 °F rise", "a small flow", "a large flow"};
        return std::string(fluid.code) + " " + formatNumber(fluid.pct) + " % at " + formatNumber(ewtF) + " °F, " +
               formatNumber(tdbF) + "/" + formatNumber(twbF) + " °F air, " + formatNumber(altFt) + " ft, " +
               givens[static_cast<std::size_t>(given)];
    }
};

// The results as written, English units: cooling, and heating when rated.
struct Written {
    double total, sensible, leavingDryBulb, leavingWetBulb, leavingFluid, enteringFluid, rise;
    std::optional<std::array<double, 5>> heating;  // capacity, leaving air, entering air, entering fluid, drop
};

struct Outcome {
    std::optional<Written> written;
    std::string error;
    bool finite = true;
};

// What a refusal may say: each names what to enter.
bool namesWhatToEnter(const std::string& description) {
    for (const char* message :
         {"cannot exist", "rating does not settle", "Temperature Difference Too High", "No fluid flow rises"})
        if (description.find(message) != std::string::npos) return true;
    return false;
}

void ExpectOrdered(const Condition& c, const Written& w, const std::string& where) {
    EXPECT_GT(w.sensible, 0) << where;
    EXPECT_GE(w.total, w.sensible) << where;
    EXPECT_GT(w.leavingDryBulb, c.ewtF) << where;
    EXPECT_LT(w.leavingDryBulb, c.tdbF) << where;
    EXPECT_LE(w.leavingWetBulb, w.leavingDryBulb + 1e-3) << where;
    EXPECT_GT(w.leavingFluid, c.ewtF) << where;
    EXPECT_LT(w.leavingFluid, c.tdbF) << where;
    EXPECT_NEAR(w.leavingFluid, w.enteringFluid + w.rise, 1e-3) << where;
    if (w.heating) {
        const auto [capacity, leavingAir, enteringAir, enteringFluid, drop] = *w.heating;
        EXPECT_GT(capacity, 0) << where;
        EXPECT_GT(leavingAir, enteringAir) << where;
        EXPECT_LE(leavingAir, enteringFluid + 1e-3) << where;  // at most what an endless coil gives
        EXPECT_GT(drop, 0) << where;
        EXPECT_GE(enteringFluid - drop, enteringAir - 1e-3) << where;
    }
}

class FluidSweep : public ::testing::Test {
protected:
    // The size-30 6-row air handler at 3000 CFM: cooling with the rise or the
    // flow given, heating 60 °F air with the same fluid at 180 °F, the drop
    // (30 °F) or the flow (6 GPM) given as the cooling gives its own.
    Outcome airHandler(const Condition& c) {
        airhandler::MemoryDesignRecord rs = ZeroedAirHandlerRecord();
        const std::string pct = formatNumber(c.fluid.pct);
        for (auto [column, value] : std::vector<std::pair<const char*, std::string>>{
                 {"Model", "QUN30C461R"}, {"CFM", "3000"}, {"ESP", "0.5"}, {"Filter", "2in Flat"},
                 {"Alt", formatNumber(c.altFt)}, {"CFluid", c.fluid.code}, {"CFluidP", pct}, {"CRow", "6"},
                 {"CDBE", formatNumber(c.tdbF)}, {"CWBE", formatNumber(c.twbF)}, {"CWE", formatNumber(c.ewtF)},
                 {"CGPM", c.given == Given::SmallFlow ? "8" : c.given == Given::LargeFlow ? "60" : "0"},
                 {"CDT", c.rise()}, {"HFluid", c.fluid.code}, {"HFluidP", pct}, {"HRow", "1"}, {"HWE", "180"},
                 {"HDBE", "60"}, {"HGPM", c.flowGiven() ? "6" : "0"}, {"HDT", c.flowGiven() ? "0" : "30"}})
            rs.set(column, value);
        airhandler::AirHandlerContext context;
        context.HeatingFluid = true;
        const SweepRating rated = RateAirHandlerRecord(rs, context, airHandlers);
        Outcome o{std::nullopt, rated.error, rated.finite};
        if (!o.error.empty()) return o;
        const auto v = [&](const char* column) { return textToNumber(rs.get(column).value_or("")); };
        o.written = Written{v("CTL"), v("CSL"), v("CDBL"), v("CWBL"), v("CWL"), v("CWE"), v("CDT"),
                            std::array<double, 5>{v("HSL"), v("HDBL"), v("HDBE"), v("HWE"), v("HDT")}};
        return o;
    }

    // The QNT06 3-row fan coil at high speed, cooling with the rise or the
    // flow given.
    Outcome fanCoil(const Condition& c) {
        ProjectState project;
        DesignValues& dv = project.designValues;
        dv = DesignValues(kFileDataColumns);
        dv[fd::Model] = "QNT06-3-R-A";
        dv[fd::SPD] = "High";
        dv[fd::CRow] = "3";
        dv[fd::System1] = "CW";
        dv[fd::CFluid] = c.fluid.code;
        dv[fd::CFluidP] = formatNumber(c.fluid.pct);
        dv[fd::Alt] = formatNumber(c.altFt);
        dv[fd::CDBE] = formatNumber(c.tdbF);
        dv[fd::CWBE] = formatNumber(c.twbF);
        dv[fd::CWE] = formatNumber(c.ewtF);
        if (c.flowGiven())
            dv[fd::CGPM] = c.given == Given::SmallFlow ? "2" : "6";
        else
            dv[fd::CDT] = c.rise();
        dv[fd::Filter] = "STD";
        const SweepRating rated = RateFanCoilDesign(project, fanCoils);
        Outcome o{std::nullopt, rated.error, rated.finite};
        if (!o.error.empty()) return o;
        const auto v = [&](std::size_t p) { return textToNumber(dv[p]); };
        o.written = Written{v(fd::CTL), v(fd::CSL), v(fd::CDBL), v(fd::CWBL), v(fd::CWL), v(fd::CWE), v(fd::CDT),
                            std::nullopt};
        return o;
    }

    ShippedAirHandlerData airHandlers{kConnection};
    ShippedData fanCoils;
};

TEST_F(FluidSweep, EveryDesignRatesInOrderOrIsRefusedNamingWhatToEnter) {
    const std::vector<Fluid> fluids{{"WTR", 0}, {"EG", 10}, {"EG", 35}, {"EG", 60}, {"PG", 10}, {"PG", 35}, {"PG", 60}};
    int rated = 0, designs = 0;
    std::vector<std::string> refusals;
    for (double altFt : {0.0, 5000.0, 10000.0})
        for (const Fluid& fluid : fluids) {
            // From the freezing point up, through the brines of 10-16 °F, to chilled water.
            std::vector<double> temperatures{freezingPointF(fluid)};
            for (double t : {10.0, 12.0, 16.0, 30.0, 44.5})
                if (t > temperatures.front()) temperatures.push_back(t);
            for (double ewtF : temperatures)
                for (auto [tdbF, twbF] : {std::pair{72.0, 50.0}, {80.0, 67.0}, {95.0, 78.0}})
                    for (Given given : {Given::SmallRise, Given::Rise, Given::SmallFlow, Given::LargeFlow})
                        for (bool fanCoil : {false, true}) {
                            const Condition c{altFt, tdbF, twbF, ewtF, fluid, given};
                            const std::string where = (fanCoil ? "fan coil, " : "air handler, ") + c.where();
                            const Outcome o = fanCoil ? this->fanCoil(c) : airHandler(c);
                            ++designs;
                            EXPECT_TRUE(o.finite) << where;
                            if (!o.written) {
                                EXPECT_TRUE(namesWhatToEnter(o.error)) << where << ": " << o.error;
                                refusals.push_back(where + ": " + o.error);
                                continue;
                            }
                            ++rated;
                            ExpectOrdered(c, *o.written, where);
                        }
        }
    // Nearly all rate: a refusal is the exception at these edges.
    EXPECT_GE(rated, designs * 95 / 100) << refusals.size() << " refused, the first: "
                                         << (refusals.empty() ? "" : refusals.front());
}

// Hot air near saturation (a size-8 2-pipe 6-row coil, 88.7/88.5 °F air,
// ethylene glycol 16 % at 52.7 °F rising 13.3 °F), on which the wet-coil
// analysis once never settled, rates in order, and more than at 85 °F wet
// bulb.
TEST_F(FluidSweep, HotAirNearSaturationRates) {
    const auto rate = [&](const char* wetBulb) {
        airhandler::MemoryDesignRecord rs = ZeroedAirHandlerRecord();
        for (auto [column, value] : std::vector<std::pair<const char*, const char*>>{
                 {"Model", "QUN08C2600"}, {"CFM", "690"}, {"ESP", "0.5"}, {"Filter", "2in Flat"}, {"CFluid", "EG"},
                 {"CFluidP", "16"}, {"CRow", "6"}, {"CDBE", "88.7"}, {"CWBE", wetBulb}, {"CWE", "52.7"},
                 {"CDT", "13.3"}})
            rs.set(column, value);
        const SweepRating rated = RateAirHandlerRecord(rs, {}, airHandlers);
        Outcome o{std::nullopt, rated.error, rated.finite};
        if (!o.error.empty()) return o;
        const auto v = [&](const char* column) { return textToNumber(rs.get(column).value_or("")); };
        o.written = Written{v("CTL"), v("CSL"), v("CDBL"), v("CWBL"), v("CWL"), v("CWE"), v("CDT"), std::nullopt};
        return o;
    };
    const Outcome saturated = rate("88.5");
    const Outcome lower = rate("85");
    ASSERT_TRUE(saturated.written) << saturated.error;
    ASSERT_TRUE(lower.written) << lower.error;
    ExpectOrdered({0, 88.7, 88.5, 52.7, {"EG", 16}, Given::Rise}, *saturated.written, "88.7/88.5 °F");
    ExpectOrdered({0, 88.7, 85, 52.7, {"EG", 16}, Given::Rise}, *lower.written, "88.7/85 °F");
    EXPECT_GT(saturated.written->total, lower.written->total);
}

} // namespace
} // namespace vanto::techdata_data
