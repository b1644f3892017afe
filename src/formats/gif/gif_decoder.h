#pragma once
// The GIF reader. It checks the block structure of the whole file and turns its first image
// into a picture the size of the logical screen: painted with the editor's background colour,
// then with the image's pixels at the image's position. Transparent pixels let the background
// show; later images of an animation are not decoded.

#include <cstdint>
#include <span>

#include "core/bitmap32.h"
#include "core/color.h"
#include "core/result.h"

namespace pict {

// Decodes the first image of a GIF file held in `bytes`. Pixels of the image rectangle that
// fall outside the logical screen are dropped; pixels the data stream does not reach keep the
// background colour. Indices beyond the colour tables show black.
Result<Bitmap32> DecodeGif(std::span<const uint8_t> bytes, PixelWord background);

}  // namespace pict
