#include "tools/hot_spot_tool.h"

#include <algorithm>

#include "tools/status_text.h"

namespace pict {

void HotSpotTool::click(ToolEnvironment& env, PixelPoint at, MouseButton button) {
  if (button != MouseButton::Left) return;
  constexpr int32_t kMaxHotSpot = 255;  // a cursor file's hot spot is kept within 0 to 255
  ToolState& s = env.state();
  s.hotSpotX = static_cast<uint16_t>(std::clamp(at.x, 0, kMaxHotSpot));
  s.hotSpotY = static_cast<uint16_t>(std::clamp(at.y, 0, kMaxHotSpot));
  env.setStatusText(kHotSpotStatusPart, PointText({s.hotSpotX, s.hotSpotY}));
}

}  // namespace pict
