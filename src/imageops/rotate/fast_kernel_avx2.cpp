#include <immintrin.h>

#include "imageops/rotate/fast_kernels.h"

// The same arithmetic as fast_weights.cpp and fast_kernel_plain.cpp, four lanes at a time, with
// fused multiply-adds (which only remove roundings the bounds allow for) and sums taken in
// another order (which the bounds do not depend on). In the tap loop one cell's Y, U and V sit
// in the low three lanes; the top lane carries a neighbouring value along and is never looked at.

namespace pict {
namespace {

#define PICT_AVX2 __attribute__((target("avx2,fma")))

PICT_AVX2 inline __m256d Magnitude(__m256d x) {
  return _mm256_andnot_pd(_mm256_set1_pd(-0.0), x);
}

// The weights of both axes: the six sines in a sine and a cosine polynomial, the twelve raw
// weights in three divisions and the two reciprocals of their sums in a fourth.
PICT_AVX2 void Avx2Lanczos3Weights(const AxisOffset& x, const AxisOffset& y, double boundScale,
                                   AxisWeights& wx, AxisWeights& wy) {
  using fast_weights::kCosineTerms;
  using fast_weights::kSineTerms;
  const __m256d angle = _mm256_mul_pd(_mm256_set1_pd(fast_weights::kPiThird),
                                      _mm256_set_pd(y.rest, y.t, x.rest, x.t));
  const __m256d angleSquare = _mm256_mul_pd(angle, angle);
  __m256d p = _mm256_set1_pd(kSineTerms[8]);
#pragma GCC unroll 8
  for (int i = 7; i >= 0; --i) p = _mm256_fmadd_pd(p, angleSquare, _mm256_set1_pd(kSineTerms[i]));
  alignas(32) double sine[4];  // sin(pi t / 3), sin(pi (1 - t) / 3) of x, then of y
  _mm256_store_pd(sine, _mm256_mul_pd(angle, p));

  const __m128d middle =
      _mm_mul_pd(_mm_set1_pd(fast_weights::kPiSixth), _mm_set_pd(y.t - y.rest, x.t - x.rest));
  const __m128d middleSquare = _mm_mul_pd(middle, middle);
  __m128d q = _mm_set1_pd(kCosineTerms[7]);
#pragma GCC unroll 7
  for (int i = 6; i >= 0; --i) q = _mm_fmadd_pd(q, middleSquare, _mm_set1_pd(kCosineTerms[i]));
  alignas(16) double cosine[2];  // sin(pi (2 - t) / 3) of x and y
  _mm_store_pd(cosine, q);

  // Taps 0 to 3 of x, taps 4 and 5 of x and of y, taps 0 to 3 of y.
  const __m256d firstX =
      _mm256_add_pd(_mm256_set_pd(x.rest, x.t, x.t, x.t), _mm256_set_pd(0, 0, 1, 2));
  const __m256d lastXY =
      _mm256_add_pd(_mm256_set_pd(y.rest, y.rest, x.rest, x.rest), _mm256_set_pd(2, 1, 2, 1));
  const __m256d firstY =
      _mm256_add_pd(_mm256_set_pd(y.rest, y.t, y.t, y.t), _mm256_set_pd(0, 0, 1, 2));
  alignas(32) double r[12];
  _mm256_store_pd(r, _mm256_div_pd(_mm256_set_pd(sine[1], sine[0], -cosine[0], sine[1]),
                                   _mm256_mul_pd(firstX, firstX)));
  _mm256_store_pd(r + 4, _mm256_div_pd(_mm256_set_pd(sine[2], -cosine[1], sine[0], -cosine[0]),
                                       _mm256_mul_pd(lastXY, lastXY)));
  _mm256_store_pd(r + 8, _mm256_div_pd(_mm256_set_pd(sine[3], sine[2], -cosine[1], sine[3]),
                                       _mm256_mul_pd(firstY, firstY)));
  const double sumX = ((r[0] + r[1]) + (r[2] + r[3])) + (r[4] + r[5]);
  const double sumY = ((r[8] + r[9]) + (r[10] + r[11])) + (r[6] + r[7]);
  alignas(16) double inverse[2];
  _mm_store_pd(inverse, _mm_div_pd(_mm_set1_pd(1), _mm_set_pd(sumY, sumX)));
  for (int k = 0; k < 4; ++k) {
    wx.w[k] = r[k] * inverse[0];
    wy.w[k] = r[8 + k] * inverse[1];
  }
  wx.w[4] = r[4] * inverse[0];
  wx.w[5] = r[5] * inverse[0];
  wy.w[4] = r[6] * inverse[1];
  wy.w[5] = r[7] * inverse[1];
  wx.bound = (fast_weights::kBoundFromRounding + x.referenceShare) * boundScale;
  wy.bound = (fast_weights::kBoundFromRounding + y.referenceShare) * boundScale;
}

}  // namespace

PICT_AVX2 bool Avx2Kernel(const YuvCell* window, size_t stride, const AxisOffset& x,
                          const AxisOffset& y, double boundScale, PixelWord& out) {
  AxisWeights wx, wy;
  if (x.t == 0 || y.t == 0) {
    PlainLanczos3Weights(x, boundScale, wx);
    PlainLanczos3Weights(y, boundScale, wy);
  } else {
    Avx2Lanczos3Weights(x, y, boundScale, wx, wy);
  }
  __m256d w[6], aw[6];
#pragma GCC unroll 6
  for (int i = 0; i < 6; ++i) {
    w[i] = _mm256_set1_pd(wx.w[i]);
    aw[i] = Magnitude(w[i]);
  }
  // All six rows first: their sums are independent, and one test settles all eighteen.
  __m256d row[6], rowMagnitude[6];
#pragma GCC unroll 6
  for (int j = 0; j < 6; ++j) {
    const float* f = &window[static_cast<size_t>(j) * stride].y;
    __m256d c[6];
#pragma GCC unroll 5
    for (int i = 0; i < 5; ++i) c[i] = _mm256_cvtps_pd(_mm_loadu_ps(f + 3 * i));
    // The last cell is read from one float earlier, so the load stays inside the window.
    c[5] = _mm256_permute4x64_pd(_mm256_cvtps_pd(_mm_loadu_ps(f + 14)), _MM_SHUFFLE(0, 3, 2, 1));
    const __m256d s01 = _mm256_fmadd_pd(c[1], w[1], _mm256_mul_pd(c[0], w[0]));
    const __m256d s23 = _mm256_fmadd_pd(c[3], w[3], _mm256_mul_pd(c[2], w[2]));
    const __m256d s45 = _mm256_fmadd_pd(c[5], w[5], _mm256_mul_pd(c[4], w[4]));
    row[j] = _mm256_add_pd(_mm256_add_pd(s01, s23), s45);
    const __m256d m01 =
        _mm256_fmadd_pd(Magnitude(c[1]), aw[1], _mm256_mul_pd(Magnitude(c[0]), aw[0]));
    const __m256d m23 =
        _mm256_fmadd_pd(Magnitude(c[3]), aw[3], _mm256_mul_pd(Magnitude(c[2]), aw[2]));
    const __m256d m45 =
        _mm256_fmadd_pd(Magnitude(c[5]), aw[5], _mm256_mul_pd(Magnitude(c[4]), aw[4]));
    rowMagnitude[j] = _mm256_add_pd(_mm256_add_pd(m01, m23), m45);
  }
  const __m256d rowBound = _mm256_set1_pd(wx.bound);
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
  __m256d sum[3], magnitude[3];
#pragma GCC unroll 3
  for (int k = 0; k < 3; ++k) {
    const __m256d w0 = _mm256_set1_pd(wy.w[2 * k]);
    const __m256d w1 = _mm256_set1_pd(wy.w[2 * k + 1]);
    sum[k] = _mm256_fmadd_pd(rounded[2 * k + 1], w1, _mm256_mul_pd(rounded[2 * k], w0));
    magnitude[k] = _mm256_fmadd_pd(Magnitude(rounded[2 * k + 1]), Magnitude(w1),
                                   _mm256_mul_pd(Magnitude(rounded[2 * k]), Magnitude(w0)));
  }
  alignas(32) double s[4], m[4];
  _mm256_store_pd(s, _mm256_add_pd(_mm256_add_pd(sum[0], sum[1]), sum[2]));
  _mm256_store_pd(m, _mm256_add_pd(_mm256_add_pd(magnitude[0], magnitude[1]), magnitude[2]));
  return fast::YuvToRgbWithin(s[0], s[1], s[2], wy.bound * m[0], wy.bound * m[1], wy.bound * m[2],
                              out);
}

}  // namespace pict
