// Times the custom rotation of a picture:
//   rotate_bench <file.bmp> <degrees> [repeats] [opaque|cutout|translucent]
// Prints the best wall time in seconds of RotateByAngle (the document's finishing excluded).
// The last argument gives the picture transparency (bench::GiveTransparency).

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/bitmap_header.h"
#include "core/operand.h"
#include "imageops/rotate/rotate_by_angle.h"
#include "support/bench_picture.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <file.bmp> <degrees> [repeats]\n", argv[0]);
    return 2;
  }
  const auto picture = pict::bench::ReadPicture(argv[1]);
  if (!picture.ok()) {
    std::fprintf(stderr, "%s: %s\n", argv[1], picture.error().message.c_str());
    return 1;
  }
  const int repeats = argc > 3 ? std::max(1, std::atoi(argv[3])) : 3;
  pict::Bitmap32 source = picture.value();
  if (!pict::bench::GiveTransparency(source, argc > 4 ? argv[4] : "opaque")) {
    std::fprintf(stderr, "%s: the transparency is opaque, cutout or translucent\n", argv[0]);
    return 2;
  }
  pict::RotationSettings settings;
  settings.rotationAngleText = argv[2];
  double best = 1e30;
  for (int i = 0; i < repeats; ++i) {
    pict::Bitmap32 pixels = source;
    pict::Operand operand;
    operand.pixels = operand.displayPixels = &pixels;
    const auto start = std::chrono::steady_clock::now();
    const pict::Status status = pict::RotateByAngle(operand, settings);
    const auto stop = std::chrono::steady_clock::now();
    if (!status.ok()) {
      std::fprintf(stderr, "%s\n", status.error().message.c_str());
      return 1;
    }
    best = std::min(best, std::chrono::duration<double>(stop - start).count());
  }
  std::printf("%.3f\n", best);
  return 0;
}
