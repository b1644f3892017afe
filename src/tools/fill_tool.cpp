#include "tools/fill_tool.h"

#include "raster/flood_fill.h"

namespace pict {

void FillTool::click(ToolEnvironment& env, PixelPoint at, MouseButton button) {
  if (!env.surface().contains(at.x, at.y)) return;
  const PixelWord seed = env.surface().at(at.x, at.y);
  env.CommitEdit();
  Bitmap32& surface = env.surface();  // the new one
  PixelRect r;
  try {
    r = FloodFillSurface(surface, at, seed, env.buttonColor(button));
  } catch (...) {
    // Out of memory for the fill's work list: the new state stays as the image was.
    env.RestoreSurface();
    env.RefreshZoomedView();
    throw;
  }
  env.RefreshZoomedView(r);
  env.CommitSurface(r);
}

}  // namespace pict
