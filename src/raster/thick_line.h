#pragma once
// Lines of the pen widths 1 to 5. A line of width w is w x w copies of the pixel line, each
// shifted by (j - o, i - o) for i, j in 0 .. w - 1, with the offset o = (w - 1) / 2: widths 1,
// 3 and 5 are centred on the dragged points, widths 2 and 4 reach one pixel further right and
// down than left and up. The shapes' pens follow the same rule.

#include <cstdint>

#include "core/bitmap32.h"
#include "core/pixel_rect.h"
#include "core/touched_spans.h"

namespace pict {

constexpr int32_t kMinPenWidth = 1;
constexpr int32_t kMaxPenWidth = 5;

// The pen width brought into 1 to 5.
int32_t ClampPenWidth(int32_t width);
// How far a pen of this (clamped) width reaches left of and above its point.
constexpr int32_t PenOffset(int32_t width) {
  return (width - 1) / 2;
}

// A click (a == b) leaves a w x w square whose top-left corner is a - (o, o). Every primitive
// that takes `spans` also appends the runs it wrote there, when it is given.
PixelRect DrawThickLine(Bitmap32& surface, PixelPoint a, PixelPoint b, PixelWord colour,
                        int32_t width, TouchedSpans* spans = nullptr);

}  // namespace pict
