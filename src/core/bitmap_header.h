#pragma once
// The device-independent-bitmap headers, with the field names of the file format. Every bitmap
// the program makes in memory is described by a BitmapInfoHeader built from the template below.

#include <cstdint>

namespace pict {

constexpr uint32_t kBiRgb = 0;
constexpr uint32_t kBiRle8 = 1;
constexpr uint32_t kBiRle4 = 2;
constexpr uint32_t kBiBitfields = 3;
constexpr int32_t kPelsPerMeter = 3780;  // 96 dots per inch

struct BitmapInfoHeader {
  uint32_t biSize = 40;
  int32_t biWidth = 0;
  int32_t biHeight = 0;
  uint16_t biPlanes = 1;
  uint16_t biBitCount = 32;
  uint32_t biCompression = kBiRgb;
  uint32_t biSizeImage = 0;
  int32_t biXPelsPerMeter = kPelsPerMeter;
  int32_t biYPelsPerMeter = kPelsPerMeter;
  uint32_t biClrUsed = 0;
  uint32_t biClrImportant = 0;

  bool operator==(const BitmapInfoHeader&) const = default;
};
static_assert(sizeof(BitmapInfoHeader) == 40, "BITMAPINFOHEADER is 40 bytes on disk");

// The 14-byte file header in front of a BMP file. It is written field by field (its natural
// layout has padding), so this struct only names the values.
struct BitmapFileHeader {
  uint16_t bfType = 0x4D42;  // "BM"
  uint32_t bfSize = 0;
  uint16_t bfReserved1 = 0;
  uint16_t bfReserved2 = 0;
  uint32_t bfOffBits = 0;
};
constexpr uint32_t kBitmapFileHeaderSize = 14;

// A 32-bit header of the given size: the template every in-memory bitmap starts from.
constexpr BitmapInfoHeader MakeHeader32(int32_t width, int32_t height) {
  BitmapInfoHeader h;
  h.biWidth = width;
  h.biHeight = height;
  h.biSizeImage = static_cast<uint32_t>(width) * 4u * static_cast<uint32_t>(height);
  return h;
}

// Writes width, height and image size together, as every size change must.
constexpr void SetHeaderSize(BitmapInfoHeader& h, int32_t width, int32_t height) {
  h.biWidth = width;
  h.biHeight = height;
  h.biSizeImage = static_cast<uint32_t>(width) * 4u * static_cast<uint32_t>(height);
}

}  // namespace pict
