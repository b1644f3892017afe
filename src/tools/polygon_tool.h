#pragma once
// The polygon: its first edge is dragged like a line, each later click adds a vertex (dragged
// into place until the button is let go), and a double click or a click on the first vertex
// closes it and commits it as one history step. Between clicks the path follows the pointer
// with a rubber edge from the last vertex. It is drawn like the rectangle: a pen of the line
// width in the colour of the button that began it and the fill style's brush, the inside
// found by the alternate (even-odd) rule. Escape, or a press of the other button, cancels it;
// Shift keeps the edge being placed to multiples of 45 degrees.

#include <vector>

#include "core/pixel_rect.h"
#include "raster/polygon.h"
#include "tools/shape_preview.h"
#include "tools/tool.h"

namespace pict {

class PolygonTool final : public Tool {
 public:
  // Without `closesOnFirstVertex` only a double click closes it: for points given exactly (the
  // batch tool), where a vertex near the first one is meant as a vertex.
  explicit PolygonTool(bool closesOnFirstVertex = true)
      : closesOnFirstVertex_(closesOnFirstVertex) {}

  void press(ToolEnvironment& env, const PointerEvent& event) override;
  void move(ToolEnvironment& env, const PointerEvent& event) override;
  void release(ToolEnvironment& env, const PointerEvent& event) override;
  void cancel(ToolEnvironment& env) override;

 private:
  // Idle: no polygon. Placing: a button is held and the last vertex follows the pointer.
  // Waiting: between clicks, the rubber edge follows the pointer.
  enum class Phase { Idle, Placing, Waiting };

  // A press on the first vertex (within a few screen pixels) closes the polygon.
  bool onFirstVertex(ToolEnvironment& env, const PointerEvent& event) const;
  // The point the vertex being placed goes to: the pointer, or with Shift the nearest
  // multiple of 45 degrees from the vertex before it.
  PixelPoint placed(const PointerEvent& event) const;
  // Shows the open path, the rubber edge to `pointer` included.
  void showPath(ToolEnvironment& env, PixelPoint pointer);
  void close(ToolEnvironment& env);
  void reset(ToolEnvironment& env);

  bool closesOnFirstVertex_;
  Phase phase_ = Phase::Idle;
  MouseButton button_ = MouseButton::None;
  std::vector<PixelPoint> vertices_;  // the fixed ones
  PixelPoint firstCanvas_;            // the first vertex as the canvas saw it
  int32_t firstShift_ = 0;            // at this zoom
  ShapePreview preview_;
};

}  // namespace pict
