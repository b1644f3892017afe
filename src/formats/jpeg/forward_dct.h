#pragma once
// The forward DCT of one 8 x 8 block by the floating-point AAN factorisation, and the
// quantisation of its coefficients into zig-zag order.

#include <array>
#include <cstdint>
#include <span>

#include "formats/jpeg/jpeg_tables.h"

namespace pict::jpeg {

// s[k] = 1 / (a(k) 2 sqrt(2)) with a(0) = 1 and a(k) = sqrt(2) cos(k pi / 16).
inline constexpr std::array<double, 8> kAxisScale = {0.3535533906, 0.2548977896, 0.2705980501,
                                                     0.3006724435, 0.3535533906, 0.4499881116,
                                                     0.6532814824, 1.2814577239};

// The factor s[u] s[v] that turns the two passes' output at (u, v) into the DCT coefficient, in
// row order.
inline constexpr std::array<double, kBlockSize> kOutputScale = [] {
  std::array<double, kBlockSize> scale{};
  for (int v = 0; v < 8; ++v)
    for (int u = 0; u < 8; ++u) scale[v * 8 + u] = kAxisScale[v] * kAxisScale[u];
  return scale;
}();

// Level-shifted samples (value - 128) in row order in, standard DCT coefficients in row order
// out. The row pass and the column pass each keep their intermediates in double precision and
// store single precision.
void ForwardDct(std::span<const int32_t, kBlockSize> samples, std::span<float, kBlockSize> out);

// Divides each coefficient by its table entry, rounds to nearest (ties to even) and stores the
// result at its zig-zag position.
void Quantise(std::span<const float, kBlockSize> coefficients, const QuantTable& table,
              std::span<int16_t, kBlockSize> zigzagOut);

}  // namespace pict::jpeg
