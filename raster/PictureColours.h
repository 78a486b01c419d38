// The five colours of the displayed picture as its cells hold them, 0xffRRGGBB (the layout of a
// 32-bit RGB picture): the raster paints the first three, the window draws the cross and the
// vertex numbers in the other two.
#pragma once

#include <cstdint>

namespace RasterArea {

inline constexpr std::uint32_t clYellow = 0xffffff00;
inline constexpr std::uint32_t clRed = 0xffff0000;
inline constexpr std::uint32_t clWhite = 0xffffffff;
inline constexpr std::uint32_t clBlue = 0xff0000ff;
inline constexpr std::uint32_t clBlack = 0xff000000;

} // namespace RasterArea
