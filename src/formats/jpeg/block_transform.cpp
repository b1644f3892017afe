/*
 * Prepares the divisors for a quantisation table and picks a kernel by what the processor reports,
 * with the scalar path as fallback. The plain kernel reads only the table, the vector kernels only
 * the doubles made from it.
 */
#include "formats/jpeg/block_transform.h"

#include <span>

#include "formats/jpeg/forward_dct.h"

namespace pict::jpeg {

QuantDivisors MakeQuantDivisors(const QuantTable& table) {
  QuantDivisors divisors;
  divisors.table = table;
  for (int i = 0; i < kBlockSize; ++i) {
    divisors.entries[i] = table[i];
    divisors.reciprocals[i] = 1.0 / table[i];
  }
  return divisors;
}

void PlainBlockTransform(const int32_t* samples, const QuantDivisors& divisors,
                         int16_t* zigzagOut) {
  std::array<float, kBlockSize> coefficients;
  ForwardDct(std::span<const int32_t, kBlockSize>(samples, kBlockSize), coefficients);
  Quantise(coefficients, divisors.table, std::span<int16_t, kBlockSize>(zigzagOut, kBlockSize));
}

bool Avx2BlockTransformSupported() {
  static const bool supported = __builtin_cpu_supports("avx2");
  return supported;
}

bool Avx512BlockTransformSupported() {
  // Both are needed: the kernel's permute of 16-bit lanes belongs to AVX-512BW, not AVX-512F.
  static const bool supported =
      __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw");
  return supported;
}

BlockTransform FastestBlockTransform() {
  // Asked first, since a processor with AVX-512F also passes the AVX2 test.
  if (Avx512BlockTransformSupported()) return Avx512BlockTransform;
  return Avx2BlockTransformSupported() ? Avx2BlockTransform : PlainBlockTransform;
}

}  // namespace pict::jpeg
