#pragma once
// The single-image GIF89a writer: an adaptive palette of up to 256 colours, each pixel mapped
// to its nearest entry without dithering, optionally the top-left colour made transparent with
// the image cropped to the rest, optionally interlaced rows, and the shortest LZW coding. A
// picture with transparency gives its pixels below the mask threshold a transparent index of
// their own, after the palette of the rest, and is cropped to the rest likewise.

#include "core/bitmap32.h"
#include "core/result.h"
#include "formats/encoded_image.h"

namespace pict {

// Kept for the whole run and changed only in the GIF dialog; every GIF save uses them.
struct GifOptions {
  bool interlace = false;
  bool transparent = false;
};

// The whole file, with no file bit depth. Refuses a size outside the program's limits and a pixel
// buffer that does not match the size.
Result<EncodedImage> EncodeGif(const Bitmap32& image, const GifOptions& options);

}  // namespace pict
