#pragma once
// Exact integer helpers for the rasterisers. Coordinates are signed 32-bit, so differences need
// 33 bits and the products of two differences up to 66: those go through a 128-bit type, which
// keeps the pixel line and the polygon exact for any coordinate a caller can pass.

#include <cstdint>

namespace pict::raster_detail {

__extension__ typedef __int128 Int128;

// Division rounding towards plus infinity; the divisor must be positive.
constexpr Int128 CeilDiv(Int128 num, Int128 den) {
  Int128 q = num / den;
  return (num % den != 0 && num > 0) ? q + 1 : q;
}

}  // namespace pict::raster_detail
