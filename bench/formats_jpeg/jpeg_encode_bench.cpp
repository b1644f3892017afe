// Encodes a 24-bit BMP with the default JPEG options and writes the file, for timing the
// encoder as a whole program against cjpeg. Prints the time spent in the encoder alone.
//   jpeg_encode_bench in.bmp out.jpg [threads]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "core/bitmap32.h"
#include "formats/jpeg/jpeg_encoder.h"

namespace {

uint32_t Le32(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

// Just enough BMP for the benchmark photos: BITMAPINFOHEADER, 24 bits, bottom-up, rows padded
// to 4 bytes. The Bitmap32 rows are bottom-up too, so rows map one to one.
bool ReadBmp24(const char* path, pict::Bitmap32& image) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  std::vector<uint8_t> file(static_cast<size_t>(std::max<std::streamoff>(0, in.tellg())));
  in.seekg(0);
  in.read(reinterpret_cast<char*>(file.data()), static_cast<std::streamsize>(file.size()));
  constexpr size_t kHeaders = 54;  // file header and BITMAPINFOHEADER
  if (file.size() < kHeaders || file[0] != 'B' || file[1] != 'M') return false;
  const auto width = static_cast<int32_t>(Le32(file, 18));
  const auto height = static_cast<int32_t>(Le32(file, 22));
  const uint32_t offset = Le32(file, 10);
  const int bits = file[28] | file[29] << 8;
  if (bits != 24 || width <= 0 || height <= 0 || width > 32768 || height > 32768) return false;
  const size_t stride = (static_cast<size_t>(width) * 3 + 3) / 4 * 4;
  if (file.size() < offset + stride * height) return false;
  image = pict::Bitmap32(width, height);
  for (int32_t r = 0; r < height; ++r) {
    const uint8_t* src = file.data() + offset + stride * r;
    uint32_t* dst = image.pixels.data() + static_cast<size_t>(width) * r;
    for (int32_t x = 0; x < width; ++x, src += 3) dst[x] = pict::MakePixel(src[2], src[1], src[0]);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s in.bmp out.jpg [threads]\n", argv[0]);
    return 2;
  }
  pict::Bitmap32 image;
  if (!ReadBmp24(argv[1], image)) {
    std::fprintf(stderr, "%s: not a 24-bit BMP\n", argv[1]);
    return 1;
  }
  const unsigned threads = argc > 3 ? static_cast<unsigned>(std::atoi(argv[3])) : 0;
  const auto start = std::chrono::steady_clock::now();
  auto bytes = pict::EncodeJpeg(image, pict::JpegOptions{}, threads);
  const auto stop = std::chrono::steady_clock::now();
  if (!bytes) {
    std::fprintf(stderr, "%s\n", bytes.error().message.c_str());
    return 1;
  }
  std::ofstream(argv[2], std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes->data()),
             static_cast<std::streamsize>(bytes->size()));
  std::fprintf(stderr, "encoder: %.1f ms\n",
               std::chrono::duration<double, std::milli>(stop - start).count());
  return 0;
}
