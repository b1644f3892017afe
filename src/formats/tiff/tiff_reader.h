#pragma once
// The TIFF reader, built on libtiff: the first image of the file, in strips or tiles, in any
// layout libtiff's RGBA interface reads (8- and 16-bit RGB, RGBA, grey and palette among them).
// 16-bit samples are rounded to 8 bits.

#include <cstdint>
#include <optional>
#include <span>

#include "core/bitmap32.h"
#include "core/result.h"
#include "formats/header_facts.h"

namespace pict {

struct DecodedTiff {
  Bitmap32 pixels;            // alpha kept, as the pixel word carries it
  uint16_t bitsPerPixel = 0;  // the file's bits per sample times its samples per pixel
};

// True when the bytes begin as a TIFF file: "II*\0" or "MM\0*" (BigTIFF's 43 in place of 42
// too).
bool StartsAsTiff(std::span<const uint8_t> bytes);

// Settled for a grey or RGB file without an alpha sample that is read row by row (8 or 16
// bits, in strips, top row first), in a compression libtiff has, when its strips cover every
// row and lie whole inside the file.
std::optional<HeaderFacts> TiffHeaderFacts(std::span<const uint8_t> bytes);

// The size is checked against the program's limits before any pixel memory is allocated.
Result<DecodedTiff> DecodeTiff(std::span<const uint8_t> bytes);

}  // namespace pict
