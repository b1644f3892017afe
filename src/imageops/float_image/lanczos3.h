#pragma once
// The Lanczos-3 kernel shared by rotation and enlargement.

#include <array>

namespace pict {

// The six normalised weights for a sample at distance t past source sample i along one axis;
// they belong to the taps i - 2, i - 1, i, i + 1, i + 2, i + 3. The raw weights are the kernel
// at t + 2, t + 1, t, 1 - t, 2 - t and 3 - t in extended precision, evaluated as written for
// any argument (no cut-off at 3), then divided by their sum. t = 0, and any t whose weights sum
// to zero or to no number, gives the centre tap alone.
std::array<long double, 6> Lanczos3Weights(long double t);

}  // namespace pict
