// The upper halves of the vector registers after clearUpperVectorState():
// in their initial state, as the processor reports it (XGETBV 1), whatever
// ran before. Skipped where the processor cannot report it.
#include "common/vector_state.h"

#include <gtest/gtest.h>

#if defined(__x86_64__)
#include <cpuid.h>
#include <cstdint>
#endif

namespace vanto {
namespace {

#if defined(__x86_64__)

// Whether the processor reports which register states are in use, and has AVX.
bool reportsStatesInUse() {
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (!__get_cpuid_count(0xD, 1, &a, &b, &c, &d) || !(a & (1u << 2))) return false;
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx");
}

// Bit 2 of XINUSE: the upper halves of the AVX registers are in use.
bool upperHalvesInUse() {
    std::uint32_t low = 0, high = 0;
    __asm__ volatile("xgetbv" : "=a"(low), "=d"(high) : "c"(1));
    return (low & (1u << 2)) != 0;
}

// A 256-bit instruction, as Qt's hashing runs them, leaving the halves in use.
__attribute__((target("avx"))) void useUpperHalves() {
    __asm__ volatile("vxorps %%ymm15, %%ymm15, %%ymm15\n\tvaddps %%ymm15, %%ymm15, %%ymm15" ::: "xmm15");
}

TEST(VectorState, TheUpperHalvesAreClearedAfterA256BitInstruction) {
    if (!reportsStatesInUse()) GTEST_SKIP() << "the processor does not report the register states in use";
    useUpperHalves();
    ASSERT_TRUE(upperHalvesInUse());
    clearUpperVectorState();
    EXPECT_FALSE(upperHalvesInUse());
}

#endif

} // namespace
} // namespace vanto
