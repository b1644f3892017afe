#pragma once
// The cursor hot spot: a left press stores the press point, each coordinate at most 255, for the
// cursor writer, and shows it in status part 3. The right button does nothing.

#include "tools/click_tool.h"

namespace pict {

class HotSpotTool final : public ClickTool {
  void click(ToolEnvironment& env, PixelPoint at, MouseButton button) override;
};

}  // namespace pict
