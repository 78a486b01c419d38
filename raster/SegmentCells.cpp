#include "raster/SegmentCells.h"

#include "extended/Wide128.h"

#include <algorithm>

namespace RasterArea {

namespace {

// Coordinates span 2^32, so the products of a delta with a step or an offset need 65 bits; the
// divisors and the quotients fit 64.
using RunTime::TWide128;

// The first step whose minor offset reaches Offset (1 <= Offset <= Minor):
// 2 × i × Minor + Bias >= 2 × Offset × Major.
std::int64_t FirstStepWithOffset(std::int64_t Offset, std::int64_t Major, std::int64_t Minor, std::int64_t Bias)
{
    const TWide128 Numerator =
        2 * TWide128{static_cast<std::uint64_t>(Offset)} * static_cast<std::uint64_t>(Major) - static_cast<std::uint64_t>(Bias);
    const auto Denominator = 2 * static_cast<std::uint64_t>(Minor);
    return static_cast<std::int64_t>(static_cast<std::uint64_t>((Numerator + Denominator - 1) / Denominator));
}

// The last step whose minor offset is at most Offset (0 <= Offset < Minor):
// 2 × i × Minor + Bias < 2 × (Offset + 1) × Major.
std::int64_t LastStepWithOffset(std::int64_t Offset, std::int64_t Major, std::int64_t Minor, std::int64_t Bias)
{
    const TWide128 Numerator = 2 * TWide128{static_cast<std::uint64_t>(Offset + 1)} * static_cast<std::uint64_t>(Major) -
                               static_cast<std::uint64_t>(Bias) - 1;
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(Numerator / (2 * static_cast<std::uint64_t>(Minor))));
}

} // namespace

TSegmentSteps ClipSegment(PolygonLibrary::TPoint From, PolygonLibrary::TPoint To, std::int32_t Width,
                          std::int32_t Height)
{
    TSegmentSteps Steps = WholeSegment(From, To);
    const std::int64_t Major = Steps.Count;
    const std::int64_t Minor = Steps.TwiceMinor / 2;
    const std::int64_t Bias = Steps.Error;
    const std::int64_t Major0 = Steps.Major;
    const std::int64_t Minor0 = Steps.Minor;
    const std::int64_t MajorCells = Steps.XMajor ? Width : Height;
    const std::int64_t MinorCells = Steps.XMajor ? Height : Width;
    Steps.Count = 0;
    if (Major == 0)
        return Steps;

    std::int64_t First = 0;
    std::int64_t Last = Major - 1;
    if (Steps.MajorStep > 0) {
        First = std::max(First, -Major0);
        Last = std::min(Last, MajorCells - 1 - Major0);
    } else {
        First = std::max(First, Major0 - (MajorCells - 1));
        Last = std::min(Last, Major0);
    }
    // The minor offset grows from 0 to at most Minor; the raster admits LowOffset to HighOffset.
    const std::int64_t LowOffset = Steps.MinorStep > 0 ? -Minor0 : Minor0 - (MinorCells - 1);
    const std::int64_t HighOffset = Steps.MinorStep > 0 ? MinorCells - 1 - Minor0 : Minor0;
    if (HighOffset < 0 || LowOffset > Minor)
        return Steps;
    if (LowOffset > 0)
        First = std::max(First, FirstStepWithOffset(LowOffset, Major, Minor, Bias));
    if (HighOffset < Minor)
        Last = std::min(Last, LastStepWithOffset(HighOffset, Major, Minor, Bias));
    if (First > Last)
        return Steps;

    Steps.Count = Last - First + 1;
    std::int64_t Offset = 0;
    if (First > 0) {
        // First < Major <= 2^32 - 1 and Minor <= Major, so the product fits 64 bits.
        const std::uint64_t Product = static_cast<std::uint64_t>(First) * static_cast<std::uint64_t>(Minor);
        const std::int64_t Remainder = static_cast<std::int64_t>(Product % static_cast<std::uint64_t>(Major));
        Offset = static_cast<std::int64_t>(Product / static_cast<std::uint64_t>(Major));
        Steps.Error = 2 * Remainder + Bias;
        if (Steps.Error >= Steps.TwiceMajor) {
            Steps.Error -= Steps.TwiceMajor;
            ++Offset;
        }
    }
    Steps.Major = Major0 + Steps.MajorStep * First;
    Steps.Minor = Minor0 + Steps.MinorStep * Offset;
    return Steps;
}

} // namespace RasterArea
