#pragma once
// The size budget of every image the program holds. Readers check it before they allocate, and
// operations that make a larger canvas check it before they release anything.

#include <cstdint>

#include "core/result.h"

namespace pict {

// A side of up to 65,535 pixels: the most a GIF, icon directory or JPEG frame can state; its
// zoomed extent at 800 % (524,280) still fits the 32-bit coordinates of the view.
constexpr int64_t kMaxImageAxis = 65535;
// 256 Mpx, room for a 200 Mpx phone photo (16,320 x 12,240): 1 GiB per 32-bit buffer. A pixel
// count still fits an int32_t, but a byte count of a buffer wider than 32 bits a pixel does
// not, so sizes and offsets of whole buffers are computed in size_t or int64_t.
constexpr int64_t kMaxImagePixels = int64_t{1} << 28;

// Ok when a width x height image of 32-bit pixels fits the budget; otherwise an error that
// names the size.
Status CheckImageSize(int64_t width, int64_t height);

}  // namespace pict
