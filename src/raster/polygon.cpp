#include "raster/polygon.h"

#include <algorithm>
#include <vector>

#include "raster/canvas_line.h"
#include "raster/fill_rect.h"
#include "raster/thick_line.h"
#include "raster/wide_int.h"

namespace pict {

using raster_detail::CeilDiv;
using raster_detail::Int128;

namespace {

// An edge with top.y < bottom.y; it cuts the rows top.y .. bottom.y - 1.
struct Edge {
  PixelPoint top, bottom;
};

// The first column at or right of where the edge cuts row y.
int64_t FirstColumnRightOfCut(const Edge& e, int64_t y) {
  const Int128 dy = int64_t{e.bottom.y} - e.top.y;
  return static_cast<int64_t>(e.top.x +
                              CeilDiv((Int128{y} - e.top.y) * (int64_t{e.bottom.x} - e.top.x), dy));
}

PixelRect FillAlternate(Bitmap32& surface, std::span<const PixelPoint> points, PixelWord colour,
                        TouchedSpans* spans = nullptr) {
  std::vector<Edge> edges;
  edges.reserve(points.size());
  for (size_t i = 0; i < points.size(); ++i) {
    const PixelPoint a = points[i], b = points[(i + 1) % points.size()];
    if (a.y == b.y) continue;
    edges.push_back(a.y < b.y ? Edge{a, b} : Edge{b, a});
  }
  if (edges.empty()) return {};
  std::sort(edges.begin(), edges.end(),
            [](const Edge& l, const Edge& r) { return l.top.y < r.top.y; });

  PixelRect touched;
  std::vector<const Edge*> active;
  std::vector<int64_t> cuts;
  size_t next = 0;
  const int64_t firstRow = std::max<int64_t>(edges.front().top.y, 0);
  for (int64_t y = firstRow; y < surface.height; ++y) {
    while (next < edges.size() && edges[next].top.y <= y) active.push_back(&edges[next++]);
    std::erase_if(active, [&](const Edge* e) { return e->bottom.y <= y; });
    if (active.empty()) {
      if (next == edges.size()) break;
      continue;
    }
    cuts.clear();
    for (const Edge* e : active) cuts.push_back(FirstColumnRightOfCut(*e, y));
    std::sort(cuts.begin(), cuts.end());
    for (size_t i = 0; i + 1 < cuts.size(); i += 2) {
      touched =
          touched.united(FillRectClipped(surface, cuts[i], y, cuts[i + 1], y + 1, colour, spans));
    }
  }
  return touched;
}

}  // namespace

PixelRect DrawPolygonAlternate(Bitmap32& surface, std::span<const PixelPoint> points,
                               PixelWord penColour, std::optional<PixelWord> brushColour) {
  if (points.empty()) return {};
  PixelRect touched;
  if (brushColour) touched = FillAlternate(surface, points, *brushColour);
  for (size_t i = 0; i < points.size(); ++i) {
    touched =
        touched.united(CanvasLine(surface, points[i], points[(i + 1) % points.size()], penColour));
  }
  return touched;
}

PixelRect DrawPolygon(Bitmap32& surface, std::span<const PixelPoint> points,
                      const ShapeStyle& style, PolygonPath path, TouchedSpans* spans) {
  if (points.empty()) return {};
  PixelRect touched;
  if (path == PolygonPath::Closed && style.brushColour)
    touched = FillAlternate(surface, points, *style.brushColour, spans);
  const size_t edges = path == PolygonPath::Closed ? points.size() : points.size() - 1;
  if (edges == 0)
    return DrawThickLine(surface, points[0], points[0], style.penColour, style.penWidth, spans);
  for (size_t i = 0; i < edges; ++i) {
    touched = touched.united(DrawThickLine(surface, points[i], points[(i + 1) % points.size()],
                                           style.penColour, style.penWidth, spans));
  }
  return touched;
}

}  // namespace pict
