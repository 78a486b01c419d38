// Run-time storage for a vertex list or its pixel image: exactly the entries asked for, left
// uninitialised (a request for two gigabytes is only reserved, never touched), with the index
// range 0 to 65536 held on every access and on every hand-over as a span.
#pragma once

#include "errors/Errors.h"
#include "runtime/IntegerMath.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <type_traits>
#include <utility>

namespace PolygonLibrary {

// Every vertex list and pixel image is indexed 0 to 65536 at most.
inline constexpr std::int64_t MaxVertexIndex = 65536;

// A list whose last index High lies beyond the capacity is a range error.
inline void CheckHigh(std::int64_t High)
{
    if (High > MaxVertexIndex)
        throw RunTime::ERangeError();
}

template <typename T>
class TVertexArray {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

public:
    TVertexArray() noexcept = default;

    // Count <= 0 gives an empty array and obtains nothing.
    explicit TVertexArray(std::int32_t Count)
    {
        if (Count <= 0)
            return;
        FItems = static_cast<T*>(std::malloc(RunTime::StorageSize(static_cast<std::size_t>(Count), sizeof(T))));
        if (FItems == nullptr)
            throw RunTime::EOutOfMemory();
        FCount = static_cast<std::size_t>(Count);
    }

    TVertexArray(TVertexArray&& Other) noexcept
        : FItems(std::exchange(Other.FItems, nullptr)), FCount(std::exchange(Other.FCount, 0))
    {
    }

    TVertexArray& operator=(TVertexArray&& Other) noexcept
    {
        TVertexArray Moved(std::move(Other));
        std::swap(FItems, Moved.FItems);
        std::swap(FCount, Moved.FCount);
        return *this;
    }

    TVertexArray(const TVertexArray&) = delete;
    TVertexArray& operator=(const TVertexArray&) = delete;

    ~TVertexArray() { std::free(FItems); }

    std::size_t size() const noexcept { return FCount; }
    T* data() noexcept { return FItems; }
    const T* data() const noexcept { return FItems; }

    // Beyond index 65536, or beyond the storage obtained, is a range error.
    T& operator[](std::int64_t Index) { return FItems[CheckedIndex(Index)]; }
    const T& operator[](std::int64_t Index) const { return FItems[CheckedIndex(Index)]; }

    explicit operator std::span<const T>() const { return {FItems, CheckedCount()}; }
    explicit operator std::span<T>() { return {FItems, CheckedCount()}; }

private:
    std::size_t CheckedIndex(std::int64_t Index) const
    {
        // Every store tests its index, also in storage obtained for more than 65537 entries.
        CheckHigh(Index);
        if (Index < 0 || static_cast<std::size_t>(Index) >= FCount)
            throw RunTime::ERangeError();
        return static_cast<std::size_t>(Index);
    }

    std::size_t CheckedCount() const
    {
        // A list is handed on, to the display or the mapping, only with High at most 65536.
        CheckHigh(static_cast<std::int64_t>(FCount) - 1);
        return FCount;
    }

    T* FItems = nullptr;
    std::size_t FCount = 0;
};

} // namespace PolygonLibrary
