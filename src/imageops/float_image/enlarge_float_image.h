#pragma once
// Whole-factor enlargement of the working image by Lanczos-3 interpolation along one axis.

#include <array>
#include <cstdint>
#include <vector>

#include "core/parallel.h"
#include "core/result.h"
#include "imageops/float_image/fast_taps.h"
#include "imageops/float_image/float_image.h"

namespace pict {

enum class Axis { Horizontal, Vertical };

// The weights for the floor(n / 2) offsets strictly inside an interval that an enlargement by
// n needs: entry k serves t = (k + 1) / n for odd n and (2k + 1) / (2n) for even n; the mirror
// position 1 - t uses the same weights in reverse order.
std::vector<std::array<long double, 6>> EnlargementPhases(int32_t factor);

// The arithmetic of an enlargement by one factor, one row at a time. Output p of an axis
// stands for source position (p + 0.5) / factor - 0.5: positions between two source samples
// are interpolated with six taps, i - 2 .. i + 3, whole positions copy their sample, and the
// floor(factor / 2) outputs at each end copy the edge sample, with no extrapolation. The
// products and sums run in extended precision from the first tap to the last; results are
// stored in single precision. The sums are first tried in double (fast_taps.h), which gives
// those results bit for bit wherever its error bound settles them.
class EnlargementKernel {
 public:
  using Weights = std::array<long double, 6>;
  // The weights of one offset: in extended precision, and in double with their bound.
  struct PhaseWeights {
    Weights exact;
    FastTaps fast;
  };

  // factor >= 1. `boundScale` multiplies the double sums' error bounds: tests make it huge to
  // send every sum to the extended-precision reference.
  explicit EnlargementKernel(int32_t factor, double boundScale = 1.0);

  int32_t factor() const { return factor_; }

  // Enlarges one row of `length` cells across into factor * length cells. `source` points at
  // sample 0 and must be readable from two cells before to two cells after the row, holding
  // copies of the edge samples there.
  void enlargeRow(const YuvCell* source, int32_t length, YuvCell* out) const;

  // Where output p of an enlarged axis of `length` samples comes from: a copy of `sample`
  // (weights null), or the taps sample - 2 .. sample + 3 with `weights`.
  struct Source {
    int32_t sample;
    const PhaseWeights* weights;
  };
  Source sourceOf(int32_t p, int32_t length) const;

  // One output row from the six tap rows of `source.weights`, each `width` cells long.
  static void interpolateRows(const YuvCell* const taps[6], int32_t width,
                              const PhaseWeights& weights, YuvCell* out);

 private:
  struct Phase {
    PhaseWeights forward;   // for offset t
    PhaseWeights backward;  // for 1 - t: the same weights reversed
  };

  int32_t factor_;
  std::vector<Phase> phases_;
};

// Returns a new image `factor` times as wide (or high), computed with EnlargementKernel; the
// taps past the edges read the replicated border. The result's border is filled. Fails for a
// factor below 1, a result too large to address, or memory that cannot be had. The result
// does not depend on the number of workers.
Result<FloatImage> EnlargeFloatImage(const FloatImage& source, Axis axis, int32_t factor,
                                     unsigned workers = WorkerCount());

}  // namespace pict
