#pragma once
// Rectangles and ellipses in a box whose right and bottom edges are exclusive, drawn with a
// solid pen of width 1 to 5 and a solid or null brush.
//
// The pen: the figure's one-pixel outline is stamped with the w x w square of the thick lines
// (top-left corner at the outline pixel minus (o, o), o = (w - 1) / 2), so a pen of width 1
// draws the outline itself and wider pens grow around it, half inside and half outside, the
// extra pixel of an even width going right and down. The brush fills the pixels inside the
// one-pixel outline and the pen is drawn over it.
//
// The rectangle's outline is the box's border: columns left and right - 1, rows top and
// bottom - 1.
//
// The ellipse's region is the set of pixels whose centre lies inside the ellipse through the
// centres of the box's border pixels (semi-axes (width - 1) / 2 and (height - 1) / 2), once it
// may move half a pixel horizontally or vertically towards the centre. This tolerance makes the
// ellipse touch all four sides of the box at any size, keeps it symmetric about both axes, and
// turns boxes one or two pixels thin into bars. The outline is the region's pixels with a left,
// right, upper or lower neighbour outside it; the brush fills the rest of the region. Every row
// is worked out exactly in integers, so the result does not depend on rounding.
//
// The rounded rectangle is the rectangle with its four corners cut round: each corner is a
// quarter of the ellipse region of a square box 2r + 1 pixels wide, r being the smaller side
// divided by kRoundedCornerShare (rounded down), so the figure keeps its look at any size and a
// box under kRoundedCornerShare pixels is a plain rectangle. Pen and brush are the rectangle's.
//
// Box coordinates are brought into +-2^24 first, far beyond any surface, which keeps the
// ellipse's integer arithmetic exact; every figure clips to the surface.

#include <cstdint>
#include <optional>

#include "core/bitmap32.h"
#include "core/pixel_rect.h"
#include "core/touched_spans.h"

namespace pict {

struct ShapeStyle {
  PixelWord penColour = 0;
  int32_t penWidth = 1;                  // 1 to 5; other values are brought into that range
  std::optional<PixelWord> brushColour;  // empty: the null brush leaves the inside untouched
};

// The box of a drag between two corner pixels: left and top the smaller coordinates, right and
// bottom the larger plus 1, so both corners are inside (saturating at the 32-bit limit).
PixelRect BoxFromCorners(PixelPoint a, PixelPoint b);

// Both return the rectangle they touched. An empty box draws nothing.
PixelRect DrawRectangle(Bitmap32& surface, const PixelRect& box, const ShapeStyle& style,
                        TouchedSpans* spans = nullptr);
PixelRect DrawEllipse(Bitmap32& surface, const PixelRect& box, const ShapeStyle& style,
                      TouchedSpans* spans = nullptr);
PixelRect DrawRoundedRectangle(Bitmap32& surface, const PixelRect& box, const ShapeStyle& style,
                               TouchedSpans* spans = nullptr);

// The corner radius of the rounded rectangle: a sixth of the smaller side, so each corner's
// circle spans a third of it: round enough to tell from the rectangle at a glance at every
// size, as the desktop paint programs' rounded rectangles are, and never so round that a
// square looks like a circle.
inline constexpr int64_t kRoundedCornerShare = 6;
int64_t RoundedCornerRadius(int64_t width, int64_t height);

}  // namespace pict
