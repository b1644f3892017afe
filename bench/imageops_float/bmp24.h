#pragma once
// Just enough BMP for the benchmark: uncompressed 24-bit bottom-up files in, the same out.

#include <string>

#include "core/bitmap32.h"
#include "core/result.h"

namespace pict::bench {

Result<Bitmap32> ReadBmp24(const std::string& path);
Status WriteBmp24(const std::string& path, const Bitmap32& image);

}  // namespace pict::bench
