// The clearing of the vector registers' upper halves, read from the processor's record of the
// register state in use (XGETBV with ECX = 1, bit 2: the upper halves of ymm0..ymm15).
#include "screen/VectorUpperHalves.h"

#include <gtest/gtest.h>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>

#include <cstdint>

namespace {

bool ReportsStateInUse()
{
    unsigned int a = 0, b = 0, c = 0, d = 0;
    return __builtin_cpu_supports("avx") && __get_cpuid_count(0xd, 1, &a, &b, &c, &d) != 0 && (a & 4u) != 0;
}

bool UpperHalvesInUse()
{
    std::uint32_t Low = 0, High = 0;
    asm volatile("xgetbv" : "=a"(Low), "=d"(High) : "c"(1));
    return (Low & 4u) != 0;
}

// Ones in ymm0's upper half, as a 256-bit fill leaves its broadcast colour: not an initial state
// that a context switch of the test's thread could restore as clean. Written in assembly, so the
// compiler adds no vzeroupper of its own after it.
void DirtyUpperHalves()
{
#if defined(__SSE__)
    asm volatile("vpcmpeqd %%ymm0, %%ymm0, %%ymm0" ::: "xmm0");
#else
    // Code built without SSE, as for Debian's i386, keeps nothing in the vector registers, and gcc
    // knows no xmm0 to clobber there.
    asm volatile("vpcmpeqd %%ymm0, %%ymm0, %%ymm0" :::);
#endif
}

} // namespace

TEST(VectorUpperHalvesTest, DirtyUpperHalvesAreCleared)
{
    if (!ReportsStateInUse())
        GTEST_SKIP() << "the processor reports no register state in use";
    DirtyUpperHalves();
    ASSERT_TRUE(UpperHalvesInUse());
    ClearVectorUpperHalves();
    EXPECT_FALSE(UpperHalvesInUse());
}
#endif
