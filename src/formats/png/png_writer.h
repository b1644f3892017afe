#pragma once
// The PNG writer, built on libspng: 24-bit RGB, or an 8-bit palette when the picture holds at
// most 256 colours. Both keep every pixel exactly.

#include "core/bitmap32.h"
#include "core/result.h"
#include "formats/encoded_image.h"

namespace pict {

// The whole file; `fileBitDepth` is 8 for a palette file and 24 otherwise.
Result<EncodedImage> EncodePng(const Bitmap32& image);

}  // namespace pict
