// Times the 8-bit dithered BMP save (adaptive palette, error diffusion, packing, writing the
// file) of a large photo and ImageMagick's equivalent command, and prints the ratio.
//
//   formats_write_bench [photo.bmp] [runs]

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/file_io.h"
#include "formats/bmp/bmp_writer.h"
#include "formats/dib/row_packers.h"
#include "formats/palette/palette.h"
#include "support/bench_picture.h"

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Keeps the fastest run, the one least disturbed by other load on the machine. One failed run ends
// the measurement with -1, which no real time can be, so callers test for a negative result.
template <class Fn>
double BestOf(int runs, Fn&& fn) {
  double best = 1e300;
  for (int i = 0; i < runs; ++i) {
    const auto start = Clock::now();
    if (!fn()) return -1;
    best = std::min(best, MillisecondsSince(start));
  }
  return best;
}

// One pass through the steps of the save, timed one by one, to show where the time goes.
void PrintSteps(const pict::Bitmap32& image) {
  auto start = Clock::now();
  pict::PaletteTable table{};
  const int count = pict::BuildPalette(256, image.pixels, table);
  const double build = MillisecondsSince(start);
  start = Clock::now();
  const pict::LookupPalette lookup(table, count);
  const double lookupSetup = MillisecondsSince(start);
  start = Clock::now();
  // Dithering overwrites its pixels, so it works on a copy and leaves the image as it was for the
  // second dither. The clock already runs here, so both dither times include one such copy.
  std::vector<uint32_t> scratch(image.pixels.begin(), image.pixels.end());
  pict::DitherToPalette(image.width, image.height, scratch, table, lookup);
  const double dither = MillisecondsSince(start);
  start = Clock::now();
  std::vector<uint32_t> serial(image.pixels.begin(), image.pixels.end());
  pict::DitherToPaletteWithThreads(image.width, image.height, serial, table, lookup, 1);
  const double serialDither = MillisecondsSince(start);
  start = Clock::now();
  std::vector<uint8_t> rows(pict::PackedRowBytes(image.width, 8) * image.height);
  // Packing takes the dithered copy, not the image, so it must come after the dither. Its time
  // includes allocating the rows.
  pict::PackRows8(image.width, image.height, scratch, lookup, rows);
  const double pack = MillisecondsSince(start);
  std::printf(
      "  steps: palette %.0f ms (%d colours), lookup %.0f ms, dither %.0f ms (one thread: %.0f "
      "ms, %s result), pack %.0f ms\n",
      build, count, lookupSetup, dither, serialDither, serial == scratch ? "same" : "DIFFERENT",
      pack);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string input = argc > 1 ? argv[1] : pict::bench::DefaultPhoto();
  if (input.empty()) {
    std::fprintf(stderr, "usage: %s photo.bmp [runs] (the build has no picture corpus)\n", argv[0]);
    return 2;
  }
  // Text that is not a number reads as 0 and is raised to 1, so at least one run is timed.
  const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
  auto image = pict::bench::ReadPicture(input);
  if (!image.ok()) {
    std::fprintf(stderr, "%s: %s\n", input.c_str(), image.error().message.c_str());
    return 1;
  }
  // The process id in the name keeps benchmarks running at the same time out of each other's
  // files.
  const auto dir = std::filesystem::temp_directory_path() /
                   ("pictorine-bench-" + std::to_string(static_cast<long>(getpid())));
  std::filesystem::create_directories(dir);
  const std::string ours = (dir / "ours.bmp").string();
  const std::string theirs = (dir / "imagemagick.bmp").string();

  std::printf("%s: %d x %d, best of %d runs\n", input.c_str(), image->width, image->height, runs);
  // Encoding and writing are timed together; the picture was decoded before the clock started.
  const double oursMs = BestOf(runs, [&] {
    auto encoded = pict::EncodeBmp(image.value(), 8);
    return encoded.ok() && pict::WriteFileAtomically(ours, encoded->bytes).ok();
  });
  PrintSteps(image.value());
  const std::string command =
      "convert '" + input + "' -colors 256 -dither FloydSteinberg BMP3:'" + theirs + "'";
  // A missing program makes the shell return a nonzero status, which counts as a failed run. The
  // time covers starting the shell and the program as well as its own reading of the input.
  const double theirsMs = BestOf(runs, [&] { return std::system(command.c_str()) == 0; });
  // The directory goes before the results are looked at, so the early returns below leave no files
  // behind.
  std::filesystem::remove_all(dir);

  if (oursMs < 0) {
    std::fprintf(stderr, "the 8-bit save failed\n");
    return 1;
  }
  std::printf("  Pictorine 8-bit BMP save: %.0f ms\n", oursMs);
  // Our own time is already printed, so a missing ImageMagick still ends with exit code 0.
  if (theirsMs < 0) {
    std::printf("  ImageMagick convert failed or is not installed; no ratio\n");
    return 0;
  }
  std::printf("  ImageMagick %s: %.0f ms\n", "convert -colors 256 -dither FloydSteinberg",
              theirsMs);
  // Below 1 means our save is faster: 200 ms against 500 ms prints 0.40x.
  std::printf("  ratio: %.2fx ImageMagick's time (goal: at most 0.50x)\n", oursMs / theirsMs);
  return 0;
}
