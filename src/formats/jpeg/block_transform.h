#pragma once
// The forward DCT and quantisation of one block in one call, so that a vector kernel keeps the
// coefficients in registers from the first pass to the quantised values. Every kernel gives,
// bit for bit, what ForwardDct followed by Quantise gives: the same IEEE operations on the same
// operands in the same order per coefficient, only several coefficients at a time.

#include <array>
#include <cstdint>

#include "formats/jpeg/jpeg_tables.h"

namespace pict::jpeg {

// A quantisation table, and its entries as the doubles the quotients divide by, made once per
// picture rather than once per block. The vector kernels multiply by the reciprocals and divide
// only where that might not round as the quotient does.
struct QuantDivisors {
  QuantTable table;
  alignas(64) std::array<double, kBlockSize> entries;  // as the AVX-512 loads need
  alignas(64) std::array<double, kBlockSize> reciprocals;
};
QuantDivisors MakeQuantDivisors(const QuantTable& table);

// Level-shifted samples in row order in, quantised values in zig-zag order out.
using BlockTransform = void (*)(const int32_t* samples, const QuantDivisors& divisors,
                                int16_t* zigzagOut);

// ForwardDct then Quantise, the reference.
void PlainBlockTransform(const int32_t* samples, const QuantDivisors& divisors, int16_t* zigzagOut);
// Eight columns or rows at a time in AVX2 registers; only where Avx2BlockTransformSupported().
void Avx2BlockTransform(const int32_t* samples, const QuantDivisors& divisors, int16_t* zigzagOut);

// Eight lanes of doubles in AVX-512 registers, the zig-zag order by one permute per half
// block; only where Avx512BlockTransformSupported().
void Avx512BlockTransform(const int32_t* samples, const QuantDivisors& divisors,
                          int16_t* zigzagOut);

bool Avx2BlockTransformSupported();
bool Avx512BlockTransformSupported();
// The fastest kernel this processor runs.
BlockTransform FastestBlockTransform();

}  // namespace pict::jpeg
