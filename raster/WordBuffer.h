// Zero-filled storage of 64-bit words for the region raster. Large requests come from calloc as
// fresh zero pages, so the parts of a raster that are never touched cost no writes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace RasterArea {

class TWordBuffer {
public:
    // Count == 0 obtains nothing; a request the allocator refuses raises EOutOfMemory.
    explicit TWordBuffer(std::size_t Count);

    std::uint64_t* data() const noexcept { return FWords.get(); }

private:
    struct TFree {
        void operator()(std::uint64_t* Words) const noexcept { std::free(Words); }
    };
    std::unique_ptr<std::uint64_t[], TFree> FWords;
};

} // namespace RasterArea
