// Encodes a picture (a BMP, GIF or JPEG file) with the default JPEG options and writes the file,
// for timing the encoder as a whole program against cjpeg. Prints the time spent in the encoder
// alone.
//   jpeg_encode_bench in.bmp out.jpg [threads]

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "formats/jpeg/jpeg_encoder.h"
#include "support/bench_picture.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s in.bmp out.jpg [threads]\n", argv[0]);
    return 2;
  }
  const auto image = pict::bench::ReadPicture(argv[1]);
  if (!image.ok()) {
    std::fprintf(stderr, "%s: %s\n", argv[1], image.error().message.c_str());
    return 1;
  }
  const unsigned threads = argc > 3 ? static_cast<unsigned>(std::atoi(argv[3])) : 0;
  const auto start = std::chrono::steady_clock::now();
  auto encoded = pict::EncodeJpeg(image.value(), pict::JpegOptions{}, threads);
  const auto stop = std::chrono::steady_clock::now();
  if (!encoded) {
    std::fprintf(stderr, "%s\n", encoded.error().message.c_str());
    return 1;
  }
  std::ofstream(argv[2], std::ios::binary)
      .write(reinterpret_cast<const char*>(encoded->bytes.data()),
             static_cast<std::streamsize>(encoded->bytes.size()));
  std::fprintf(stderr, "encoder: %.1f ms\n",
               std::chrono::duration<double, std::milli>(stop - start).count());
  return 0;
}
