// Reads a GIF file and decodes it a number of times, printing the fastest decode in
// milliseconds. compare_with_gif2rgb.sh runs it beside giflib's gif2rgb.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/file_io.h"
#include "formats/gif/gif_decoder.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s FILE.gif [REPEATS]\n", argv[0]);
    return 2;
  }
  const int repeats = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1;
  auto bytes = pict::ReadWholeFile(argv[1]);
  if (!bytes.ok()) {
    std::fprintf(stderr, "%s\n", bytes.error().message.c_str());
    return 1;
  }
  double best = 1e30;
  for (int i = 0; i < repeats; ++i) {
    const auto start = std::chrono::steady_clock::now();
    auto picture = pict::DecodeGif(*bytes, 0x00FFFFFFu);
    const auto stop = std::chrono::steady_clock::now();
    if (!picture.ok()) {
      std::fprintf(stderr, "%s\n", picture.error().message.c_str());
      return 1;
    }
    best = std::min(best, std::chrono::duration<double, std::milli>(stop - start).count());
  }
  std::printf("%.2f\n", best);
  return 0;
}
