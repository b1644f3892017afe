// The raster primitives on the 4272 x 2848 sunset photo. The flood fill: once over a picture of its
// size that is one colour throughout, the fill's worst case in area, and once over the photo
// reduced to two colours (green above or below half), whose regions have ragged edges and holes.
// Each fill alternates between two colours, so every run fills the same region again. The
// counter x_memcpy is the time of one fill divided by one memcpy of the image.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>

#include "core/color.h"

#include "core/file_io.h"
#include "formats/load_picture.h"
#include "raster/brush.h"
#include "raster/flood_fill.h"
#include "raster/shapes.h"
#include "raster/thick_line.h"
#include "support/memcpy_baseline.h"

namespace pict {
namespace {

const char* const kPhoto = PICTORINE_CORPUS "/photos/sunset-4272x2848.bmp";

const Bitmap32* Photo() {
  static const Bitmap32 photo = [] {
    auto bytes = ReadWholeFile(kPhoto);
    if (!bytes) return Bitmap32();
    auto picture = LoadPicture(*bytes, 0x00FFFFFF);
    return picture ? std::move(picture->pixels) : Bitmap32();
  }();
  return photo.empty() ? nullptr : &photo;
}

using Clock = std::chrono::steady_clock;

void RunFill(benchmark::State& state, Bitmap32 picture, PixelPoint seed) {
  const double memcpySeconds = bench::BestMemcpySeconds(picture);
  constexpr PixelWord kA = 0x00FE01FE, kB = 0x0001FE01;  // colours the photo does not use
  FloodFillSurface(picture, seed, picture.at(seed.x, seed.y), kA);
  PixelWord current = kA;
  double seconds = 0;
  for (auto _ : state) {
    const PixelWord next = current == kA ? kB : kA;
    const auto start = Clock::now();
    FloodFillSurface(picture, seed, current, next);
    seconds += std::chrono::duration<double>(Clock::now() - start).count();
    current = next;
    benchmark::ClobberMemory();
  }
  state.counters["x_memcpy"] = seconds / double(state.iterations()) / memcpySeconds;
  state.counters["memcpy_ms"] = memcpySeconds * 1e3;
}

void BM_MemcpyPhoto(benchmark::State& state) {
  const Bitmap32* photo = Photo();
  if (!photo) return state.SkipWithError("the sunset photo is missing");
  std::vector<uint32_t> copy(photo->pixels.size());
  for (auto _ : state) {
    std::memcpy(copy.data(), photo->pixels.data(), photo->byteSize());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(photo->byteSize()));
}
BENCHMARK(BM_MemcpyPhoto)->Unit(benchmark::kMillisecond);

void BM_FloodFillWholePicture(benchmark::State& state) {
  const Bitmap32* photo = Photo();
  if (!photo) return state.SkipWithError("the sunset photo is missing");
  RunFill(state, Bitmap32(photo->width, photo->height, 0x00FFFFFF),
          {photo->width / 2, photo->height / 2});
}
BENCHMARK(BM_FloodFillWholePicture)->Unit(benchmark::kMillisecond);

void BM_FloodFillTwoColourPhoto(benchmark::State& state) {
  const Bitmap32* photo = Photo();
  if (!photo) return state.SkipWithError("the sunset photo is missing");
  Bitmap32 twoColours = *photo;
  for (uint32_t& p : twoColours.pixels) p = GreenOf(p) >= 128 ? 0x00FFFFFF : 0;
  const PixelPoint seed{0, 0};
  RunFill(state, twoColours, seed);
  Bitmap32 probe = twoColours;
  const PixelRect filled = FloodFillSurface(probe, seed, probe.at(0, 0), 0x00FE01FE);
  state.SetLabel("region from the top-left corner, " + std::to_string(filled.width()) + " x " +
                 std::to_string(filled.height()));
}
BENCHMARK(BM_FloodFillTwoColourPhoto)->Unit(benchmark::kMillisecond);

// The strokes a preview draws on each move of a drag across most of the picture: the goal of a
// whole move (restore, draw, refresh) is 0.2 memcpy, so the drawing itself must stay well below.
template <class Draw>
void RunStroke(benchmark::State& state, Draw draw) {
  const Bitmap32* photo = Photo();
  if (!photo) return state.SkipWithError("the sunset photo is missing");
  Bitmap32 picture = *photo;
  const double memcpySeconds = bench::BestMemcpySeconds(picture);
  const PixelRect most{picture.width / 20, picture.height / 20, picture.width * 19 / 20,
                       picture.height * 19 / 20};
  double seconds = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    benchmark::DoNotOptimize(draw(picture, most));
    seconds += std::chrono::duration<double>(Clock::now() - start).count();
    benchmark::ClobberMemory();
  }
  state.counters["x_memcpy"] = seconds / double(state.iterations()) / memcpySeconds;
}

void BM_ThickLineWidth5(benchmark::State& state) {
  RunStroke(state, [](Bitmap32& s, PixelRect r) {
    return DrawThickLine(s, {r.left, r.top}, {r.right, r.bottom}, 0, 5);
  });
}
BENCHMARK(BM_ThickLineWidth5)->Unit(benchmark::kMicrosecond);

void BM_BrushSquare9(benchmark::State& state) {
  RunStroke(state, [](Bitmap32& s, PixelRect r) {
    return DrawBrushSegment(s, {r.left, r.top}, {r.right, r.bottom}, {BrushShape::Square, 9}, 0);
  });
}
BENCHMARK(BM_BrushSquare9)->Unit(benchmark::kMicrosecond);

void BM_UnfilledRectangleWidth5(benchmark::State& state) {
  RunStroke(state, [](Bitmap32& s, PixelRect r) { return DrawRectangle(s, r, {0, 5, {}}); });
}
BENCHMARK(BM_UnfilledRectangleWidth5)->Unit(benchmark::kMicrosecond);

void BM_UnfilledEllipseWidth5(benchmark::State& state) {
  RunStroke(state, [](Bitmap32& s, PixelRect r) { return DrawEllipse(s, r, {0, 5, {}}); });
}
BENCHMARK(BM_UnfilledEllipseWidth5)->Unit(benchmark::kMicrosecond);

// A steep width-5 line as a preview draws it: logging its spans (one per footprint row and
// point), and with Arg(1) coalescing them to one per row as the preview does before it restores
// and refreshes them. spans_per_row is what the restore and the refresh then walk.
void BM_SteepThickLineWidth5Logged(benchmark::State& state) {
  const bool coalesce = state.range(0) != 0;
  TouchedSpans spans;
  RunStroke(state, [&](Bitmap32& s, PixelRect r) {
    spans.clear();
    const PixelRect drawn =
        DrawThickLine(s, {r.left + 500, r.top}, {r.left + 800, r.bottom}, 0, 5, &spans);
    if (coalesce) spans.coalesce();
    return drawn;
  });
  state.counters["spans_per_row"] =
      double(spans.spans().size()) / double(std::max(1, spans.bounds().height()));
}
BENCHMARK(BM_SteepThickLineWidth5Logged)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pict

BENCHMARK_MAIN();
