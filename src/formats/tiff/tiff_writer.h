#pragma once
// The TIFF writer, built on libtiff: 8-bit RGB in strips, with an unassociated (straight)
// alpha sample when the picture has transparency, uncompressed or deflated. Both keep every
// pixel exactly.

#include "core/bitmap32.h"
#include "core/result.h"
#include "formats/encoded_image.h"

namespace pict {

enum class TiffCompression { None, Deflate };

// The whole file; `fileBitDepth` is 32 with alpha and 24 without.
Result<EncodedImage> EncodeTiff(const Bitmap32& image, TiffCompression compression);

}  // namespace pict
