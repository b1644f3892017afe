#include "formats/jpeg/block_transform.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace pict::jpeg {
namespace {

struct Kernel {
  const char* name;
  BlockTransform transform;
  bool available;
};

// Every kernel this processor runs gives the reference's quantised values on random blocks:
// full-range noise, the extremes, and smooth ramps whose coefficients fall near the rounding
// ties, under the tables of several qualities.
TEST(BlockTransform, EveryKernelMatchesThePlainOne) {
  const std::vector<Kernel> kernels = {
      {"AVX2", Avx2BlockTransform, Avx2BlockTransformSupported()},
      {"AVX-512", Avx512BlockTransform, Avx512BlockTransformSupported()},
      {"fastest", FastestBlockTransform(), true},
  };
  std::mt19937 random(11);
  for (const int quality : {0, 1, 50, 75, 90, 100}) {
    const QuantDivisors tables[] = {
        MakeQuantDivisors(ScaleQuantTable(kAnnexKLuminance, quality)),
        MakeQuantDivisors(ScaleQuantTable(kAnnexKChrominance, quality))};
    for (int trial = 0; trial < 2000; ++trial) {
      alignas(32) int32_t samples[kBlockSize];
      for (int i = 0; i < kBlockSize; ++i) {
        switch (trial % 4) {
          case 0:
            samples[i] = static_cast<int32_t>(random() % 256) - 128;
            break;
          case 1:
            samples[i] = random() % 2 ? 127 : -128;
            break;
          case 2:
            samples[i] = (i % 8) * (trial % 17) + (i / 8) * (trial % 5) - 64;
            break;
          default:
            samples[i] = static_cast<int32_t>(random() % 5) + trial % 200 - 100;
            break;
        }
      }
      const QuantDivisors& divisors = tables[trial % 2];
      int16_t expected[kBlockSize];
      PlainBlockTransform(samples, divisors, expected);
      for (const Kernel& kernel : kernels) {
        if (!kernel.available) continue;
        int16_t actual[kBlockSize];
        kernel.transform(samples, divisors, actual);
        for (int k = 0; k < kBlockSize; ++k)
          ASSERT_EQ(actual[k], expected[k]) << kernel.name << " kernel, quality " << quality
                                            << ", trial " << trial << ", zig-zag position " << k;
      }
    }
  }
}

}  // namespace
}  // namespace pict::jpeg
