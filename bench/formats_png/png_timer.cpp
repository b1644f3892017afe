// Times our PNG reader and writer on one picture, best of a number of runs, in milliseconds:
//   png_timer decode FILE.png [REPEATS]       prints the decode time
//   png_timer encode FILE [REPEATS] [OUT.png] prints the encode time and the file's size
// run.sh runs it beside vips and ImageMagick.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/file_io.h"
#include "formats/load_picture.h"
#include "formats/png/png_reader.h"
#include "formats/png/png_writer.h"

namespace {

template <class Step>
double BestMs(int repeats, Step step) {
  double best = 1e30;
  for (int i = 0; i < repeats; ++i) {
    const auto start = std::chrono::steady_clock::now();
    if (!step()) return -1;
    const auto stop = std::chrono::steady_clock::now();
    best = std::min(best, std::chrono::duration<double, std::milli>(stop - start).count());
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s decode|encode FILE [REPEATS] [OUT.png]\n", argv[0]);
    return 2;
  }
  const std::string mode = argv[1];
  const int repeats = argc > 3 ? std::max(1, std::atoi(argv[3])) : 1;
  auto bytes = pict::ReadWholeFile(argv[2]);
  if (!bytes.ok()) {
    std::fprintf(stderr, "%s\n", bytes.error().message.c_str());
    return 1;
  }
  if (mode == "decode") {
    const double ms = BestMs(repeats, [&] { return pict::DecodePng(*bytes).ok(); });
    if (ms < 0) return 1;
    std::printf("%.1f\n", ms);
    return 0;
  }
  auto picture = pict::LoadPicture(*bytes, 0x00FFFFFFu);
  if (!picture.ok()) {
    std::fprintf(stderr, "%s\n", picture.error().message.c_str());
    return 1;
  }
  std::vector<uint8_t> png;
  const double ms = BestMs(repeats, [&] {
    auto encoded = pict::EncodePng(picture->pixels);
    if (!encoded.ok()) return false;
    png.assign(encoded->bytes.begin(), encoded->bytes.end());
    return true;
  });
  if (ms < 0) return 1;
  if (argc > 4 && !pict::WriteFileAtomically(argv[4], png).ok()) return 1;
  std::printf("%.1f %zu\n", ms, png.size());
  return 0;
}
