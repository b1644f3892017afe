#pragma once
// The target of every image operation: the floating selection when one is active, else the
// whole image. Operations read and write `pixels`, or hand back a new buffer of the new size in
// its place. The sizes and the header are read from the pixels themselves, so they cannot
// disagree with them: after an operation that changed the size, they are the result's. The
// document fills the record before a command and finishes it afterwards; the operations
// themselves never touch the document.

#include <cstdint>

#include "core/bitmap32.h"
#include "core/bitmap_header.h"

namespace pict {

struct Operand {
  Bitmap32* pixels = nullptr;         // the committed image, or the selection's pixels
  Bitmap32* displayPixels = nullptr;  // the surface, or the selection's display pixels
  bool isSelection = false;
  // What a result of another size replaced, kept until the command ends, so that a failure
  // after the replacement can put it back without allocating.
  Bitmap32 replaced;

  int32_t width() const { return pixels->width; }
  int32_t height() const { return pixels->height; }
  // The header that describes `pixels`.
  BitmapInfoHeader info() const { return MakeHeader32(pixels->width, pixels->height); }

  // Installs a result of another size as the operand's pixels.
  void replacePixels(Bitmap32&& result) noexcept {
    replaced = std::move(*pixels);
    *pixels = std::move(result);
  }
};

}  // namespace pict
