#pragma once
// What a BMP, icon or cursor writer hands back: the whole file, and the bit depth it wrote,
// which the document keeps as its file bit depth.

#include <cstdint>
#include <vector>

namespace pict {

struct EncodedImage {
  std::vector<uint8_t> bytes;
  int fileBitDepth = 0;
};

}  // namespace pict
