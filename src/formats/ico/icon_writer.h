#pragma once
// Icon (ICO) and cursor (CUR) images and single-image files. An image is a device-independent
// bitmap of twice the height (the colour image, then the
// 1-bit transparency mask) with a palette at 8, 4 and 1 bits per pixel. Pixels of the
// transparent colour, and pixels whose alpha is below the mask threshold, are black in the
// colour image and set in the mask; the rest are written opaque. A TrueColor image of a picture
// with transparency is written at 32 bits instead, keeping every pixel's colour and alpha, with
// the mask set below the threshold. Indexed images are mapped to the nearest palette entry
// without dithering.

#include <cstdint>
#include <vector>

#include "core/bitmap32.h"
#include "core/result.h"
#include "formats/encoded_image.h"
#include "formats/ico/icon_directory.h"

namespace pict {

struct IconFileOptions {
  IconFileType type = IconFileType::Icon;
  PixelWord transparentColour = 0;  // the background colour, as a pixel word
  int32_t hotspotX = 0;             // cursors only; 0 to 65535
  int32_t hotspotY = 0;
};

struct IconImage {
  std::vector<uint32_t> colour;  // width x height words, bottom-up; opaque but at 32 bits
  std::vector<uint8_t> mask;     // rows of PackedRowBytes(width, 1) bytes, bottom-up
};

// Splits the image into the colour image and the mask: a pixel whose alpha is below the mask
// threshold, or an opaque pixel of the transparent colour when that colour is opaque, gets mask
// bit 1 and turns black; every other pixel keeps its colour, made opaque, with mask bit 0. Only
// the rows the pixel buffer holds are split.
IconImage BuildIconMask(const Bitmap32& image, PixelWord transparentColour);

// One image of an icon or cursor file, ready for IconDirectoryWriter::add.
struct EncodedIconImage {
  IconDirectoryEntry entry;    // its size and offset are set when the image is placed
  std::vector<uint8_t> bytes;  // info header, palette, colour image and mask
  int fileBitDepth = 0;
};

// Encodes an icon or cursor image at 24 (32 for a picture with transparency), 8, 4 or 1 bits
// per pixel, with its directory entry.
// Refuses other depths, a size outside the program's limits, a pixel buffer that does not match
// the size and a hot spot outside 0 to 65535. The entry holds width and height modulo 256, so
// 256 is written as 0; larger sizes are written the same way and only the info header holds
// the true size.
Result<EncodedIconImage> EncodeIconImage(const Bitmap32& image, int bitsPerPixel,
                                         const IconFileOptions& options);

// The file of one image: its directory, its entry and the image of EncodeIconImage.
Result<EncodedImage> EncodeIconFile(const Bitmap32& image, int bitsPerPixel,
                                    const IconFileOptions& options);

}  // namespace pict
