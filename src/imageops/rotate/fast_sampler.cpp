/*
 * Picks the kernel once, when a sampler is built, so that each batch costs one call through a
 * pointer, and keeps the optional tally.
 */
#include "imageops/rotate/fast_sampler.h"

namespace pict {
namespace {

FastKernel ChooseKernel(SamplerKind kind) {
  switch (kind) {
    case SamplerKind::Fastest:
    case SamplerKind::Avx2:  // never an instruction the processor lacks
      return Avx2Supported() ? Avx2Kernel : PlainKernel;
    case SamplerKind::Plain:
      return PlainKernel;
    case SamplerKind::Reference:
      break;
  }
  // With a null kernel, sample() marks every pixel unsettled, so all of them go to the reference.
  return nullptr;
}

}  // namespace

bool Avx2Supported() {
  static const bool supported = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
  return supported;
}

FastSampler::FastSampler(const SamplerOptions& options)
    : kernel_(ChooseKernel(options.kind)),
      boundScale_(options.boundScale),
      counts_(options.counts) {}

void FastSampler::tally(const FastBatch& batch) const {
  // Relaxed order is enough, since the two counters are plain totals that order no other memory.
  counts_->samples.fetch_add(static_cast<uint64_t>(batch.count), std::memory_order_relaxed);
  uint64_t fallbacks = 0;
  for (int i = 0; i < batch.count; ++i) fallbacks += batch.settled[i] ? 0 : 1;
  counts_->fallbacks.fetch_add(fallbacks, std::memory_order_relaxed);
}

}  // namespace pict
