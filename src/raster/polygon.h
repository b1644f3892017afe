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
#include <vector>

#include "core/bitmap32.h"
#include "core/pixel_rect.h"
#include "core/touched_spans.h"
#include "raster/shapes.h"

namespace pict {

PixelRect DrawPolygonAlternate(Bitmap32& surface, std::span<const PixelPoint> points,
                               PixelWord penColour, std::optional<PixelWord> brushColour);

// The alternate fill's edges sorted by their top and its work lists, made once: drawing then
// allocates nothing but the spans it logs, so it may follow a history step.
class AlternateFill {
 public:
  // An edge with top.y < bottom.y; it cuts the rows top.y .. bottom.y - 1.
  struct Edge {
    PixelPoint top, bottom;
  };

  explicit AlternateFill(std::span<const PixelPoint> points);
  PixelRect draw(Bitmap32& surface, PixelWord colour, TouchedSpans* spans = nullptr);

 private:
  std::vector<Edge> edges_;
  std::vector<const Edge*> active_;
  std::vector<int64_t> cuts_;
};

// The polygon of the shape tools: the same alternate fill with the style's brush, and the
// thick lines of the pen along every edge. An open path (the polygon while it is drawn) has no
// closing edge and no fill. Made first (it allocates the fill's lists), drawn after: `points`
// must outlive it.
enum class PolygonPath { Open, Closed };
class PolygonFigure {
 public:
  PolygonFigure(std::span<const PixelPoint> points, PolygonPath path);
  PixelRect draw(Bitmap32& surface, const ShapeStyle& style, TouchedSpans* spans = nullptr);

 private:
  std::span<const PixelPoint> points_;
  PolygonPath path_;
  std::optional<AlternateFill> fill_;
};

// A PolygonFigure made and drawn at once.
PixelRect DrawPolygon(Bitmap32& surface, std::span<const PixelPoint> points,
                      const ShapeStyle& style, PolygonPath path, TouchedSpans* spans = nullptr);

}  // namespace pict
