/*
 * Paints a polygon in two passes, an even-odd scanline fill and then the pen lines over it. The
 * fill sorts its edges once, then sweeps down the surface with a list of the edges crossing the
 * current row, whose sorted cuts bound the runs to paint. The work lists are sized at construction
 * and reused, so one fill can draw repeatedly but not from two threads at once.
 */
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

// The first column at or right of where the edge cuts row y.
int64_t FirstColumnRightOfCut(const AlternateFill::Edge& e, int64_t y) {
  // Positive, as CeilDiv needs: the constructor drops level edges and puts the smaller y on top.
  const Int128 dy = int64_t{e.bottom.y} - e.top.y;
  return static_cast<int64_t>(e.top.x +
                              CeilDiv((Int128{y} - e.top.y) * (int64_t{e.bottom.x} - e.top.x), dy));
}

}  // namespace

AlternateFill::AlternateFill(std::span<const PixelPoint> points) {
  edges_.reserve(points.size());
  for (size_t i = 0; i < points.size(); ++i) {
    const PixelPoint a = points[i], b = points[(i + 1) % points.size()];
    // A level edge cuts no row and would make the divisor zero.
    if (a.y == b.y) continue;
    edges_.push_back(a.y < b.y ? Edge{a, b} : Edge{b, a});
  }
  std::sort(edges_.begin(), edges_.end(),
            [](const Edge& l, const Edge& r) { return l.top.y < r.top.y; });
  // Every edge may be active at once, each with its cut: the fill never grows these.
  active_.reserve(edges_.size());
  cuts_.reserve(edges_.size());
}

PixelRect AlternateFill::draw(Bitmap32& surface, PixelWord colour, TouchedSpans* spans) {
  if (edges_.empty()) return {};
  PixelRect touched;
  // An earlier draw may have stopped at the surface's bottom with edges still listed.
  active_.clear();
  size_t next = 0;
  const int64_t firstRow = std::max<int64_t>(edges_.front().top.y, 0);
  for (int64_t y = firstRow; y < surface.height; ++y) {
    while (next < edges_.size() && edges_[next].top.y <= y) active_.push_back(&edges_[next++]);
    // Follows the admission above, so edges ending above the surface are dropped before they are
    // cut.
    std::erase_if(active_, [&](const Edge* e) { return e->bottom.y <= y; });
    if (active_.empty()) {
      if (next == edges_.size()) break;
      continue;
    }
    cuts_.clear();
    for (const Edge* e : active_) cuts_.push_back(FirstColumnRightOfCut(*e, y));
    std::sort(cuts_.begin(), cuts_.end());
    // Runs are half-open: for (0,0), (4,0), (0,4), row 1 has cuts 0 and 3 and fills columns 0 to
    // 2.
    for (size_t i = 0; i + 1 < cuts_.size(); i += 2) {
      touched =
          touched.united(FillRectClipped(surface, cuts_[i], y, cuts_[i + 1], y + 1, colour, spans));
    }
  }
  return touched;
}

PixelRect DrawPolygonAlternate(Bitmap32& surface, std::span<const PixelPoint> points,
                               PixelWord penColour, std::optional<PixelWord> brushColour) {
  if (points.empty()) return {};
  PixelRect touched;
  if (brushColour) touched = AlternateFill(points).draw(surface, *brushColour);
  for (size_t i = 0; i < points.size(); ++i) {
    touched =
        touched.united(CanvasLine(surface, points[i], points[(i + 1) % points.size()], penColour));
  }
  return touched;
}

// The fill copies its edges but points_ is a view, so changing the points before draw moves the
// pen lines and not the fill.
PolygonFigure::PolygonFigure(std::span<const PixelPoint> points, PolygonPath path)
    : points_(points), path_(path) {
  if (path == PolygonPath::Closed) fill_.emplace(points);
}

PixelRect PolygonFigure::draw(Bitmap32& surface, const ShapeStyle& style, TouchedSpans* spans) {
  const std::span<const PixelPoint> points = points_;
  if (points.empty()) return {};
  PixelRect touched;
  if (fill_ && style.brushColour) touched = fill_->draw(surface, *style.brushColour, spans);
  // The empty check above keeps size() - 1 from wrapping; an open path of one point has no edge
  // and gets a single pen stamp.
  const size_t edges = path_ == PolygonPath::Closed ? points.size() : points.size() - 1;
  if (edges == 0)
    return DrawThickLine(surface, points[0], points[0], style.penColour, style.penWidth, spans);
  for (size_t i = 0; i < edges; ++i) {
    touched = touched.united(DrawThickLine(surface, points[i], points[(i + 1) % points.size()],
                                           style.penColour, style.penWidth, spans));
  }
  return touched;
}

PixelRect DrawPolygon(Bitmap32& surface, std::span<const PixelPoint> points,
                      const ShapeStyle& style, PolygonPath path, TouchedSpans* spans) {
  return PolygonFigure(points, path).draw(surface, style, spans);
}

}  // namespace pict
