#pragma once
// The rubber-band rectangle shared by the rectangle select, text and red-eye tools: dragged
// with the left button, clamped to the image, drawn on the surface as dashes of 4 white and 4
// black pixels along each edge; with Shift held it is the largest square towards the pointer
// that the image holds. A rectangle larger than 2 x 2 when the button is released goes
// to the tool's own action.

#include "core/pixel_rect.h"
#include "tools/tool.h"

namespace pict {

// The dash colour of the pixel at distance k from an edge's first pixel.
constexpr PixelWord DashColour(int64_t k) {
  return (k & 7) < 4 ? 0x00FFFFFFu : 0u;
}

class RubberBandTool : public Tool {
 public:
  void press(ToolEnvironment& env, const PointerEvent& event) override;
  void move(ToolEnvironment& env, const PointerEvent& event) override;
  void release(ToolEnvironment& env, const PointerEvent& event) override;
  void cancel(ToolEnvironment& env) override;

  // The rectangle of the drag under way (inside the image).
  const PixelRect& rectangle() const { return rect_; }

 protected:
  virtual void onRectangle(ToolEnvironment& env, const PixelRect& rect) = 0;

 private:
  // Takes the band off the surface and the view.
  void erase(ToolEnvironment& env);
  // Moves the band to `next`: the old edges restored, the new ones drawn, the view refreshed
  // once over both.
  void show(ToolEnvironment& env, const PixelRect& next);

  bool dragging_ = false;
  bool shown_ = false;  // rect_'s edges are on the surface
  PixelPoint start_;
  PixelRect rect_;
};

}  // namespace pict
