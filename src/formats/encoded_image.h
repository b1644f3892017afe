#pragma once
// What a BMP, icon or cursor writer hands back: the whole file, and the bit depth it wrote,
// which the document keeps as its file bit depth.

#include <cstdint>

#include "core/large_buffer.h"

namespace pict {

struct EncodedImage {
  ByteBuffer bytes;
  int fileBitDepth = 0;
};

}  // namespace pict
