#pragma once
// The flood fill: a press of either button fills the 4-connected region of the colour under it
// with the button's colour, as one history step even when nothing changes.

#include "document/image_document.h"
#include "tools/click_tool.h"

namespace pict {

class FillTool final : public ClickTool {
  void click(ToolEnvironment& env, PixelPoint at, MouseButton button) override;
};

}  // namespace pict
