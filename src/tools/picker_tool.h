#pragma once
// The colour picker: the surface colour under a press becomes the colour of the button pressed.

#include "tools/click_tool.h"

namespace pict {

class PickerTool final : public ClickTool {
  void click(ToolEnvironment& env, PixelPoint at, MouseButton button) override;
};

}  // namespace pict
