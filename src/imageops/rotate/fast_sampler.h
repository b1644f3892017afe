#pragma once
// The rotation's fast path for one destination pixel: weights and taps in double, with a forward
// error bound on every value the reference rounds. It answers only when the bounds prove that
// its pixel is the reference's, bit for bit; otherwise the caller runs the reference.

#include <atomic>
#include <cstddef>
#include <cstdint>

#include "core/color.h"
#include "imageops/float_image/float_image.h"
#include "imageops/rotate/fast_kernels.h"

namespace pict {

enum class SamplerKind {
  Fastest,    // AVX2 and FMA where the processor has them, otherwise Plain
  Plain,      // SSE2 double arithmetic, on every x86-64 processor
  Avx2,       // AVX2 and FMA, and Plain where Avx2Supported() is false
  Reference,  // no fast path: every pixel from the extended-precision reference
};

// How many pixels reached the fast path and how many it handed back to the reference.
struct SamplerCounts {
  std::atomic<uint64_t> samples{0};
  std::atomic<uint64_t> fallbacks{0};
};

// The choice of path, for tests and benchmarks; the defaults are what the program uses.
struct SamplerOptions {
  SamplerKind kind = SamplerKind::Fastest;
  // Multiplies every error bound; infinity hands every pixel to the reference.
  double boundScale = 1.0;
  SamplerCounts* counts = nullptr;
};

bool Avx2Supported();

class FastSampler {
 public:
  explicit FastSampler(const SamplerOptions& options);

  // The pixel for the source position (sx, sy) whose tap (sx.whole - 2, sy.whole - 2) is the
  // cell `window`, or false when the reference must compute it. Inline, as it runs for every
  // pixel inside the picture.
  bool sample(const YuvCell* window, size_t stride, const SplitCoordinate& sx,
              const SplitCoordinate& sy, PixelWord& out) const {
    if (kernel_ == nullptr) return false;
    AxisOffset x, y;
    const bool settled =
        SplitOffset(sx, x) && SplitOffset(sy, y) && kernel_(window, stride, x, y, boundScale_, out);
    if (counts_ != nullptr) count(settled);
    return settled;
  }

 private:
  void count(bool settled) const;

  FastKernel kernel_;
  double boundScale_;
  SamplerCounts* counts_;
};

}  // namespace pict
