#pragma once
// The forward DCT of one 8 x 8 block by the floating-point AAN factorisation, and the
// quantisation of its coefficients into zig-zag order.

#include <cstdint>
#include <span>

#include "formats/jpeg/jpeg_tables.h"

namespace pict::jpeg {

// Level-shifted samples (value - 128) in row order in, standard DCT coefficients in row order
// out. The row pass and the column pass each keep their intermediates in double precision and
// store single precision.
void ForwardDct(std::span<const int32_t, kBlockSize> samples, std::span<float, kBlockSize> out);

// Divides each coefficient by its table entry, rounds to nearest (ties to even) and stores the
// result at its zig-zag position.
void Quantise(std::span<const float, kBlockSize> coefficients, const QuantTable& table,
              std::span<int16_t, kBlockSize> zigzagOut);

}  // namespace pict::jpeg
