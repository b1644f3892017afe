#include <immintrin.h>

#include <cstdint>

#include "imageops/float_image/yuv.h"
#include "imageops/rotate/fast_kernels.h"

// The same arithmetic as fast_kernel_plain.cpp, four lanes at a time: the weights and the colour
// conversion of four pixels side by side, and in between each pixel's taps with one cell's Y, U
// and V in the low three lanes (the top lane carries a neighbouring value along and is never
// looked at), with fused multiply-adds (which only remove roundings the bounds allow for) and
// sums taken in another order (which the bounds do not depend on).

namespace pict {
namespace {

#define PICT_AVX2 __attribute__((target("avx2,fma")))

constexpr int kLanes = 4;
#define PICT_LANES_TARGET PICT_AVX2
#include "imageops/rotate/fast_weight_lanes.inc"
#undef PICT_LANES_TARGET

PICT_AVX2 inline __m256d Magnitude(__m256d x) {
  return _mm256_andnot_pd(_mm256_set1_pd(-0.0), x);
}

// The taps of pixel i of the batch: its three vertical sums and their bounds into `sums`, or
// false when a row sum does not round to one float. The bounds are relative to sum |c_k w_k|;
// max |c_k| times sum |w_k| is never smaller and costs a maximum per cell instead of a product,
// and the sum of the weights' magnitudes is the pixel's, for all six rows.
PICT_AVX2 inline bool Avx2Taps(const YuvCell* window, size_t stride, const BatchWeights& wx,
                               const BatchWeights& wy, int i, BatchSums& sums) {
  __m256d w[6];
#pragma GCC unroll 6
  for (int k = 0; k < 6; ++k) w[k] = _mm256_broadcast_sd(&wx.w[k][i]);
  const __m256d weightMagnitude =
      _mm256_add_pd(_mm256_add_pd(_mm256_add_pd(Magnitude(w[0]), Magnitude(w[1])),
                                  _mm256_add_pd(Magnitude(w[2]), Magnitude(w[3]))),
                    _mm256_add_pd(Magnitude(w[4]), Magnitude(w[5])));
  // All six rows first: their sums are independent, and one test settles all eighteen.
  __m256d row[6], rowMagnitude[6];
#pragma GCC unroll 6
  for (int j = 0; j < 6; ++j) {
    const float* f = &window[static_cast<size_t>(j) * stride].y;
    __m256d c[6];
#pragma GCC unroll 5
    for (int k = 0; k < 5; ++k) c[k] = _mm256_cvtps_pd(_mm_loadu_ps(f + 3 * k));
    // The last cell is read from one float earlier, so the load stays inside the window.
    c[5] = _mm256_permute4x64_pd(_mm256_cvtps_pd(_mm_loadu_ps(f + 14)), _MM_SHUFFLE(0, 3, 2, 1));
    const __m256d s01 = _mm256_fmadd_pd(c[1], w[1], _mm256_mul_pd(c[0], w[0]));
    const __m256d s23 = _mm256_fmadd_pd(c[3], w[3], _mm256_mul_pd(c[2], w[2]));
    const __m256d s45 = _mm256_fmadd_pd(c[5], w[5], _mm256_mul_pd(c[4], w[4]));
    row[j] = _mm256_add_pd(_mm256_add_pd(s01, s23), s45);
    const __m256d largest =
        _mm256_max_pd(_mm256_max_pd(_mm256_max_pd(Magnitude(c[0]), Magnitude(c[1])),
                                    _mm256_max_pd(Magnitude(c[2]), Magnitude(c[3]))),
                      _mm256_max_pd(Magnitude(c[4]), Magnitude(c[5])));
    rowMagnitude[j] = _mm256_mul_pd(largest, weightMagnitude);
  }
  const __m256d rowBound = _mm256_set1_pd(wx.bound[i]);
  __m128 settled = _mm_castsi128_ps(_mm_set1_epi32(-1));
  __m256d rounded[6];
#pragma GCC unroll 6
  for (int j = 0; j < 6; ++j) {
    const __m256d bound = _mm256_mul_pd(rowBound, rowMagnitude[j]);
    const __m128 low = _mm256_cvtpd_ps(_mm256_sub_pd(row[j], bound));
    const __m128 high = _mm256_cvtpd_ps(_mm256_add_pd(row[j], bound));
    settled = _mm_and_ps(settled, _mm_cmpeq_ps(low, high));
    rounded[j] = _mm256_cvtps_pd(low);
  }
  if ((_mm_movemask_ps(settled) & 7) != 7) return false;
  __m256d sum[3], largest[3], weights[3];
#pragma GCC unroll 3
  for (int k = 0; k < 3; ++k) {
    const __m256d w0 = _mm256_broadcast_sd(&wy.w[2 * k][i]);
    const __m256d w1 = _mm256_broadcast_sd(&wy.w[2 * k + 1][i]);
    sum[k] = _mm256_fmadd_pd(rounded[2 * k + 1], w1, _mm256_mul_pd(rounded[2 * k], w0));
    largest[k] = _mm256_max_pd(Magnitude(rounded[2 * k]), Magnitude(rounded[2 * k + 1]));
    weights[k] = _mm256_add_pd(Magnitude(w0), Magnitude(w1));
  }
  alignas(32) double s[4], m[4];
  _mm256_store_pd(s, _mm256_add_pd(_mm256_add_pd(sum[0], sum[1]), sum[2]));
  _mm256_store_pd(m,
                  _mm256_mul_pd(_mm256_max_pd(_mm256_max_pd(largest[0], largest[1]), largest[2]),
                                _mm256_add_pd(_mm256_add_pd(weights[0], weights[1]), weights[2])));
  for (int channel = 0; channel < 3; ++channel) {
    sums.value[channel][i] = s[channel];
    sums.bound[channel][i] = wy.bound[i] * m[channel];
  }
  return true;
}

}  // namespace

PICT_AVX2 void Avx2Kernel(FastBatch& batch, size_t stride, double boundScale) {
  RunBatch<Avx2Taps>(batch, stride, boundScale);
}

}  // namespace pict
