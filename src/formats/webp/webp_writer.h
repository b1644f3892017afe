#pragma once
// The WebP writer, built on libwebp: lossy at a quality of 0 to 100, or lossless. A picture
// with transparency is written with its alpha; an opaque one as plain RGB.

#include "core/bitmap32.h"
#include "core/result.h"
#include "formats/encoded_image.h"

namespace pict {

enum class WebpCompression { Lossy, Lossless };

// The whole file; `fileBitDepth` is 32 with alpha and 24 without. The lossless file keeps
// every pixel exactly, the colour of fully transparent ones included.
Result<EncodedImage> EncodeWebp(const Bitmap32& image, WebpCompression compression, int quality);

}  // namespace pict
