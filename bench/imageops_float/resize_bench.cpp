// Reads a picture (a BMP, GIF or JPEG file), resizes it with ResizeOperandTo and writes a 24-bit
// BMP, reporting the time of each step on stderr:
//   imageops_float_bench IN.bmp OUT.bmp PERCENT [WORKERS] [opaque|cutout|translucent]
// PERCENT scales both axes (25 -> a quarter of each side, 200 -> twice), rounded to the nearest
// pixel and at least 1.

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/bitmap_header.h"
#include "imageops/resize/resize_operand.h"
#include "support/bench_picture.h"

namespace {

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

int32_t Scaled(int32_t length, double percent) {
  return std::max<int32_t>(1, static_cast<int32_t>(std::lround(length * percent / 100.0)));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s IN.bmp OUT.bmp PERCENT [WORKERS] [TRANSPARENCY]\n", argv[0]);
    return 2;
  }
  const double percent = std::atof(argv[3]);
  const unsigned workers =
      argc > 4 ? static_cast<unsigned>(std::atoi(argv[4])) : pict::WorkerCount();

  auto start = std::chrono::steady_clock::now();
  auto read = pict::bench::ReadPicture(argv[1]);
  if (!read) {
    std::fprintf(stderr, "%s: %s\n", argv[1], read.error().message.c_str());
    return 1;
  }
  pict::Bitmap32 pixels = std::move(read).value();
  const double readSeconds = SecondsSince(start);
  // The transparency is made after the read is timed: the readers are not what is measured.
  if (!pict::bench::GiveTransparency(pixels, argc > 5 ? argv[5] : "opaque")) {
    std::fprintf(stderr, "%s: the transparency is opaque, cutout or translucent\n", argv[0]);
    return 2;
  }

  pict::Operand operand;
  operand.pixels = &pixels;
  const int32_t w = Scaled(pixels.width, percent);
  const int32_t h = Scaled(pixels.height, percent);

  start = std::chrono::steady_clock::now();
  const pict::Status resized = pict::ResizeOperandTo(operand, w, h, workers);
  if (!resized) {
    std::fprintf(stderr, "%s\n", resized.error().message.c_str());
    return 1;
  }
  const double resizeSeconds = SecondsSince(start);

  start = std::chrono::steady_clock::now();
  const pict::Status written = pict::bench::WriteBmp24(argv[2], pixels);
  if (!written) {
    std::fprintf(stderr, "%s: %s\n", argv[2], written.error().message.c_str());
    return 1;
  }
  std::fprintf(stderr, "%d x %d: read %.3f s, resize %.3f s, write %.3f s (%u workers)\n", w, h,
               readSeconds, resizeSeconds, SecondsSince(start), workers);
  return 0;
}
