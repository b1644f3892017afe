#pragma once
// Builds BMP files for the reader tests, field by field, so that each test states exactly the
// header values it is about.

#include <cstdint>
#include <vector>

namespace pict::testing {

struct BmpSpec {
  int32_t width = 1;
  int32_t height = 1;
  uint16_t bitCount = 24;
  uint32_t compression = 0;
  uint32_t colorsUsed = 0;
  uint32_t headerSize = 40;            // 12 writes an OS/2 core header
  std::vector<uint32_t> masks = {};    // written after a 40-byte header, or inside a longer one
  std::vector<uint32_t> palette = {};  // 0x00RRGGBB entries
  std::vector<uint8_t> pixels = {};    // the pixel data exactly as stored
};

inline void Put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
inline void Put32(std::vector<uint8_t>& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

// The packed DIB: info header, masks, palette and pixels, with no file header.
inline std::vector<uint8_t> MakeDib(const BmpSpec& s) {
  std::vector<uint8_t> info;
  Put32(info, s.headerSize);
  if (s.headerSize == 12) {
    Put16(info, static_cast<uint32_t>(s.width));
    Put16(info, static_cast<uint32_t>(s.height));
    Put16(info, 1);
    Put16(info, s.bitCount);
  } else {
    Put32(info, static_cast<uint32_t>(s.width));
    Put32(info, static_cast<uint32_t>(s.height));
    Put16(info, 1);
    Put16(info, s.bitCount);
    Put32(info, s.compression);
    Put32(info, static_cast<uint32_t>(s.pixels.size()));
    Put32(info, 3780);
    Put32(info, 3780);
    Put32(info, s.colorsUsed);
    Put32(info, 0);
    const bool masksInside = s.headerSize > 40;
    if (!masksInside) {
      for (uint32_t m : s.masks) Put32(info, m);
    } else {
      for (size_t i = 0; i < 4; ++i) Put32(info, i < s.masks.size() ? s.masks[i] : 0);
    }
    info.resize(s.headerSize + (masksInside ? 0 : s.masks.size() * 4), 0);
  }
  for (uint32_t c : s.palette) {
    info.insert(info.end(), {static_cast<uint8_t>(c), static_cast<uint8_t>(c >> 8),
                             static_cast<uint8_t>(c >> 16)});
    if (s.headerSize != 12) info.push_back(0);
  }
  info.insert(info.end(), s.pixels.begin(), s.pixels.end());
  return info;
}

inline std::vector<uint8_t> MakeBmp(const BmpSpec& s) {
  const std::vector<uint8_t> dib = MakeDib(s);
  std::vector<uint8_t> file = {'B', 'M'};
  const uint32_t offset = 14 + static_cast<uint32_t>(dib.size() - s.pixels.size());
  Put32(file, 14 + static_cast<uint32_t>(dib.size()));
  Put32(file, 0);
  Put32(file, offset);
  file.insert(file.end(), dib.begin(), dib.end());
  return file;
}

}  // namespace pict::testing
