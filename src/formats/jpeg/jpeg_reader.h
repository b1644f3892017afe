#pragma once
// The JPEG reader, built on libjpeg: baseline, extended and progressive files, greyscale,
// YCbCr at any sampling, RGB, and Adobe's CMYK and YCCK.

#include <cstdint>
#include <span>

#include "core/bitmap32.h"
#include "core/result.h"

namespace pict {

// Decodes a whole JPEG file to 0x00RRGGBB pixels. Damaged entropy-coded data are decoded as
// far as libjpeg can recover them (it warns and goes on); any error it cannot recover from,
// a size over the program's limits, or more than a thousand scans refuses the file.
Result<Bitmap32> DecodeJpeg(std::span<const uint8_t> bytes);

}  // namespace pict
