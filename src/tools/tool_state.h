#pragma once
// The current tool and every tool option, and the colour table. One record each for the whole
// run: the tool panel and the palette bar write them, the canvas, the floating selection and
// the cursor writer read them.

#include <array>
#include <cstdint>

#include "core/color.h"
#include "raster/brush.h"

namespace pict {

// Also the control id of the tool's button in the tool panel.
enum class ToolId : uint32_t {
  SelectRect = 0,
  Line = 1,
  Picker = 2,
  Fill = 3,
  Curve = 4,
  Ellipse = 5,
  Rectangle = 6,
  HotSpot = 7,
  Brush = 8,
  Spray = 9,
  SelectFreeForm = 10,
  Text = 11,
  RedEye = 12,
  Eraser = 13,
  Polygon = 14,
  RoundedRectangle = 15,
};
inline constexpr int kToolCount = 16;

enum class FillStyle : uint32_t { None = 0, Same = 1, Other = 2 };
enum class PasteMode : uint32_t { Opaque = 0, Transparent = 1 };

struct ToolState {
  ToolId tool = ToolId::SelectRect;
  uint32_t lineWidth = 1;  // 1 to 5 pixels
  FillStyle fillStyle = FillStyle::None;
  uint32_t brushChoice = 0;  // the brush cell, 0 to 12; shape and size follow from it
  BrushShape brushShape = BrushShape::Square;
  uint32_t brushSize = 1;   // 1, 3, 5, 7 or 9 pixels
  uint32_t spraySize = 0;   // 0, 4 or 8: added to the spray's radius
  uint32_t eraserSize = 4;  // 4, 6, 8 or 10: the side of the eraser's square
  PasteMode pasteMode = PasteMode::Opaque;
  static constexpr uint16_t kMaxHotSpot = 255;
  uint16_t hotSpotX = 0;  // the cursor hot spot written into cursor files, 0 to 255 each
  uint16_t hotSpotY = 0;
  uint32_t sprayMultiplier = 66224;  // the spray's dot generator state
};

// The colour table: 16 swatches, then the background (16) and foreground (17) colours, as
// ColorRef. The left button draws in the foreground colour, the right one in the background.
using PaletteColors = std::array<ColorRef, 18>;
inline constexpr int kPaletteBackground = 16;
inline constexpr int kPaletteForeground = 17;

}  // namespace pict
