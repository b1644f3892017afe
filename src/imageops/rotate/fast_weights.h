#pragma once
// The Lanczos-3 weights of the rotation's fast path: double precision, with a bound on how far a
// sum formed with them may lie from the same sum formed by the extended-precision reference.

namespace pict {

// The weights of one axis for the taps i - 2 .. i + 3, and `bound`: a row sum s = sum c_k w_k,
// or the vertical sum of the six rounded row sums, formed in double with these weights lies
// within bound * sum |c_k| |w_k| of the one the reference forms in extended precision (the
// derivation is in fast_weights.cpp).
struct AxisWeights {
  double w[6];
  double bound;
};

// The weights for an offset t (the extended-precision fraction of the source position) with the
// bound multiplied by `boundScale`. Gives false for the offsets the fast path leaves to the
// reference: negative ones and those within 2^-20 of 0 or 1 but not 0 itself.
bool FastLanczos3Weights(long double t, double boundScale, AxisWeights& out);

}  // namespace pict
