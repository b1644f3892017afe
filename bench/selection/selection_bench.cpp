// The floating selection on the 12-megapixel photo at 100 %: a drag step of a 2,000 x 1,500
// selection beside one memcpy of the image (the goal: at most 0.2 of it, in both paste modes and
// for a half-transparent selection), a step of a drag by its bottom-right handle (the quick
// preview at the new size) and the release that resamples it once,
// Select All then Copy through the real clipboard, and Paste of the photo as a PNG from the
// clipboard beside a plain decode of the same PNG by Qt. Runs offscreen.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "core/alpha.h"
#include "core/standalone_operand.h"
#include "core/zoom_shift.h"
#include "document/headless_window.h"
#include "document/image_document.h"
#include "formats/png/png_writer.h"
#include "imageops/resize/resize_operand.h"
#include "support/bench_picture.h"
#include "support/memcpy_baseline.h"
#include "ui/main_window.h"

namespace pict {
namespace {

constexpr ZoomRect kViewport{0, 0, 1920, 1080};  // a full-screen view at 100 %

const Bitmap32& Photo() {
  static const Bitmap32 photo = [] {
    auto picture = bench::ReadPicture(bench::DefaultPhoto());
    if (!picture.ok()) {
      std::fprintf(stderr, "%s: %s\n", bench::DefaultPhoto().c_str(),
                   picture.error().message.c_str());
      std::exit(1);
    }
    return std::move(picture).value();
  }();
  return photo;
}

void BM_MemcpyPhoto(benchmark::State& state) {
  bench::MemcpyBaseline(state, Photo().byteSize());
}
BENCHMARK(BM_MemcpyPhoto)->Unit(benchmark::kMicrosecond);

// The photo's pixels under the drag's selection, every one at half alpha.
Bitmap32 HalfTransparentSelection() {
  Bitmap32 out(2000, 1500);
  for (int32_t y = 0; y < out.height; ++y)
    for (int32_t x = 0; x < out.width; ++x)
      out.at(x, y) = WithAlpha(Photo().at(600 + x, 300 + y), 128);
  return out;
}

// One drag step: the selection moves by a few pixels, the strips it uncovers are shown from
// the image again and the selection is drawn at its new place. Arg 0 and 1 drag the lifted
// (opaque) pixels in the opaque and transparent modes; Arg 2 drags a half-transparent selection
// in transparent mode, each pixel composed over the photo.
void BM_DragStep(benchmark::State& state) {
  HeadlessWindow env;
  env.look.transparent = state.range(0) >= 1;
  ImageDocument doc(env);
  doc.replaceImage(Bitmap32(Photo()));
  doc.setViewport(kViewport);
  doc.refreshDisplay();
  if (state.range(0) == 2)
    doc.showSelection(HalfTransparentSelection(), {600, 300});
  else
    doc.liftSelection({600, 300, 2600, 1800}, LiftSource::Image);
  doc.beginSelectionDrag(600, 300);
  int step = 0;
  for (auto _ : state) {
    ++step;
    const int32_t dx = (step / 40) % 2 ? -3 : 3;  // back and forth inside the view
    const FloatingSelection& s = doc.selection();
    doc.dragSelectionTo(s.x + dx, s.y + (dx > 0 ? 2 : -2));
    benchmark::ClobberMemory();
  }
  const char* labels[] = {"opaque", "transparent", "transparent, half-transparent selection"};
  state.SetLabel(labels[state.range(0)]);
}
BENCHMARK(BM_DragStep)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// One step of a drag by the bottom-right handle: the selection previewed at its new size from
// the lifted pixels, and shown over the image. The size changes at every step, a few pixels
// larger and smaller, as a hand drags it. Arg 0 and 1 are the opaque and transparent modes.
void BM_HandleDragStep(benchmark::State& state) {
  HeadlessWindow env;
  env.look.transparent = state.range(0) == 1;
  ImageDocument doc(env);
  doc.replaceImage(Bitmap32(Photo()));
  doc.setViewport(kViewport);
  doc.refreshDisplay();
  doc.liftSelection({600, 300, 2600, 1800}, LiftSource::Image);
  doc.beginSelectionResize(SelectionPart::BottomRight, 2600, 1800);
  int step = 0;
  for (auto _ : state) {
    ++step;
    const int32_t d = 3 * (step % 20) - 30;  // -30 to +27 pixels, back and forth
    doc.resizeSelectionTo(2600 + d, 1800 + d, false);
    benchmark::ClobberMemory();
  }
  state.SetLabel(state.range(0) == 1 ? "transparent" : "opaque");
}
BENCHMARK(BM_HandleDragStep)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The release of that drag: the 2,000 x 1,500 pixels resampled once to 2,030 x 1,520, as
// Resize does it.
void BM_HandleReleaseResample(benchmark::State& state) {
  Bitmap32 lifted(2000, 1500);
  for (int32_t y = 0; y < lifted.height; ++y)
    for (int32_t x = 0; x < lifted.width; ++x) lifted.at(x, y) = Photo().at(600 + x, 300 + y);
  for (auto _ : state) {
    StandaloneOperand operand(lifted, true);
    if (!ResizeOperandTo(operand.operand, 2030, 1520).ok()) state.SkipWithError("refused");
    benchmark::DoNotOptimize(operand.pixels.pixels.data());
  }
}
BENCHMARK(BM_HandleReleaseResample)->Unit(benchmark::kMillisecond);

// The same drag zoomed out to 25 % (Arg -2) and 12.5 % (Arg -3), the whole picture in view:
// each step averages every block the selection covers, as the finished image will show it.
void BM_DragStepZoomedOut(benchmark::State& state) {
  HeadlessWindow env;
  ImageDocument doc(env);
  doc.replaceImage(Bitmap32(Photo()));
  const auto shift = static_cast<int32_t>(state.range(0));
  doc.setZoomShift(shift);
  doc.setViewport({0, 0, ZoomedExtent(doc.width(), shift), ZoomedExtent(doc.height(), shift)});
  doc.refreshDisplay();
  doc.liftSelection({600, 300, 2600, 1800}, LiftSource::Image);
  doc.beginSelectionDrag(ToZoomed(600, shift), ToZoomed(300, shift));
  int step = 0;
  for (auto _ : state) {
    ++step;
    const int32_t dx = (step / 40) % 2 ? -1 : 1;  // one zoomed pixel, back and forth
    const FloatingSelection& s = doc.selection();
    doc.dragSelectionTo(ToZoomed(s.x, shift) + dx, ToZoomed(s.y, shift) + dx);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DragStepZoomedOut)->Arg(-2)->Arg(-3)->Unit(benchmark::kMicrosecond);

struct Window {
  ui::MainWindow window{ScreenMetrics{{0, 0, 1920, 1080}, 17}, std::nullopt};
  Window() {
    window.frame().document().replaceImage(Bitmap32(Photo()));
    window.frame().pumpMessages();
  }
};

// Made on first use and destroyed before the application object.
std::unique_ptr<Window> sharedWindow;

Window& SharedWindow() {
  if (!sharedWindow) sharedWindow = std::make_unique<Window>();
  return *sharedWindow;
}

void BM_SelectAllThenCopy(benchmark::State& state) {
  MainFrame& frame = SharedWindow().window.frame();
  for (auto _ : state) {
    frame.dispatchCommand(CommandId::SelectAll);
    frame.dispatchCommand(CommandId::Copy);
    state.PauseTiming();
    frame.dispatchCommand(CommandId::clearSelection);
    frame.document().stepBack();
    frame.pumpMessages();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SelectAllThenCopy)->Unit(benchmark::kMillisecond);

const QByteArray& PhotoPng() {
  static const QByteArray png = [] {
    auto encoded = EncodePng(Photo());
    return QByteArray(reinterpret_cast<const char*>(encoded->bytes.data()),
                      static_cast<qsizetype>(encoded->bytes.size()));
  }();
  return png;
}

void BM_PastePngFromTheClipboard(benchmark::State& state) {
  MainFrame& frame = SharedWindow().window.frame();
  auto* data = new QMimeData;
  data->setData("image/png", PhotoPng());
  QGuiApplication::clipboard()->setMimeData(data);
  for (auto _ : state) {
    frame.dispatchCommand(CommandId::Paste);
    state.PauseTiming();
    // Cleared without a step: a paste leaves the image under it alone.
    frame.dispatchCommand(CommandId::clearSelection);
    frame.pumpMessages();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PastePngFromTheClipboard)->Unit(benchmark::kMillisecond);

void BM_QtDecodeOfTheSamePng(benchmark::State& state) {
  for (auto _ : state) {
    QImage image = QImage::fromData(PhotoPng(), "PNG");
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_QtDecodeOfTheSamePng)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pict

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  pict::sharedWindow.reset();
  return 0;
}
