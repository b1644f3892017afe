#pragma once
// A picture that owns its pixels, a display copy and its header, handed to image operations as
// an operand where no document exists: the batch tool, and tests of the operations.

#include "core/operand.h"

namespace pict {

struct StandaloneOperand {
  Bitmap32 pixels;
  Bitmap32 display;
  BitmapInfoHeader info;
  Operand operand;

  explicit StandaloneOperand(Bitmap32 picture, bool isSelection = false)
      : pixels(std::move(picture)),
        display(pixels),
        info(MakeHeader32(pixels.width, pixels.height)) {
    operand.pixels = &pixels;
    operand.displayPixels = &display;
    operand.info = &info;
    operand.width = operand.newWidth = pixels.width;
    operand.height = operand.newHeight = pixels.height;
    operand.isSelection = isSelection;
  }
  // The operand points into this object.
  StandaloneOperand(const StandaloneOperand&) = delete;
  StandaloneOperand& operator=(const StandaloneOperand&) = delete;

  // What the document's finishing step does for the display: it shows the result again.
  void showResult() { display = pixels; }
};

}  // namespace pict
