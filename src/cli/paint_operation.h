#pragma once
// The batch tool's painting operations: synthetic presses, moves and releases fed through the
// program's own canvas, so that a command line paints exactly what the window paints. The
// settings (--foreground, --background, --button, --line-width, --fill-style, --brush,
// --brush-size) apply to the operations after them.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/bitmap32.h"
#include "core/result.h"
#include "raster/brush.h"
#include "tools/pointer_event.h"
#include "tools/tool_state.h"

namespace pict::cli {

struct PaintSettings {
  PixelWord foreground = 0x00000000;
  PixelWord background = 0x00FFFFFF;
  MouseButton button = MouseButton::Left;
  uint32_t lineWidth = 1;
  FillStyle fillStyle = FillStyle::None;
  BrushShape brushShape = BrushShape::Square;
  uint32_t brushSize = 1;
  // How many times each colour was given so far: a colour given after a pick replaces the
  // picked one.
  uint32_t foregroundGiven = 0;
  uint32_t backgroundGiven = 0;
};

struct PaintOperation {
  std::string text;  // as given, for messages
  ToolId tool = ToolId::Line;
  std::vector<PixelPoint> points;
};

// Reads "line=X0,Y0,X1,Y1", "rectangle=", "ellipse=", "curve=X0,Y0,X3,Y3,X1,Y1,X2,Y2",
// "fill=X,Y", "brush=X0,Y0,X1,Y1[,...]", "pick=X,Y" and "hotspot=X,Y". Nothing when the word is
// not a painting operation; a usage error naming the operation when it is one but malformed.
std::optional<Result<PaintOperation>> ParsePaintOperation(const std::string& text);

// What painting leaves beside the pixels: the picker's colours and the hot spot.
struct PaintOutcome {
  PaintSettings settings;
  std::optional<PixelPoint> hotSpot;
};

// Paints `operation` on `image` with `settings`. A point where the operation presses must lie
// on the picture (the canvas only sees presses there); later points may lie anywhere.
Result<PaintOutcome> ApplyPaintOperation(Bitmap32& image, const PaintOperation& operation,
                                         const PaintSettings& settings);

}  // namespace pict::cli
