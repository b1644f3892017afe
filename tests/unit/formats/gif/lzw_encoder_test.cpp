#include "formats/gif/lzw_encoder.h"

#include <gtest/gtest.h>

#include <random>

#include "lzw_test_decoder.h"

namespace pict {
namespace {

using testing::DecodeLzw;

std::vector<uint8_t> Noise(size_t count, int colours, uint32_t seed) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> pick(0, colours - 1);
  std::vector<uint8_t> out(count);
  for (auto& v : out) v = static_cast<uint8_t>(pick(random));
  return out;
}

// Noise that fills the table many times, then a stretch that keeps repeating strings the last
// full table already knows: freezing before the end beats resetting to the end.
std::vector<uint8_t> NoiseThenEcho(uint32_t seed) {
  std::vector<uint8_t> data = Noise(60000, 16, seed);
  const std::vector<uint8_t> echo(data.end() - 4000, data.end() - 1000);
  for (int i = 0; i < 12; ++i) data.insert(data.end(), echo.begin(), echo.end());
  const auto more = Noise(3000, 16, seed + 1);
  data.insert(data.end(), more.begin(), more.end());
  return data;
}

TEST(LzwEncode, MatchesAHandCodedStream) {
  // Five pixels of index 1, code size 2: clear 4, then 1, 6, 6 in 3 bits while the next free
  // slot is 6, 7 and 8; the end code 5 takes 4 bits because the slot after the last is 9.
  const std::vector<uint8_t> indices(5, 1);
  EXPECT_EQ(LzwEncode(indices, 2), (std::vector<uint8_t>{0x02, 0x02, 0x8C, 0x5D, 0x00}));
}

TEST(LzwEncode, CodeSizeOneIsCodedAsTwo) {
  const std::vector<uint8_t> indices = {0, 1, 1, 0};
  const auto data = LzwEncode(indices, 1);
  EXPECT_EQ(data[0], 2);
  EXPECT_EQ(DecodeLzw(data).indices, indices);
}

struct RoundTripCase {
  const char* name;
  std::vector<uint8_t> indices;
  int codeSize;
};

TEST(LzwEncode, RoundTripsThroughAStrictDecoder) {
  std::vector<uint8_t> ramp(70000);
  for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<uint8_t>((i / 7) % 256);
  const RoundTripCase cases[] = {
      {"nothing", {}, 2},
      {"one index", {3}, 2},
      {"two indices", {0, 1}, 2},
      {"one long run", std::vector<uint8_t>(100000, 0), 2},
      {"256 colours of noise", Noise(200000, 256, 1), 8},
      {"4 colours of noise", Noise(150000, 4, 2), 2},
      {"3 bit noise", Noise(50000, 8, 3), 3},
      {"ramp", ramp, 8},
      {"noise then echo", NoiseThenEcho(4), 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto decoded = DecodeLzw(LzwEncode(c.indices, c.codeSize));
    EXPECT_EQ(decoded.error, "");
    EXPECT_EQ(decoded.indices, c.indices);
  }
}

TEST(LzwEncodeAttempt, ResetsOrFreezesAFullTable) {
  const auto noise = Noise(300000, 256, 5);
  const LzwAttempt unlimited = LzwEncodeAttempt(noise, 8, kUnlimitedResets);
  ASSERT_GT(unlimited.resets, 3);
  for (int allowed : {0, 1, unlimited.resets - 1, unlimited.resets, kUnlimitedResets}) {
    SCOPED_TRACE(allowed);
    const LzwAttempt attempt = LzwEncodeAttempt(noise, 8, allowed);
    EXPECT_EQ(attempt.resets, std::min(allowed, unlimited.resets));
    const auto decoded = DecodeLzw(attempt.bytes);
    EXPECT_EQ(decoded.error, "");
    EXPECT_EQ(decoded.clears, attempt.resets);
    EXPECT_EQ(decoded.indices, noise);
  }
}

TEST(LzwEncode, KeepsTheShortestScheduleFoundByCodingEveryAttempt) {
  const std::vector<uint8_t> inputs[] = {Noise(120000, 256, 6), NoiseThenEcho(7), NoiseThenEcho(8),
                                         Noise(80000, 5, 9)};
  bool sawAFreezeBeforeTheEnd = false;
  for (const auto& indices : inputs) {
    const int codeSize = 8;
    const int made = LzwEncodeAttempt(indices, codeSize, kUnlimitedResets).resets;
    ASSERT_GT(made, 0);
    // The obvious search: every allowance coded in full, fewer resets winning a tie.
    int expected = made;
    size_t shortest = SIZE_MAX;
    for (int allowed = made; allowed >= 0; --allowed) {
      const size_t length = LzwEncodeAttempt(indices, codeSize, allowed).bytes.size();
      if (length <= shortest) {
        shortest = length;
        expected = allowed;
      }
    }
    EXPECT_EQ(ShortestLzwResets(indices, codeSize), expected);
    const auto data = LzwEncode(indices, codeSize);
    EXPECT_EQ(data, LzwEncodeAttempt(indices, codeSize, expected).bytes);
    EXPECT_EQ(DecodeLzw(data).indices, indices);
    if (expected > 0 && expected < made) sawAFreezeBeforeTheEnd = true;
  }
  EXPECT_TRUE(sawAFreezeBeforeTheEnd);
}

TEST(LzwEncode, SameOutputOnEveryRun) {
  const auto indices = NoiseThenEcho(10);
  const auto first = LzwEncode(indices, 4);
  for (int run = 0; run < 5; ++run) EXPECT_EQ(LzwEncode(indices, 4), first);
}

TEST(LzwEncode, DataFillingTheLastSubBlockEndsWithTheTerminator) {
  // Grow a run of noise until its codes take exactly 255 bytes: one full sub-block, then the
  // terminator, with no empty sub-block between them.
  const auto noise = Noise(400, 256, 11);
  for (size_t n = 1; n <= noise.size(); ++n) {
    const auto data = LzwEncode(std::span(noise).first(n), 8);
    if (data.size() != 1 + 1 + 255 + 1) continue;
    EXPECT_EQ(data[1], 255);
    EXPECT_EQ(data.back(), 0);
    EXPECT_EQ(DecodeLzw(data).error, "");
    return;
  }
  FAIL() << "no length gave exactly 255 data bytes";
}

}  // namespace
}  // namespace pict
