#pragma once
// Builds PNG files byte by byte for the reader tests: any colour type and bit depth, a palette,
// a tRNS chunk and Adam7 interlacing, with the image data in stored (uncompressed) deflate
// blocks, so that every byte of a fixture is under the test's control.

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace pict::testing {

struct PngSpec {
  uint32_t width = 1;
  uint32_t height = 1;
  uint8_t bitDepth = 8;
  uint8_t colorType = 2;  // 0 grey, 2 RGB, 3 palette, 4 grey + alpha, 6 RGBA
  bool interlaced = false;
  // Channel samples of every pixel, row by row from the top (palette images: one index).
  std::vector<uint16_t> samples;
  std::vector<std::array<uint8_t, 3>> palette;
  std::vector<uint8_t> trns;  // the tRNS chunk's body as stored
};

inline PngSpec SpecOf(uint32_t width, uint32_t height, uint8_t bitDepth, uint8_t colorType) {
  PngSpec spec;
  spec.width = width;
  spec.height = height;
  spec.bitDepth = bitDepth;
  spec.colorType = colorType;
  return spec;
}

inline uint32_t PngCrc(const std::vector<uint8_t>& bytes, size_t from, size_t to) {
  uint32_t crc = 0xFFFFFFFFu;
  for (size_t i = from; i < to; ++i) {
    crc ^= bytes[i];
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

inline void PutBigEndian(std::vector<uint8_t>& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

inline void PutChunk(std::vector<uint8_t>& out, const std::string& type,
                     const std::vector<uint8_t>& body) {
  PutBigEndian(out, static_cast<uint32_t>(body.size()));
  const size_t start = out.size();
  out.insert(out.end(), type.begin(), type.end());
  out.insert(out.end(), body.begin(), body.end());
  PutBigEndian(out, PngCrc(out, start, out.size()));
}

inline int PngChannels(uint8_t colorType) {
  return colorType == 2 ? 3 : colorType == 4 ? 2 : colorType == 6 ? 4 : 1;
}

// The filtered scanlines (filter type 0) of the pixels at columns x0, x0 + dx, ... of rows
// y0, y0 + dy, ...: the whole image, or one Adam7 pass.
inline void AppendScanlines(const PngSpec& s, uint32_t x0, uint32_t y0, uint32_t dx, uint32_t dy,
                            std::vector<uint8_t>& raw) {
  const int channels = PngChannels(s.colorType);
  for (uint32_t y = y0; y < s.height; y += dy) {
    if (x0 >= s.width) break;
    raw.push_back(0);
    uint32_t bits = 0;
    int used = 0;
    for (uint32_t x = x0; x < s.width; x += dx) {
      for (int c = 0; c < channels; ++c) {
        const uint16_t v = s.samples[(static_cast<size_t>(y) * s.width + x) * channels + c];
        if (s.bitDepth == 16) {
          raw.push_back(static_cast<uint8_t>(v >> 8));
          raw.push_back(static_cast<uint8_t>(v));
        } else if (s.bitDepth == 8) {
          raw.push_back(static_cast<uint8_t>(v));
        } else {
          bits = (bits << s.bitDepth) | v;
          used += s.bitDepth;
          if (used == 8) raw.push_back(static_cast<uint8_t>(bits)), bits = 0, used = 0;
        }
      }
    }
    if (used > 0) raw.push_back(static_cast<uint8_t>(bits << (8 - used)));
  }
}

// A zlib stream of stored blocks around `raw`.
inline std::vector<uint8_t> StoredZlib(const std::vector<uint8_t>& raw) {
  std::vector<uint8_t> z = {0x78, 0x01};
  size_t at = 0;
  do {
    const size_t n = std::min<size_t>(raw.size() - at, 65535);
    z.push_back(at + n == raw.size() ? 1 : 0);
    z.push_back(static_cast<uint8_t>(n));
    z.push_back(static_cast<uint8_t>(n >> 8));
    z.push_back(static_cast<uint8_t>(~n));
    z.push_back(static_cast<uint8_t>(~n >> 8));
    z.insert(z.end(), raw.begin() + static_cast<long>(at), raw.begin() + static_cast<long>(at + n));
    at += n;
  } while (at < raw.size());
  uint32_t a = 1, b = 0;
  for (uint8_t byte : raw) a = (a + byte) % 65521, b = (b + a) % 65521;
  PutBigEndian(z, (b << 16) | a);
  return z;
}

inline std::vector<uint8_t> PngHeader(uint32_t width, uint32_t height, uint8_t bitDepth,
                                      uint8_t colorType, bool interlaced) {
  std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> ihdr;
  PutBigEndian(ihdr, width);
  PutBigEndian(ihdr, height);
  ihdr.insert(ihdr.end(), {bitDepth, colorType, 0, 0, static_cast<uint8_t>(interlaced ? 1 : 0)});
  PutChunk(out, "IHDR", ihdr);
  return out;
}

inline std::vector<uint8_t> MakePng(const PngSpec& s) {
  std::vector<uint8_t> out = PngHeader(s.width, s.height, s.bitDepth, s.colorType, s.interlaced);
  if (!s.palette.empty()) {
    std::vector<uint8_t> plte;
    for (const auto& entry : s.palette) plte.insert(plte.end(), entry.begin(), entry.end());
    PutChunk(out, "PLTE", plte);
  }
  if (!s.trns.empty()) PutChunk(out, "tRNS", s.trns);
  std::vector<uint8_t> raw;
  if (s.interlaced) {
    static constexpr uint32_t kPass[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                             {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    for (const auto& p : kPass) AppendScanlines(s, p[0], p[1], p[2], p[3], raw);
  } else {
    AppendScanlines(s, 0, 0, 1, 1, raw);
  }
  PutChunk(out, "IDAT", StoredZlib(raw));
  PutChunk(out, "IEND", {});
  return out;
}

// A black picture of any size in 1-bit palette indices: 1/32 of its pixels' memory once decoded, so
// that a file at the size limit stays small enough to build in a test.
inline std::vector<uint8_t> BlackOneBitPng(uint32_t width, uint32_t height) {
  const size_t rowBytes = 1 + (static_cast<size_t>(width) + 7) / 8;  // the filter byte first
  const std::vector<uint8_t> raw(rowBytes * height, 0);
  std::vector<uint8_t> out = PngHeader(width, height, 1, 3, false);
  PutChunk(out, "PLTE", {0, 0, 0, 255, 255, 255});
  PutChunk(out, "IDAT", StoredZlib(raw));
  PutChunk(out, "IEND", {});
  return out;
}

}  // namespace pict::testing
