// What one mouse move of a tool costs on the 12-megapixel sunset photo at 100 %, through the
// canvas itself (mapping, preview, restore, refresh of a 1920 x 1080 viewport): line drags
// across the whole picture (one pixel and five wide, and a steep wide one), the rectangle
// selection's band, a brush stroke, unfilled and filled rectangles and ellipses over most of
// it, and a flood fill of a one-colour picture of its size. x_memcpy is the time of one
// move (one fill) divided by one memcpy of the image in the same run. Goals: a move at most 0.2,
// the fill at most 4. The spray runs for two seconds at its own pace: its dots per second and
// the longest refresh of a batch on the interface thread (goal: under 2 ms).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "document/headless_window.h"
#include "document/image_document.h"
#include "support/bench_picture.h"
#include "support/memcpy_baseline.h"
#include "tools/canvas.h"

namespace pict {
namespace {

using Clock = std::chrono::steady_clock;

const Bitmap32* Photo() {
  static const Bitmap32 photo = [] {
    auto picture = bench::ReadPicture(bench::DefaultPhoto());
    return picture.ok() ? std::move(picture.value()) : Bitmap32();
  }();
  return photo.empty() ? nullptr : &photo;
}

void ReportRatio(benchmark::State& state, double seconds, double memcpySeconds) {
  state.counters["x_memcpy"] = seconds / double(state.iterations()) / memcpySeconds;
  state.counters["memcpy_ms"] = memcpySeconds * 1e3;
}

// The canvas of the window on one picture, with a screen-sized viewport.
struct Bench {
  HeadlessWindow window;
  ImageDocument document{window};
  ToolState state;
  PaletteColors colors{};
  ToolEnvironment env{document, state, colors, window};
  Canvas canvas{env};

  explicit Bench(Bitmap32 picture, ToolId tool) {
    document.replaceImage(std::move(picture));
    document.setViewport({0, 0, 1920, 1080});
    colors[kPaletteForeground] = 0x000000FF;
    colors[kPaletteBackground] = 0x00FF0000;
    canvas.setTool(tool);
  }
  void mouse(CanvasAction action, PixelPoint at) {
    CanvasEvent e;
    e.action = action;
    e.at = {at.x, at.y};
    e.button = action == CanvasAction::Move ? MouseButton::None : MouseButton::Left;
    canvas.handle(e);
  }
};

// Presses at `from`, then times moves to the points `next(i)` gives.
template <class Next>
void RunDrag(benchmark::State& state, ToolId tool, PixelPoint from, Next next,
             void (*setUp)(ToolState&) = nullptr) {
  const Bitmap32* photo = Photo();
  if (!photo) return state.SkipWithError("the sunset photo is missing");
  const double memcpySeconds = bench::BestMemcpySeconds(*photo);
  Bench b(*photo, tool);
  if (setUp) setUp(b.state);
  b.mouse(CanvasAction::Press, from);
  int64_t i = 0;
  const auto start = Clock::now();
  for (auto _ : state) {
    b.mouse(CanvasAction::Move, next(i++, photo->width, photo->height));
    benchmark::ClobberMemory();
  }
  ReportRatio(state, std::chrono::duration<double>(Clock::now() - start).count(), memcpySeconds);
  b.mouse(CanvasAction::Release, next(i, photo->width, photo->height));
}

// Corners that alternate, so every move changes the figure over most of the picture.
PixelPoint FarCorner(int64_t i, int32_t w, int32_t h) {
  return {w - 1 - w / 20 - int32_t(i % 2), h - 1 - h / 20 - int32_t(i % 3)};
}

void BM_LineMoveAcrossThePicture(benchmark::State& state) {
  RunDrag(state, ToolId::Line, {0, 0}, [](int64_t i, int32_t w, int32_t h) {
    return PixelPoint{w - 1 - int32_t(i % 2), h - 1 - int32_t(i % 3)};
  });
}
BENCHMARK(BM_LineMoveAcrossThePicture)->Unit(benchmark::kMicrosecond);

void BM_WideLineMoveAcrossThePicture(benchmark::State& state) {
  RunDrag(
      state, ToolId::Line, {0, 0},
      [](int64_t i, int32_t w, int32_t h) {
        return PixelPoint{w - 1 - int32_t(i % 2), h - 1 - int32_t(i % 3)};
      },
      [](ToolState& s) { s.lineWidth = 5; });
}
BENCHMARK(BM_WideLineMoveAcrossThePicture)->Unit(benchmark::kMicrosecond);

// Steep: every row of the picture holds one point of the line and five rows of its pen.
void BM_SteepWideLineMove(benchmark::State& state) {
  RunDrag(
      state, ToolId::Line, {2000, 0},
      [](int64_t i, int32_t, int32_t h) {
        return PixelPoint{2300 + int32_t(i % 2), h - 1};
      },
      [](ToolState& s) { s.lineWidth = 5; });
}
BENCHMARK(BM_SteepWideLineMove)->Unit(benchmark::kMicrosecond);

// The rectangle selection's band, dragged over most of the picture.
void BM_RubberBandMove(benchmark::State& state) {
  RunDrag(state, ToolId::SelectRect, {213, 142}, FarCorner);
}
BENCHMARK(BM_RubberBandMove)->Unit(benchmark::kMicrosecond);

void BM_BrushStrokeMove(benchmark::State& state) {
  // A stroke that sweeps the picture four pixels a move, row after row.
  RunDrag(
      state, ToolId::Brush, {0, 100},
      [](int64_t i, int32_t w, int32_t h) {
        const int64_t perRow = w / 4;
        return PixelPoint{int32_t((i % perRow) * 4), int32_t(100 + (i / perRow) % (h - 200))};
      },
      [](ToolState& s) { s.brushSize = 9; });
}
BENCHMARK(BM_BrushStrokeMove)->Unit(benchmark::kMicrosecond);

void BM_UnfilledRectangleMove(benchmark::State& state) {
  RunDrag(state, ToolId::Rectangle, {213, 142}, FarCorner, [](ToolState& s) { s.lineWidth = 5; });
}
BENCHMARK(BM_UnfilledRectangleMove)->Unit(benchmark::kMicrosecond);

void BM_UnfilledEllipseMove(benchmark::State& state) {
  RunDrag(state, ToolId::Ellipse, {213, 142}, FarCorner, [](ToolState& s) { s.lineWidth = 5; });
}
BENCHMARK(BM_UnfilledEllipseMove)->Unit(benchmark::kMicrosecond);

void BM_FilledRectangleMove(benchmark::State& state) {
  RunDrag(state, ToolId::Rectangle, {213, 142}, FarCorner,
          [](ToolState& s) { s.fillStyle = FillStyle::Same; });
}
BENCHMARK(BM_FilledRectangleMove)->Unit(benchmark::kMillisecond);

void BM_FilledEllipseMove(benchmark::State& state) {
  RunDrag(state, ToolId::Ellipse, {213, 142}, FarCorner,
          [](ToolState& s) { s.fillStyle = FillStyle::Other; });
}
BENCHMARK(BM_FilledEllipseMove)->Unit(benchmark::kMillisecond);

// A press of the fill tool on a one-colour picture: the history step, the fill, the refresh and
// the commit. The two buttons alternate, so every press fills the whole picture again.
void BM_FloodFillWholePicture(benchmark::State& state) {
  const Bitmap32* photo = Photo();
  if (!photo) return state.SkipWithError("the sunset photo is missing");
  const double memcpySeconds = bench::BestMemcpySeconds(*photo);
  Bench b(Bitmap32(photo->width, photo->height, 0x00FFFFFF), ToolId::Fill);
  bool right = false;
  auto press = [&] {
    CanvasEvent e;
    e.action = CanvasAction::Press;
    e.at = {photo->width / 2, photo->height / 2};
    e.button = right ? MouseButton::Right : MouseButton::Left;
    b.canvas.handle(e);
    right = !right;
  };
  // A few fills first, so that the history's own growth is not what is timed.
  for (int i = 0; i < 6; ++i) press();
  const auto start = Clock::now();
  for (auto _ : state) {
    press();
    benchmark::ClobberMemory();
  }
  ReportRatio(state, std::chrono::duration<double>(Clock::now() - start).count(), memcpySeconds);
}
BENCHMARK(BM_FloodFillWholePicture)->Unit(benchmark::kMillisecond);

// The spray held for two seconds: the worker posts its batches, this thread draws them as the
// interface thread would.
void BM_SprayRefresh(benchmark::State& state) {
  const Bitmap32* photo = Photo();
  if (!photo) return state.SkipWithError("the sunset photo is missing");
  Bench b(*photo, ToolId::Spray);
  std::mutex m;
  std::condition_variable posted;
  int pending = 0;
  b.env.setWorkPoster([&] {
    std::lock_guard lock(m);
    ++pending;
    posted.notify_one();
  });
  double longest = 0;
  int batches = 0;
  for (auto _ : state) {
    b.mouse(CanvasAction::Press, {2000, 1400});
    const auto end = Clock::now() + std::chrono::seconds(2);
    while (Clock::now() < end) {
      std::unique_lock lock(m);
      if (!posted.wait_until(lock, end, [&] { return pending > 0; })) break;
      pending = 0;
      lock.unlock();
      const auto start = Clock::now();
      b.canvas.runPostedWork();
      longest = std::max(longest, std::chrono::duration<double>(Clock::now() - start).count());
      ++batches;
    }
    b.mouse(CanvasAction::Release, {2000, 1400});
  }
  state.counters["batches_per_s"] = batches / 2.0;
  state.counters["dots_per_s"] = batches * 100 / 2.0;
  state.counters["longest_refresh_ms"] = longest * 1e3;
}
BENCHMARK(BM_SprayRefresh)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace pict

BENCHMARK_MAIN();
