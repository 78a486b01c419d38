#include "raster/PixelCountArea.h"

#include "errors/Errors.h"
#include "extended/Extended.h"
#include "extended/FloatFaults.h"
#include "extended/Rounding.h"
#include "raster/OutsideFill.h"
#include "raster/Polyline.h"
#include "raster/RegionRaster.h"
#include "runtime/IntegerMath.h"

#include <array>
#include <cmath>
#include <iterator>
#include <limits>

namespace RasterArea {

namespace {

// The count pass reads a row through a view of columns 0 to 32767.
constexpr std::int32_t MaxWidth = 32768;

// An ordered comparison with a NaN is an invalid operation, not a false.
bool NotPositive(double Range)
{
    if (std::isnan(Range))
        RunTime::RaiseInvalidOp();
    return Range <= 0;
}

// A cell count as a 32-bit counter incremented once per cell would hold it. The counts come from
// the drawing and the fill, so no pass over the cells is needed.
std::int32_t CheckedCount(std::int64_t Count)
{
    if (Count > std::numeric_limits<std::int32_t>::max())
        RunTime::RaiseIntOverflow();
    return static_cast<std::int32_t>(Count);
}

} // namespace

double PixelCountArea(std::int32_t Width, std::int32_t Height, double xMin, double xMax, double yMin, double yMax,
                      std::span<const PolygonLibrary::TRealPoint> Polygon, double Fraction,
                      PolygonLibrary::TMapping Mapping)
{
    // One watch per range: an invalid x range (∞ − ∞) is raised before the y range can overflow.
    // A NaN range is not a fault yet: the width and height are judged before it.
    const auto Range = [](double Min, double Max) { return static_cast<double>(RunTime::TExtended(Max) - Min); };
    const double xRange = RunTime::Watched<RunTime::TQuietNaN::Passes>(Range, xMin, xMax);
    const double yRange = RunTime::Watched<RunTime::TQuietNaN::Passes>(Range, yMin, yMax);
    if (Width <= 0 || Height <= 0 || NotPositive(xRange) || NotPositive(yRange))
        return -1.0;
    if (std::ssize(Polygon) - 1 <= 0)
        return 0.0;

    // The region bits stand for the byte cells: 0 on the outline, 2 outside, 1 enclosed.
    TRegionRaster Cells(Width, Height);
    // Both ranges are positive here, so a scale can fault only by overflowing: one watch over
    // both gives the first one's error.
    const auto [xScale, yScale] = RunTime::Watched(
        [](std::int32_t Columns, std::int32_t Rows, double xWorld, double yWorld) {
            return std::array{static_cast<double>(RunTime::TExtended(Columns) / xWorld),
                              static_cast<double>(RunTime::TExtended(Rows) / yWorld)};
        },
        Width, Height, xRange, yRange);
    const std::int64_t OutlineCells = DrawMappedPolyline(Cells, Polygon, xMin, xScale, yMin, yScale, Mapping);
    const std::int64_t OutsideCells = FillOutside(Cells);

    if (Width > MaxWidth)
        throw RunTime::ERangeError();
    const std::int64_t AllCells = std::int64_t{Width} * Height;
    const std::int32_t CountOf0 = CheckedCount(OutlineCells);
    const std::int32_t CountOf1 = CheckedCount(AllCells - OutlineCells - OutsideCells);
    // The counter of 2 overflows like the others, though the result never reads it.
    CheckedCount(OutsideCells);

    const std::int32_t Pixels =
        RunTime::CheckedAdd(RunTime::RoundToInt32(RunTime::TExtended(CountOf0) * Fraction), CountOf1);
    const std::int32_t CellCount = RunTime::CheckedMul(Width, Height);

    // Only an infinite range makes the product invalid (∞ × 0), and an infinity's store cannot
    // overflow, so at most one step faults.
    return RunTime::Watched(
        [](double xWorld, double yWorld, std::int32_t Inside, std::int32_t Total) {
            return static_cast<double>((RunTime::TExtended(xWorld) * yWorld) * (RunTime::TExtended(Inside) / Total));
        },
        xRange, yRange, Pixels, CellCount);
}

} // namespace RasterArea
