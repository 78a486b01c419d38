/*
 * Checks the outlined polygon painter pixel by pixel against a slow reference picture. Each case
 * paints into a buffer prefilled with a guard value, then builds the same picture in a separate
 * grid by drawing the outline over the background and flooding the outside up to the outline
 * colour. The final loop compares whole rows, including the pixels past the picture's width.
 */
#include "raster/OutlinedPolygonPicture.h"

#include "tests/raster/ReferenceRaster.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

namespace {

using PolygonLibrary::TPoint;

constexpr std::uint32_t Yellow = 0xFFFFFF00;
constexpr std::uint32_t Red = 0xFFFF0000;
constexpr std::uint32_t White = 0xFFFFFFFF;
// Differs from the three colours the cases use, so a pixel left unpainted or a gap overwritten
// shows up as a mismatch.
constexpr std::uint32_t Guard = 0x12345678;

struct TPictureCase {
    const char* Name;
    std::vector<TPoint> Points;
    std::uint32_t Background;
    std::uint32_t Outline;
    std::uint32_t Outside;
    // GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its
    // raw bytes.
    friend void PrintTo(const TPictureCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

// A 71 × 23 picture inside rows of 80 pixels: the gap at each row's end must keep its guard.
constexpr std::int32_t Width = 71;
constexpr std::int32_t Height = 23;
constexpr std::int32_t Stride = 80;

class OutlinedPolygonPictureRows : public ::testing::TestWithParam<TPictureCase> {};

TEST_P(OutlinedPolygonPictureRows, PaintsWhatFillRectPolylineAndBorderFloodFillWould)
{
    const TPictureCase& Case = GetParam();
    std::vector<std::uint32_t> Pixels(std::size_t(Stride) * Height, Guard);
    // The row distance is given in bytes: 80 pixels of 4 bytes make 320.
    const RasterArea::TCellRaster<std::uint32_t> Picture{Pixels.data(), Width, Height, Stride * 4};
    RasterArea::PaintOutlinedPolygon(Picture, Case.Points, Case.Background, Case.Outline, Case.Outside);

    auto Expected = ReferenceRaster::OutlineGrid(Width, Height, Case.Points, Case.Background, Case.Outline);
    ReferenceRaster::BorderFloodFill(Expected, Case.Outline, Case.Outside);
    for (std::int32_t Y = 0; Y < Height; ++Y)
        for (std::int32_t X = 0; X < Stride; ++X) {
            // The reference grid has columns 0 to 70 only, so columns 71 to 79 must not be looked
            // up there.
            const std::uint32_t Want = X < Width ? Expected.At(X, Y) : Guard;
            ASSERT_EQ(Pixels[std::size_t(Y) * Stride + X], Want) << "pixel (" << X << ", " << Y << ")";
        }
}

// The names become part of the test names, so they must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Pictures, OutlinedPolygonPictureRows,
    ::testing::Values(
        TPictureCase{"TriangleInside", {{5, 20}, {66, 14}, {30, 2}, {5, 20}}, Yellow, Red, White},
        TPictureCase{"DiagonalDiamond", {{35, 1}, {46, 12}, {35, 22}, {24, 12}, {35, 1}}, Yellow, Red, White},
        // The top-left pixel is red: nothing is filled, the outside stays yellow.
        TPictureCase{"OutlineThroughTopLeft", {{0, 0}, {60, 10}, {20, 20}, {0, 0}}, Yellow, Red, White},
        // A border-to-border outline leaves the far corner yellow.
        TPictureCase{"CornerCutOff", {{50, -10}, {90, 30}, {90, -10}, {50, -10}}, Yellow, Red, White},
        TPictureCase{"VerticesFarOutside",
                     {{-2000000000, -1500000000}, {2000000000, 11}, {30, 2000000000}, {-2000000000, -1500000000}},
                     Yellow, Red, White},
        TPictureCase{"FigureEight", {{3, 3}, {66, 20}, {66, 3}, {3, 20}, {3, 3}}, Yellow, Red, White},
        TPictureCase{"NoPoints", {}, Yellow, Red, White}),
    [](const auto& Info) { return Info.param.Name; });

} // namespace
