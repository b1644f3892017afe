// The zoomed-out view on the 4272 x 2848 sunset photo in a 1600 x 1000 viewport: a full
// refresh at 50, 25 and 12.5 % (at 25 and 12.5 % the viewport shows the whole photo, so every
// pixel is read), a one-pixel preview at 12.5 % and one move of a line drag across the photo
// at 12.5 %. The counter x_memcpy is the time of one refresh or move divided by one memcpy of
// the photo.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include "core/touched_spans.h"
#include "core/zoom_shift.h"
#include "document/headless_window.h"
#include "document/image_document.h"
#include "raster/canvas_line.h"
#include "support/bench_picture.h"

namespace pict {
namespace {

constexpr int32_t kViewportWidth = 1600;
constexpr int32_t kViewportHeight = 1000;

using Clock = std::chrono::steady_clock;

struct PhotoDocument {
  HeadlessWindow env;
  ImageDocument doc{env};
  bool loaded = false;
  double memcpySeconds = 0;

  PhotoDocument() {
    auto photo = bench::ReadPicture(bench::DefaultPhoto());
    if (!photo.ok()) return;
    // The best of several copies of the photo's bytes.
    std::vector<uint32_t> copy(photo->pixels.size());
    memcpySeconds = 1e9;
    for (int i = 0; i < 20; ++i) {
      const auto start = Clock::now();
      std::memcpy(copy.data(), photo->pixels.data(), photo->byteSize());
      benchmark::DoNotOptimize(copy.data());
      memcpySeconds =
          std::min(memcpySeconds, std::chrono::duration<double>(Clock::now() - start).count());
    }
    doc.replaceImage(std::move(*photo));
    loaded = true;
  }

  // The zoom and a viewport at the top-left of the zoomed photo.
  void show(int32_t shift) {
    doc.setZoomShift(shift);
    doc.setViewport({0, 0, std::min(kViewportWidth, ZoomedExtent(doc.width(), shift)),
                     std::min(kViewportHeight, ZoomedExtent(doc.height(), shift))});
    doc.refreshZoomedView();
  }
};

PhotoDocument& Photo() {
  static PhotoDocument photo;
  return photo;
}

template <class Step>
void Measure(benchmark::State& state, Step&& step) {
  PhotoDocument& p = Photo();
  if (!p.loaded) return state.SkipWithError("the sunset photo is missing");
  double seconds = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    step();
    seconds += std::chrono::duration<double>(Clock::now() - start).count();
    benchmark::ClobberMemory();
  }
  state.counters["x_memcpy"] = seconds / double(state.iterations()) / p.memcpySeconds;
  state.counters["memcpy_ms"] = p.memcpySeconds * 1e3;
}

void BM_FullViewportRefresh(benchmark::State& state) {
  const int32_t shift = static_cast<int32_t>(state.range(0));
  PhotoDocument& p = Photo();
  if (p.loaded) p.show(shift);
  Measure(state, [&] { p.doc.refreshZoomedView(); });
  state.SetLabel(shift == -1 ? "50 %" : shift == -2 ? "25 %" : "12.5 %");
}
BENCHMARK(BM_FullViewportRefresh)->Arg(-1)->Arg(-2)->Arg(-3)->Unit(benchmark::kMillisecond);

// A preview move of one pixel: the last dot restored, the next one drawn, both shown.
void BM_OnePixelMoveAt12_5(benchmark::State& state) {
  PhotoDocument& p = Photo();
  if (p.loaded) p.show(kMinZoomShift);
  int32_t x = 0;
  PixelRect last{0, 100, 1, 101};
  Measure(state, [&] {
    p.doc.restoreSurface(last);
    x = x + 1 < p.doc.width() ? x + 1 : 0;
    const PixelRect dot{x, 107, x + 1, 108};
    p.doc.surface().at(dot.left, dot.top) = 0;
    p.doc.refreshZoomedView(last.united(dot));
    last = dot;
  });
  state.SetLabel("12.5 %");
}
BENCHMARK(BM_OnePixelMoveAt12_5)->Unit(benchmark::kMicrosecond);

// One move of a line drag from the top-left corner: the last line restored, the next one drawn
// to a point that sweeps the bottom edge, and both shown, each by the row spans it touched.
void BM_LineMoveAt12_5(benchmark::State& state) {
  PhotoDocument& p = Photo();
  if (p.loaded) p.show(kMinZoomShift);
  TouchedSpans last, next;
  int32_t x = 0;
  Measure(state, [&] {
    p.doc.restoreSurface(last);
    x = (x + 37) % p.doc.width();
    next.clear();
    CanvasLine(p.doc.surface(), {0, 0}, {x, p.doc.height() - 1}, 0x00FF0000, &next);
    p.doc.refreshZoomedView(last);
    p.doc.refreshZoomedView(next);
    std::swap(last, next);
  });
  state.SetLabel("12.5 %");
}
BENCHMARK(BM_LineMoveAt12_5)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pict

BENCHMARK_MAIN();
