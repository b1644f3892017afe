/*
 * Loads the whole file into memory, checks the header fields it relies on, then converts the rows
 * into a Bitmap32 whose storage starts with the bottom row. LittleEndian does no bounds check, so
 * ReadBmp24 tests the file length before calling it. Each refusal returns nullopt without a
 * reason.
 */
#pragma once
// Just enough of a BMP reader for the benchmark: uncompressed 24-bit files, bottom-up or
// top-down. The program's own readers live in formats; the benchmark keeps to imageops.

#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "core/bitmap32.h"
#include "core/image_limits.h"

namespace pict::bench {

inline uint32_t LittleEndian(const std::vector<uint8_t>& d, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | d[at + static_cast<size_t>(i)];
  return v;
}

inline std::optional<Bitmap32> ReadBmp24(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<uint8_t> d((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
  if (d.size() < 54 || d[0] != 'B' || d[1] != 'M') return std::nullopt;
  const uint32_t offset = LittleEndian(d, 10, 4);
  const auto width = static_cast<int32_t>(LittleEndian(d, 18, 4));
  const auto rawHeight = static_cast<int32_t>(LittleEndian(d, 22, 4));
  const bool topDown = rawHeight < 0;
  const int32_t height = topDown ? -rawHeight : rawHeight;
  if (LittleEndian(d, 28, 2) != 24 || LittleEndian(d, 30, 4) != 0) return std::nullopt;
  if (!CheckImageSize(width, height).ok()) return std::nullopt;
  // File rows are padded to a multiple of four bytes: a width of 5 has 15 bytes of pixels and a
  // stride of 16.
  const size_t stride = (static_cast<size_t>(width) * 3 + 3) / 4 * 4;
  // The first test keeps the subtraction from wrapping below zero; the division then counts the
  // complete rows present.
  if (offset > d.size() || (d.size() - offset) / stride < static_cast<size_t>(height)) {
    return std::nullopt;
  }
  Bitmap32 image(width, height);
  for (int32_t row = 0; row < height; ++row) {
    const uint8_t* p = d.data() + offset + stride * static_cast<size_t>(row);
    const int32_t storageRow = topDown ? height - 1 - row : row;
    uint32_t* out = image.pixels.data() + static_cast<size_t>(storageRow) * width;
    // The file stores blue, green, red.
    for (int32_t x = 0; x < width; ++x, p += 3) out[x] = MakePixel(p[2], p[1], p[0]);
  }
  return image;
}

}  // namespace pict::bench
