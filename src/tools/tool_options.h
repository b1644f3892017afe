#pragma once
// The drawing tools' options and the colour table, with their start-up values. They last for
// the run.

#include <array>
#include <cstdint>

#include "core/color.h"

namespace pict {

struct ToolOptions {
  int lineWidth = 1;
  int brushSize = 1;
  uint32_t sprayMultiplier = 66224;
  int animatedCursorSequence = 3073;  // the "Loop" button
  int32_t hotspotX = 0;               // the cursor hot spot written into cursor files
  int32_t hotspotY = 0;
};

// The colour table: 16 swatches, then the background (16) and foreground (17) colours, as
// ColorRef. The left button draws in the foreground colour, the right one in the background.
using PaletteColors = std::array<ColorRef, 18>;
inline constexpr int kPaletteBackground = 16;
inline constexpr int kPaletteForeground = 17;

}  // namespace pict
