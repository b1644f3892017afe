// Times a GIF save of one photograph: palette, mapping and the LZW attempts, as EncodeGif does
// them. Reads the photograph from an uncompressed 24-bit bottom-up BMP and writes the GIF, so
// that a script can compare it with other encoders.
//
//   formats_gif_bench in.bmp out.gif [runs]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "core/bitmap32.h"
#include "core/color.h"
#include "formats/gif/gif_encoder.h"

namespace {

uint32_t Le(const std::vector<uint8_t>& b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + static_cast<size_t>(i)];
  return v;
}

// Only what the benchmark inputs are: BITMAPINFOHEADER, 24 bits, uncompressed, bottom-up.
bool ReadBmp24(const char* path, pict::Bitmap32& image) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  std::vector<uint8_t> b(static_cast<size_t>(std::max<std::streamoff>(0, in.tellg())));
  in.seekg(0);
  in.read(reinterpret_cast<char*>(b.data()), static_cast<std::streamsize>(b.size()));
  if (!in) return false;
  constexpr size_t kHeadersSize = 54;  // file header 14 + info header 40
  if (b.size() < kHeadersSize || b[0] != 'B' || b[1] != 'M') return false;
  const uint32_t offset = Le(b, 10, 4);
  const auto width = static_cast<int32_t>(Le(b, 18, 4));
  const auto height = static_cast<int32_t>(Le(b, 22, 4));
  if (Le(b, 28, 2) != 24 || Le(b, 30, 4) != 0 || width <= 0 || height <= 0) return false;
  const size_t stride = (static_cast<size_t>(width) * 3 + 3) / 4 * 4;
  if (offset + stride * static_cast<size_t>(height) > b.size()) return false;
  image = pict::Bitmap32(width, height);
  // Stored rows are bottom-up, as in Bitmap32.
  for (int32_t r = 0; r < height; ++r) {
    const uint8_t* row = b.data() + offset + stride * static_cast<size_t>(r);
    uint32_t* target = image.pixels.data() + static_cast<size_t>(r) * static_cast<size_t>(width);
    for (int32_t x = 0; x < width; ++x, row += 3)
      target[x] = pict::MakePixel(row[2], row[1], row[0]);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s in.bmp out.gif [runs]\n", argv[0]);
    return 2;
  }
  pict::Bitmap32 image;
  if (!ReadBmp24(argv[1], image)) {
    std::fprintf(stderr, "%s: not an uncompressed 24-bit BMP\n", argv[1]);
    return 1;
  }
  const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 3;
  double fastest = 1e30;
  std::vector<uint8_t> file;
  for (int run = 0; run < runs; ++run) {
    const auto start = std::chrono::steady_clock::now();
    auto encoded = pict::EncodeGif(image, pict::GifOptions{});
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!encoded) {
      std::fprintf(stderr, "%s\n", encoded.error().message.c_str());
      return 1;
    }
    fastest = std::min(fastest, seconds);
    file = std::move(encoded).value();
  }
  std::ofstream(argv[2], std::ios::binary)
      .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  std::printf("%.3f\n", fastest);
  return 0;
}
