#include <benchmark/benchmark.h>

#include <cstdint>

#include "core/bitmap32.h"
#include "core/bitmap_header.h"
#include "core/operand.h"
#include "imageops/color_adjust/color_adjustment.h"

namespace pict {
namespace {

constexpr int32_t kWidth = 1920;
constexpr int32_t kHeight = 1080;

// Smooth gradients with noise on top, so that nearly every pixel has a colour of its own and
// no cache of colours could help.
Bitmap32 SyntheticPhoto() {
  Bitmap32 b(kWidth, kHeight);
  uint32_t state = 0x9E3779B9u;
  for (int32_t y = 0; y < kHeight; ++y)
    for (int32_t x = 0; x < kWidth; ++x) {
      state ^= state << 13;
      state ^= state >> 17;
      state ^= state << 5;
      const uint32_t noise = state & 0x1F1F1F;
      const uint32_t r = (static_cast<uint32_t>(x) * 224 / kWidth + (noise >> 16)) & 0xFF;
      const uint32_t g = (static_cast<uint32_t>(y) * 224 / kHeight + ((noise >> 8) & 0xFF)) & 0xFF;
      const uint32_t bl = (static_cast<uint32_t>(x + y) * 112 / kHeight + (noise & 0xFF)) & 0xFF;
      b.at(x, y) = MakePixel(r, g, bl);
    }
  return b;
}

// Every slider away from its middle, as the dialog writes them.
const AdjustmentTexts kAllMoved = {"0.56078", "0.45098", "0.52941", "0.47058",
                                   "0.60784", "0.66666", "0.25490", "1.19999"};

void BM_PreviewColorAdjustment(benchmark::State& state) {
  Bitmap32 pixels = SyntheticPhoto();
  Bitmap32 display = pixels;
  Operand operand{&pixels, &display, false, {}};
  for (auto _ : state) {
    PreviewColorAdjustment(operand, kAllMoved);
    benchmark::DoNotOptimize(display.pixels.data());
  }
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(BM_PreviewColorAdjustment)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same work on one thread, to show what the bands buy.
void BM_ColorAdjustmentOneThread(benchmark::State& state) {
  const Bitmap32 source = SyntheticPhoto();
  Bitmap32 image = source;
  for (auto _ : state) {
    image.pixels = source.pixels;
    ApplyColorAdjustments(image, kAllMoved, 1);
    benchmark::DoNotOptimize(image.pixels.data());
  }
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(BM_ColorAdjustmentOneThread)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace pict
