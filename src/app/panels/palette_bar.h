#pragma once
// The palette bar along the bottom of the frame: sixteen swatches in two rows, the transparent
// swatch after the last of them, and the background and foreground colour boxes, the foreground
// box over the background box's top-left corner. A left press on a swatch makes its colour the
// foreground colour, a right press the background colour; a double click edits one of the
// sixteen in the colour chooser (the transparent swatch stays what it is). A colour that is not
// opaque is shown over a checkerboard. Coordinates are the bar window's, its one-pixel border
// included.

#include <cstdint>
#include <optional>

#include "app/app_state.h"
#include "app/view_mouse_event.h"
#include "core/bitmap32.h"
#include "core/pixel_rect.h"
#include "platform/platform.h"

namespace pict {

inline constexpr int kSwatchCount = 16;
// The transparent swatch's entry: not a palette colour, so it follows the two boxes.
inline constexpr int kTransparentSwatch = kPaletteForeground + 1;

// The window of palette entry `entry`: swatches 0 to 15, the background box (16), the
// foreground box (17) and the transparent swatch (18).
PixelRect PaletteBoxRect(int entry);

class PaletteBar {
 public:
  PaletteBar(PaletteColors& colors, ColorDialogRecord& chooser, Platform& platform);

  void onMouse(MouseAction action, int32_t x, int32_t y, MouseButton button);

  // The entry whose window is topmost at (x, y).
  std::optional<int> entryAt(int32_t x, int32_t y) const;

  // The whole bar, `width` x `height` (its window size).
  Bitmap32 paint(int32_t width, int32_t height) const;

 private:
  void setCurrentColor(int swatch, MouseButton button);
  void editSwatch(int swatch, MouseButton button);

  PaletteColors& colors_;
  ColorDialogRecord& chooser_;
  Platform& platform_;
};

}  // namespace pict
