#include "tools/picker_tool.h"

namespace pict {

void PickerTool::click(ToolEnvironment& env, PixelPoint at, MouseButton button) {
  const Bitmap32& surface = env.surface();
  if (!surface.contains(at.x, at.y)) return;
  // The whole word: colour and alpha.
  env.setButtonColor(button, surface.at(at.x, at.y));
}

}  // namespace pict
