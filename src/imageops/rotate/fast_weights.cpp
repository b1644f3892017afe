#include "imageops/rotate/fast_weights.h"

// Error analysis. u = 2^-53 is the unit roundoff of double, e = 2^-64 that of long double.
//
// 1. The sum of the kernel's raw weights is a common factor, so the normalised weights are
//    w_k = r_k / S with r_k = sign_k sin(pi a_k / 3) / a_k^2 and S = r_0 + ... + r_5; the outer
//    sine sin(pi a_k) = +-sin(pi t) and the scale 3 / pi^2 cancel. If every r_k is computed
//    as r_k (1 + p_k) up to one common factor, the exactly normalised result w'_k satisfies,
//    for any cells c_k with exact sum s = sum c_k w_k,
//        sum c_k w'_k - s = sum w_k p_k (c_k - s) / (1 + sum w_k p_k),
//    so |sum c_k w'_k - s| <= p (1 + L) sum |c_k w_k| / (1 - p L), where p = max |p_k| and
//    L = max_t sum |w_k| / |sum w_k| < 1.544 (the worst case is t = 1/2). Near t = 0 or 1 one
//    weight tends to 1 and the others to 0 while the error of the sum stays bounded, which is
//    why the bound is relative to sum |c_k w_k| and not to the weights one by one.
// 2. The fast path (below): a_2 = t and a_3 = 1 - t are the exact values rounded once to
//    double, so with relative error <= u; a_1, a_0 = a_2 + 1, a_2 + 2 and a_4, a_5 = a_3 + 1,
//    a_3 + 2 have relative error <= 3u. Each of the three distinct sines is evaluated from its
//    own argument: sin(pi t / 3) and sin(pi (1 - t) / 3) by a Taylor polynomial on [0, pi/3]
//    and sin(pi (2 - t) / 3) = cos(pi (2t - 1) / 6) by one on [-pi/6, pi/6]. Truncation: the
//    series alternate with falling terms, so the remainders are below (pi/3)^18 / 19! < 0.2u
//    and (pi/6)^16 / 16! < 0.02u relative. Horner's rule with k steps, the rounded square of
//    the argument and the rounded coefficients perturbs the term of degree i by at most
//    gamma(3i + 2) (gamma(n) = nu / (1 - nu)), so the relative error is at most
//    gamma(26) sinh(x) / sin(x) < 38u for the sine (x <= pi/3) and gamma(23) cosh(x) / cos(x)
//    < 31u for the cosine (|x| <= pi/6). The arguments themselves carry at most 3u (sine,
//    where x cot x <= 1) and 2u (cosine, with tan(pi/6) < 0.6 and |2t - 1| < 1). The square of
//    a_k and the division add 7u + u. In all p_k <= 51u; we take 64u.
// 3. The reference (Lanczos3Weights): its sines come from sinl and cosl of one argument
//    through angle-sum identities. With libm's sinl and cosl taken within 8 units in the last
//    place (the published figures are 1 to 2), the identities leave each sine an absolute
//    error below 32e, and each sine is at least 0.866 min(t, 1 - t). So p_k <= 5e + 37e / m
//    with m = min(t, 1 - t): the identities lose the sines' relative accuracy near 0 and 1.
// 4. Normalisation: the sum of the six r_k is rounded five times (in any order) and its
//    reciprocal, or the division by it, once: a common factor that nothing cancels, at most
//    gamma(5) L + u in the fast path and gamma(5) L + e in the reference. Each w_k is rounded
//    once more (u, or e).
// 5. The dot product of six values, rounded in any order and with or without fused
//    multiply-adds, errs by at most gamma(6) sum |c_k w_k| (in e for the reference). Forming
//    bound * sum |c_k w_k| from the computed magnitudes and then s -+ that adds a few u.
// Together: (1 + L) 64u + 5uL + 2u (normalisation) + 6u (dot product) + 4u (forming the
// interval), with the reference's e-sized counterparts, stays below 190u; and the reference's
// sines add (1 + L) 37e / m / (1 - p L) < 96e / m. We take 2^-45 = 256u for the first part and
// 2^-57 / m = 128e / m for the second. The same bound serves the vertical sum of the six rounded
// row sums with the weights of the other axis, since those row sums are the reference's exactly.

namespace pict {
namespace {

using fast_weights::kBoundFromRounding;
using fast_weights::kCosineTerms;
using fast_weights::kSineTerms;

double Sine(double x) {
  const double z = x * x;
  double p = kSineTerms[8];
  for (int i = 7; i >= 0; --i) p = p * z + kSineTerms[i];
  return x * p;
}

double Cosine(double x) {
  const double z = x * x;
  double p = kCosineTerms[7];
  for (int i = 6; i >= 0; --i) p = p * z + kCosineTerms[i];
  return p;
}

}  // namespace

void PlainLanczos3Weights(const AxisOffset& offset, double boundScale, AxisWeights& out) {
  if (offset.t == 0) {
    out = {{0, 0, 1, 0, 0, 0}, kBoundFromRounding * boundScale};
    return;
  }
  const double a2 = offset.t, a3 = offset.rest;
  const double a0 = a2 + 2, a1 = a2 + 1, a4 = a3 + 1, a5 = a3 + 2;
  const double sineT = Sine(fast_weights::kPiThird * a2);                // sin(pi t / 3)
  const double sineRest = Sine(fast_weights::kPiThird * a3);             // sin(pi (1 - t) / 3)
  const double sineMiddle = Cosine(fast_weights::kPiSixth * (a2 - a3));  // sin(pi (2 - t) / 3)
  const double r[6] = {sineRest / (a0 * a0), -sineMiddle / (a1 * a1), sineT / (a2 * a2),
                       sineRest / (a3 * a3), -sineMiddle / (a4 * a4), sineT / (a5 * a5)};
  const double inverse = 1 / (r[0] + r[1] + r[2] + r[3] + r[4] + r[5]);
  for (int k = 0; k < 6; ++k) out.w[k] = r[k] * inverse;
  out.bound = (kBoundFromRounding + offset.referenceShare) * boundScale;
}

}  // namespace pict
