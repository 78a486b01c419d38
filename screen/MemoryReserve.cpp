#include "screen/MemoryReserve.h"

#include <sys/mman.h>

TMemoryReserve::TMemoryReserve(std::size_t Size)
    : FSize(Size), FStart(::mmap(nullptr, Size, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0))
{
    // Without room for it the program goes on without it.
    if (FStart == MAP_FAILED)
        FStart = nullptr;
}

TMemoryReserve::~TMemoryReserve()
{
    Release();
}

void TMemoryReserve::Release()
{
    if (FStart != nullptr)
        ::munmap(FStart, FSize);
    FStart = nullptr;
}
