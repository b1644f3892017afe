#pragma once
// What a reader can tell of a picture from its headers and block structure alone, without
// decoding a pixel: enough for a line of `info`, and for nothing that needs the pixels.

#include <cstdint>

#include "formats/picture_size.h"

namespace pict {

// A reader gives these only when its headers settle everything decoding would: the picture
// is opaque whatever its pixels hold, nothing in the file's structure is cut or damaged, and
// the size is within the limits. Otherwise it gives nothing, and decoding says what the file
// holds or why it is refused. Damage inside compressed pixel data (a bad code in a whole
// stream) shows only when the pixels are decoded.
struct HeaderFacts {
  PictureSize size;
  uint16_t bitDepth = 0;  // as the reader's picture states it
};

}  // namespace pict
