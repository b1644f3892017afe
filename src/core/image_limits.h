#pragma once
// The size budget of every image the program holds. Readers check it before they allocate, and
// operations that make a larger canvas check it before they release anything.

#include <cstdint>

#include "core/result.h"

namespace pict {

// A side of up to 65,535 pixels: the most a GIF, icon directory or JPEG frame can state; its
// zoomed extent at 800 % (524,280) still fits the 32-bit coordinates of the view.
constexpr int64_t kMaxImageAxis = 65535;
constexpr int64_t kMaxImagePixels = int64_t{1} << 26;  // 64 Mpx: 256 MiB per 32-bit buffer

// Ok when a width x height image of 32-bit pixels fits the budget; otherwise an error that
// names the size.
Status CheckImageSize(int64_t width, int64_t height);

}  // namespace pict
