// Encodes a 24-bit BMP with the default JPEG options and writes the file, for timing the
// encoder as a whole program against cjpeg. Prints the time spent in the encoder alone.
//   jpeg_encode_bench in.bmp out.jpg [threads]

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <vector>

#include "core/bitmap32.h"
#include "formats/jpeg/jpeg_encoder.h"

namespace {

uint32_t Le32(const uint8_t* b, size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

// Just enough BMP for the benchmark photos: BITMAPINFOHEADER, 24 bits, bottom-up, rows padded
// to 4 bytes. The Bitmap32 rows are bottom-up too, so rows map one to one. Bands of rows are
// read and converted on all cores, as a tuned reader would.
bool ReadBmp24(const char* path, pict::Bitmap32& image) {
  const int fd = open(path, O_RDONLY);
  if (fd < 0) return false;
  constexpr size_t kHeaders = 54;  // file header and BITMAPINFOHEADER
  uint8_t header[kHeaders];
  struct stat info;
  const bool headerRead = pread(fd, header, kHeaders, 0) == static_cast<ssize_t>(kHeaders) &&
                          fstat(fd, &info) == 0 && header[0] == 'B' && header[1] == 'M';
  const auto width = static_cast<int32_t>(Le32(header, 18));
  const auto height = static_cast<int32_t>(Le32(header, 22));
  const uint32_t offset = Le32(header, 10);
  const int bits = header[28] | header[29] << 8;
  const size_t stride = (static_cast<size_t>(width) * 3 + 3) / 4 * 4;
  if (!headerRead || bits != 24 || width <= 0 || height <= 0 || width > 32768 || height > 32768 ||
      static_cast<size_t>(info.st_size) < offset + stride * height) {
    close(fd);
    return false;
  }
  image = pict::Bitmap32(width, height);
  const int bands = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  std::vector<std::thread> workers;
  std::atomic<bool> failed = false;
  for (int band = 0; band < bands; ++band) {
    workers.emplace_back([&, band] {
      const int32_t first = height * band / bands, last = height * (band + 1) / bands;
      std::vector<uint8_t> rows(stride * (last - first));
      const auto want = static_cast<ssize_t>(rows.size());
      if (pread(fd, rows.data(), rows.size(), static_cast<off_t>(offset + stride * first)) != want)
        failed = true;
      for (int32_t r = first; r < last; ++r) {
        const uint8_t* src = rows.data() + stride * (r - first);
        uint32_t* dst = image.pixels.data() + static_cast<size_t>(width) * r;
        for (int32_t x = 0; x < width; ++x, src += 3)
          dst[x] = pict::MakePixel(src[2], src[1], src[0]);
      }
    });
  }
  for (std::thread& w : workers) w.join();
  close(fd);
  return !failed;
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
