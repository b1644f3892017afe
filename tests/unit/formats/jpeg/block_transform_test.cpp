#include "formats/jpeg/block_transform.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace pict::jpeg {
namespace {

struct Kernel {
  const char* name;
  BlockTransform transform;
  bool available;
};

const std::vector<Kernel>& Kernels() {
  static const std::vector<Kernel> kernels = {
      {"AVX2", Avx2BlockTransform, Avx2BlockTransformSupported()},
      {"AVX-512", Avx512BlockTransform, Avx512BlockTransformSupported()},
      {"fastest", FastestBlockTransform(), true},
  };
  return kernels;
}

// Trial `trial` of four kinds of block: full-range noise, the extremes, smooth ramps whose
// coefficients fall near the rounding ties, and small noise about a level.
void MakeBlock(int trial, std::mt19937& random, int32_t* samples) {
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
}

// Every kernel this processor runs gives the reference's quantised values.
void ExpectKernelsMatchPlain(const int32_t* samples, const QuantDivisors& divisors,
                             const std::string& where) {
  int16_t expected[kBlockSize];
  PlainBlockTransform(samples, divisors, expected);
  for (const Kernel& kernel : Kernels()) {
    if (!kernel.available) continue;
    int16_t actual[kBlockSize];
    kernel.transform(samples, divisors, actual);
    for (int k = 0; k < kBlockSize; ++k)
      ASSERT_EQ(actual[k], expected[k])
          << kernel.name << " kernel, " << where << ", zig-zag position " << k;
  }
}

TEST(BlockTransform, EveryKernelMatchesThePlainOne) {
  std::mt19937 random(11);
  for (const int quality : {0, 1, 50, 75, 90, 100}) {
    const QuantDivisors tables[] = {
        MakeQuantDivisors(ScaleQuantTable(kAnnexKLuminance, quality)),
        MakeQuantDivisors(ScaleQuantTable(kAnnexKChrominance, quality))};
    for (int trial = 0; trial < 2000; ++trial) {
      alignas(32) int32_t samples[kBlockSize];
      MakeBlock(trial, random, samples);
      ExpectKernelsMatchPlain(
          samples, tables[trial % 2],
          "quality " + std::to_string(quality) + ", trial " + std::to_string(trial));
    }
  }
}

// The kernels multiply by the reciprocals and divide where the product might round otherwise.
// Coefficients such as 127.5 over entries such as 255 or 85 are exact ties, which a product may
// put on the wrong side; and reciprocals made 1 % too large stand for any product that is
// off, which the check must catch every time.
TEST(BlockTransform, EveryKernelRoundsAsDividingDoesWhateverTheProduct) {
  std::mt19937 random(5);
  for (const double skew : {1.0, 1.01}) {
    for (int entry = 1; entry <= 255; ++entry) {
      QuantTable table;
      table.fill(static_cast<uint8_t>(entry));
      QuantDivisors divisors = MakeQuantDivisors(table);
      for (double& reciprocal : divisors.reciprocals) reciprocal *= skew;
      for (int trial = 0; trial < 40; ++trial) {
        alignas(32) int32_t samples[kBlockSize];
        MakeBlock(trial, random, samples);
        ExpectKernelsMatchPlain(samples, divisors,
                                "skew " + std::to_string(skew) + ", entry " +
                                    std::to_string(entry) + ", trial " + std::to_string(trial));
      }
    }
  }
}

}  // namespace
}  // namespace pict::jpeg
