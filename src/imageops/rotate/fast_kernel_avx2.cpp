#include <immintrin.h>

#include "imageops/rotate/fast_kernels.h"

// One cell's Y, U and V in the low three lanes of a 4-lane double vector; the top lane carries a
// neighbouring value along and is never looked at.

namespace pict {
namespace {

#define PICT_AVX2 __attribute__((target("avx2,fma")))

PICT_AVX2 inline __m256d Magnitude(__m256d x) {
  return _mm256_andnot_pd(_mm256_set1_pd(-0.0), x);
}

}  // namespace

PICT_AVX2 bool Avx2Kernel(const YuvCell* window, size_t stride, const AxisWeights& wx,
                          const AxisWeights& wy, PixelWord& out) {
  __m256d w[6], aw[6];
  for (int i = 0; i < 6; ++i) {
    w[i] = _mm256_set1_pd(wx.w[i]);
    aw[i] = Magnitude(w[i]);
  }
  const __m256d rowBound = _mm256_set1_pd(wx.bound);
  __m256d sum = _mm256_setzero_pd();
  __m256d magnitude = _mm256_setzero_pd();
  for (int j = 0; j < 6; ++j) {
    const float* f = &window[static_cast<size_t>(j) * stride].y;
    __m256d c[6];
    for (int i = 0; i < 5; ++i) c[i] = _mm256_cvtps_pd(_mm_loadu_ps(f + 3 * i));
    // The last cell is read from one float earlier, so the load stays inside the window.
    c[5] = _mm256_permute4x64_pd(_mm256_cvtps_pd(_mm_loadu_ps(f + 14)), _MM_SHUFFLE(0, 3, 2, 1));
    __m256d row = _mm256_mul_pd(c[0], w[0]);
    __m256d rowMagnitude = _mm256_mul_pd(Magnitude(c[0]), aw[0]);
    for (int i = 1; i < 6; ++i) {
      row = _mm256_fmadd_pd(c[i], w[i], row);
      rowMagnitude = _mm256_fmadd_pd(Magnitude(c[i]), aw[i], rowMagnitude);
    }
    const __m256d bound = _mm256_mul_pd(rowBound, rowMagnitude);
    const __m128 low = _mm256_cvtpd_ps(_mm256_sub_pd(row, bound));
    const __m128 high = _mm256_cvtpd_ps(_mm256_add_pd(row, bound));
    if ((_mm_movemask_ps(_mm_cmpeq_ps(low, high)) & 7) != 7) return false;
    const __m256d rounded = _mm256_cvtps_pd(low);
    const __m256d weight = _mm256_set1_pd(wy.w[j]);
    sum = _mm256_fmadd_pd(rounded, weight, sum);
    magnitude = _mm256_fmadd_pd(Magnitude(rounded), Magnitude(weight), magnitude);
  }
  alignas(32) double s[4], m[4];
  _mm256_store_pd(s, sum);
  _mm256_store_pd(m, magnitude);
  return fast::YuvToRgbWithin(s[0], s[1], s[2], wy.bound * m[0], wy.bound * m[1], wy.bound * m[2],
                              out);
}

}  // namespace pict
