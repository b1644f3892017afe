#pragma once
// Where the frame's children go: the palette bar (50 px high) above the status bar, the tool
// panel (60 px wide) on the left, the view in the rest.

#include <cstdint>

namespace pict {

struct ChildRect {
  int32_t x = 0, y = 0, width = 0, height = 0;
  bool operator==(const ChildRect&) const = default;
};

struct FrameLayout {
  ChildRect statusBar, paletteBar, toolPanel, view;
};

constexpr int32_t kPaletteBarHeight = 50;
constexpr int32_t kToolPanelWidth = 60;
constexpr int32_t kMinimumFrameSize = 450;

constexpr FrameLayout ComputeFrameLayout(int32_t clientWidth, int32_t clientHeight,
                                         int32_t statusHeight) {
  const int32_t b = clientHeight - statusHeight - kPaletteBarHeight;
  FrameLayout l;
  l.statusBar = {0, clientHeight - statusHeight, clientWidth, statusHeight};
  l.paletteBar = {0, b, clientWidth, kPaletteBarHeight};
  l.toolPanel = {0, 0, kToolPanelWidth, b};
  l.view = {kToolPanelWidth, 0, clientWidth - kToolPanelWidth, b};
  return l;
}

}  // namespace pict
