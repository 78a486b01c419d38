#include "screen/VectorUpperHalves.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>

namespace {

__attribute__((target("avx"))) void ZeroUpper()
{
    _mm256_zeroupper();
}

} // namespace

void ClearVectorUpperHalves()
{
    // The instruction faults on an x86 processor without AVX.
    static const bool HasAvx = __builtin_cpu_supports("avx");
    if (HasAvx)
        ZeroUpper();
}
#else
void ClearVectorUpperHalves()
{
}
#endif
