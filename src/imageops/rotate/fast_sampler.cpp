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

void FastSampler::count(bool settled) const {
  counts_->samples.fetch_add(1, std::memory_order_relaxed);
  if (!settled) counts_->fallbacks.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace pict
