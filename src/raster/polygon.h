#pragma once
// A closed polygon filled by the alternate (even-odd) rule, with a one-pixel outline: the mask
// of the free-form selection.
//
// Vertices are pixel centres. Row y is cut at pixel-centre height by every edge whose y range
// holds y (the lower end counted, the upper one not, so a vertex between two edges counts once);
// the pixels from one cut up to the next one, in pairs from the left, are inside. The outline is
// then drawn with the pixel line from each vertex to the next and from the last back to the
// first, so it covers exactly the pixels a tool traced along the same points.

#include <cstdint>
#include <optional>
#include <span>

#include "core/bitmap32.h"
#include "core/pixel_rect.h"
#include "core/touched_spans.h"
#include "raster/shapes.h"

namespace pict {

PixelRect DrawPolygonAlternate(Bitmap32& surface, std::span<const PixelPoint> points,
                               PixelWord penColour, std::optional<PixelWord> brushColour);

// The polygon of the shape tools: the same alternate fill with the style's brush, and the
// thick lines of the pen along every edge. An open path (the polygon while it is drawn) has no
// closing edge and no fill.
enum class PolygonPath { Open, Closed };
PixelRect DrawPolygon(Bitmap32& surface, std::span<const PixelPoint> points,
                      const ShapeStyle& style, PolygonPath path, TouchedSpans* spans = nullptr);

}  // namespace pict
