/*
 * Frames PNG chunks in a growing byte buffer: length, type and data go in first, then the sealing
 * step reads that length back to find where the CRC belongs.
 */
#include "formats/png/png_chunks.h"

#include <algorithm>

#include <zlib.h>

namespace pict {
namespace {

constexpr size_t kLengthBytes = 4;
constexpr size_t kTypeBytes = 4;

uint32_t ReadBigEndian32(const uint8_t* at) {
  return uint32_t{at[0]} << 24 | uint32_t{at[1]} << 16 | uint32_t{at[2]} << 8 | uint32_t{at[3]};
}

}  // namespace

void PutBigEndian32(uint8_t* at, uint32_t value) {
  at[0] = static_cast<uint8_t>(value >> 24);
  at[1] = static_cast<uint8_t>(value >> 16);
  at[2] = static_cast<uint8_t>(value >> 8);
  at[3] = static_cast<uint8_t>(value);
}

void SealPngChunk(uint8_t* chunk) {
  const uint32_t length = ReadBigEndian32(chunk);
  const uint8_t* typed = chunk + kLengthBytes;
  // The CRC covers type and data but not the length field; the inner call yields zlib's starting
  // value.
  const uLong crc = crc32(crc32(0, nullptr, 0), typed, static_cast<uInt>(kTypeBytes + length));
  PutBigEndian32(chunk + kLengthBytes + kTypeBytes + length, static_cast<uint32_t>(crc));
}

void AppendPngChunk(ByteBuffer& file, std::string_view type, std::span<const uint8_t> data) {
  const size_t start = file.size();
  file.resize(start + kPngChunkFraming + data.size());
  // Taken after the resize, which may move the buffer.
  uint8_t* chunk = file.data() + start;
  PutBigEndian32(chunk, static_cast<uint32_t>(data.size()));
  // Four characters are copied whatever the view's length, so `type` must hold at least four.
  std::copy(type.begin(), type.begin() + kTypeBytes, chunk + kLengthBytes);
  std::copy(data.begin(), data.end(), chunk + kLengthBytes + kTypeBytes);
  SealPngChunk(chunk);
}

}  // namespace pict
