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

  // Settles what it can of `count` pixels (at most kFastBatch) at the source positions (sx, sy),
  // whose taps (sx.whole - 2, sy.whole - 2) are the cells `windows`; every pixel it leaves
  // unsettled is the reference's to compute. Inline, as it runs for every pixel inside the
  // picture.
  void sample(int count, const YuvCell* const* windows, const SplitCoordinate* sx,
              const SplitCoordinate* sy, size_t stride, FastBatch& batch) const {
    batch.count = count;
    bool usable[kFastBatch];
    for (int i = 0; i < count; ++i) {
      usable[i] = SplitOffset(sx[i], batch.x[i]) && SplitOffset(sy[i], batch.y[i]);
      // An offset the fast path leaves alone is replaced by a harmless one and its pixel
      // handed back below.
      if (!usable[i]) batch.x[i] = batch.y[i] = {0, 1, 0};
      batch.window[i] = windows[i];
    }
    if (kernel_ != nullptr) {
      kernel_(batch, stride, boundScale_);
    } else {
      for (int i = 0; i < count; ++i) batch.settled[i] = false;
    }
    for (int i = 0; i < count; ++i) batch.settled[i] = batch.settled[i] && usable[i];
    if (counts_ != nullptr) tally(batch);
  }

 private:
  void tally(const FastBatch& batch) const;

  FastKernel kernel_;
  double boundScale_;
  SamplerCounts* counts_;
};

}  // namespace pict
