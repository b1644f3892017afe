#pragma once
// The size budget of every image the program holds. Readers check it before they allocate, and
// operations that make a larger canvas check it before they release anything.

#include <cstdint>

#include "core/result.h"

namespace pict {

constexpr int64_t kMaxImageAxis = 32768;
constexpr int64_t kMaxImagePixels = int64_t{1} << 26;  // 64 Mpx: 256 MiB per 32-bit buffer

// Ok when a width x height image of 32-bit pixels fits the budget; otherwise an error that
// names the size.
Status CheckImageSize(int64_t width, int64_t height);

}  // namespace pict
