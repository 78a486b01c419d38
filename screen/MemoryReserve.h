// Address space set aside at start and given back when memory has run out, so that the error
// box that reports it has room to be built and shown: Qt's widgets, fonts and icons crash on a
// refused allocation where they should fail. The reserve is mapped but never touched, so it
// costs no memory, only room under an address-space limit (RLIMIT_AS).
#pragma once

#include <cstddef>

class TMemoryReserve {
public:
    explicit TMemoryReserve(std::size_t Size);
    ~TMemoryReserve();
    TMemoryReserve(const TMemoryReserve&) = delete;
    TMemoryReserve& operator=(const TMemoryReserve&) = delete;

    // Gives the room back.
    void Release();
    // Sets the room aside again where there is room for it; none is set aside otherwise.
    void Renew();

private:
    std::size_t FSize;
    void* FStart = nullptr;
};
