// Speed of the coil-rating primitives that every rating calls hundreds of
// times: fluid properties, the moist-air state and one coil geometry pass.
// Each call works on values on the stack; the counter "allocs" (heap
// allocations per call, counted by the replaced operator new) shows it.
#include "engine/core/coil_geometry.h"
#include "engine/core/fluid_properties.h"
#include "engine/core/psychrometrics.h"

#include "allocation_counter.h"

#include <benchmark/benchmark.h>

namespace {

using namespace vanto::engine;

void BM_SetFluidProperties(benchmark::State& state, const char* code, float pct) {
    float tempF = 45.0f;
    const long before = gAllocations.load();
    for (auto _ : state) {
        benchmark::DoNotOptimize(tempF);
        FluidProperties p = SetFluidProperties(code, tempF, pct);
        benchmark::DoNotOptimize(p);
    }
    reportAllocations(state, before);
}
BENCHMARK_CAPTURE(BM_SetFluidProperties, Water, "WTR", 0.0f);
BENCHMARK_CAPTURE(BM_SetFluidProperties, PropyleneGlycol30, "PG", 30.0f);
BENCHMARK_CAPTURE(BM_SetFluidProperties, EthyleneGlycol30, "EG", 30.0f);

void BM_CalcPsychrometrics(benchmark::State& state) {
    double tdbF = 80.0, twbF = 67.0, pPsia = 12.2278;
    const long before = gAllocations.load();
    for (auto _ : state) {
        benchmark::DoNotOptimize(tdbF);
        benchmark::DoNotOptimize(twbF);
        benchmark::DoNotOptimize(pPsia);
        PsychrometricState s = CalcPsychrometrics(tdbF, twbF, pPsia);
        benchmark::DoNotOptimize(s);
    }
    reportAllocations(state, before);
}
BENCHMARK(BM_CalcPsychrometrics);

void BM_CoilGeometry(benchmark::State& state) {
    CoilDescription coil;
    coil.TubeCode = 3;
    coil.TubeWall = 0.014;
    coil.FinThickness = 0.0045;
    coil.FPI = 12;
    coil.CoilHeight = 12;
    coil.CoilLength = 36;
    CoilAirState air{400.0f, 1.07, 0.964, 5000.0};
    const long before = gAllocations.load();
    for (auto _ : state) {
        benchmark::DoNotOptimize(air);
        CoilGeometryValues g = CoilGeometry(coil, air);
        benchmark::DoNotOptimize(g);
    }
    reportAllocations(state, before);
}
BENCHMARK(BM_CoilGeometry);

} // namespace
