#include "screen/MemoryReserve.h"

#include <sys/mman.h>

TMemoryReserve::TMemoryReserve(std::size_t Size) : FSize(Size)
{
    Renew();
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

void TMemoryReserve::Renew()
{
    if (FStart != nullptr)
        return;
    void* Start = ::mmap(nullptr, FSize, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    FStart = Start == MAP_FAILED ? nullptr : Start;
}
