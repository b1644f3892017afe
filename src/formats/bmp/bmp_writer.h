#pragma once
// Uncompressed BMP files at 32, 24, 8, 4 and 1 bits per pixel: a 14-byte file header, a
// 40-byte info header, the palette, then the rows bottom-up. At 8 and 4 bits the palette is
// an adaptive one of up to 256 or 16 colours and the image is dithered to it; at 1 bit it is
// black and white, also dithered. A 32-bit picture with transparency is written with the
// 124-byte version 5 header and an alpha mask instead; the lower depths have no alpha, and their
// callers compose the picture over a background first. The source image is never changed.

#include <span>

#include "core/bitmap32.h"
#include "core/file_io.h"
#include "core/result.h"
#include "formats/dib/bmp_layout.h"
#include "formats/encoded_image.h"

namespace pict {

// Refuses a depth other than 32, 24, 8, 4 or 1, a size outside the program's limits and a pixel
// buffer that does not match the size.
Result<EncodedImage> EncodeBmp(const Bitmap32& image, int bitsPerPixel);

// The same file written into `sink` in pieces: at 32 and 24 bits, bands of rows packed on the
// worker threads into a few reused buffers while the calling thread writes the ones before them,
// so that no buffer of the whole file is made; the other depths whole.
Status WriteBmp(const Bitmap32& image, int bitsPerPixel, const ByteSink& sink);

// A BMP file whose rows are opaque (BmpRowsAreOpaque, with CheckBmpRowsFit passed on its DIB)
// written again at 32 or 24 bits into `sink` as WriteBmp writes the picture it decodes to, but
// with no picture in memory: each band of rows is unpacked from `file` and packed at once.
// `layout` is ReadBmpLayout's of `file`.
Status RewriteBmp(std::span<const uint8_t> file, const BmpLayout& layout, int bitsPerPixel,
                  const ByteSink& sink);

}  // namespace pict
