// A rectangular grid of cells in memory owned by someone else (a QImage's bits, a buffer of the
// estimate): Width × Height cells, rows StrideBytes apart, row 0 at the top.
#pragma once

#include <cstddef>
#include <cstdint>

namespace RasterArea {

template <typename Cell>
struct TCellRaster {
    Cell* Bits;
    std::int32_t Width;
    std::int32_t Height;
    std::ptrdiff_t StrideBytes;

    Cell* Row(std::int32_t Y) const
    {
        return reinterpret_cast<Cell*>(reinterpret_cast<unsigned char*>(Bits) + Y * StrideBytes);
    }
};

} // namespace RasterArea
