// Speed of whole fan-coil and terminal ratings through DesignCalculations:
// electric heat on a terminal and heating-only fan coils (catalogue air flow,
// built-in fan curve in a Metric job, stored fan curve), hot-water coils on a
// fan coil and a terminal, and wet chilled-water and refrigerant cooling
// coils at the standard rating conditions, each design as its window stores
// it. The technical data come from rows in memory, so the figures are the
// engine's own; "allocs" counts heap allocations per rating (replaced
// operator new).
#include "common/project_state.h"
#include "common/project_tables.h"
#include "engine/design_calculations.h"
#include "engine/load_tech_data.h"
#include "engine/tech_data_source.h"

#include "allocation_counter.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace vanto;
using namespace vanto::engine;

// A few rows in memory, found by exact key.
class MemoryTechData final : public TechDataSource {
public:
    void add(const TechDataRow& row) { rows_.push_back(row); }

    bool findTechData(std::string_view key, TechDataRow& row) const override {
        for (const auto& r : rows_)
            if (*r[td::Model] == key) {
                row = r;
                return true;
            }
        return false;
    }

    std::optional<PolyFactorsRow> findPolyFactors(std::string_view, bool, std::string_view) const override {
        return PolyFactorsRow{0.0, 0.0, 0.0, 0.0, -100.0, -200.0, 500.0};
    }

private:
    std::vector<TechDataRow> rows_;
};

TechDataRow row(const char* key, std::initializer_list<std::pair<std::size_t, const char*>> values) {
    TechDataRow r;
    for (auto& cell : r) cell = "0";
    r[td::Model] = key;
    for (auto [i, text] : values) r[i] = text;
    return r;
}

const MemoryTechData& techData() {
    static const MemoryTechData data = [] {
        MemoryTechData d;
        for (const char* key : {"QNT06", "ZKY04"})
            d.add(row(key, {{td::CatalogCFMHigh, "600"}, {td::CatalogCFMMed, "480"}, {td::CatalogCFMLow, "360"},
                            {td::CoilHeight, "12"}, {td::CoilLength, "36"}, {td::CircuitsStd, "4"},
                            {td::Circuits2Row, "3"}, {td::CircuitsAlt, "5"}, {td::HeatCircuits1Row, "1"},
                            {td::NominalHeatingMBH, "30"}, {td::FPI, "12"}}));
        d.add(row("QNT08", {{td::CatalogCFMHigh, "840"}, {td::CatalogCFMMed, "670"}, {td::CatalogCFMLow, "520"},
                            {td::CoilHeight, "10"}, {td::CoilLength, "35"}, {td::CircuitsStd, "5"},
                            {td::Circuits2Row, "4"}, {td::CircuitsAlt, "5"}, {td::NominalCoolingMBH, "25.2"},
                            {td::NominalHeatingMBH, "63"}, {td::FPI, "10"}}));
        for (const char* key : {"XKZ0601", "XKZ0602"})
            d.add(row(key, {{td::CoilHeight, "12"}, {td::CoilLength, "24"}, {td::CircuitsStd, "2"}, {td::FPI, "10"}}));
        return d;
    }();
    return data;
}

DesignValues design(std::initializer_list<std::pair<std::size_t, const char*>> values) {
    DesignValues v(kFileDataColumns);
    for (auto [i, text] : values) v[i] = text;
    return v;
}

// A terminal rated from its window, with the window's row loaded: water heat
// with the given rows, or electric heat.
CalculationContext terminalWindow(EngineState& engineState, const char* rows) {
    const bool water = *rows != '\0';
    LoadTechDatafromDB(water ? std::string("XKZ060") + rows : std::string("XKZ0601"), engineState, techData());
    CalculationContext context;
    context.family = Family::Terminal;
    context.terminalWindowLoaded = true;
    context.TxtModel = "XKZ06";
    context.CmbSystem = water ? 0 : 1;
    context.CmbRows = rows;
    return context;
}

// Rates the design again and again; asNewDesign rates it at the standard
// rating conditions every time, as a new design.
void rate(benchmark::State& state, ProjectState& project, EngineState& engineState, const CalculationContext& context,
          bool asNewDesign = false) {
    project.NewDesign = asNewDesign;
    DesignCalculations(project, engineState, context, techData());  // first rating outside the count
    const long before = gAllocations.load();
    for (auto _ : state) {
        project.NewDesign = asNewDesign;
        DesignCalculations(project, engineState, context, techData());
        benchmark::DoNotOptimize(project.designValues.data());
    }
    reportAllocations(state, before);
    state.counters["us_per_design"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                                                         benchmark::Counter::kIs1000);
}

// Terminal with electric heat, its row loaded by the window beforehand.
void BM_TerminalElectric(benchmark::State& state) {
    ProjectState project;
    project.designValues = design({{fd::Model, "XKZ06"}, {fd::CFM, "400"}, {fd::System2, "ELE"},
                                   {fd::EVolt, "208/240 1Ph"}, {fd::EKW, "5"}, {fd::HDBE, "70"}, {fd::Alt, "1000"}});
    EngineState engineState;
    rate(state, project, engineState, terminalWindow(engineState, ""));
}
BENCHMARK(BM_TerminalElectric);

// Heating-only fan coil: electric heat at the catalogue air flow.
void BM_FanCoilElectricCatalogue(benchmark::State& state) {
    ProjectState project;
    project.designValues = design({{fd::Model, "QNT06-3-R-W"}, {fd::SPD, "Medium"}, {fd::CRow, "3"},
                                   {fd::System2, "ELE"}, {fd::EVolt, "208"}, {fd::EKW, "5"}, {fd::HDBE, "70"},
                                   {fd::Filter, "STD"}});
    EngineState engineState;
    rate(state, project, engineState, {});
}
BENCHMARK(BM_FanCoilElectricCatalogue);

// Heating-only fan coil in a Metric job, on its built-in fan curve at 25 Pa.
void BM_FanCoilElectricBuiltInCurveMetric(benchmark::State& state) {
    ProjectState project;
    project.designValues = design({{fd::Model, "QNT06-3-R-W"}, {fd::SPD, "Low"}, {fd::CRow, "3"},
                                   {fd::System2, "ELE"}, {fd::EVolt, "208"}, {fd::EKW, "5"}, {fd::HDBE, "21.11111"},
                                   {fd::ESP, "25"}, {fd::Alt, "300"}, {fd::Filter, "Washable"}});
    EngineState engineState;
    CalculationContext context;
    context.units = UnitSystem::Metric;
    rate(state, project, engineState, context);
}
BENCHMARK(BM_FanCoilElectricBuiltInCurveMetric);

// Heating-only fan coil on a stored fan curve (high-static stack unit).
void BM_FanCoilElectricStoredCurve(benchmark::State& state) {
    ProjectState project;
    project.designValues = design({{fd::Model, "ZKY04-3-R-W-HI"}, {fd::SPD, "High"}, {fd::CRow, "3"},
                                   {fd::System2, "ELE"}, {fd::EVolt, "277"}, {fd::EKW, "2.5"}, {fd::HDBE, "70"},
                                   {fd::ESP, "0.3"}, {fd::Filter, "STD"}});
    EngineState engineState;
    rate(state, project, engineState, {});
}
BENCHMARK(BM_FanCoilElectricStoredCurve);

// Heating-only fan coil with hot water, the flow solved from a 20 °F drop.
void BM_FanCoilHotWater(benchmark::State& state) {
    ProjectState project;
    project.designValues = design({{fd::Model, "QNT06-3-R-W"}, {fd::SPD, "Medium"}, {fd::CRow, "3"},
                                   {fd::System2, "HW"}, {fd::HFluid, "WTR"}, {fd::HWE, "180"}, {fd::HDBE, "70"},
                                   {fd::HDT, "20"}, {fd::Filter, "STD"}});
    EngineState engineState;
    rate(state, project, engineState, {});
}
BENCHMARK(BM_FanCoilHotWater);

// Terminal with a 2-row hot-water coil at a given flow, at altitude.
void BM_TerminalHotWater(benchmark::State& state) {
    ProjectState project;
    project.designValues = design({{fd::Model, "XKZ06-2Row"}, {fd::CFM, "500"}, {fd::System2, "HW"},
                                   {fd::HFluid, "WTR"}, {fd::HRow, "2"}, {fd::HWE, "180"}, {fd::HDBE, "55"},
                                   {fd::HGPM, "2"}, {fd::Alt, "1000"}});
    EngineState engineState;
    rate(state, project, engineState, terminalWindow(engineState, "2"));
}
BENCHMARK(BM_TerminalHotWater);

// Fan coil cooling 80/67 °F air with 45 °F water rising 10 °F (the standard
// rating conditions), its 3-row coil wet.
void BM_FanCoilChilledWaterWet(benchmark::State& state) {
    ProjectState project;
    project.designValues = design({{fd::Model, "QNT08-3-R-W"}, {fd::SPD, "High"}, {fd::CRow, "3"},
                                   {fd::System1, "CW"}, {fd::CFluid, "WTR"}, {fd::CDBE, "80"}, {fd::CWBE, "67"},
                                   {fd::CWE, "45"}, {fd::CDT, "10"}, {fd::Filter, "STD"}});
    EngineState engineState;
    DesignCalculations(project, engineState, {}, techData());
    const double sensibleShare = std::stod(project.designValues[fd::CSL]) / std::stod(project.designValues[fd::CTL]);
    if (sensibleShare > 0.85) state.SkipWithError("the coil did not rate wet");
    state.counters["SHR"] = sensibleShare;
    rate(state, project, engineState, {});
}
BENCHMARK(BM_FanCoilChilledWaterWet);

// Fan coil cooling 80/67 °F air with R-22 at 45 °F suction and 100 °F
// liquid, its 3-row coil wet: a new design at the standard rating
// conditions (the rating empties the liquid temperature's position).
void BM_FanCoilRefrigerantWet(benchmark::State& state) {
    ProjectState project;
    project.designValues = design({{fd::Model, "QNT08-3-R-W"}, {fd::CRow, "3"}, {fd::System1, "DX"},
                                   {fd::REFTYP, "R-22"}, {fd::Filter, "STD"}});
    project.NewDesign = true;
    EngineState engineState;
    DesignCalculations(project, engineState, {}, techData());
    const double sensibleShare = std::stod(project.designValues[fd::CSL]) / std::stod(project.designValues[fd::CTL]);
    if (sensibleShare > 0.85) state.SkipWithError("the coil did not rate wet");
    state.counters["SHR"] = sensibleShare;
    rate(state, project, engineState, {}, true);
}
BENCHMARK(BM_FanCoilRefrigerantWet);

} // namespace

BENCHMARK_MAIN();
