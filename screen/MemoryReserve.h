// Address space set aside while the window is built and given back for good when it is first
// shown or at the first error, whichever comes first: so that an error box reporting memory
// running out has room to be built and shown, and the window room for its picture. Qt's widgets,
// fonts and icons crash on a refused allocation where they should fail, and a window without
// room for its picture stays unpainted. The reserve is mapped but never touched, so it costs no
// memory, only room under an address-space limit (RLIMIT_AS).
#pragma once

#include <cstddef>

class TMemoryReserve {
public:
    explicit TMemoryReserve(std::size_t Size);
    ~TMemoryReserve();
    TMemoryReserve(const TMemoryReserve&) = delete;
    TMemoryReserve& operator=(const TMemoryReserve&) = delete;

    // Gives the room back; nothing once it is back.
    void Release();

private:
    std::size_t FSize;
    void* FStart;
};
