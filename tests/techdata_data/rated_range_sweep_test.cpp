// Ratings along one input up to the end of the range the ratings hold in,
// and past it, on the shipped data through both engines, in English and
// Metric jobs: the entering wet bulb down to air drier than dry air (at 0 ft
// as at 1 ft), the heating fluid up to and past the highest temperature its
// properties are known at, and a fan coil's cooling rise that only a
// trickle leaves. On the rating side of the end the capacity moves smoothly
// (no step of more than a few per cent from one small step to the next); on
// the other every step is refused naming its box and the end.
#include "airhandler_engine/design_calculations.h"
#include "catalog/size_code.h"
#include "catalog/terminal_catalog.h"
#include "common/error.h"
#include "common/numtext.h"
#include "common/project_tables.h"
#include "engine/design_calculations.h"
#include "engine/load_tech_data.h"
#include "techdata_data/shipped_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace vanto::techdata_data {
namespace {

enum class Engine { FanCoil, Terminal, AirHandler };
using Columns = std::vector<std::pair<std::string, std::string>>;

// A rating's refusal ("" when it rated) and the results a sweep follows.
struct Rating {
    std::string error;
    double capacity = 0;  // the total of the coil the sweep rates (BTU/Hr, or W in Metric)
    double gpm = 0;       // its flow (GPM, or L/s in Metric)
};

class RatedRangeTest : public ::testing::Test {
protected:
    // The design by column name (FileData, or the air handler's MAFieldData),
    // the swept column set to value; capacity and flow read from the
    // columns given.
    Rating rate(Engine engine, UnitSystem units, Columns columns, const std::string& swept, double value,
                const char* capacityColumn, const char* flowColumn) {
        columns.emplace_back(swept, formatNumber(value));
        Rating r;
        if (engine == Engine::AirHandler) {
            airhandler::MemoryDesignRecord rs = ZeroedAirHandlerRecord();
            airhandler::AirHandlerContext context;
            context.CmbSIUnit = units == UnitSystem::Metric ? "Metric" : "English";
            for (const auto& [column, text] : columns) {
                rs.set(column, text);
                if (column == "HFluid") context.HeatingFluid = true;
            }
            const SweepRating rated = RateAirHandlerRecord(rs, context, airHandlers);
            r.error = rated.error;
            if (r.error.empty()) {
                r.capacity = textToNumber(rs.get(capacityColumn).value_or(""));
                r.gpm = textToNumber(rs.get(flowColumn).value_or(""));
            }
            return r;
        }
        ProjectState project;
        DesignValues& dv = project.designValues;
        dv = DesignValues(kFileDataColumns);
        const auto fileData = columnsOf(ProjectTable::FileData);
        const auto at = [&](const std::string& name) -> std::string& {
            for (std::size_t p = 0; p < fileData.size(); ++p)
                if (fileData[p].name == name) return dv[p];
            throw std::runtime_error("no FileData column " + name);
        };
        // A terminal's size stands beside its model code ("XKZ", "6").
        std::string terminalSize;
        for (const auto& [column, text] : columns) {
            if (column == "TerminalSize")
                terminalSize = text;
            else
                at(column) = text;
        }
        engine::EngineState state;
        engine::CalculationContext context;
        context.units = units;
        if (engine == Engine::Terminal) {
            const std::string model = at("Model"), rows = at("HRow");
            const std::string txtModel = model + catalog::SizeCode(terminalSize);
            context.family = Family::Terminal;
            context.terminalWindowLoaded = true;
            context.TxtModel = txtModel;
            context.CmbSystem = 0;
            context.CmbRows = rows;
            at("Model") = catalog::TerminalModelString(model, terminalSize, rows);
            engine::LoadTechDatafromDB(catalog::TerminalKey(model, terminalSize, rows), state, fanCoils.source());
        }
        try {
            engine::DesignCalculations(project, state, context, fanCoils.source());
        } catch (const Error& e) {
            r.error = e.description();
            return r;
        }
        r.capacity = textToNumber(at(capacityColumn));
        r.gpm = textToNumber(at(flowColumn));
        return r;
    }

    ShippedData fanCoils;
    ShippedAirHandlerData airHandlers{"rated-range-sweeps"};
};

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// ---- along the entering wet bulb, and along the heating fluid ------------------------

// A sweep from one end to the other in small steps, past the end of the
// range: below `end` (the wet bulb) or above it (the fluid) every step is
// refused, with a description that begins and ends as given; at the end and
// on its rating side every step rates.
struct EndCase {
    const char* name;
    Engine engine;
    UnitSystem units;
    Columns design;
    const char* along;
    double from, to, step;
    double end;            // the last value that rates, or the first below which nothing does
    bool refusedBelow;     // the wet bulb; the fluid is refused above
    const char* capacity;  // the coil's total
    const char* refusalStart;
    const char* refusalEnd;
    friend std::ostream& operator<<(std::ostream& os, const EndCase& c) { return os << c.name; }
};

class RatedToItsEnd : public RatedRangeTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(RatedToItsEnd, RatesSmoothlyUpToTheEndAndRefusesPastItNamingTheBox) {
    const EndCase& c = GetParam();
    int rated = 0, refused = 0;
    double previous = 0;
    for (double x = c.from; x <= c.to + 1e-9; x += c.step) {
        const double value = std::round(x * 1000) / 1000;
        const Rating r = rate(c.engine, c.units, c.design, c.along, value, c.capacity, c.capacity);
        const std::string at = std::string(c.along) + " " + formatNumber(value) + ": " + r.error;
        const bool beyond = c.refusedBelow ? value < c.end : value > c.end;
        if (beyond) {
            ++refused;
            EXPECT_EQ(r.error.rfind(c.refusalStart, 0), 0u) << at;
            EXPECT_TRUE(endsWith(r.error, c.refusalEnd)) << at;
            continue;
        }
        ++rated;
        ASSERT_TRUE(r.error.empty()) << at;
        EXPECT_GT(r.capacity, 0) << at;
        // Smoothly: a small step of the input moves the total by little.
        if (previous > 0) {
            EXPECT_LT(std::fabs(r.capacity / previous - 1), 0.03) << at << " from " << previous << " to " << r.capacity;
        }
        previous = r.capacity;
    }
    EXPECT_GE(rated, 3);
    EXPECT_GE(refused, 3);
}

const Columns kFanCoilCooling{{"Model", "QNT04-B-1-B"}, {"SPD", "High"}, {"Filter", "STD"}, {"CRow", "3"},
                              {"System1", "CW"},        {"CFluid", "WTR"}, {"CDBE", "95"},   {"CWE", "40"},
                              {"CDT", "5"}};
Columns with(Columns c, Columns more) {
    c.insert(c.end(), more.begin(), more.end());
    return c;
}
const Columns kAirHandlerCooling{{"Model", "QUN20C441R"}, {"CFM", "2000"}, {"ESP", "0.5"}, {"Filter", "2in Flat"},
                                 {"CFluid", "WTR"},       {"CRow", "4"},   {"HRow", "1"},  {"CDBE", "80"},
                                 {"CWE", "45"},           {"CGPM", "8"},   {"CDT", "0"}};
const Columns kFanCoilHeating{{"Model", "QNT04-B-1-B"}, {"SPD", "High"}, {"Filter", "STD"}, {"HRow", "1"},
                              {"System2", "HW"},        {"HDBE", "70"}};
// Behind the cooling coil every air handler has, at the standard conditions.
const Columns kAirHandlerHeating{{"Model", "QUN12C442PR"}, {"CFM", "720"}, {"ESP", "0.5"}, {"Filter", "2in Flat"},
                                 {"CFluid", "WTR"},       {"CRow", "4"},   {"HRow", "2"},  {"HDBE", "60"},
                                 {"CDBE", "80"},          {"CWBE", "67"},  {"CWE", "45"},  {"CDT", "10"}};
const Columns kTerminalHeating{{"Model", "XKZ"},   {"TerminalSize", "6"}, {"HRow", "2"},  {"CFM", "500"},
                               {"System2", "HW"}, {"HFluid", "WTR"},     {"HDBE", "70"}, {"Alt", "0"}};

constexpr const char* kNoSuchAir = "ERROR :The entering air of ";
constexpr const char* kWater = "ERROR :Entering Fluid Temp for Heating System has to be at most 200.0 °F: the "
                               "properties of Water are known only up to it";
constexpr const char* kWaterMetric = "ERROR :Entering Fluid Temp for Heating System has to be at most 93.33 °C: the "
                                     "properties of Water are known only up to it";

INSTANTIATE_TEST_SUITE_P(Ends, RatedToItsEnd, ::testing::Values(
    // Air drier than dry air: 95 °F holds water from 54.646 °F wet bulb at
    // 0 ft (the sea-level fits rated it from 54.28 °F), 54.645 °F at 1 ft.
    EndCase{"FanCoilWetBulbAtSeaLevel", Engine::FanCoil, UnitSystem::English, with(kFanCoilCooling, {{"Alt", "0"}}),
            "CWBE", 54.2, 55.2, 0.05, 54.646, true, "CTL", kNoSuchAir, "at least 54.7 °F."},
    EndCase{"FanCoilWetBulbAt1ft", Engine::FanCoil, UnitSystem::English, with(kFanCoilCooling, {{"Alt", "1"}}),
            "CWBE", 54.2, 55.2, 0.05, 54.645, true, "CTL", kNoSuchAir, "at least 54.7 °F."},
    // 35 °C: from 12.581 °C.
    EndCase{"FanCoilWetBulbAtSeaLevelMetric", Engine::FanCoil, UnitSystem::Metric,
            {{"Model", "QNT04-B-1-B"}, {"SPD", "High"}, {"Filter", "STD"}, {"CRow", "3"}, {"System1", "CW"},
             {"CFluid", "WTR"}, {"CDBE", "35"}, {"CWE", "4.44"}, {"CDT", "2.78"}, {"Alt", "0"}},
            "CWBE", 12.4, 12.8, 0.01, 12.581, true, "CTL", kNoSuchAir, "at least 12.59 °C."},
    // Cold dry air that exists where the sea-level fits give it no water
    // (40 °F from 26.445 °F, the fits from 26.71 °F) rates at 0 ft too.
    EndCase{"FanCoilColdDryAirAtSeaLevel", Engine::FanCoil, UnitSystem::English,
            with(kFanCoilCooling, {{"Alt", "0"}, {"CDBE", "40"}, {"CWE", "33"}}), "CWBE", 26.0, 27.0, 0.05, 26.445,
            true, "CTL", kNoSuchAir, "at least 26.5 °F."},
    // 80 °F: from 48.199 °F at 0 ft (the fits: 47.99 °F), 48.198 °F at 1 ft.
    EndCase{"AirHandlerWetBulbAtSeaLevel", Engine::AirHandler, UnitSystem::English,
            with(kAirHandlerCooling, {{"Alt", "0"}}), "CWBE", 47.8, 48.8, 0.05, 48.199, true, "CTL", kNoSuchAir,
            "at least 48.2 °F."},
    EndCase{"AirHandlerWetBulbAt1ft", Engine::AirHandler, UnitSystem::English,
            with(kAirHandlerCooling, {{"Alt", "1"}}), "CWBE", 47.8, 48.8, 0.05, 48.198, true, "CTL", kNoSuchAir,
            "at least 48.2 °F."},
    // Heating fluid up to 200 °F (93.33 °C), the drop or the flow given.
    EndCase{"FanCoilWaterDrop", Engine::FanCoil, UnitSystem::English,
            with(kFanCoilHeating, {{"HFluid", "WTR"}, {"HDT", "30"}, {"Alt", "0"}}), "HWE", 195, 203, 0.25, 200, false,
            "HSL", kWater, kWater},
    EndCase{"FanCoilWaterFlowMetric", Engine::FanCoil, UnitSystem::Metric,
            {{"Model", "QNT04-B-1-B"}, {"SPD", "High"}, {"Filter", "STD"}, {"HRow", "1"}, {"System2", "HW"},
             {"HFluid", "WTR"}, {"HDBE", "21.11"}, {"HGPM", "0.15"}, {"Alt", "0"}},
            "HWE", 93.2, 93.45, 0.01, 93.33, false, "HSL", kWaterMetric, kWaterMetric},
    EndCase{"FanCoilEthyleneGlycol45Drop", Engine::FanCoil, UnitSystem::English,
            with(kFanCoilHeating, {{"HFluid", "EG"}, {"HFluidP", "45"}, {"HDT", "30"}, {"Alt", "5000"}}), "HWE", 195,
            203, 0.25, 200, false, "HSL",
            "ERROR :Entering Fluid Temp for Heating System has to be at most 200.0 °F: the properties of Ethylene "
            "Glycol are known only up to it",
            "are known only up to it"},
    EndCase{"TerminalWaterDrop", Engine::Terminal, UnitSystem::English, with(kTerminalHeating, {{"HDT", "30"}}),
            "HWE", 195, 203, 0.25, 200, false, "HSL",
            "ERROR :Entering Water Temp for Heating System has to be at most 200.0 °F: the properties of Water are "
            "known only up to it",
            "are known only up to it"},
    EndCase{"AirHandlerPropyleneGlycol30Flow", Engine::AirHandler, UnitSystem::English,
            with(kAirHandlerHeating, {{"HFluid", "PG"}, {"HFluidP", "30"}, {"HGPM", "6"}, {"HDT", "0"}}), "HWE", 195,
            203, 0.25, 200, false, "HSL",
            "ERROR :Entering Fluid Temp for Heating System has to be at most 200.0 °F: the properties of Propylene "
            "Glycol are known only up to it",
            "are known only up to it"},
    EndCase{"AirHandlerWaterDropMetric", Engine::AirHandler, UnitSystem::Metric,
            {{"Model", "QUN12C442PR"}, {"CFM", "339.8"}, {"ESP", "124.4"}, {"Filter", "2in Flat"}, {"CFluid", "WTR"},
             {"CRow", "4"}, {"HRow", "2"}, {"HDBE", "15.56"}, {"HFluid", "WTR"}, {"HDT", "16.67"}, {"CDBE", "26.67"},
             {"CWBE", "19.44"}, {"CWE", "7.22"}, {"CDT", "5.56"}},
            "HWE", 93.2, 93.45, 0.01, 93.33, false, "HSL", kWaterMetric, kWaterMetric}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- advice that helps -----------------------------------------------------------------

// A heating drop only a trickle leaves is refused naming the largest drop
// that rates; hotter water is advised only where the hottest water the coil
// takes (200 °F) leaves the drop. Either way the largest drop named rates.
TEST_F(RatedRangeTest, ATrickleRefusalAdvisesOnlyWhatRates) {
    struct Case {
        double airF, waterF, dropF;
        const char* largest;
        bool hotterWaterAdvised;
    };
    const Columns unit{{"Model", "ZND02-B-1-B"}, {"SPD", "High"}, {"Filter", "STD"}, {"HRow", "1"},
                       {"System2", "HW"},        {"HFluid", "WTR"}, {"Alt", "0"}};
    for (const Case& c : {Case{70, 102, 30, "22.8", true}, Case{150, 200, 45, "40.8", false},
                          Case{150, 199, 45, "40.0", false}, Case{150, 195, 42, "36.7", false},
                          Case{150, 195, 40, "36.7", true}}) {
        const Columns design = with(unit, {{"HDBE", formatNumber(c.airF)}, {"HWE", formatNumber(c.waterF)}});
        const std::string where = formatNumber(c.waterF) + " °F water, " + formatNumber(c.dropF) + " °F drop";
        const Rating refused = rate(Engine::FanCoil, UnitSystem::English, design, "HDT", c.dropF, "HSL", "HGPM");
        EXPECT_EQ(refused.error.rfind("ERROR :Water Temp Diff for Heating System has to be at most " +
                                          std::string(c.largest) + " °F",
                                      0),
                  0u)
            << where << ": " << refused.error;
        const bool advised =
            endsWith(refused.error, "Enter a smaller Water Temp Diff for Heating System, or a higher Entering Fluid "
                                    "Temp for Heating System.");
        EXPECT_EQ(advised, c.hotterWaterAdvised) << where << ": " << refused.error;
        if (!advised) {
            EXPECT_TRUE(endsWith(refused.error, "Enter a smaller Water Temp Diff for Heating System.")) << where;
        }
        // What it names rates: the largest drop, and where advised the
        // hottest water.
        const Rating largest =
            rate(Engine::FanCoil, UnitSystem::English, design, "HDT", std::stod(c.largest), "HSL", "HGPM");
        EXPECT_TRUE(largest.error.empty()) << where << ": " << largest.error;
        EXPECT_GE(largest.gpm, 0.05) << where;
        const Rating hottest = rate(Engine::FanCoil, UnitSystem::English,
                                    with(design, {{"HDT", formatNumber(c.dropF)}}), "HWE", 200, "HSL", "HGPM");
        EXPECT_EQ(hottest.error.empty(), c.hotterWaterAdvised) << where << ": " << hottest.error;
    }
}

// ---- a fan coil's cooling rise ------------------------------------------------------------

// Along the entering dry bulb down toward the fluid with the rise given, a
// fan coil rates at flows of at least 0.05 GPM (0.00315 L/s)
// until the rise needs less; from there it is refused naming the largest rise
// that rates, then (the fluid leaving at the air) as no flow at all. The
// largest rise named rates; so does the rise with the coldest fluid the coil
// takes, which the refusal advises.
struct RiseCase {
    const char* name;
    UnitSystem units;
    Columns design;
    double fromDryBulb, toDryBulb, step;  // downwards
    double rise;
    double leastFlow;
    const char* coldestFluid;
    friend std::ostream& operator<<(std::ostream& os, const RiseCase& c) { return os << c.name; }
};

class CoolingRiseAlongTheAir : public RatedRangeTest, public ::testing::WithParamInterface<RiseCase> {};

TEST_P(CoolingRiseAlongTheAir, RatesAtAShownFlowOrIsRefusedNamingTheLargestRise) {
    const RiseCase& c = GetParam();
    const Columns design = with(c.design, {{"CDT", formatNumber(c.rise)}});
    const std::string head = "ERROR :Water Temp Diff for Cooling System has to be at most ";
    const std::string advice = "Enter a smaller Water Temp Diff for Cooling System, or a lower Entering Fluid "
                               "Temp for Cooling System.";
    int rated = 0, trickles = 0, noFlow = 0;
    double previous = 0;
    for (double x = c.fromDryBulb; x >= c.toDryBulb - 1e-9; x -= c.step) {
        const double dryBulb = std::round(x * 1000) / 1000;
        const Rating r = rate(Engine::FanCoil, c.units, design, "CDBE", dryBulb, "CTL", "CGPM");
        const std::string at = "dry bulb " + formatNumber(dryBulb) + ": " + r.error;
        if (r.error.empty()) {
            EXPECT_EQ(trickles + noFlow, 0) << at << ": rates after a refusal";
            EXPECT_GE(r.gpm, c.leastFlow) << at;
            if (previous > 0) {
                EXPECT_LT(std::fabs(r.capacity / previous - 1), 0.1) << at;
            }
            previous = r.capacity;
            ++rated;
            continue;
        }
        if (r.error.rfind("ERROR :No fluid flow rises by", 0) == 0) {
            ++noFlow;
            continue;
        }
        EXPECT_EQ(noFlow, 0) << at;
        ASSERT_EQ(r.error.rfind(head, 0), 0u) << at;
        EXPECT_TRUE(endsWith(r.error, advice)) << at;
        ++trickles;
        // The largest rise named rates at a flow the window shows.
        const std::string largest = r.error.substr(head.size(), r.error.find(' ', head.size()) - head.size());
        const Rating atLargest =
            rate(Engine::FanCoil, c.units, with(c.design, {{"CDBE", formatNumber(dryBulb)}}), "CDT",
                 textToNumber(largest), "CTL", "CGPM");
        EXPECT_TRUE(atLargest.error.empty()) << at << " / at " << largest << ": " << atLargest.error;
        EXPECT_GE(atLargest.gpm, c.leastFlow) << at << " / at " << largest;
        // So does the rise with the coldest fluid.
        const Rating coldest = rate(Engine::FanCoil, c.units, with(design, {{"CDBE", formatNumber(dryBulb)}}), "CWE",
                                    textToNumber(c.coldestFluid), "CTL", "CGPM");
        EXPECT_TRUE(coldest.error.empty()) << at << " / coldest: " << coldest.error;
        EXPECT_GE(coldest.gpm, c.leastFlow) << at << " / coldest";
    }
    EXPECT_GE(rated, 3);
    EXPECT_GE(trickles, 3);
    EXPECT_GE(noFlow, 1);
}

INSTANTIATE_TEST_SUITE_P(Rises, CoolingRiseAlongTheAir, ::testing::Values(
    // 0.26 BTU/Hr at 60.0 °F once, at 0.00004 GPM.
    RiseCase{"WaterRise", UnitSystem::English,
             {{"Model", "ZNU02-2-2-A"}, {"SPD", "High"}, {"Filter", "STD"}, {"CRow", "2"}, {"System1", "CW"},
              {"CFluid", "WTR"}, {"CWE", "47.7"}, {"CWBE", "50"}, {"Alt", "0"}},
             62, 59.6, 0.1, 12.2, 0.05, "32"},
    RiseCase{"WaterRiseMetric", UnitSystem::Metric,
             {{"Model", "ZNU02-2-2-A"}, {"SPD", "High"}, {"Filter", "STD"}, {"CRow", "2"}, {"System1", "CW"},
              {"CFluid", "WTR"}, {"CWE", "8.72"}, {"CWBE", "10"}, {"Alt", "0"}},
             16.7, 15.4, 0.05, 6.78, 0.05 * 0.0630902, "0"},
    RiseCase{"PropyleneGlycolRiseAt5000ft", UnitSystem::English,
             {{"Model", "QNT04-B-1-B"}, {"SPD", "Low"}, {"Filter", "STD"}, {"CRow", "3"}, {"System1", "CW"},
              {"CFluid", "PG"}, {"CFluidP", "30"}, {"CWE", "40"}, {"CWBE", "50"}, {"Alt", "5000"}},
             53, 50, 0.1, 10, 0.05, "9.1"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vanto::techdata_data
