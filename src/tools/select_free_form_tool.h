#pragma once
// Free-form select: a freehand outline traced on the surface in an inverse of the image under
// it (red and blue exchanged), closed at the press point on release and lifted into a floating
// selection through the polygon mask of its points (the even-odd rule, outline included).

#include <vector>

#include "core/pixel_rect.h"
#include "tools/tool.h"

namespace pict {

// The trace colour over an image pixel: the pixel XOR 0xFFFFFF taken as a COLORREF, so red is
// 255 - blue, green 255 - green and blue 255 - red.
constexpr PixelWord FreeFormTraceColour(PixelWord image) {
  return SwapRedBlue((image ^ 0x00FFFFFFu) & kColorMask);
}

// The selection's rectangle: the smallest and largest coordinates of the outline's points that
// lie inside the image (each axis on its own), starting from the press point.
PixelRect FreeFormBounds(const std::vector<PixelPoint>& points, int32_t width, int32_t height);

class FreeFormSelectTool final : public Tool {
 public:
  void press(ToolEnvironment& env, const PointerEvent& event) override;
  void move(ToolEnvironment& env, const PointerEvent& event) override;
  void release(ToolEnvironment& env, const PointerEvent& event) override;
  void cancel(ToolEnvironment& env) override;

 private:
  bool tracing_ = false;
  std::vector<PixelPoint> points_;
  PixelRect traced_;  // what the trace covers on the surface
};

}  // namespace pict
