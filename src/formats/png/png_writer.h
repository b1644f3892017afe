#pragma once
// The PNG writer, which frames its own chunks around zlib's deflate: 24-bit RGB, RGBA when some
// pixel is not opaque, or an 8-bit palette (with its alphas in a transparency chunk where some
// are not opaque) when the picture holds at most 256 colours counting alpha. Each keeps every
// pixel exactly.

#include "core/bitmap32.h"
#include "core/result.h"
#include "formats/encoded_image.h"

namespace pict {

// The whole file; `fileBitDepth` is 8 for a palette file, 32 for RGBA and 24 otherwise.
Result<EncodedImage> EncodePng(const Bitmap32& image);

}  // namespace pict
