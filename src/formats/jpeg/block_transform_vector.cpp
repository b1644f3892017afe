#include <immintrin.h>

#include <array>

#include "formats/jpeg/aan_lanes.h"
#include "formats/jpeg/block_transform.h"
#include "formats/jpeg/forward_dct.h"

// The arithmetic of forward_dct.cpp, four (AVX2) or eight (AVX-512) coefficients to a register:
// each lane carries one row (first pass) or one column (second pass) through the same
// additions, subtractions and multiplications in double, with the same roundings to float
// between the passes and after the scaling. No fused multiply-adds: AVX-512F brings FMA, so
// this file is built with contraction off (src/CMakeLists.txt). The loops are unrolled
// whole, so that the lines of a block stay in registers rather than on the stack.

namespace pict::jpeg {
namespace {

#define PICT_AVX2 __attribute__((target("avx2")))
// AVX-512F implies AVX2, so these kernels call the AVX2 helpers too.
#define PICT_AVX512 __attribute__((target("avx512f,avx512bw")))

// Rows to columns: afterwards m[i] holds what was element i of every m[j].
PICT_AVX2 inline void Transpose8x8(__m256 m[8]) {
  __m256 t[8], u[8];
#pragma GCC unroll 8
  for (int i = 0; i < 4; ++i) {
    t[2 * i] = _mm256_unpacklo_ps(m[2 * i], m[2 * i + 1]);
    t[2 * i + 1] = _mm256_unpackhi_ps(m[2 * i], m[2 * i + 1]);
  }
#pragma GCC unroll 8
  for (int i = 0; i < 2; ++i) {
    const int b = 4 * i;
    u[b + 0] = _mm256_shuffle_ps(t[b + 0], t[b + 2], _MM_SHUFFLE(1, 0, 1, 0));
    u[b + 1] = _mm256_shuffle_ps(t[b + 0], t[b + 2], _MM_SHUFFLE(3, 2, 3, 2));
    u[b + 2] = _mm256_shuffle_ps(t[b + 1], t[b + 3], _MM_SHUFFLE(1, 0, 1, 0));
    u[b + 3] = _mm256_shuffle_ps(t[b + 1], t[b + 3], _MM_SHUFFLE(3, 2, 3, 2));
  }
#pragma GCC unroll 8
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
#pragma GCC unroll 8
  for (int half = 0; half < 2; ++half) {
    __m256d d[8], out[8];
#pragma GCC unroll 8
    for (int i = 0; i < 8; ++i) d[i] = WidenHalf(lines[i], half);
    Transform8Lanes(d, out);
#pragma GCC unroll 8
    for (int k = 0; k < 8; ++k) halves[half][k] = _mm256_cvtpd_ps(out[k]);
  }
#pragma GCC unroll 8
  for (int k = 0; k < 8; ++k)
    lines[k] = _mm256_insertf128_ps(_mm256_castps128_ps256(halves[0][k]), halves[1][k], 1);
}

// The zig-zag order in registers: each group of eight scan positions takes its values from a
// few consecutive rows, one lane permute and one mask per row.
struct ZigZagGroup {
  int firstRow, lastRow;
  int32_t lane[8][8];  // lane[row][i]: the column of `row` that scan position i takes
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
#pragma GCC unroll 8
  for (int g = 0; g < 8; g += 2) {
    const __m256i packed =
        _mm256_permute4x64_epi64(_mm256_packs_epi32(scan[g], scan[g + 1]), _MM_SHUFFLE(3, 1, 2, 0));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(zigzagOut + g * 8), packed);
  }
}

// The quotient x / d rounded to nearest, ties to even, as dividing and rounding gives, from a
// product by the reciprocal where that is sure to round the same way. x is a float widened
// and d a table entry (1 to 255). The candidate n is the rounded product, and n d is an exact
// integer; 2 |x - n d| < d then says that n is the integer nearest the exact quotient, even as
// computed, because rounding is monotonic and d / 2 is a double: a remainder of d / 2 or more
// never rounds below it. Ties and anything that close are divided instead: rare, since the
// product is off the quotient by a unit in the last place at most.
PICT_AVX2 inline __m256d NearestQuotient(__m256d x, __m256d d, __m256d reciprocal) {
  constexpr int kNearest = _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC;
  const __m256d n = _mm256_round_pd(_mm256_mul_pd(x, reciprocal), kNearest);
  const __m256d remainder = _mm256_sub_pd(x, _mm256_mul_pd(n, d));
  const __m256d twice = _mm256_add_pd(remainder, remainder);
  const __m256d magnitude = _mm256_andnot_pd(_mm256_set1_pd(-0.0), twice);
  if (_mm256_movemask_pd(_mm256_cmp_pd(magnitude, d, _CMP_LT_OQ)) == 0xF) return n;
  return _mm256_round_pd(_mm256_div_pd(x, d), kNearest);
}

// GCC 12's own AVX-512 intrinsics pass an unset merge operand that its uninitialised-value
// warning then reports at every call; the operand is masked off and never read.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#if !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"  // the same, as the sanitizer builds see it
#endif

PICT_AVX512 inline __m512d Widen(__m256 v) {
  return _mm512_cvtps_pd(v);
}
PICT_AVX512 inline __m256 Narrow(__m512d v) {  // to nearest, as static_cast<float>
  return _mm512_cvtpd_ps(v);
}

// The AVX-512 form of Pass: a whole line of eight in one register.
PICT_AVX512 inline void PassWide(__m256 lines[8]) {
  __m512d d[8], out[8];
#pragma GCC unroll 8
  for (int i = 0; i < 8; ++i) d[i] = Widen(lines[i]);
  Transform8Lanes(d, out);
#pragma GCC unroll 8
  for (int k = 0; k < 8; ++k) lines[k] = Narrow(out[k]);
}

// NearestQuotient on eight lanes.
PICT_AVX512 inline __m512d NearestQuotientWide(__m512d x, __m512d d, __m512d reciprocal) {
  constexpr int kNearest = _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC;
  const __m512d n = _mm512_roundscale_pd(_mm512_mul_pd(x, reciprocal), kNearest);
  const __m512d remainder = _mm512_sub_pd(x, _mm512_mul_pd(n, d));
  const __m512d magnitude = _mm512_abs_pd(_mm512_add_pd(remainder, remainder));
  if (_mm512_cmp_pd_mask(magnitude, d, _CMP_LT_OQ) == 0xFF) return n;
  return _mm512_roundscale_pd(_mm512_div_pd(x, d), kNearest);
}

// kZigZag as 16-bit lane indices into the 64 values of two registers.
constexpr std::array<int16_t, kBlockSize> kZigZagLanes = [] {
  std::array<int16_t, kBlockSize> lanes{};
  for (int k = 0; k < kBlockSize; ++k) lanes[k] = kZigZag[k];
  return lanes;
}();

}  // namespace

PICT_AVX2 void Avx2BlockTransform(const int32_t* samples, const QuantDivisors& divisors,
                                  int16_t* zigzagOut) {
  // The samples are small integers, exact in float as in double.
  __m256 lines[8];
#pragma GCC unroll 8
  for (int r = 0; r < 8; ++r)
    lines[r] =
        _mm256_cvtepi32_ps(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(samples + r * 8)));
  Transpose8x8(lines);  // lines[i]: column i, one row to a lane
  Pass(lines);          // lines[k]: output k of each row's transform
  Transpose8x8(lines);  // lines[v]: row v of the row pass, one column to a lane
  Pass(lines);          // lines[v]: row v of the coefficients, before the scaling

  __m256i natural[8];  // row v of the quantised values, one to a 32-bit lane
#pragma GCC unroll 8
  for (int v = 0; v < 8; ++v) {
    __m128i halves[2];
#pragma GCC unroll 8
    for (int half = 0; half < 2; ++half) {
      const int at = v * 8 + half * 4;
      const __m256d scaled = _mm256_cvtps_pd(_mm256_cvtpd_ps(
          _mm256_mul_pd(WidenHalf(lines[v], half), _mm256_loadu_pd(&kOutputScale[at]))));
      halves[half] =
          _mm256_cvtpd_epi32(NearestQuotient(scaled, _mm256_load_pd(&divisors.entries[at]),
                                             _mm256_load_pd(&divisors.reciprocals[at])));
    }
    natural[v] = _mm256_inserti128_si256(_mm256_castsi128_si256(halves[0]), halves[1], 1);
  }
  WriteZigZag(natural, zigzagOut);
}

PICT_AVX512 void Avx512BlockTransform(const int32_t* samples, const QuantDivisors& divisors,
                                      int16_t* zigzagOut) {
  __m256 lines[8];
#pragma GCC unroll 8
  for (int r = 0; r < 8; ++r)
    lines[r] =
        _mm256_cvtepi32_ps(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(samples + r * 8)));
  Transpose8x8(lines);
  PassWide(lines);
  Transpose8x8(lines);
  PassWide(lines);

  __m256i rowPairs[4];  // rows 2i and 2i + 1 of the quantised values, 16 bits each
#pragma GCC unroll 8
  for (int pair = 0; pair < 4; ++pair) {
    __m256i rows[2];
#pragma GCC unroll 8
    for (int i = 0; i < 2; ++i) {
      const int v = pair * 2 + i;
      const __m512d scaled =
          Widen(Narrow(_mm512_mul_pd(Widen(lines[v]), _mm512_loadu_pd(&kOutputScale[v * 8]))));
      rows[i] =
          _mm512_cvtpd_epi32(NearestQuotientWide(scaled, _mm512_load_pd(&divisors.entries[v * 8]),
                                                 _mm512_load_pd(&divisors.reciprocals[v * 8])));
    }
    // The quantised values fit 16 bits, so narrowing keeps them as they are.
    rowPairs[pair] =
        _mm512_cvtepi32_epi16(_mm512_inserti64x4(_mm512_castsi256_si512(rows[0]), rows[1], 1));
  }
  const __m512i first =
      _mm512_inserti64x4(_mm512_castsi256_si512(rowPairs[0]), rowPairs[1], 1);  // values 0-31
  const __m512i second =
      _mm512_inserti64x4(_mm512_castsi256_si512(rowPairs[2]), rowPairs[3], 1);  // 32-63
#pragma GCC unroll 8
  for (int half = 0; half < 2; ++half) {
    const __m512i lanes = _mm512_loadu_si512(kZigZagLanes.data() + half * 32);
    _mm512_storeu_si512(zigzagOut + half * 32, _mm512_permutex2var_epi16(first, lanes, second));
  }
}

#pragma GCC diagnostic pop

}  // namespace pict::jpeg
