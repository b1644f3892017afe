#pragma once
// The enlargement's six-tap sums in double arithmetic, vouched for against the reference, which
// sums in extended precision and rounds the sum once to single precision.
//
// Error analysis, with u = 2^-53 the unit roundoff of double and e = 2^-64 that of long double.
// Let w_j be the reference's weights, d_j = fl(w_j) their doubles (|d_j - w_j| <= u |w_j|), c_j
// the six cells (exact in both), s = sum w_j c_j exactly and M = max |c_j|.
// - The reference's sum r: a dot product of six terms, rounded in order, errs by at most
//   gamma(6) sum |w_j c_j| in e, where gamma(n) = n e / (1 - n e).
// - The fast sum v: sum d_j c_j rounded in order in double (with or without fused
//   multiply-adds) errs from sum d_j c_j by gamma(6) sum |d_j c_j| in u, and sum d_j c_j errs
//   from s by at most u sum |w_j c_j|.
// - So |v - r| <= (6.01u + u + 0.01u) sum |w_j c_j| <= 7.02u W M, with W = sum |d_j| >= sum
//   |w_j| (1 - u).
// - Forming v -+ E rounds once more, by at most u (|v| + E), and |v| <= 1.01 W M; W is itself
//   rounded (5 additions) and E = fl(fl(16u W) M) twice more. E = 16u W M, as computed, is
//   above 7.02u W M + u (1.01 W M + E) with room to spare, so fl(v - E) <= r <= fl(v + E).
// Rounding to single precision is monotone, so when both ends round to the same float, so
// does r: that float is the reference's result bit for bit. A zero M means six zero cells,
// whose sum is the same signed zero in any precision, since the sums run in the same order.

#include <emmintrin.h>

#include <array>
#include <cmath>
#include <cstdint>

#include "imageops/float_image/float_image.h"

namespace pict {

struct FastTaps {
  double w[6];
  double bound;  // 16u sum |w|, times the test factor
};

// The taps of `weights` in double. `boundScale` must be finite: a huge one sends every sum with
// a nonzero cell to the reference.
inline FastTaps MakeFastTaps(const std::array<long double, 6>& weights, double boundScale) {
  FastTaps taps{};
  double magnitude = 0;
  for (int j = 0; j < 6; ++j) {
    taps.w[j] = static_cast<double>(weights[static_cast<size_t>(j)]);
    magnitude += std::fabs(taps.w[j]);
  }
  taps.bound = 0x1p-49 * magnitude * boundScale;  // 16u = 2^-49
  return taps;
}

// The three channels of `tap(0)` .. `tap(5)` weighted by the taps and rounded to single
// precision, when the bound settles every one as the reference's; false otherwise. Luminance
// and blue difference share a register, the red difference has one of its own; each sum runs
// from the first tap to the last.
template <class Tap>
bool SettledCell(const Tap& tap, const FastTaps& taps, YuvCell& out) {
  const __m128d signless = _mm_castsi128_pd(_mm_set1_epi64x(INT64_MAX));
  __m128d sumYu = _mm_setzero_pd(), sumV = _mm_setzero_pd();
  __m128d largestYu = _mm_setzero_pd(), largestV = _mm_setzero_pd();
#pragma GCC unroll 6
  for (int j = 0; j < 6; ++j) {
    const YuvCell& c = tap(j);
    const __m128d yu =
        _mm_cvtps_pd(_mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(&c))));
    const __m128d v = _mm_cvtss_sd(_mm_setzero_pd(), _mm_load_ss(&c.v));
    const __m128d weight = _mm_set1_pd(taps.w[j]);
    // The first product starts the sum: 0 + (-0) would lose the sign of a zero.
    sumYu = j == 0 ? _mm_mul_pd(weight, yu) : _mm_add_pd(sumYu, _mm_mul_pd(weight, yu));
    sumV = j == 0 ? _mm_mul_sd(weight, v) : _mm_add_sd(sumV, _mm_mul_sd(weight, v));
    largestYu = _mm_max_pd(largestYu, _mm_and_pd(yu, signless));
    largestV = _mm_max_sd(largestV, _mm_and_pd(v, signless));
  }
  const __m128d bound = _mm_set1_pd(taps.bound);
  const __m128d errorYu = _mm_mul_pd(bound, largestYu);
  const __m128d errorV = _mm_mul_sd(bound, largestV);
  const __m128 lowYu = _mm_cvtpd_ps(_mm_sub_pd(sumYu, errorYu));
  const __m128 highYu = _mm_cvtpd_ps(_mm_add_pd(sumYu, errorYu));
  const __m128 lowV = _mm_cvtpd_ps(_mm_sub_sd(sumV, errorV));
  const __m128 highV = _mm_cvtpd_ps(_mm_add_sd(sumV, errorV));
  // A lane is settled when both ends round to the same bits, or when all six cells are zero:
  // then the error is zero and the low end is the sum itself.
  const int sameYu = _mm_movemask_ps(
      _mm_castsi128_ps(_mm_cmpeq_epi32(_mm_castps_si128(lowYu), _mm_castps_si128(highYu))));
  const int sameV = _mm_movemask_ps(
      _mm_castsi128_ps(_mm_cmpeq_epi32(_mm_castps_si128(lowV), _mm_castps_si128(highV))));
  const int zeroYu = _mm_movemask_pd(_mm_cmpeq_pd(largestYu, _mm_setzero_pd()));
  const int zeroV = _mm_movemask_pd(_mm_cmpeq_pd(largestV, _mm_setzero_pd()));
  if (((sameYu | zeroYu) & 3) != 3 || ((sameV | zeroV) & 1) != 1) return false;
  out.y = _mm_cvtss_f32(lowYu);
  out.u = _mm_cvtss_f32(_mm_shuffle_ps(lowYu, lowYu, 1));
  out.v = _mm_cvtss_f32(lowV);
  return true;
}

}  // namespace pict
