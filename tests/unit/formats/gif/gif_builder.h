#pragma once
// Builds GIF files for the decoder tests: the blocks byte by byte, and image data either as
// an explicit list of codes or LZW-encoded from pixel indices by a plain reference encoder.

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace pict::testing {

struct GifCode {
  uint32_t value;
  uint32_t width;
};

// Packs codes least significant bit first and splits them into sub-blocks of up to 255 bytes.
inline std::vector<uint8_t> PackCodes(const std::vector<GifCode>& codes) {
  std::vector<uint8_t> bytes;
  uint64_t acc = 0;
  uint32_t bits = 0;
  for (const GifCode& c : codes) {
    acc |= uint64_t{c.value} << bits;
    bits += c.width;
    for (; bits >= 8; bits -= 8, acc >>= 8) bytes.push_back(static_cast<uint8_t>(acc));
  }
  if (bits > 0) bytes.push_back(static_cast<uint8_t>(acc));
  std::vector<uint8_t> blocks;
  for (size_t i = 0; i < bytes.size(); i += 255) {
    const size_t n = std::min<size_t>(255, bytes.size() - i);
    blocks.push_back(static_cast<uint8_t>(n));
    blocks.insert(blocks.end(), bytes.begin() + i, bytes.begin() + i + n);
  }
  blocks.push_back(0);
  return blocks;
}

// A straightforward LZW encoder that never sends a clear code after the first: once the
// table is full it goes on with 12-bit codes. The code width follows the decoder's table,
// which lags one code behind the encoder's. `filledTable` tells whether code 4095 was made.
inline std::vector<GifCode> EncodeLzw(const std::vector<uint8_t>& indices, uint32_t minCodeSize,
                                      bool* filledTable = nullptr) {
  const uint32_t clear = 1u << minCodeSize;
  std::vector<GifCode> codes;
  uint32_t width = minCodeSize + 1;
  uint32_t decoderNext = clear + 2;
  uint32_t encoderNext = clear + 2;
  bool firstCode = true;
  auto emit = [&](uint32_t code) {
    codes.push_back({code, width});
    if (!firstCode && decoderNext < 4096) {
      if (decoderNext == (1u << width) - 1 && width < 12) ++width;
      ++decoderNext;
    }
    firstCode = false;
  };
  codes.push_back({clear, width});
  std::map<std::pair<uint32_t, uint8_t>, uint32_t> dictionary;
  uint32_t current = indices.empty() ? 0 : indices[0];
  for (size_t i = 1; i < indices.size(); ++i) {
    const auto key = std::make_pair(current, indices[i]);
    const auto found = dictionary.find(key);
    if (found != dictionary.end()) {
      current = found->second;
      continue;
    }
    emit(current);
    if (encoderNext < 4096) dictionary[key] = encoderNext++;
    current = indices[i];
  }
  if (!indices.empty()) emit(current);
  codes.push_back({clear + 1, width});
  if (filledTable != nullptr) *filledTable = encoderNext == 4096;
  return codes;
}

class GifBuilder {
 public:
  // A logical screen with a global colour table of 2^(sizeField + 1) entries (none if empty).
  GifBuilder(uint16_t width, uint16_t height, const std::vector<uint32_t>& globalColors,
             const char* version = "GIF89a") {
    bytes_.assign(version, version + 6);
    u16(width);
    u16(height);
    bytes_.push_back(globalColors.empty() ? 0
                                          : static_cast<uint8_t>(0x80 | SizeField(globalColors)));
    bytes_.push_back(0);  // background index
    bytes_.push_back(0);  // aspect ratio
    colorTable(globalColors);
  }

  GifBuilder& graphicControl(bool transparent, uint8_t transparentIndex) {
    const uint8_t block[] = {
        0x21, 0xF9, 4, static_cast<uint8_t>(transparent ? 1 : 0), 0, 0, transparentIndex, 0};
    bytes_.insert(bytes_.end(), std::begin(block), std::end(block));
    return *this;
  }

  GifBuilder& comment(const std::vector<uint8_t>& text) {
    bytes_.insert(bytes_.end(), {0x21, 0xFE, static_cast<uint8_t>(text.size())});
    bytes_.insert(bytes_.end(), text.begin(), text.end());
    bytes_.push_back(0);
    return *this;
  }

  GifBuilder& image(uint16_t left, uint16_t top, uint16_t width, uint16_t height,
                    uint8_t minCodeSize, const std::vector<GifCode>& codes,
                    const std::vector<uint32_t>& localColors = {}, bool interlaced = false) {
    bytes_.push_back(0x2C);
    u16(left);
    u16(top);
    u16(width);
    u16(height);
    uint8_t packed = interlaced ? 0x40 : 0;
    if (!localColors.empty()) packed |= static_cast<uint8_t>(0x80 | SizeField(localColors));
    bytes_.push_back(packed);
    colorTable(localColors);
    bytes_.push_back(minCodeSize);
    const auto data = PackCodes(codes);
    bytes_.insert(bytes_.end(), data.begin(), data.end());
    return *this;
  }

  GifBuilder& raw(std::initializer_list<uint8_t> b) {
    bytes_.insert(bytes_.end(), b);
    return *this;
  }

  std::vector<uint8_t> finish() const {
    std::vector<uint8_t> out = bytes_;
    out.push_back(0x3B);
    return out;
  }

 private:
  static uint32_t SizeField(const std::vector<uint32_t>& colors) {
    uint32_t field = 0;
    while ((2u << field) < colors.size()) ++field;
    return field;
  }
  void colorTable(const std::vector<uint32_t>& colors) {
    if (colors.empty()) return;
    const size_t entries = size_t{2} << SizeField(colors);
    for (size_t i = 0; i < entries; ++i) {
      const uint32_t c = i < colors.size() ? colors[i] : 0;
      bytes_.insert(bytes_.end(), {static_cast<uint8_t>(c >> 16), static_cast<uint8_t>(c >> 8),
                                   static_cast<uint8_t>(c)});
    }
  }
  void u16(uint16_t v) {
    bytes_.push_back(static_cast<uint8_t>(v));
    bytes_.push_back(static_cast<uint8_t>(v >> 8));
  }

  std::vector<uint8_t> bytes_;
};

}  // namespace pict::testing
