// The headless document's memory on a large photo, as the window's figures would be without
// the window: resident memory (from /proc) after opening it, after 5 and after 100 one-pixel
// lines drawn as the line tool commits them (a step, the line on the surface, the commit of
// its spans), and whether 100 Undo steps give back the opened picture byte for byte, with the
// time of a line. The picture is the first argument.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>

#include "core/file_io.h"
#include "document/headless_window.h"
#include "document/image_document.h"
#include "formats/load_picture.h"
#include "raster/canvas_line.h"
#include "support/process_memory.h"

namespace {

using Clock = std::chrono::steady_clock;
using pict::bench::Fingerprint;
using pict::bench::ResidentMegabytes;

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s PICTURE\n", argv[0]);
    return 2;
  }
  pict::HeadlessWindow env;
  pict::ImageDocument doc(env);
  {
    pict::Result<pict::ByteBuffer> bytes = pict::ReadWholeFile(argv[1]);
    if (!bytes.ok()) return 1;
    pict::Result<pict::LoadedPicture> loaded = pict::LoadPicture(bytes.value(), 0x00FFFFFF);
    if (!loaded.ok()) return 1;
    doc.replaceImage(std::move(loaded.value().pixels));
  }
  const uint64_t opened = Fingerprint(doc.committed());
  std::printf("picture %d x %d\n", doc.width(), doc.height());
  std::printf("after opening:   %4ld MB\n", ResidentMegabytes());
  double seconds = 0;
  for (int i = 0; i < 100; ++i) {
    const int32_t y = 20 + 5 * i;
    const auto start = Clock::now();
    pict::TouchedSpans spans;
    doc.beginEdit();
    pict::CanvasLine(doc.surface(), {20, y}, {600, y + 40}, 0x00FF0000, &spans);
    doc.refreshZoomedView(spans);
    doc.commitSurface(spans);
    seconds += std::chrono::duration<double>(Clock::now() - start).count();
    if (i == 4) std::printf("after 5 lines:   %4ld MB\n", ResidentMegabytes());
  }
  std::printf("after 100 lines: %4ld MB (%d steps, %zu bytes kept; %.2f ms a line)\n",
              ResidentMegabytes(), doc.history().undoCount(), doc.history().bytes(), seconds * 10);
  const uint64_t drawn = Fingerprint(doc.committed());
  const auto start = Clock::now();
  for (int i = 0; i < 100; ++i) doc.stepBack();
  const double undoSeconds = std::chrono::duration<double>(Clock::now() - start).count();
  const bool same = Fingerprint(doc.committed()) == opened;
  std::printf("100 undos in %.1f ms: %s the opened picture (the lines %s)\n", undoSeconds * 1000,
              same ? "give back" : "DIFFER from",
              drawn != opened ? "had changed it" : "changed NOTHING");
  return same && drawn != opened ? 0 : 1;
}
