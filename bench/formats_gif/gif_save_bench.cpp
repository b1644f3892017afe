// Times a GIF save of one photograph: palette, mapping and the LZW attempts, as EncodeGif does
// them. Reads the photograph (a BMP, GIF or JPEG file) and writes the GIF, so that a script can
// compare it with other encoders.
//
//   formats_gif_bench in.bmp out.gif [runs]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "formats/gif/gif_encoder.h"
#include "support/bench_picture.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s in.bmp out.gif [runs]\n", argv[0]);
    return 2;
  }
  const auto image = pict::bench::ReadPicture(argv[1]);
  if (!image.ok()) {
    std::fprintf(stderr, "%s: %s\n", argv[1], image.error().message.c_str());
    return 1;
  }
  const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 3;
  double fastest = 1e30;
  pict::ByteBuffer file;
  for (int run = 0; run < runs; ++run) {
    const auto start = std::chrono::steady_clock::now();
    auto encoded = pict::EncodeGif(image.value(), pict::GifOptions{});
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!encoded) {
      std::fprintf(stderr, "%s\n", encoded.error().message.c_str());
      return 1;
    }
    fastest = std::min(fastest, seconds);
    file = std::move(encoded).value().bytes;
  }
  std::ofstream(argv[2], std::ios::binary)
      .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  std::printf("%.3f\n", fastest);
  return 0;
}
