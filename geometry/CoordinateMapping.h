// World points onto the pixel grid: each coordinate's (coordinate - origin) × scale evaluated in
// the extended type and rounded once to the nearest whole number, halves to even; EInvalidOp
// when the rounded value does not fit 32 bits or is not a number, x before y. ScaleRealPolygon
// and the estimate's outline map through it.
#pragma once

#include "geometry/PolygonLibrary.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>

namespace PolygonLibrary {

// The extended evaluation itself.
std::int32_t MapCoordinateExtended(double Coordinate, double Origin, double Scale);

// Both coordinates of a point at once, as a pair of doubles.
using TCoordinatePair = double __attribute__((vector_size(16)));

// The same expression in double arithmetic gives the same whole numbers wherever it lies more
// than 2^-20 from a half: below 2^31 in magnitude its two roundings and the extended type's two
// are together within |value| × (2^-52 + 2^-63) < 2^-20.9 of the exact value, so both
// evaluations fall on the same side of that half. Adding Shift rounds the double value once more,
// to a multiple of 2^-16, which then stands in the low 47 bits of the sum's pattern as
// (value + 2^30) × 2^16 while |value| < 2^30. A value so rounded that is not a half lies at least
// 2^-17 from every half, and decides its cell. Elsewhere (a half, large, not finite) the
// coordinate is undecided and the extended evaluation must decide. A typed N = 65536 takes
// 2.83 ms in place of 3.05 (7 %), about 185 µs of it in the estimate and 50 in the picture's
// mapping (bench_display, bench_pixel_count_area); with the software type the 65536-gon's estimate
// takes 80 µs in place of 1.66 ms. A fault shows in
// ScaleRealPolygon.AgreesWithTheExtendedEvaluationNearHalvesAndRangeEnds, in
// ScaleRealPolygonQuickEdges, and in every mapping and estimate table, which runs both mappings.
class TQuickMapping {
public:
    using TBits = std::uint64_t __attribute__((vector_size(16)));
    using TPieces = std::int16_t __attribute__((vector_size(16)));

    static constexpr double Shift = 0x1.8p36 + 0x1p30;
    // Half a cell up and 2^30 cells down in units of 2^-16: the low 32 bits of the pattern
    // shifted right by 16 are then the rounded value, halves up (a half is undecided).
    static constexpr std::uint64_t CellOffset = 0x8000 - (std::uint64_t{1} << 46);

    TQuickMapping(double xMin, double xScale, double yMin, double yScale) noexcept
        : FOrigin{xMin, yMin}, FScale{xScale, yScale}
    {
    }

    // The vertex's cell, meaningful only while Decided() holds.
    TPoint Cell(const TRealPoint& Vertex) noexcept
    {
#if FLT_EVAL_METHOD == 0
        const TBits Bits = reinterpret_cast<TBits>((TCoordinatePair{Vertex.x, Vertex.y} - FOrigin) * FScale + Shift);
        const TPieces Pieces = reinterpret_cast<TPieces>(Bits);
        FLowest = Pieces < FLowest ? Pieces : FLowest;
        FHighest = Pieces > FHighest ? Pieces : FHighest;
        using TCellPair = std::int32_t __attribute__((vector_size(8)));
        const TCellPair Cells = __builtin_convertvector((Bits + CellOffset) >> 16, TCellPair);
        return TPoint{Cells[0], Cells[1]};
#else
        // Where doubles are evaluated wider (the x87 unit's excess precision), the sum would not round.
        // A top piece of 0 marks the block undecided.
        (void)Vertex;
        FLowest = TPieces{};
        return TPoint{};
#endif
    }

    // Whether every coordinate mapped so far was decided. A decided coordinate's pattern has
    // 0x4238 (the sign, the exponent of 2^36 and the leading mantissa bits) in its top 16 bits,
    // 0 in bit 47, and not 0x8000 (a half) in its low 16 bits; the running lowest and highest of
    // the 16-bit pieces judge a whole block of vertices with no comparison per vertex.
    bool Decided() const noexcept
    {
        const TPieces Fits = (FLowest >= Piece(-32767, -32768, 0, 0x4238)) & (FHighest <= Piece(32767, 32767, 32767, 0x4238));
        const TBits Both = reinterpret_cast<TBits>(Fits);
        return (Both[0] & Both[1]) == ~std::uint64_t{0};
    }

private:
    // A bound for the 16-bit pieces of both coordinates, named from the lowest piece up; where
    // each piece lies in memory follows the byte order.
    static constexpr TPieces Piece(std::int16_t Fraction, std::int16_t Whole, std::int16_t High, std::int16_t Top) noexcept
    {
        if constexpr (std::endian::native == std::endian::little)
            return TPieces{Fraction, Whole, High, Top, Fraction, Whole, High, Top};
        else
            return TPieces{Top, High, Whole, Fraction, Top, High, Whole, Fraction};
    }

    TCoordinatePair FOrigin;
    TCoordinatePair FScale;
    TPieces FLowest = TPieces{} + std::numeric_limits<std::int16_t>::max();
    TPieces FHighest = TPieces{} + std::numeric_limits<std::int16_t>::min();
};

// Lists go through the quick mapping a block of vertices at a time, each block judged once as a
// whole; only an undecided block is mapped again vertex by vertex, so that its first failing
// coordinate raises.
inline constexpr std::size_t MappingBlockSize = 256;

// Calls Block with each block of the list in order, the last one shorter when the size falls short.
template <typename Visit>
void ForEachMappingBlock(std::span<const TRealPoint> Polygon, Visit&& Block)
{
    for (std::size_t Start = 0; Start < Polygon.size(); Start += MappingBlockSize)
        Block(Polygon.subspan(Start, std::min(MappingBlockSize, Polygon.size() - Start)));
}

// One vertex by the extended evaluation, x before y.
inline TPoint MapPointExtended(const TRealPoint& Vertex, double xMin, double xScale, double yMin, double yScale)
{
    const std::int32_t X = MapCoordinateExtended(Vertex.x, xMin, xScale);
    return TPoint{X, MapCoordinateExtended(Vertex.y, yMin, yScale)};
}

// Writes the block's Block.size() points to Out: quickly where that decides the whole block, else
// vertex by vertex by the extended evaluation, which raises the block's first failure.
inline void MapBlock(std::span<const TRealPoint> Block, double xMin, double xScale, double yMin, double yScale,
                     TMapping Mapping, TPoint* Out)
{
    if (Mapping == TMapping::Quick) {
        TQuickMapping Quick(xMin, xScale, yMin, yScale);
        TPoint* Cell = Out;
        // Not unrolled: four vertices a turn saved 5 µs of the 65536-gon's estimate, 0.2 % of a
        // typed N = 65536, and gave the loop a second copy for a block's last vertices.
        for (const TRealPoint& Vertex : Block)
            *Cell++ = Quick.Cell(Vertex);
        if (Quick.Decided())
            return;
    }
    for (const TRealPoint& Vertex : Block)
        *Out++ = MapPointExtended(Vertex, xMin, xScale, yMin, yScale);
}

} // namespace PolygonLibrary
