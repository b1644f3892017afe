#pragma once
// The target of every image operation: the floating selection when one is active, else the
// whole image. Operations read and write `pixels` (or hand back a new buffer of the new size in
// its place), keep `info`, `width` and `height` in step, and leave a size they computed in
// `newWidth` and `newHeight`. The document fills the record before a command and finishes it
// afterwards; the operations themselves never touch the document.

#include <cstdint>

#include "core/bitmap32.h"
#include "core/bitmap_header.h"

namespace pict {

struct Operand {
  Bitmap32* pixels = nullptr;         // the committed image, or the selection's pixels
  Bitmap32* displayPixels = nullptr;  // the surface, or the selection's display pixels
  BitmapInfoHeader* info = nullptr;   // the header that describes `pixels`
  int32_t width = 0;
  int32_t height = 0;
  int32_t newWidth = 0;
  int32_t newHeight = 0;
  bool isSelection = false;

  // Installs a result of another size as the operand's pixels and updates the header and the
  // recorded size together.
  void replacePixels(Bitmap32&& result) {
    *pixels = std::move(result);
    width = newWidth = pixels->width;
    height = newHeight = pixels->height;
    SetHeaderSize(*info, width, height);
  }
};

}  // namespace pict
