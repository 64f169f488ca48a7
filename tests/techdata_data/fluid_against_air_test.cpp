// A fluid on the wrong side of its coil's air, on the shipped data, through
// both engines: the designs that once rated a negative capacity with the
// flow given (an air handler's cooling and heating coils, a terminal, a fan
// coil) are refused naming the fluid's temperature, with the flow given as
// with the difference given. Along the fluid's temperature toward the air
// and past it, in steps of 0.1 °F (0.05 °C), English and Metric, flow or
// difference given: every fluid at or past the air is refused by that rule;
// every one on the right side rates a capacity of the right sign, or is
// refused by another rule; and a refusal that blames the difference (the
// kept " Fluid Temperature Difference Too High, …" and "Heating mode: Water
// Temperature Differrence Too High") comes only where a smaller difference
// no longer meets it.
#include "catalog/size_code.h"
#include "catalog/terminal_catalog.h"
#include "common/metric_units.h"
#include "common/numtext.h"
#include "common/project_tables.h"
#include "engine/load_tech_data.h"
#include "techdata_data/shipped_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace vanto::techdata_data {
namespace {

constexpr const char* kConnection = "fluid-against-air";

// The kept words that blame the difference.
constexpr const char* kKeptDifferenceMessages[] = {
    "Fluid Temperature Difference Too High,Please, Pick Lower Fluid Temperature Difference",
    "Heating mode: Water Temperature Differrence Too High"};

bool blamesTheDifference(const std::string& error) {
    for (const char* kept : kKeptDifferenceMessages)
        if (error.find(kept) != std::string::npos) return true;
    return false;
}

enum class Kind { AirHandler, FanCoil, Terminal };

// A design with one coil swept: its columns in English units (the Metric
// twin converts them), the air's dry bulb, the fluid's flow or difference.
struct Design {
    const char* name;
    Kind kind;
    bool heating;
    std::vector<std::pair<const char*, const char*>> columns;
    double airF;
    double gpm;           // the flow given, or
    double differenceF;   // the difference given
};

using Columns = std::vector<std::pair<std::string, std::string>>;

struct Rated {
    std::string error;  // "" when it rated
    double capacity = 0, leavingAirF = 0;
};

class FluidAgainstAir : public ::testing::Test {
protected:
    // The design rated with its fluid at fluidF and, where given, another
    // difference; English or Metric.
    Rated rate(const Design& d, double fluidF, bool metric, std::optional<double> differenceF = std::nullopt) {
        const auto t = [&](double f) { return formatNumber(metric ? metric::celsiusFromFahrenheit(f) : f); };
        const auto dt = [&](double f) { return formatNumber(metric ? metric::kelvinDifference(f) : f); };
        const auto flow = [&](double gpm) { return formatNumber(metric ? gpm * metric::kLpsPerGpm : gpm); };
        Columns c;
        for (const auto& [column, text] : d.columns) c.emplace_back(column, text);
        const double difference = differenceF.value_or(d.differenceF);
        const char* fluid = d.heating ? "HWE" : "CWE";
        const char* air = d.heating ? "HDBE" : "CDBE";
        const char* gpmColumn = d.heating ? "HGPM" : "CGPM";
        const char* dtColumn = d.heating ? "HDT" : "CDT";
        c.emplace_back(fluid, t(fluidF));
        c.emplace_back(air, t(d.airF));
        c.emplace_back(gpmColumn, d.gpm > 0 ? flow(d.gpm) : "0");
        c.emplace_back(dtColumn, d.gpm > 0 ? "0" : dt(difference));
        if (metric) {
            // The other temperatures and flows of the design, and the air flow.
            for (auto& [column, text] : c) {
                if (column == fluid || column == air || column == gpmColumn || column == dtColumn) continue;
                if (column == "CDBE" || column == "CWBE" || column == "CWE" || column == "HDBE" || column == "HWE")
                    text = t(textToNumber(text));
                else if (column == "CGPM" || column == "HGPM")
                    text = flow(textToNumber(text));
                else if (column == "CDT" || column == "HDT")
                    text = dt(textToNumber(text));
                else if (column == "CFM")
                    text = formatNumber(textToNumber(text) * metric::kLpsPerCfm);
                else if (column == "ESP")
                    text = formatNumber(textToNumber(text) * metric::kPaPerInWaterESP);
            }
        }
        return d.kind == Kind::AirHandler ? rateAirHandler(d, c, metric) : rateByDriver(d, c, metric);
    }

    Rated rateAirHandler(const Design& d, const Columns& c, bool metric) {
        airhandler::MemoryDesignRecord rs = ZeroedAirHandlerRecord();
        for (const auto& [column, text] : c) rs.set(column, text);
        airhandler::AirHandlerContext context;
        context.HeatingFluid = d.heating;
        if (metric) context.CmbSIUnit = "Metric";
        const SweepRating r = RateAirHandlerRecord(rs, context, airHandlers);
        if (!r.error.empty()) return {r.error};
        return english(d, textToNumber(rs.get(d.heating ? "HSL" : "CTL").value_or("")),
                       textToNumber(rs.get(d.heating ? "HDBL" : "CDBL").value_or("")), metric);
    }

    Rated rateByDriver(const Design& d, const Columns& c, bool metric) {
        ProjectState project;
        DesignValues& dv = project.designValues;
        dv = DesignValues(kFileDataColumns);
        const auto columns = columnsOf(ProjectTable::FileData);
        const auto put = [&](const std::string& name, const std::string& text) {
            for (std::size_t p = 0; p < columns.size(); ++p)
                if (columns[p].name == name) dv[p] = text;
        };
        for (const auto& [column, text] : c) put(column, text);
        engine::CalculationContext context;
        context.units = metric ? UnitSystem::Metric : UnitSystem::English;
        engine::EngineState state;
        if (d.kind == Kind::Terminal) {
            context.family = Family::Terminal;
            context.terminalWindowLoaded = true;
            context.TxtModel = "XKZ" + catalog::SizeCode("9");  // "XKZ09"
            context.CmbSystem = 0;
            context.CmbRows = "2";
            put("Model", catalog::TerminalModelString("XKZ", "9", "2"));  // "XKZ09-2Row"
            engine::LoadTechDatafromDB(catalog::TerminalKey("XKZ", "9", "2"), state, fanCoils.source());
        } else {
            context.fanCoilWindowLoaded = true;
            context.LstCGPMDT = d.gpm > 0 ? 1 : 0;
        }
        const SweepRating r = RateFanCoilDesign(project, fanCoils, context, state);
        if (!r.error.empty()) return {r.error};
        return english(d, textToNumber(dv[d.heating ? fd::HSL : fd::CTL]),
                       textToNumber(dv[d.heating ? fd::HDBL : fd::CDBL]), metric);
    }

    static Rated english(const Design&, double capacity, double leavingAir, bool metric) {
        return {"", metric ? capacity * metric::kBtuhPerKw / 1000.0 : capacity,
                metric ? metric::fahrenheitFromCelsius(leavingAir) : leavingAir};
    }

    ShippedData fanCoils;
    ShippedAirHandlerData airHandlers{kConnection};
};

// The air handler "Horizontal" 20, "4-Pipe", "4-Row Cool, 1-Row Heat,
// Preheat", "Right" at 2 000 CFM; a fan coil's cooling coil (QNT04-A, 2 rows)
// and heating coil (ZNJ10 "High"); a terminal (XKZ 9, 2 rows, 400 CFM). All
// at 0 ft; cooling air at 80 / 67 °F, heating air as the issue's designs.
const std::vector<std::pair<const char*, const char*>> kAirHandler{
    {"Model", "QUN20C441PR"}, {"CFM", "2000"}, {"ESP", "0.5"}, {"Filter", "2in Flat"}, {"Alt", "0"},
    {"CRow", "4"},            {"HRow", "1"},   {"CFluid", "WTR"}, {"CFluidP", "0"}};
const std::vector<std::pair<const char*, const char*>> kAirHandlerCooling = [] {
    auto c = kAirHandler;
    c.push_back({"CWBE", "67"});
    return c;
}();
const std::vector<std::pair<const char*, const char*>> kAirHandlerHeating = [] {
    auto c = kAirHandler;
    c.insert(c.end(), {{"CDBE", "80"}, {"CWBE", "67"}, {"CWE", "45"}, {"CGPM", "10"}, {"HFluid", "WTR"},
                       {"HFluidP", "0"}});
    return c;
}();
const std::vector<std::pair<const char*, const char*>> kFanCoilCooling{
    {"Model", "QNT04-A-1-B"}, {"SPD", "High"}, {"CRow", "2"}, {"System1", "CW"}, {"CFluid", "WTR"},
    {"Alt", "0"},             {"CWBE", "67"},  {"Filter", "STD"}};
const std::vector<std::pair<const char*, const char*>> kFanCoilHeating{
    {"Model", "ZNJ10-4-1-A"}, {"SPD", "High"},  {"Filter", "STD"}, {"CRow", "4"},
    {"System2", "HW"},        {"HFluid", "WTR"}, {"HFluidP", "0"}, {"Alt", "0"}};
const std::vector<std::pair<const char*, const char*>> kTerminal{
    {"System2", "HW"}, {"HFluid", "WTR"}, {"HFluidP", "0"}, {"HRow", "2"}, {"CFM", "400"}, {"Alt", "0"}};

const Design kDesigns[] = {
    {"AirHandlerCoolingFlow", Kind::AirHandler, false, kAirHandlerCooling, 80, 10, 0},
    {"AirHandlerCoolingRise", Kind::AirHandler, false, kAirHandlerCooling, 80, 0, 2},
    {"AirHandlerHeatingFlow", Kind::AirHandler, true, kAirHandlerHeating, 70, 5, 0},
    {"AirHandlerHeatingDrop", Kind::AirHandler, true, kAirHandlerHeating, 70, 0, 2},
    {"FanCoilCoolingFlow", Kind::FanCoil, false, kFanCoilCooling, 80, 2, 0},
    {"FanCoilCoolingRise", Kind::FanCoil, false, kFanCoilCooling, 80, 0, 2},
    {"FanCoilHeatingFlow", Kind::FanCoil, true, kFanCoilHeating, 68.5, 9.82, 0},
    {"FanCoilHeatingDrop", Kind::FanCoil, true, kFanCoilHeating, 68.5, 0, 2},
    {"TerminalFlow", Kind::Terminal, true, kTerminal, 72.7, 6.21, 0},
    {"TerminalDrop", Kind::Terminal, true, kTerminal, 72.7, 0, 2},
};

class AlongTheFluid : public FluidAgainstAir, public ::testing::WithParamInterface<std::tuple<Design, bool>> {};

TEST_P(AlongTheFluid, RefusesAtAndPastTheAirAndRatesTheRightSignBefore) {
    const auto& [d, metric] = GetParam();
    // From 9 °F on the right side (past the air handler's 6 °F band and the
    // difference) to 1 °F past the air, in steps of 0.1 °F or 0.05 °C.
    const double stepF = metric ? 0.09 : 0.1;
    const int side = d.heating ? -1 : +1;  // the direction past the air
    int refusedByTheRule = 0, rated = 0;
    for (double offsetF = -9.0; offsetF <= 1.0 + 1e-9; offsetF += stepF) {
        const double fluidF = d.airF + side * offsetF;
        const Rated r = rate(d, fluidF, metric);
        const std::string at = " with the fluid at " + formatNumber(fluidF) + " °F";
        // On the wrong side as the design holds the two, in its own units.
        const auto held = [metric](double f) {
            return static_cast<float>(textToNumber(formatNumber(metric ? metric::celsiusFromFahrenheit(f) : f)));
        };
        const bool wrongSide = d.heating ? !(held(fluidF) > held(d.airF)) : !(held(fluidF) < held(d.airF));
        const bool byTheRule = r.error.find(d.heating ? "cannot heat the air" : "cannot cool the air") != std::string::npos;
        if (wrongSide) {
            EXPECT_TRUE(byTheRule) << (r.error.empty() ? "rated " + formatNumber(r.capacity) : r.error) << at;
            refusedByTheRule += byTheRule;
            continue;
        }
        EXPECT_FALSE(byTheRule) << r.error << at;
        if (r.error.empty()) {
            ++rated;
            EXPECT_GT(r.capacity, 0) << at;
            if (d.heating) {
                EXPECT_GT(r.leavingAirF, d.airF - 1e-3) << at;
            } else {
                EXPECT_LT(r.leavingAirF, d.airF + 1e-3) << at;
            }
            continue;
        }
        if (!blamesTheDifference(r.error)) continue;
        // A refusal that blames the difference: a smaller one no longer
        // meets it (it rates, or another rule refuses it).
        ASSERT_EQ(d.gpm, 0) << r.error << at;
        // The air handler wants the leaving fluid 6 °F from the air, the
        // others the leaving water on the air's side.
        const double smaller = d.kind == Kind::AirHandler ? (-offsetF - 6.0) / 2 : -offsetF / 2;
        ASSERT_GT(smaller, 0) << at;
        const Rated s = rate(d, fluidF, metric, smaller);
        EXPECT_FALSE(blamesTheDifference(s.error)) << s.error << at << " and a difference of " << smaller;
    }
    EXPECT_GT(refusedByTheRule, 0);
    EXPECT_GT(rated, 0);
}

INSTANTIATE_TEST_SUITE_P(Designs, AlongTheFluid,
                         ::testing::Combine(::testing::ValuesIn(kDesigns), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "Metric" : "English");
                         });

// The issue's designs, flow given and difference given, refused in the
// words that name the fluid's temperature.
struct Pinned {
    const char* name;
    Design design;
    double fluidF;
    bool metric;
    const char* refusal;
    friend std::ostream& operator<<(std::ostream& os, const Pinned& p) { return os << p.name; }
};

class IssueDesigns : public FluidAgainstAir, public ::testing::WithParamInterface<Pinned> {};

TEST_P(IssueDesigns, AreRefusedNamingTheFluidsTemperature) {
    const Pinned& p = GetParam();
    EXPECT_EQ(rate(p.design, p.fluidF, p.metric).error, std::string("ERROR :") + p.refusal);
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, IssueDesigns,
    ::testing::Values(
        // Once -6 783 Btu/h, leaving at 83.1 °F.
        Pinned{"AirHandlerCoolingFlow", kDesigns[0], 85, false,
               "Entering Fluid Temp for Cooling System has to be below the Entering Dry Bulb Temp for Cooling System "
               "(80.0 °F): water at 85.0 °F cannot cool the air. Enter a lower Entering Fluid Temp for Cooling "
               "System"},
        Pinned{"AirHandlerCoolingRise", kDesigns[1], 85, false,
               "Entering Fluid Temp for Cooling System has to be below the Entering Dry Bulb Temp for Cooling System "
               "(80.0 °F): water at 85.0 °F cannot cool the air. Enter a lower Entering Fluid Temp for Cooling "
               "System"},
        // Once -20 073 Btu/h.
        Pinned{"AirHandlerHeatingFlow", kDesigns[2], 33, false,
               "Entering Fluid Temp for Heating System has to be above the Entering Dry Bulb Temp for Heating System "
               "(70.0 °F): water at 33.0 °F cannot heat the air. Enter a higher Entering Fluid Temp for Heating "
               "System"},
        Pinned{"AirHandlerHeatingFlowMetric", kDesigns[2], 33, true,
               "Entering Fluid Temp for Heating System has to be above the Entering Dry Bulb Temp for Heating System "
               "(21.11 °C): water at 0.56 °C cannot heat the air. Enter a higher Entering Fluid Temp for Heating "
               "System"},
        // Water within 6 °F above the air leaves no drop the air handler
        // takes: named as the water's temperature, not the drop's.
        Pinned{"AirHandlerHeatingDropNearTheAir", kDesigns[3], 75, false,
               "Entering Fluid Temp for Heating System has to be more than 6.0 °F above the Entering Dry Bulb Temp "
               "for Heating System (70.0 °F) for a Water Temp Diff for Heating System to rate: water entering at "
               "75.0 °F leaves no drop that does. Enter a higher Entering Fluid Temp for Heating System, or give the "
               "Water Flow Rate for Heating System instead"},
        Pinned{"AirHandlerCoolingRiseNearTheAirMetric", kDesigns[1], 77, true,
               "Entering Fluid Temp for Cooling System has to be more than 3.33 °C below the Entering Dry Bulb Temp "
               "for Cooling System (26.67 °C) for a Water Temp Diff for Cooling System to rate: water entering at "
               "25.00 °C leaves no rise that does. Enter a lower Entering Fluid Temp for Cooling System, or give the "
               "Water Flow Rate for Cooling System instead"},
        // Once -14 451 Btu/h.
        Pinned{"TerminalFlow", kDesigns[8], 33, false,
               "Entering Water Temp for Heating System has to be above the Entering Dry Bulb Temp for Heating System "
               "(72.7 °F): water at 33.0 °F cannot heat the air. Enter a higher Entering Water Temp for Heating "
               "System"},
        // Once -14 302 Btu/h.
        Pinned{"FanCoilHeatingFlow", kDesigns[6], 33, false,
               "Entering Fluid Temp for Heating System has to be above the Entering Dry Bulb Temp for Heating System "
               "(68.5 °F): water at 33.0 °F cannot heat the air. Enter a higher Entering Fluid Temp for Heating "
               "System"},
        Pinned{"FanCoilCoolingAtTheAirMetric", kDesigns[4], 80, true,
               "Entering Fluid Temp for Cooling System has to be below the Entering Dry Bulb Temp for Cooling System "
               "(26.67 °C): water at 26.67 °C cannot cool the air. Enter a lower Entering Fluid Temp for Cooling "
               "System"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vanto::techdata_data
