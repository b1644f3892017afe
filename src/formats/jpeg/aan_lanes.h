#pragma once
// The 8-point AAN transform of forward_dct.cpp on vectors of doubles, one transform to a lane:
// the same additions, subtractions and multiplications in the same order, each rounded once,
// for any GCC vector type. Always inlined, so that it takes the instruction set of the kernel
// that calls it.

namespace pict::jpeg {

// out[k] is output k of the transform of inputs d[0] to d[7], lane by lane.
template <class Lanes>
[[gnu::always_inline]] inline void Transform8Lanes(const Lanes d[8], Lanes out[8]) {
  constexpr double kCos4 = 0.707106781;
  constexpr double kCos6 = 0.382683433;
  constexpr double kCos2MinusCos6 = 0.541196100;
  constexpr double kCos2PlusCos6 = 1.306562965;
  const Lanes t0 = d[0] + d[7], t7 = d[0] - d[7];
  const Lanes t1 = d[1] + d[6], t6 = d[1] - d[6];
  const Lanes t2 = d[2] + d[5], t5 = d[2] - d[5];
  const Lanes t3 = d[3] + d[4], t4 = d[3] - d[4];

  // Even part.
  const Lanes u10 = t0 + t3, u13 = t0 - t3;
  const Lanes u11 = t1 + t2, u12 = t1 - t2;
  const Lanes z1 = (u12 + u13) * kCos4;
  out[0] = u10 + u11;
  out[4] = u10 - u11;
  out[2] = u13 + z1;
  out[6] = u13 - z1;

  // Odd part.
  const Lanes w10 = t4 + t5, w11 = t5 + t6, w12 = t6 + t7;
  const Lanes z5 = (w10 - w12) * kCos6;
  const Lanes z2 = kCos2MinusCos6 * w10 + z5;
  const Lanes z4 = kCos2PlusCos6 * w12 + z5;
  const Lanes z3 = w11 * kCos4;
  const Lanes z11 = t7 + z3, z13 = t7 - z3;
  out[5] = z13 + z2;
  out[3] = z13 - z2;
  out[1] = z11 + z4;
  out[7] = z11 - z4;
}

}  // namespace pict::jpeg
