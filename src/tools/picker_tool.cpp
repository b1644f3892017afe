#include "tools/picker_tool.h"

namespace pict {

void PickerTool::click(ToolEnvironment& env, PixelPoint at, MouseButton button) {
  const Bitmap32& surface = env.surface();
  if (!surface.contains(at.x, at.y)) return;
  // Only the low 24 bits are colour.
  env.setButtonColor(button, surface.at(at.x, at.y) & 0x00FFFFFF);
}

}  // namespace pict
