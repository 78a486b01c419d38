#include "screen/DisplayMemory.h"

#include <malloc.h>

namespace {

// Above every block a display asks for (the picture at a device pixel ratio of 4 is 15.4 MB), so
// none is mapped afresh and unmapped again; the heap's top is given back only above twice that.
constexpr int LargestReusedBlock = 16 << 20;
constexpr int KeptHeapTop = 32 << 20;

} // namespace

void KeepDisplayMemory()
{
    // Saves the 606 page faults of a typed 65536 after a smaller N: 0.45-0.85 ms of the 4.4-4.8 ms
    // it took on screen (bench_interaction, BM_Interaction/TypedN/65536); DisplayMemoryTest counts
    // them.
    mallopt(M_MMAP_THRESHOLD, LargestReusedBlock);
    mallopt(M_TRIM_THRESHOLD, KeptHeapTop);
}
