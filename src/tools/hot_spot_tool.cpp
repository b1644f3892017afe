/*
 * Stores a left press as the hot spot and shows the stored values, not the raw press point.
 */
#include "tools/hot_spot_tool.h"

#include <algorithm>

#include "tools/status_text.h"

namespace pict {

void HotSpotTool::click(ToolEnvironment& env, PixelPoint at, MouseButton button) {
  if (button != MouseButton::Left) return;
  ToolState& s = env.state();
  // Clamping has to come before the cast: 70000 becomes 255, where the cast alone would give 4464.
  s.hotSpotX = static_cast<uint16_t>(std::clamp<int32_t>(at.x, 0, ToolState::kMaxHotSpot));
  s.hotSpotY = static_cast<uint16_t>(std::clamp<int32_t>(at.y, 0, ToolState::kMaxHotSpot));
  env.setStatusText(kHotSpotStatusPart, PointText({s.hotSpotX, s.hotSpotY}));
}

}  // namespace pict
