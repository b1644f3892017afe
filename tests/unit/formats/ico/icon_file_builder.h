#pragma once
// Icon and cursor files for the composers' tests, built by hand: a directory whose entries carry
// recognisable fields and images of arbitrary bytes (the composers copy images without looking
// inside them).

#include <cstdint>
#include <utility>
#include <vector>

#include "core/byte_writer.h"

namespace pict::testing {

struct FixtureImage {
  uint8_t width = 16, height = 16, colours = 0;
  uint16_t planes = 1, bitCount = 32;
  std::vector<uint8_t> bytes;
};

// The images follow the directory in order; `gap` bytes of 0xEE stand between the directory
// and the first image, so that copied offsets cannot pass by accident.
inline std::vector<uint8_t> IconFileOf(uint16_t type, const std::vector<FixtureImage>& images,
                                       uint32_t gap = 0) {
  std::vector<uint8_t> file;
  ByteWriter out(file);
  out.u16(0);
  out.u16(type);
  out.u16(static_cast<uint32_t>(images.size()));
  uint32_t offset = 6 + 16 * static_cast<uint32_t>(images.size()) + gap;
  for (const FixtureImage& i : images) {
    out.u8(i.width);
    out.u8(i.height);
    out.u8(i.colours);
    out.u8(0);
    out.u16(i.planes);
    out.u16(i.bitCount);
    out.u32(static_cast<uint32_t>(i.bytes.size()));
    out.u32(offset);
    offset += static_cast<uint32_t>(i.bytes.size());
  }
  out.fill(gap, 0xEE);
  for (const FixtureImage& i : images) out.bytes(i.bytes);
  return file;
}

// An icon whose entries may share or overlap their images: `data` follows the directory, and
// each entry points at a place in it (an offset into `data` and a size). Entry k is k x k pixels,
// so that copied entries can be told apart.
inline std::vector<uint8_t> IconFileWithPlaces(
    const std::vector<std::pair<uint32_t, uint32_t>>& places, const std::vector<uint8_t>& data) {
  std::vector<uint8_t> file;
  ByteWriter out(file);
  out.u16(0);
  out.u16(1);
  out.u16(static_cast<uint32_t>(places.size()));
  const uint32_t dataAt = 6 + 16 * static_cast<uint32_t>(places.size());
  for (size_t k = 0; k < places.size(); ++k) {
    out.u8(static_cast<uint32_t>(k));
    out.u8(static_cast<uint32_t>(k));
    out.u8(0);
    out.u8(0);
    out.u16(1);
    out.u16(32);
    out.u32(places[k].second);
    out.u32(dataAt + places[k].first);
  }
  out.bytes(data);
  return file;
}

// `size` bytes counting up from `first`.
inline std::vector<uint8_t> Counting(size_t size, uint8_t first) {
  std::vector<uint8_t> bytes(size);
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(first + i);
  return bytes;
}

}  // namespace pict::testing
