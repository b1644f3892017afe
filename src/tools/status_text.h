#pragma once
// The status bar's texts of the canvas: a point ("x,y", parts 1 and 3) and the extent of a
// drag ("w x h", part 2), where each side counts both end pixels and keeps the drag's
// direction: a drag from x 5 to x 2 is -4 wide.

#include <string>

#include "core/pixel_rect.h"

namespace pict {

inline constexpr int kPointerStatusPart = 1;
inline constexpr int kExtentStatusPart = 2;
inline constexpr int kHotSpotStatusPart = 3;

std::string PointText(PixelPoint p);
std::string ExtentText(PixelPoint from, PixelPoint to);

}  // namespace pict
