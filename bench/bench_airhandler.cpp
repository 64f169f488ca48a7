// Speed of whole air-handler ratings through DesignCalculationsMA: electric
// heat with the fan and motor behind a 4-row chilled-water coil (every air
// handler has its cooling coil), in English units at sea level, and in a
// Metric job with a mixing box at altitude; a wet 6-row chilled-water coil
// with a hot-water coil behind it and a mixing box. The design record and the
// technical data are in memory, so the figures are the engine's own;
// "allocs" counts heap allocations per rating (replaced operator new).
#include "airhandler_engine/design_calculations.h"
#include "airhandler_engine/design_record.h"
#include "airhandler_engine/ma_tech_data.h"

#include "allocation_counter.h"

#include <benchmark/benchmark.h>

#include <initializer_list>
#include <utility>

namespace {

using namespace vanto::airhandler;

// One QUN12 row, whatever the key.
class OneRow final : public MATechDataSource {
public:
    OneRow() {
        const std::pair<std::size_t, const char*> cells[] = {
            {mt::CFM1, "720"},   {mt::CFM2, "1440"},  {mt::CH, "15"},      {mt::CL, "25.5"},  {mt::FPI, "12"},
            {mt::ROW1, "4"},     {mt::CIR1, "7"},     {mt::ROW2, "6"},     {mt::CIR2, "15"},  {mt::CTYP, "3"},
            {mt::CONNS, "0.875"}, {mt::HCH, "15"},    {mt::HCL, "25.5"},   {mt::HROW1, "1"},  {mt::HCIR1, "2"},
            {mt::HCONNS, "0.875"}, {mt::HROW2, "2"},  {mt::HCIR2, "4"},    {mt::HFPI, "10"},  {mt::HCTYP, "3"},
            {mt::CONNS6, "1.125"}, {mt::CONNS2, "0.875"}, {mt::FAN, "FC-12"}, {mt::AF1, "1.2"}, {mt::AF2, "0"},
            {mt::AF3, "-3.6e-7"}, {mt::AF4, "0"},     {mt::AF5, "0"},      {mt::AF6, "0"},    {mt::AF7, "0"},
            {mt::BF1, "0.12"},   {mt::BF2, "0"},      {mt::BF3, "6e-8"},   {mt::GF1, "0"},    {mt::GF2, "0"}};
        for (auto [i, text] : cells) row_[i] = text;
    }
    bool findMATechData(std::string_view, MATechDataRow& row) const override {
        row = row_;
        return true;
    }

private:
    MATechDataRow row_;
};

void rate(benchmark::State& state, std::initializer_list<std::pair<const char*, const char*>> columns,
          const char* units, bool heatingFluid = false) {
    const OneRow tech;
    MemoryDesignRecord rs;
    for (auto [column, value] : columns) rs.set(column, value);
    AirHandlerState engineState;
    AirHandlerContext context;
    context.CmbSIUnit = units;
    context.SupplementalElectricHeat = !heatingFluid;
    context.HeatingFluid = heatingFluid;
    DesignCalculationsMA(rs, engineState, context, tech);  // first rating outside the count
    const long before = gAllocations.load();
    for (auto _ : state) {
        DesignCalculationsMA(rs, engineState, context, tech);
        benchmark::DoNotOptimize(&rs);
    }
    reportAllocations(state, before);
}

// 10 kW at 70 °F, 1200 CFM, 1 in. of water, flat filter; 80/67 °F air on
// 45 °F water rising 10 °F.
void BM_ElectricHeat(benchmark::State& state) {
    rate(state, {{"Model", "QUN12C2400R"}, {"CFM", "1200"}, {"ESP", "1"}, {"Filter", "2in Flat"},
                 {"CFluid", "WTR"}, {"CRow", "4"}, {"CDBE", "80"}, {"CWBE", "67"}, {"CWE", "45"}, {"CDT", "10"},
                 {"EVolt", "460/3"}, {"EKW", "10"}, {"HDBE", "70"}},
         "English");
}
BENCHMARK(BM_ElectricHeat);

// The same unit in a Metric job at 1500 m with a mixing box.
void BM_ElectricHeatMixingBoxMetric(benchmark::State& state) {
    rate(state, {{"Model", "QUN12C2400R"}, {"CFM", "566.3"}, {"ESP", "248.8"}, {"Filter", "2in Pleated"},
                 {"CFluid", "WTR"}, {"CRow", "4"}, {"CWE", "7.222222"}, {"CDT", "5.555555"},
                 {"EVolt", "460/3"}, {"EKW", "10"}, {"HDBE", "21.1111"}, {"Alt", "1500"},
                 {"CFMR", "25"}, {"ODBE", "35"}, {"OWBE", "25.55556"}, {"RDBE", "23.88889"}, {"RWBE", "16.94444"},
                 {"HCFMR", "20"}, {"HODBE", "-6.666667"}, {"HRDBE", "21.1111"}},
         "Metric");
}
BENCHMARK(BM_ElectricHeatMixingBoxMetric);

// 6 rows of 45 °F water rising 10 °F on 25 % outside air (95/78 °F with
// 75/62.5 °F return, about 80/67 °F mixed), a 1-row hot-water coil with
// 180 °F water dropping 30 °F on 20 % winter outside air.
void BM_WetSixRowChilledWaterHotWaterMixingBox(benchmark::State& state) {
    rate(state, {{"Model", "QUN12C461PR"}, {"CFM", "1200"}, {"ESP", "1"}, {"Filter", "2in Flat"},
                 {"CFluid", "WTR"}, {"CRow", "6"}, {"CWE", "45"}, {"CDT", "10"},
                 {"HFluid", "WTR"}, {"HRow", "1"}, {"HWE", "180"}, {"HDT", "30"}, {"HDBE", "70"},
                 {"CFMR", "25"}, {"ODBE", "95"}, {"OWBE", "78"}, {"RDBE", "75"}, {"RWBE", "62.5"},
                 {"HCFMR", "20"}, {"HODBE", "10"}, {"HRDBE", "70"}},
         "English", true);
}
BENCHMARK(BM_WetSixRowChilledWaterHotWaterMixingBox);

} // namespace

BENCHMARK_MAIN();
