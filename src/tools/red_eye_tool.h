#pragma once
// The red-eye tool: inside the rubber band's rectangle, every pixel whose red dominates is
// darkened at once, as one history step.

#include "tools/rubber_band_tool.h"

namespace pict {

// The correction of one 0x00RRGGBB pixel, in 16.16 fixed point: with b2 = 0.1933 B and
// r2 = 0.5133 R, each rounded by bit 15 of its product, a pixel with r2 >= b2 and r2 >= G gets
// red (G + b2) / 1.0266, rounded by bit 15 of the remainder. Green, blue and alpha stay.
PixelWord CorrectRedEye(PixelWord pixel);

class RedEyeTool final : public RubberBandTool {
 protected:
  void onRectangle(ToolEnvironment& env, const PixelRect& rect) override;
};

}  // namespace pict
