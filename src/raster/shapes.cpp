#include "raster/shapes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "raster/fill_rect.h"
#include "raster/offset_point.h"
#include "raster/thick_line.h"
#include "raster/wide_int.h"

namespace pict {

using raster_detail::Int128;

namespace {

constexpr int64_t kShapeCoordinateLimit = int64_t{1} << 24;

struct Box64 {
  int64_t left, top, right, bottom;
};

Box64 ClampedBox(const PixelRect& box) {
  auto c = [](int32_t v) {
    return std::clamp<int64_t>(v, -kShapeCoordinateLimit, kShapeCoordinateLimit);
  };
  return {c(box.left), c(box.top), c(box.right), c(box.bottom)};
}

// The pen of width w stamped on the outline pixels [x0, x1] of row y.
PixelRect StampPen(Bitmap32& surface, int64_t x0, int64_t x1, int64_t y, int32_t w,
                   PixelWord colour, TouchedSpans* spans) {
  const int32_t o = PenOffset(w);
  return FillRectClipped(surface, x0 - o, y - o, x1 - o + w, y - o + w, colour, spans);
}

// The largest s >= 0 with s * s * den <= num (num >= 0, den > 0).
int64_t RationalSqrtFloor(Int128 num, Int128 den) {
  auto s = static_cast<int64_t>(std::sqrt(static_cast<long double>(num) / den));
  while (s > 0 && Int128{s} * s * den > num) --s;
  while (Int128{s + 1} * (s + 1) * den <= num) ++s;
  return s;
}

// One row of the ellipse's region, as an inclusive column range; empty when first > last.
struct Span {
  int64_t first = 1, last = 0;
  bool empty() const { return first > last; }
};

// The ellipse's geometry in doubled coordinates, so that the centre and the half-pixel
// tolerance are integers: column x is X = 2x - (left + right - 1), row y likewise, and the
// semi-axes are A = width - 1 and B = height - 1 in these units.
class EllipseRows {
 public:
  explicit EllipseRows(const Box64& box)
      : box_(box),
        centreX_(box.left + box.right - 1),
        centreY_(box.top + box.bottom - 1),
        a_(box.right - box.left - 1),
        b_(box.bottom - box.top - 1) {}

  Span at(int64_t y) const {
    if (y < box_.top || y >= box_.bottom) return {};
    int64_t reach = a_;
    if (b_ > 0) {
      const int64_t ry = std::abs(2 * y - centreY_);
      const Int128 a2 = Int128{a_} * a_, b2 = Int128{b_} * b_;
      // Inside once moved half a pixel (1 unit) horizontally: (|X| - 1)^2 B^2 + Y^2 A^2 <= A^2 B^2.
      const int64_t horizontal = RationalSqrtFloor(a2 * (b2 - Int128{ry} * ry), b2) + 1;
      // ... or vertically: X^2 B^2 + (|Y| - 1)^2 A^2 <= A^2 B^2.
      const int64_t ryNear = std::max<int64_t>(ry - 1, 0);
      const int64_t vertical = RationalSqrtFloor(a2 * (b2 - Int128{ryNear} * ryNear), b2);
      reach = std::min(a_, std::max(horizontal, vertical));
      if ((reach - a_) % 2 != 0) --reach;  // X has the parity of A
    }
    return {(centreX_ - reach) / 2, (centreX_ + reach) / 2};
  }

 private:
  Box64 box_;
  int64_t centreX_, centreY_, a_, b_;
};

// A figure given row by row (`rows.at(y)`, the region's span of row y, empty outside it): the
// brush inside and the pen stamped on the outline, the region's pixels with a left, right,
// upper or lower neighbour outside it.
template <class Rows>
PixelRect DrawRowRegion(Bitmap32& surface, const Box64& b, const Rows& rows,
                        const ShapeStyle& style, TouchedSpans* spans) {
  const int32_t w = ClampPenWidth(style.penWidth);
  // Only rows whose pen or brush can reach the surface are worked out.
  const int64_t firstRow = std::max<int64_t>(b.top, -w);
  const int64_t lastRow = std::min<int64_t>(b.bottom - 1, int64_t{surface.height} + w);

  // A row's outline is its span less the columns whose four neighbours are all in the region;
  // those inner columns form one centred run, which the brush fills. Each pass slides a window
  // of three rows down the figure, so every row is worked out once per pass.
  auto forEachRow = [&](auto&& visit) {
    Span up = rows.at(firstRow - 1), row = rows.at(firstRow);
    for (int64_t y = firstRow; y <= lastRow; ++y) {
      const Span down = rows.at(y + 1);
      Span inner;
      if (!up.empty() && !down.empty()) {
        inner = {std::max({row.first + 1, up.first, down.first}),
                 std::min({row.last - 1, up.last, down.last})};
      }
      visit(y, row, inner);
      up = row;
      row = down;
    }
  };

  PixelRect touched;
  if (style.brushColour) {
    forEachRow([&](int64_t y, const Span&, const Span& inner) {
      if (inner.empty()) return;
      touched = touched.united(FillRectClipped(surface, inner.first, y, inner.last + 1, y + 1,
                                               *style.brushColour, spans));
    });
  }
  forEachRow([&](int64_t y, const Span& row, const Span& inner) {
    if (row.empty()) return;
    auto pen = [&](int64_t first, int64_t last) {
      touched = touched.united(StampPen(surface, first, last, y, w, style.penColour, spans));
    };
    if (inner.empty()) {
      pen(row.first, row.last);
    } else {
      pen(row.first, inner.first - 1);
      pen(inner.last + 1, row.last);
    }
  });
  return touched;
}

// The rounded rectangle's rows: the box's full width, less the corners, each a quarter of the
// ellipse region of a (2r + 1)-pixel square box, so that the corners are round in the same
// pixels as the ellipse tool's circles.
class RoundedRectangleRows {
 public:
  explicit RoundedRectangleRows(const Box64& box)
      : box_(box),
        radius_(RoundedCornerRadius(box.right - box.left, box.bottom - box.top)),
        corner_(Box64{0, 0, 2 * radius_ + 1, 2 * radius_ + 1}) {}

  Span at(int64_t y) const {
    if (y < box_.top || y >= box_.bottom) return {};
    const int64_t fromEdge = std::min(y - box_.top, box_.bottom - 1 - y);
    const int64_t inset = fromEdge < radius_ ? corner_.at(fromEdge).first : 0;
    return {box_.left + inset, box_.right - 1 - inset};
  }

 private:
  Box64 box_;
  int64_t radius_;
  EllipseRows corner_;
};

}  // namespace

PixelRect BoxFromCorners(PixelPoint a, PixelPoint b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), SaturatingAdd(std::max(a.x, b.x), 1),
          SaturatingAdd(std::max(a.y, b.y), 1)};
}

int64_t RoundedCornerRadius(int64_t width, int64_t height) {
  return std::max<int64_t>(std::min(width, height), 0) / kRoundedCornerShare;
}

PixelRect DrawRectangle(Bitmap32& surface, const PixelRect& box, const ShapeStyle& style,
                        TouchedSpans* spans) {
  if (box.empty()) return {};
  const Box64 b = ClampedBox(box);
  const int32_t w = ClampPenWidth(style.penWidth);
  const int32_t o = PenOffset(w);
  PixelRect touched;
  if (style.brushColour) {
    touched = FillRectClipped(surface, b.left + 1, b.top + 1, b.right - 1, b.bottom - 1,
                              *style.brushColour, spans);
  }
  const int64_t outerLeft = b.left - o, outerRight = b.right - 1 - o + w;
  const int64_t outerTop = b.top - o, outerBottom = b.bottom - 1 - o + w;
  const PixelWord pen = style.penColour;
  // The outline top to bottom (the top band, the rows of the two sides, the bottom band), so
  // that its spans are logged in row order and each row once.
  const int64_t sidesTop = std::min(outerTop + w, outerBottom);
  const int64_t sidesBottom = std::max(outerBottom - w, sidesTop);
  touched = touched.united(
      FillRectClipped(surface, outerLeft, outerTop, outerRight, sidesTop, pen, spans));
  const auto column = [&](int64_t x) {
    return static_cast<int32_t>(std::clamp<int64_t>(x, 0, surface.width));
  };
  const int32_t leftFrom = column(outerLeft), leftTo = column(outerLeft + w);
  const int32_t rightFrom = column(outerRight - w), rightTo = column(outerRight);
  const auto firstSideRow = static_cast<int32_t>(std::clamp<int64_t>(sidesTop, 0, surface.height));
  const auto endSideRow = static_cast<int32_t>(std::clamp<int64_t>(sidesBottom, 0, surface.height));
  for (int32_t y = firstSideRow; y < endSideRow; ++y) {
    auto row = surface.row(y);
    std::fill(row.begin() + leftFrom, row.begin() + leftTo, pen);
    std::fill(row.begin() + rightFrom, row.begin() + rightTo, pen);
    if (spans) {
      spans->add(y, leftFrom, leftTo);
      spans->add(y, rightFrom, rightTo);
    }
  }
  if (firstSideRow < endSideRow) {
    if (leftFrom < leftTo) touched = touched.united({leftFrom, firstSideRow, leftTo, endSideRow});
    if (rightFrom < rightTo)
      touched = touched.united({rightFrom, firstSideRow, rightTo, endSideRow});
  }
  touched = touched.united(
      FillRectClipped(surface, outerLeft, sidesBottom, outerRight, outerBottom, pen, spans));
  return touched;
}

PixelRect DrawEllipse(Bitmap32& surface, const PixelRect& box, const ShapeStyle& style,
                      TouchedSpans* spans) {
  if (box.empty()) return {};
  const Box64 b = ClampedBox(box);
  return DrawRowRegion(surface, b, EllipseRows(b), style, spans);
}

PixelRect DrawRoundedRectangle(Bitmap32& surface, const PixelRect& box, const ShapeStyle& style,
                               TouchedSpans* spans) {
  if (box.empty()) return {};
  const Box64 b = ClampedBox(box);
  return DrawRowRegion(surface, b, RoundedRectangleRows(b), style, spans);
}

}  // namespace pict
