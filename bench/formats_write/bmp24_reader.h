#pragma once
// Just enough of a BMP reader to load the benchmark's 24-bit photos: uncompressed, 24 bits per
// pixel, bottom-up or top-down rows.

#include <string>

#include "core/bitmap32.h"
#include "core/result.h"

namespace pict {

Result<Bitmap32> ReadBmp24(const std::string& path);

}  // namespace pict
