#pragma once
// Decodes a device-independent bitmap: an info header, its colour masks or palette, and the
// pixels. A packed DIB (the clipboard's form, and an icon's image) is decoded from its own
// bytes; a BMP file is one after its file header.

#include <cstdint>
#include <span>

#include "core/bitmap32.h"
#include "core/result.h"
#include "formats/dib/bmp_layout.h"

namespace pict {

struct DibPicture {
  Bitmap32 pixels;
  uint16_t bitCount = 0;  // the DIB's own bits per pixel, as the status bar shows it
  // The run-length data ended early; the missing pixels are black.
  bool damaged = false;
};

// Decodes a packed DIB: the pixels follow the colour table directly. The height is taken as the
// header states it (an icon image's header counts its AND mask too). Palette indices beyond the
// colour table show black; the alpha byte of every output pixel is 0 whatever the DIB stores.
// Refusals are worded by `wording`.
Result<DibPicture> DecodeDib(std::span<const uint8_t> dib, const DibWording& wording);

// Decodes the pixels of a DIB whose layout has been read (by ReadDibLayout on the same bytes).
Result<DibPicture> DecodeDibPixels(std::span<const uint8_t> dib, const BmpLayout& layout,
                                   const DibWording& wording);

}  // namespace pict
