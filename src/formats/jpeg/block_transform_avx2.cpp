#include <immintrin.h>

#include <array>

#include "formats/jpeg/block_transform.h"
#include "formats/jpeg/forward_dct.h"

// The arithmetic of forward_dct.cpp, four coefficients to a register: each lane carries one row
// (first pass) or one column (second pass) through the same additions, subtractions and
// multiplications in double, with the same roundings to float between the passes and after the
// scaling. No fused multiply-adds: the target leaves them out, so nothing is contracted.

namespace pict::jpeg {
namespace {

#define PICT_AVX2 __attribute__((target("avx2")))

// One 8-point AAN transform per lane; out[k] is output k, as in Transform8.
PICT_AVX2 inline void Transform8Lanes(const __m256d d[8], __m256d out[8]) {
  const __m256d cos4 = _mm256_set1_pd(0.707106781);
  const __m256d cos6 = _mm256_set1_pd(0.382683433);
  const __m256d cos2MinusCos6 = _mm256_set1_pd(0.541196100);
  const __m256d cos2PlusCos6 = _mm256_set1_pd(1.306562965);
  const __m256d t0 = _mm256_add_pd(d[0], d[7]), t7 = _mm256_sub_pd(d[0], d[7]);
  const __m256d t1 = _mm256_add_pd(d[1], d[6]), t6 = _mm256_sub_pd(d[1], d[6]);
  const __m256d t2 = _mm256_add_pd(d[2], d[5]), t5 = _mm256_sub_pd(d[2], d[5]);
  const __m256d t3 = _mm256_add_pd(d[3], d[4]), t4 = _mm256_sub_pd(d[3], d[4]);

  const __m256d u10 = _mm256_add_pd(t0, t3), u13 = _mm256_sub_pd(t0, t3);
  const __m256d u11 = _mm256_add_pd(t1, t2), u12 = _mm256_sub_pd(t1, t2);
  const __m256d z1 = _mm256_mul_pd(_mm256_add_pd(u12, u13), cos4);
  out[0] = _mm256_add_pd(u10, u11);
  out[4] = _mm256_sub_pd(u10, u11);
  out[2] = _mm256_add_pd(u13, z1);
  out[6] = _mm256_sub_pd(u13, z1);

  const __m256d w10 = _mm256_add_pd(t4, t5), w11 = _mm256_add_pd(t5, t6);
  const __m256d w12 = _mm256_add_pd(t6, t7);
  const __m256d z5 = _mm256_mul_pd(_mm256_sub_pd(w10, w12), cos6);
  const __m256d z2 = _mm256_add_pd(_mm256_mul_pd(cos2MinusCos6, w10), z5);
  const __m256d z4 = _mm256_add_pd(_mm256_mul_pd(cos2PlusCos6, w12), z5);
  const __m256d z3 = _mm256_mul_pd(w11, cos4);
  const __m256d z11 = _mm256_add_pd(t7, z3), z13 = _mm256_sub_pd(t7, z3);
  out[5] = _mm256_add_pd(z13, z2);
  out[3] = _mm256_sub_pd(z13, z2);
  out[1] = _mm256_add_pd(z11, z4);
  out[7] = _mm256_sub_pd(z11, z4);
}

// Rows to columns: afterwards m[i] holds what was element i of every m[j].
PICT_AVX2 inline void Transpose8x8(__m256 m[8]) {
  __m256 t[8], u[8];
  for (int i = 0; i < 4; ++i) {
    t[2 * i] = _mm256_unpacklo_ps(m[2 * i], m[2 * i + 1]);
    t[2 * i + 1] = _mm256_unpackhi_ps(m[2 * i], m[2 * i + 1]);
  }
  for (int i = 0; i < 2; ++i) {
    const int b = 4 * i;
    u[b + 0] = _mm256_shuffle_ps(t[b + 0], t[b + 2], _MM_SHUFFLE(1, 0, 1, 0));
    u[b + 1] = _mm256_shuffle_ps(t[b + 0], t[b + 2], _MM_SHUFFLE(3, 2, 3, 2));
    u[b + 2] = _mm256_shuffle_ps(t[b + 1], t[b + 3], _MM_SHUFFLE(1, 0, 1, 0));
    u[b + 3] = _mm256_shuffle_ps(t[b + 1], t[b + 3], _MM_SHUFFLE(3, 2, 3, 2));
  }
  for (int i = 0; i < 4; ++i) {
    m[i] = _mm256_permute2f128_ps(u[i], u[i + 4], 0x20);
    m[i + 4] = _mm256_permute2f128_ps(u[i], u[i + 4], 0x31);
  }
}

PICT_AVX2 inline __m256d WidenHalf(__m256 v, int half) {
  return _mm256_cvtps_pd(half == 0 ? _mm256_castps256_ps128(v) : _mm256_extractf128_ps(v, 1));
}

// One pass over eight lanes of eight values: lines[i] holds input i of every lane; afterwards
// it holds output i, rounded to float.
PICT_AVX2 inline void Pass(__m256 lines[8]) {
  __m128 halves[2][8];
  for (int half = 0; half < 2; ++half) {
    __m256d d[8], out[8];
    for (int i = 0; i < 8; ++i) d[i] = WidenHalf(lines[i], half);
    Transform8Lanes(d, out);
    for (int k = 0; k < 8; ++k) halves[half][k] = _mm256_cvtpd_ps(out[k]);
  }
  for (int k = 0; k < 8; ++k)
    lines[k] = _mm256_insertf128_ps(_mm256_castps128_ps256(halves[0][k]), halves[1][k], 1);
}

// The zig-zag order in registers: each group of eight scan positions takes its values from a
// few consecutive rows, one lane permute and one mask per row.
struct ZigZagGroup {
  int firstRow, lastRow;
  int32_t lane[8][8];  // lane[row][i]: the column scan position i of the group comes from
  int32_t mask[8][8];  // all ones where scan position i comes from that row
};

constexpr std::array<ZigZagGroup, 8> kZigZagGroups = [] {
  std::array<ZigZagGroup, 8> groups{};
  for (int g = 0; g < 8; ++g) {
    ZigZagGroup& group = groups[g];
    group.firstRow = 8;
    group.lastRow = -1;
    for (int i = 0; i < 8; ++i) {
      const int natural = kZigZag[g * 8 + i];
      const int row = natural / 8;
      group.firstRow = row < group.firstRow ? row : group.firstRow;
      group.lastRow = row > group.lastRow ? row : group.lastRow;
      group.lane[row][i] = natural % 8;
      group.mask[row][i] = -1;
    }
  }
  return groups;
}();

PICT_AVX2 inline void WriteZigZag(const __m256i natural[8], int16_t* zigzagOut) {
  __m256i scan[8];
  // Unrolled, the row ranges are constants and no branch is left.
#pragma GCC unroll 8
  for (int g = 0; g < 8; ++g) {
    const ZigZagGroup& group = kZigZagGroups[g];
    __m256i values = _mm256_setzero_si256();
#pragma GCC unroll 8
    for (int row = group.firstRow; row <= group.lastRow; ++row) {
      const auto* lane = reinterpret_cast<const __m256i*>(group.lane[row]);
      const auto* mask = reinterpret_cast<const __m256i*>(group.mask[row]);
      values = _mm256_or_si256(
          values,
          _mm256_and_si256(_mm256_loadu_si256(mask),
                           _mm256_permutevar8x32_epi32(natural[row], _mm256_loadu_si256(lane))));
    }
    scan[g] = values;
  }
  // The quantised values fit 16 bits, so the saturating packs keep them as they are; the packs
  // work within 128-bit halves, which the quadword permute puts back in order.
  for (int g = 0; g < 8; g += 2) {
    const __m256i packed =
        _mm256_permute4x64_epi64(_mm256_packs_epi32(scan[g], scan[g + 1]), _MM_SHUFFLE(3, 1, 2, 0));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(zigzagOut + g * 8), packed);
  }
}

}  // namespace

PICT_AVX2 void Avx2BlockTransform(const int32_t* samples, const QuantDivisors& divisors,
                                  int16_t* zigzagOut) {
  // The samples are small integers, exact in float as in double.
  __m256 lines[8];
  for (int r = 0; r < 8; ++r)
    lines[r] =
        _mm256_cvtepi32_ps(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(samples + r * 8)));
  Transpose8x8(lines);  // lines[i]: column i, one row to a lane
  Pass(lines);          // lines[k]: output k of each row's transform
  Transpose8x8(lines);  // lines[v]: row v of the row pass, one column to a lane
  Pass(lines);          // lines[v]: row v of the coefficients, before the scaling

  __m256i natural[8];  // row v of the quantised values, one to a 32-bit lane
  for (int v = 0; v < 8; ++v) {
    __m128i halves[2];
    for (int half = 0; half < 2; ++half) {
      const int at = v * 8 + half * 4;
      const __m256d scaled = _mm256_cvtps_pd(_mm256_cvtpd_ps(
          _mm256_mul_pd(WidenHalf(lines[v], half), _mm256_loadu_pd(&kOutputScale[at]))));
      const __m256d quotient = _mm256_div_pd(scaled, _mm256_load_pd(&divisors.entries[at]));
      // Nearest, ties to even, as the plain path's rounding shift gives.
      const __m256d rounded =
          _mm256_round_pd(quotient, _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC);
      halves[half] = _mm256_cvtpd_epi32(rounded);
    }
    natural[v] = _mm256_inserti128_si256(_mm256_castsi128_si256(halves[0]), halves[1], 1);
  }
  WriteZigZag(natural, zigzagOut);
}

}  // namespace pict::jpeg
