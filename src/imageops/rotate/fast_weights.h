#pragma once
// The Lanczos-3 weights of the rotation's fast path: double precision, with a bound on how far a
// sum formed with them may lie from the same sum formed by the extended-precision reference.

#include <cstdint>
#include <numbers>

namespace pict {

// The weights of one axis for the taps i - 2 .. i + 3, and `bound`: a row sum s = sum c_k w_k,
// or the vertical sum of the six rounded row sums, formed in double with these weights lies
// within bound * sum |c_k| |w_k| of the one the reference forms in extended precision (the
// derivation is in fast_weight_lanes.inc).
struct AxisWeights {
  double w[6];
  double bound;
};

// A source coordinate x of extended precision split into its integer part toward zero, as
// static_cast<int64_t> gives it, and its fraction t = x - whole, with t and 1 - t each rounded
// once to double. The split runs in double on the exact sum x = high + low, which spares the x87
// unit its control-word switches and conversions.
struct SplitCoordinate {
  int64_t whole;
  double t;
  double rest;
};

inline SplitCoordinate SplitCoordinateOf(long double x) {
  const auto high = static_cast<double>(x);
  const auto low = static_cast<double>(x - high);  // both steps exact: low has at most 11 digits
  auto whole = static_cast<int64_t>(high);
  double head = high - static_cast<double>(whole);  // exact, and so is the sign of head + low
  if (high >= 0 ? head + low < 0 : head + low > 0) {
    whole += high >= 0 ? -1 : 1;
    head = high - static_cast<double>(whole);
  }
  return {whole, head + low, (1 - head) - low};
}

// The offset as the weights need it, with the reference's share of the bound.
struct AxisOffset {
  double t;
  double rest;
  double referenceShare;
};

// Gives false for the offsets the fast path leaves to the reference: negative ones and those
// within 2^-20 of 0 or 1 but not 0 itself. Below that distance the reference's sines carry too
// few digits to be worth bounding, and t^2 may underflow in double.
inline bool SplitOffset(const SplitCoordinate& c, AxisOffset& out) {
  constexpr double kReferenceSineError = 0x1p-57;  // divided by min(t, 1 - t)
  if (c.t == 0) {
    out = {0, 1, 0};
    return true;
  }
  const double nearest = c.t < c.rest ? c.t : c.rest;
  if (!(nearest >= 0x1p-20)) return false;
  // Away from 0 and 1 the share's largest value saves a division; nearer, the rounded nearest
  // and the division add two roundings, which the slack between 96e / m and 128e / m absorbs.
  out = {c.t, c.rest,
         nearest >= 0x1p-8 ? kReferenceSineError * 0x1p8 : kReferenceSineError / nearest};
  return true;
}

namespace fast_weights {

inline constexpr double kBoundFromRounding = 0x1p-45;
inline constexpr double kPiThird = static_cast<double>(std::numbers::pi_v<long double> / 3);
inline constexpr double kPiSixth = static_cast<double>(std::numbers::pi_v<long double> / 6);
// sin(x) / x = sum (-1)^i x^2i / (2i + 1)!, through x^16.
inline constexpr double kSineTerms[9] = {1.0,
                                         -1.0 / 6,
                                         1.0 / 120,
                                         -1.0 / 5040,
                                         1.0 / 362880,
                                         -1.0 / 39916800,
                                         1.0 / 6227020800.0,
                                         -1.0 / 1307674368000.0,
                                         1.0 / 355687428096000.0};
// cos(x) = sum (-1)^i x^2i / (2i)!, through x^14.
inline constexpr double kCosineTerms[8] = {
    1.0,         -1.0 / 2,       1.0 / 24,          -1.0 / 720,
    1.0 / 40320, -1.0 / 3628800, 1.0 / 479001600.0, -1.0 / 87178291200.0};

}  // namespace fast_weights

}  // namespace pict
