#include "common/vector_state.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace vanto {

#if defined(__x86_64__) || defined(__i386__)

namespace {

// Built for AVX alone, and called only where the processor and the system
// have it.
__attribute__((target("avx"))) void zeroUpperHalves() { _mm256_zeroupper(); }

bool hasAvx() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx");
}

} // namespace

void clearUpperVectorState() {
    static const bool avx = hasAvx();
    if (avx) zeroUpperHalves();
}

#else

void clearUpperVectorState() {}

#endif

} // namespace vanto
