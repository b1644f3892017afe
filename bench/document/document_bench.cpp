// The copies that run on every mouse move of a tool, each beside a plain memcpy of the same
// bytes: restore and commit of a 4000 x 3000 image, and a refresh of a 1920 x 1080 viewport
// of it at 100 % and 800 %; and one tool move that changes one pixel of the largest picture
// (2^26 pixels), which must cost what it touches and not what the picture weighs.

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "document/headless_window.h"
#include "document/image_document.h"
#include "document/zoomed_view.h"
#include "support/memcpy_baseline.h"

namespace pict {
namespace {

constexpr int32_t kWidth = 4000;
constexpr int32_t kHeight = 3000;
constexpr ZoomRect kViewport{640, 480, 1920, 1080};

struct BigDocument {
  HeadlessWindow env;
  ImageDocument doc{env};
  BigDocument() {
    Bitmap32 picture(kWidth, kHeight);
    for (size_t i = 0; i < picture.pixels.size(); ++i)
      picture.pixels[i] = uint32_t(i * 2654435761u) & 0xFFFFFF;
    doc.replaceImage(std::move(picture));
  }
};

BigDocument& Shared() {
  static BigDocument big;
  return big;
}

using bench::SetBytesPerIteration;

void BM_MemcpyImage(benchmark::State& state) {
  bench::MemcpyBaseline(state, size_t(kWidth) * kHeight * 4);
}
BENCHMARK(BM_MemcpyImage);

void BM_RestoreSurface(benchmark::State& state) {
  auto& doc = Shared().doc;
  for (auto _ : state) {
    doc.restoreSurface();
    benchmark::ClobberMemory();
  }
  SetBytesPerIteration(state, doc.committed().byteSize());
}
BENCHMARK(BM_RestoreSurface);

void BM_CommitSurface(benchmark::State& state) {
  auto& doc = Shared().doc;
  for (auto _ : state) {
    doc.commitSurface();
    benchmark::ClobberMemory();
  }
  SetBytesPerIteration(state, doc.committed().byteSize());
}
BENCHMARK(BM_CommitSurface);

void BM_MemcpyViewport(benchmark::State& state) {
  bench::MemcpyBaseline(state, size_t(kViewport.width) * kViewport.height * 4);
}
BENCHMARK(BM_MemcpyViewport);

void BM_RefreshViewport(benchmark::State& state) {
  auto& doc = Shared().doc;
  const uint32_t shift = static_cast<uint32_t>(state.range(0));
  ZoomedView view;
  view.setViewport(kViewport);
  for (auto _ : state) {
    view.render(doc.surface(), shift);
    benchmark::ClobberMemory();
  }
  SetBytesPerIteration(state, size_t(kViewport.width) * kViewport.height * 4);
  state.SetLabel("zoom " + std::to_string(1 << shift));
}
BENCHMARK(BM_RefreshViewport)->Arg(0)->Arg(3);

constexpr int32_t kLargestSide = 8192;  // 8192 x 8192 = 2^26 pixels, the most the program holds

struct LargestDocument {
  HeadlessWindow env;
  ImageDocument doc{env};
  LargestDocument() {
    doc.replaceImage(Bitmap32(kLargestSide, kLargestSide, 0x00FFFFFF));
    doc.setViewport(kViewport);
  }
};

LargestDocument& Largest() {
  static LargestDocument big;
  return big;
}

void BM_MemcpyLargestImage(benchmark::State& state) {
  std::vector<uint32_t> a(size_t(kLargestSide) * kLargestSide, 1), b(a.size());
  for (auto _ : state) {
    std::memcpy(b.data(), a.data(), a.size() * 4);
    benchmark::ClobberMemory();
  }
  SetBytesPerIteration(state, a.size() * 4);
}
BENCHMARK(BM_MemcpyLargestImage)->Unit(benchmark::kMicrosecond);

// A preview move: the last dot is restored, the next one drawn, and both shown.
void BM_OnePixelMoveLargestImage(benchmark::State& state) {
  auto& doc = Largest().doc;
  int32_t x = kViewport.x;
  PixelRect last{x, kViewport.y, x + 1, kViewport.y + 1};
  for (auto _ : state) {
    doc.restoreSurface(last);
    x = x + 1 < kViewport.x + kViewport.width ? x + 1 : kViewport.x;
    const PixelRect dot{x, kViewport.y + 7, x + 1, kViewport.y + 8};
    doc.surface().at(dot.left, dot.top) = 0;
    doc.refreshZoomedView(last.united(dot));
    last = dot;
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_OnePixelMoveLargestImage)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pict

BENCHMARK_MAIN();
