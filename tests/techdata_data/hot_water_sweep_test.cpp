// Hot-water heating is one function of its inputs, on the shipped data: fan
// coils and terminals on water and glycol, rated along the entering water
// (0.25 °F steps up to 200 °F), the given flow (2 % steps from 0.01 GPM) or
// the entering air (0.5 °F steps). With the flow given the capacity never
// falls as the flow or the water rises; with the drop given neither the
// capacity nor the solved flow falls as the water rises; either way it never
// rises as the air gets warmer, and it moves without jumps. Where the water
// is hotter than the air by more than the drop, a design rates (more than
// "0.0" BTU/Hr, and a solved flow of at least the 0.05 GPM the windows show
// as more than "0.0") or is refused naming the boxes to change, and only at
// the end of the sweep where the drop comes near the entering difference.
// Past 200 °F, the highest temperature the fluid's properties are known at,
// every step is refused naming the water's box and that limit.
// These designs collapsed to nothing (0.0 BTU/Hr, 0.0 GPM, the air leaving
// as it entered) or jumped where a trickle of water seeded with the load of
// a usual flow put the set-up's mean water temperature far below the air.
#include "catalog/size_code.h"
#include "catalog/terminal_catalog.h"
#include "common/numtext.h"
#include "common/project_tables.h"
#include "engine/design_calculations.h"
#include "engine/load_tech_data.h"
#include "techdata_data/shipped_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace vanto::techdata_data {
namespace {

// The input a sweep moves.
enum class Along { Water, Flow, Air };

// A heating-only fan coil (model number and speed) or a terminal (code,
// size and rows of its hot-water coil, air flow), at 0 ft.
struct Unit {
    const char* model;
    const char* speed;       // fan coil; nullptr for a terminal
    const char* size = "";   // terminal
    const char* rows = "";   // terminal
    const char* cfm = "";    // terminal
    bool terminal() const { return speed == nullptr; }
};

struct SweepCase {
    const char* name;
    Unit unit;
    const char* fluid;
    const char* pct;
    double airF, waterF;  // the one swept starts here
    double gpm, dropF;    // the one given; the other is 0
    Along along;
    double to;            // the sweep's end
    int keptSteps = 0;    // steps of a glycol leaving its laminar range, kept as the rating has them
    friend std::ostream& operator<<(std::ostream& os, const SweepCase& c) { return os << c.name; }
};

// A heating rating as written, English units; or the refusal.
struct Heating {
    std::string error;
    double capacity = 0, leavingAir = 0, gpm = 0, drop = 0;
};

class HotWaterAlongAnInput : public ::testing::TestWithParam<SweepCase> {
protected:
    Heating rate(const SweepCase& c, double airF, double waterF, double gpm) {
        ProjectState project;
        DesignValues& dv = project.designValues;
        dv = DesignValues(kFileDataColumns);
        dv[fd::System2] = "HW";
        dv[fd::HFluid] = c.fluid;
        dv[fd::HFluidP] = c.pct;
        dv[fd::HDBE] = formatNumber(airF);
        dv[fd::HWE] = formatNumber(waterF);
        if (gpm > 0)
            dv[fd::HGPM] = formatNumber(gpm);
        else
            dv[fd::HDT] = formatNumber(c.dropF);
        dv[fd::Alt] = "0";
        engine::EngineState state;
        engine::CalculationContext context;
        if (c.unit.terminal()) {
            const std::string txtModel = c.unit.model + catalog::SizeCode(c.unit.size);
            context.family = Family::Terminal;
            context.terminalWindowLoaded = true;
            context.TxtModel = txtModel;
            context.CmbSystem = 0;
            context.CmbRows = c.unit.rows;
            dv[fd::Model] = catalog::TerminalModelString(c.unit.model, c.unit.size, c.unit.rows);
            dv[fd::CFM] = c.unit.cfm;
            dv[fd::HRow] = c.unit.rows;
            engine::LoadTechDatafromDB(catalog::TerminalKey(c.unit.model, c.unit.size, c.unit.rows), state,
                                       data.source());
        } else {
            dv[fd::Model] = c.unit.model;
            dv[fd::SPD] = c.unit.speed;
            dv[fd::Filter] = "STD";
        }
        Heating h;
        try {
            engine::DesignCalculations(project, state, context, data.source());
        } catch (const Error& e) {
            h.error = e.description();
            return h;
        }
        const auto v = [&](std::size_t p) { return textToNumber(dv[p]); };
        h.capacity = v(fd::HSL);
        h.leavingAir = v(fd::HDBL);
        h.gpm = v(fd::HGPM);
        h.drop = v(fd::HDT);
        return h;
    }

    ShippedData data;
};

// The refusal of water hotter than its properties are known, as each engine names its box.
constexpr const char* kWaterTooHotFanCoil =
    "ERROR :Entering Fluid Temp for Heating System has to be at most 200.0 °F";
constexpr const char* kWaterTooHotTerminal =
    "ERROR :Entering Water Temp for Heating System has to be at most 200.0 °F";

// Whether a refusal names the boxes to change: the drop's, and the water's
// as the family's window captions it.
bool namesTheBoxes(const std::string& error, bool terminal) {
    const std::string water = terminal ? "Entering Water Temp" : "Entering Fluid Temp";
    return error.find("Water Temp Diff for Heating System has to be at most") != std::string::npos &&
           error.find("Enter a smaller Water Temp Diff for Heating System, or a higher " + water +
                      " for Heating System") != std::string::npos;
}

TEST_P(HotWaterAlongAnInput, MovesAsThePhysicsGoesAndNeverShowsNothing) {
    const auto& c = GetParam();
    const bool flowGiven = c.gpm > 0;
    // Capacity and solved flow: +1 rise along the sweep, -1 fall.
    const int direction = c.along == Along::Air ? -1 : +1;
    // A given drop is matched to its flow within the search's precision.
    const double slack = flowGiven ? 0.0 : 1e-5;
    std::vector<double> xs;
    for (double x = c.along == Along::Flow ? c.gpm : c.along == Along::Air ? c.airF : c.waterF; x <= c.to + 1e-9;
         x += c.along == Along::Flow ? 0.02 * x : c.along == Along::Air ? 0.5 : 0.25)
        xs.push_back(x);

    std::optional<Heating> previous;
    double previousStep = 0;
    int rated = 0, jumps = 0, beyondTheTop = 0;
    bool refused = false;
    for (double x : xs) {
        const double airF = c.along == Along::Air ? x : c.airF;
        const double waterF = c.along == Along::Water ? x : c.waterF;
        const Heating h = rate(c, airF, waterF, c.along == Along::Flow ? x : c.gpm);
        const std::string at = " at " + formatNumber(x);
        if (waterF > 200) {
            EXPECT_EQ(h.error.rfind(c.unit.terminal() ? kWaterTooHotTerminal : kWaterTooHotFanCoil, 0), 0u)
                << h.error << at;
            ++beyondTheTop;
            continue;
        }
        if (!h.error.empty()) {
            // Only a given drop near the entering difference is refused: at
            // the sweep's cold-water or warm-air end.
            EXPECT_FALSE(flowGiven) << h.error << at;
            EXPECT_TRUE(namesTheBoxes(h.error, c.unit.terminal())) << h.error << at;
            EXPECT_FALSE(c.along == Along::Water && rated > 0) << "refused after rating" << at;
            refused = true;
            continue;
        }
        ++rated;
        EXPECT_FALSE(c.along == Along::Air && refused) << "rates after a refusal" << at;
        EXPECT_GE(h.capacity, 0.05) << at;
        EXPECT_GT(h.leavingAir, airF) << at;
        if (!flowGiven) {
            EXPECT_GE(h.gpm, 0.05) << at;
        }
        if (previous) {
            const double step = h.capacity - previous->capacity;
            EXPECT_GE(direction * step, -slack * previous->capacity) << "capacity" << at;
            if (!flowGiven) {
                EXPECT_GE(direction * (h.gpm - previous->gpm), -slack * previous->gpm) << "flow" << at;
            }
            // No jump: a step at most three times the one before, but where
            // a glycol's solved flow leaves the laminar range of its film.
            if (previousStep != 0 && std::fabs(step) > 3.0 * std::fabs(previousStep) + 1e-5 * h.capacity) {
                ++jumps;
                EXPECT_LE(jumps, c.keptSteps) << "jump of " << formatNumber(step) << at;
            }
            previousStep = step;
        }
        previous = h;
    }
    EXPECT_EQ(jumps, c.keptSteps);
    EXPECT_GT(rated, static_cast<int>(xs.size() - beyondTheTop) / 2);
}

// Heating-only fan coils at their catalogue air flow, terminals at the air
// flow given; 70 °F air unless the sweep moves it.
constexpr Unit kZnd02{"ZND02-B-1-B", "High"};
constexpr Unit kQnt04{"QNT04-B-1-B", "High"};
constexpr Unit kQnt04Low{"QNT04-B-1-B", "Low"};
constexpr Unit kQqt12{"QQT12-K-1-G", "High"};
constexpr Unit kJdg02OneRow{"JDG", nullptr, "2", "1", "100"};
constexpr Unit kXkz06TwoRows{"XKZ", nullptr, "6", "2", "500"};
constexpr Unit kXkz04FourRows{"XKZ", nullptr, "4", "4", "100"};
constexpr Unit kFhk04OneRow{"FHK", nullptr, "4", "1", "200"};

INSTANTIATE_TEST_SUITE_P(Designs, HotWaterAlongAnInput, ::testing::Values(
    // Drop given, along the water.
    // 102.0 °F: refused, naming 22.8 °F (an earlier rating gave 0.0 BTU/Hr here).
    SweepCase{"LowProfileDrop30", kZnd02, "WTR", "0", 70, 100.5, 0, 30, Along::Water, 201},
    // 92.5 °F: 584.8 BTU/Hr at 0.059 GPM (an earlier rating gave 1.4e-5 BTU/Hr).
    SweepCase{"WalkUnitDrop20", kQnt04, "WTR", "0", 70, 90.5, 0, 20, Along::Water, 203},
    SweepCase{"EthyleneGlycol45Drop39_4", kQqt12, "EG", "45", 70, 110, 0, 39.4, Along::Water, 202, 1},  // 127.75 °F
    SweepCase{"FourRowTerminalDrop30", kXkz04FourRows, "WTR", "0", 70, 100.5, 0, 30, Along::Water, 203},
    // Flow given, along the flow and along the water.
    // 0.0306 GPM: 453.8 BTU/Hr (an earlier rating gave 0.52 BTU/Hr).
    SweepCase{"WalkUnitFlowAt100_8", kQnt04, "WTR", "0", 70, 100.8, 0.01, 0, Along::Flow, 8},
    // 0.08 GPM: 3 661.1 BTU/Hr (an earlier rating gave 1 490.6 BTU/Hr).
    SweepCase{"WalkUnitFlowAt180", kQnt04, "WTR", "0", 70, 180, 0.01, 0, Along::Flow, 8},
    SweepCase{"PropyleneGlycol30LowSpeedFlow", kQnt04Low, "PG", "30", 70, 130, 0.01, 0, Along::Flow, 8},
    SweepCase{"OneRowTerminalFlow", kFhk04OneRow, "WTR", "0", 70, 180, 0.01, 0, Along::Flow, 8},
    SweepCase{"WalkUnitTrickleAlongWater", kQnt04, "WTR", "0", 70, 70.5, 0.0306, 0, Along::Water, 202},
    SweepCase{"PropyleneGlycol30LowSpeedFlowAlongWater", kQnt04Low, "PG", "30", 70, 150, 1, 0, Along::Water, 203},
    // Along the entering air.
    SweepCase{"OneRowTerminalDrop40AlongAir", kJdg02OneRow, "WTR", "0", 40, 180, 0, 40, Along::Air, 139.5},  // 131.0 °F
    SweepCase{"TwoRowTerminalDrop100AlongAir", kXkz06TwoRows, "WTR", "0", 40, 180, 0, 100, Along::Air, 79.5},
    SweepCase{"WalkUnitTrickleAlongAir", kQnt04, "WTR", "0", 40, 130, 0.03, 0, Along::Air, 129.5}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vanto::techdata_data
