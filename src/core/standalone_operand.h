#pragma once
// A picture that owns its pixels and a display copy, handed to image operations as an operand
// where no document exists: the batch tool, and tests of the operations.

#include "core/operand.h"

namespace pict {

struct StandaloneOperand {
  Bitmap32 pixels;
  Bitmap32 display;
  Operand operand;

  explicit StandaloneOperand(Bitmap32 picture, bool isSelection = false)
      : pixels(std::move(picture)), display(pixels) {
    operand.pixels = &pixels;
    operand.displayPixels = &display;
    operand.isSelection = isSelection;
  }
  // The operand points into this object.
  StandaloneOperand(const StandaloneOperand&) = delete;
  StandaloneOperand& operator=(const StandaloneOperand&) = delete;

  BitmapInfoHeader info() const { return operand.info(); }
  // What the document's finishing step does for the display: it shows the result again.
  void showResult() { display = pixels; }
};

}  // namespace pict
