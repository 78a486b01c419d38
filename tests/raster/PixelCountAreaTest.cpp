#include "raster/PixelCountArea.h"

#include "runtime/Errors.h"
#include "tests/support/ThrowsWithMessage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using PolygonLibrary::RealPoint;
using PolygonLibrary::TRealPoint;
using RasterArea::PixelCountArea;

std::vector<TRealPoint> Closed(std::vector<TRealPoint> Points)
{
    Points.push_back(Points.front());
    return Points;
}


struct TAreaCase {
    const char* Name;
    std::int32_t Width;
    std::int32_t Height;
    double xMin, xMax, yMin, yMax;
    std::vector<TRealPoint> Polygon;
    double Fraction;
    double Expected;
};

class PixelCountAreaRows : public ::testing::TestWithParam<TAreaCase> {};

TEST_P(PixelCountAreaRows, GivesTheExactEstimate)
{
    const TAreaCase& Case = GetParam();
    EXPECT_EQ(PixelCountArea(Case.Width, Case.Height, Case.xMin, Case.xMax, Case.yMin, Case.yMax, Case.Polygon,
                             Case.Fraction),
              Case.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, PixelCountAreaRows,
    ::testing::Values(
        // 2048 outline cells at 0.5 plus 511 × 511 enclosed.
        TAreaCase{"SquareOnCellCorners", 1024, 1024, 0, 1024, 0, 1024,
                  Closed({RealPoint(256, 256), RealPoint(768, 256), RealPoint(768, 768), RealPoint(256, 768)}), 0.5,
                  262145.0},
        // Cell (0, 0) inside: the fill floods the square's visible interior instead.
        TAreaCase{"CellZeroInsideMeasuresTheRest", 1024, 1024, 0, 1024, 0, 1024,
                  Closed({RealPoint(-10, -10), RealPoint(512, -10), RealPoint(512, 512), RealPoint(-10, 512)}), 0.5,
                  785919.0},
        // The far sides map to column and row 1024, outside; cell (0, 0) is on the outline.
        TAreaCase{"WindowCorners", 1024, 1024, 0, 1, 0, 1,
                  Closed({RealPoint(0, 0), RealPoint(1, 0), RealPoint(1, 1), RealPoint(0, 1)}), 0.5,
                  0.99902439117431640625},
        TAreaCase{"CollinearThereAndBack", 1024, 1024, 0, 1024, 0, 1024,
                  {RealPoint(100, 100), RealPoint(200, 100), RealPoint(100, 100)}, 0.5, 50.0},
        TAreaCase{"OutlineBesideTheWindow", 1024, 1024, 0, 1024, 0, 1024,
                  Closed({RealPoint(2000, 0), RealPoint(3000, 0), RealPoint(3000, 500)}), 0.5, 0.0},
        TAreaCase{"WindowInsideThePolygon", 1024, 1024, 0, 1024, 0, 1024,
                  Closed({RealPoint(-5000, -5000), RealPoint(5000, -5000), RealPoint(5000, 5000),
                          RealPoint(-5000, 5000)}),
                  0.5, 0.0},
        // Through cell (0, 0): nothing is filled, so everything but the outline counts whole:
        // 1048576 - 40 outline cells + Round(40 × 0.5).
        TAreaCase{"SmallSquareAtCellZero", 1024, 1024, 0, 1024, 0, 1024,
                  Closed({RealPoint(0, 0), RealPoint(10, 0), RealPoint(10, 10), RealPoint(0, 10)}), 0.5, 1048556.0},
        // From border to border: the fill cannot pass the band, so rows 111 to 1023 stay whole:
        // 913 × 1024 + 9 × 1022 enclosed + Round(2066 outline cells × 0.5).
        TAreaCase{"BandFromBorderToBorder", 1024, 1024, 0, 1024, 0, 1024,
                  Closed({RealPoint(0, 100), RealPoint(1023, 100), RealPoint(1023, 110), RealPoint(0, 110)}), 0.5,
                  945143.0}),
    [](const auto& Info) { return Info.param.Name; });

} // namespace
