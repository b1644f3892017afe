/*
 * Checks how bits become JPEG entropy-coded bytes: the first bit put is the highest, a zero byte
 * follows each 0xFF, and 1s fill up the last byte. One test compares short inputs with bytes
 * worked out by hand, the other compares separately built streams with a single writer. finish()
 * has to come after the last put or append, since it writes out the pending bits.
 */
#include <gtest/gtest.h>

#include <random>

#include "formats/jpeg/bit_stream.h"

namespace pict::jpeg {
namespace {

ByteBuffer Write(std::initializer_list<std::pair<uint32_t, int>> pieces) {
  ByteBuffer out;
  StuffedByteWriter writer(out);
  for (const auto& [bits, count] : pieces) writer.put(bits, count);
  writer.finish();
  return out;
}

TEST(StuffedByteWriter, StuffsAndPadsTheLastByte) {
  struct Case {
    const char* what;
    ByteBuffer written, expected;
  };
  // In the last case 1111 and 11110001 join to 11111111 0001: the full byte is stuffed and the
  // rest padded to 0x1F.
  const Case cases[] = {
      {"0xFF inside the data", Write({{0xFF, 8}, {0x12, 8}}), {0xFF, 0x00, 0x12}},
      {"pending bits padded with 1s", Write({{0b101, 3}}), {0b10111111}},
      {"all-ones padding byte is stuffed", Write({{0b1111, 4}}), {0xFF, 0x00}},
      {"nothing pending, no padding", Write({{0xAB, 8}}), {0xAB}},
      {"nothing at all", Write({}), {}},
      {"0xFF across a put", Write({{0xF, 4}, {0xF1, 8}}), {0xFF, 0x00, 0x1F}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.written, c.expected) << c.what;
}

TEST(BitStream, PartsJoinedAreTheSameAsOneStream) {
  // Random pieces of 0 to 32 bits, coded straight and coded in separate streams split at
  // random points, must give the same bytes.
  std::mt19937 random(7);
  std::vector<std::pair<uint32_t, int>> pieces;
  for (int i = 0; i < 5000; ++i) {
    const int count = static_cast<int>(random() % 33);
    // A count of 0 is handled apart because shifting a 32-bit value by 32 is undefined.
    const uint32_t bits = count == 0 ? 0 : static_cast<uint32_t>(random()) >> (32 - count);
    pieces.emplace_back(bits, count);
  }
  ByteBuffer direct;
  StuffedByteWriter straight(direct);
  for (const auto& [bits, count] : pieces) straight.put(bits, count);
  straight.finish();

  std::vector<BitStream> parts(1);
  for (const auto& [bits, count] : pieces) {
    if (random() % 50 == 0) parts.emplace_back();
    parts.back().put(bits, count);
  }
  ByteBuffer joined;
  StuffedByteWriter writer(joined);
  for (const BitStream& part : parts) writer.append(part);
  writer.finish();
  // Guards the test itself: about 100 splits are expected from 5000 pieces, and with few parts the
  // comparison would prove little.
  EXPECT_GT(parts.size(), 50u);
  EXPECT_EQ(joined, direct);
}

}  // namespace
}  // namespace pict::jpeg
