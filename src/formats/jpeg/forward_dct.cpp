#include "formats/jpeg/forward_dct.h"

#include <array>
#include <cfloat>

namespace pict::jpeg {
namespace {

// The AAN rotation constants: cos(pi/4), cos(3pi/8), cos(pi/8) - cos(3pi/8) and
// cos(pi/8) + cos(3pi/8).
constexpr double kCos4 = 0.707106781;
constexpr double kCos6 = 0.382683433;
constexpr double kCos2MinusCos6 = 0.541196100;
constexpr double kCos2PlusCos6 = 1.306562965;

// One 8-point transform over in[0], in[stride], ..., written the same way to out. The outputs
// are the DCT coefficients times 2 sqrt(2) a(k), removed later by the output scaling.
template <class In>
void Transform8(const In* in, float* out, int stride) {
  const double d0 = in[0 * stride], d1 = in[1 * stride], d2 = in[2 * stride], d3 = in[3 * stride],
               d4 = in[4 * stride], d5 = in[5 * stride], d6 = in[6 * stride], d7 = in[7 * stride];
  const double t0 = d0 + d7, t7 = d0 - d7;
  const double t1 = d1 + d6, t6 = d1 - d6;
  const double t2 = d2 + d5, t5 = d2 - d5;
  const double t3 = d3 + d4, t4 = d3 - d4;

  // Even part.
  const double u10 = t0 + t3, u13 = t0 - t3;
  const double u11 = t1 + t2, u12 = t1 - t2;
  const double z1 = (u12 + u13) * kCos4;
  out[0 * stride] = static_cast<float>(u10 + u11);
  out[4 * stride] = static_cast<float>(u10 - u11);
  out[2 * stride] = static_cast<float>(u13 + z1);
  out[6 * stride] = static_cast<float>(u13 - z1);

  // Odd part.
  const double w10 = t4 + t5, w11 = t5 + t6, w12 = t6 + t7;
  const double z5 = (w10 - w12) * kCos6;
  const double z2 = kCos2MinusCos6 * w10 + z5;
  const double z4 = kCos2PlusCos6 * w12 + z5;
  const double z3 = w11 * kCos4;
  const double z11 = t7 + z3, z13 = t7 - z3;
  out[5 * stride] = static_cast<float>(z13 + z2);
  out[3 * stride] = static_cast<float>(z13 - z2);
  out[1 * stride] = static_cast<float>(z11 + z4);
  out[7 * stride] = static_cast<float>(z11 - z4);
}

}  // namespace

void ForwardDct(std::span<const int32_t, kBlockSize> samples, std::span<float, kBlockSize> out) {
  std::array<float, kBlockSize> rows;
  for (int r = 0; r < 8; ++r) Transform8(samples.data() + r * 8, rows.data() + r * 8, 1);
  for (int c = 0; c < 8; ++c) Transform8(rows.data() + c, out.data() + c, 8);
  for (int i = 0; i < kBlockSize; ++i)
    out[i] = static_cast<float>(static_cast<double>(out[i]) * kOutputScale[i]);
}

void Quantise(std::span<const float, kBlockSize> coefficients, const QuantTable& table,
              std::span<int16_t, kBlockSize> zigzagOut) {
  // The double quotient of a float by a small integer is never mistaken for a tie, so rounding
  // it rounds the exact quotient. Adding and taking away 1.5 x 2^52 rounds a double of
  // magnitude below 2^51 to an integer by the current rounding mode (nearest, ties to even)
  // like std::nearbyint, in a form the compiler can vectorise.
  static_assert(FLT_EVAL_METHOD == 0, "the rounding shift needs plain double arithmetic");
  constexpr double kRoundingShift = 0x1.8p52;
  std::array<int16_t, kBlockSize> natural;
  for (int i = 0; i < kBlockSize; ++i) {
    const double q = static_cast<double>(coefficients[i]) / table[i];
    natural[i] = static_cast<int16_t>((q + kRoundingShift) - kRoundingShift);
  }
  for (int k = 0; k < kBlockSize; ++k) zigzagOut[k] = natural[kZigZag[k]];
}

}  // namespace pict::jpeg
