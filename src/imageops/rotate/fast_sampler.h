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
  Avx2,       // AVX2 and FMA; only where Avx2Supported()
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

// The integer part of x toward zero, as static_cast<int64_t> gives it, without the switches of
// the x87 control word that the cast costs: the double nearest x is truncated instead, and the
// result moved back by one where that rounding crossed an integer. For |x| < 2^62.
inline int64_t TruncateToInteger(long double x) {
  auto i = static_cast<int64_t>(static_cast<double>(x));
  const auto back = static_cast<long double>(i);
  if (x >= 0) {
    if (back > x) --i;
  } else if (back < x) {
    ++i;
  }
  return i;
}

class FastSampler {
 public:
  explicit FastSampler(const SamplerOptions& options);

  // The pixel for the fractions fx and fy of a source position whose tap (ix - 2, iy - 2) is the
  // cell `window`, or false when the reference must compute it. Inline, as it runs for every
  // pixel inside the picture.
  bool sample(const YuvCell* window, size_t stride, long double fx, long double fy,
              PixelWord& out) const {
    if (kernel_ == nullptr) return false;
    AxisOffset x, y;
    const bool settled =
        SplitOffset(fx, x) && SplitOffset(fy, y) && kernel_(window, stride, x, y, boundScale_, out);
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
