#include "tools/red_eye_tool.h"

#include "core/alpha.h"

namespace pict {
namespace {

// (value * factor) / 65536, plus 1 when bit 15 of the product is set.
uint32_t ScaleRounded(uint32_t value, uint32_t factor) {
  const uint32_t product = value * factor;
  return (product >> 16) + ((product >> 15) & 1);
}

}  // namespace

PixelWord CorrectRedEye(PixelWord pixel) {
  const uint32_t red = RedOf(pixel), green = GreenOf(pixel), blue = BlueOf(pixel);
  const uint32_t b2 = ScaleRounded(blue, 12670);
  const uint32_t r2 = ScaleRounded(red, 33641);
  // The correction changes colour only; a pixel keeps its alpha.
  if (r2 < b2 || r2 < green) return pixel;
  const uint32_t scaled = (green + b2) << 16;
  const uint32_t newRed = scaled / 67282 + (((scaled % 67282) >> 15) & 1);
  return (pixel & kTransparencyMask) | (newRed << 16) | (green << 8) | blue;
}

void RedEyeTool::onRectangle(ToolEnvironment& env, const PixelRect& rect) {
  env.beginEdit();
  Bitmap32& s = env.surface();
  for (int32_t y = rect.top; y < rect.bottom; ++y) {
    uint32_t* row = s.row(y).data();
    for (int32_t x = rect.left; x < rect.right; ++x) row[x] = CorrectRedEye(row[x]);
  }
  env.commitSurface(rect);
  env.refreshZoomedView(rect);
}

}  // namespace pict
