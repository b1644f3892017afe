#include "tools/fill_tool.h"

#include "raster/flood_fill.h"

namespace pict {

void FillTool::click(ToolEnvironment& env, PixelPoint at, MouseButton button) {
  if (!env.surface().contains(at.x, at.y)) return;
  const PixelWord seed = env.surface().at(at.x, at.y);
  // The fill goes straight into the committed pixels, the surface showing the picture as it
  // was: the history step keeps the surface's pixels where the fill changed them.
  Bitmap32& committed = env.committedForInPlaceEdit();
  PixelRect r = kWholeImage;  // until the fill says what it changed
  try {
    r = FloodFillSurface(committed, at, seed, env.buttonColor(button));
    env.commitEdit(r);
  } catch (...) {
    env.revertCommittedInPlaceEdit(r);  // the surface still holds the picture as it was
    throw;
  }
  env.refreshZoomedView(r);
}

}  // namespace pict
