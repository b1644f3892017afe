#pragma once
// Sweeping a small footprint along a pixel line: the shared core of thick lines and brush
// segments. Sweeping footprint F from a to b sets the same pixels as one pixel line per
// footprint pixel p, from a + p to b + p, because the pixel line's pattern depends only on the
// difference of its ends. Here the line is walked once per footprint row and each point sets
// that row's run, so the writes are contiguous and a row's runs merge into one touched span.

#include <array>
#include <cstdint>

#include "core/bitmap32.h"
#include "core/pixel_rect.h"
#include "core/touched_spans.h"

namespace pict {

// Columns [dx, dx + length) of row dy, relative to the stroke point.
struct FootprintRun {
  int32_t dy = 0, dx = 0, length = 0;
};

constexpr int32_t kMaxFootprintRuns = 9;

struct Footprint {
  std::array<FootprintRun, kMaxFootprintRuns> runs{};
  int32_t count = 0;
};

PixelRect StampAlongLine(Bitmap32& surface, PixelPoint a, PixelPoint b, const Footprint& footprint,
                         PixelWord colour, TouchedSpans* spans);

}  // namespace pict
