#pragma once
// The baseline JPEG writer: a JFIF 1.01 file with quantisation tables scaled from the standard's
// examples, Huffman tables optimised for the picture, and no restart markers.

#include "core/bitmap32.h"
#include "core/result.h"
#include "formats/encoded_image.h"

namespace pict {

enum class JpegSampling {
  k411,  // luminance sampled 2 x 2 against chrominance, shown as "4:1:1"
  k444,  // every component at full resolution, shown as "4:4:4"
};

// The JPEG save options; they last for the whole run and the JPEG dialog edits them in place.
struct JpegOptions {
  int quality = 90;  // 0 to 100
  JpegSampling sampling = JpegSampling::k411;
  bool greyscale = false;
};

// The whole file for `image`, with no file bit depth. `threads` 0 uses every core; the bytes do not
// depend on it. Fails only for an empty or oversized picture, a pixel count that does not match its
// size, or a quality outside 0 to 100.
Result<EncodedImage> EncodeJpeg(const Bitmap32& image, const JpegOptions& options,
                                unsigned threads = 0);

// A greyscale file has one unsampled component, and after writing one the options keep
// "4:4:4", so that the dialog shows it the next time it opens. Call after a greyscale save.
void RememberGreyscaleSampling(JpegOptions& options);

}  // namespace pict
