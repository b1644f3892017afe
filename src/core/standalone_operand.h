#pragma once
// A picture that owns its pixels, handed to image operations as an operand where no document
// exists: the batch tool, and tests of the operations.

#include <optional>

#include "core/operand.h"

namespace pict {

struct StandaloneOperand {
  Bitmap32 pixels;
  Operand operand;

  // Until a caller asks for a display, the operand shows its own pixels: no view looks at it,
  // so no operation copies a whole picture to keep a display up to date.
  explicit StandaloneOperand(Bitmap32 picture, bool isSelection = false)
      : pixels(std::move(picture)) {
    operand.pixels = &pixels;
    operand.displayPixels = &pixels;
    operand.isSelection = isSelection;
  }
  // The operand points into this object.
  StandaloneOperand(const StandaloneOperand&) = delete;
  StandaloneOperand& operator=(const StandaloneOperand&) = delete;

  BitmapInfoHeader info() const { return operand.info(); }

  // The display picture, made from the pixels when it is first asked for, as a view would show
  // them; from then on the operand's display is this copy.
  Bitmap32& display() {
    if (!display_) {
      display_.emplace(pixels);
      operand.displayPixels = &*display_;
    }
    return *display_;
  }
  // What the document's finishing step does for the display: it shows the result again.
  void showResult() {
    if (display_) *display_ = pixels;
  }

 private:
  std::optional<Bitmap32> display_;
};

}  // namespace pict
