#pragma once
// The one-line description of an image that status part 0 and the batch tool's info show.

#include <cstdint>
#include <string>

#include "core/bitmap32.h"

namespace pict {

// A tab, width " x " height " x " depth " BPP".
std::string ImageDescription(int32_t width, int32_t height, uint16_t bitDepth);

// The depth the description gives a picture read from or written to a file of `fileBitDepth`
// bits: 32 when the picture has transparency, since its pixels then hold alpha whatever the file
// held, else the file's own.
constexpr uint16_t ShownBitDepth(bool hasTransparency, uint16_t fileBitDepth) {
  constexpr uint16_t kAlphaBitDepth = 32;
  return hasTransparency ? kAlphaBitDepth : fileBitDepth;
}
uint16_t ShownBitDepth(const Bitmap32& picture, uint16_t fileBitDepth);

}  // namespace pict
