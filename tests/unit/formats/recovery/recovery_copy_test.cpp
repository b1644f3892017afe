// The recovery copy's file: every bit of the pixels and the facts Save needs come back, and a
// copy that is cut, padded or contradicts itself is refused with its reason.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "formats/recovery/recovery_copy.h"

namespace pict {
namespace {

// Multiplying the index by an odd constant and keeping the low 32 bits gives every pixel a
// different word, with the high byte varying too, so a moved, lost or masked pixel breaks the
// comparison.
Bitmap32 Noise(int32_t w, int32_t h) {
  Bitmap32 b(w, h);
  for (size_t i = 0; i < b.pixels.size(); ++i) b.pixels[i] = static_cast<uint32_t>(i * 2654435761u);
  return b;
}

// The damage functions below resize and patch a std::vector, so the encoded bytes are copied into
// one.
std::vector<uint8_t> Bytes(const ByteBuffer& b) {
  return {b.begin(), b.end()};
}

TEST(RecoveryCopyTest, PixelsAndFactsComeBackWhole) {
  struct Case {
    Bitmap32 picture;
    RecoveryFacts facts;
  };
  const Case cases[] = {
      {Bitmap32(1, 1, 0xAB123456), {}},  // the fourth byte is kept, for alpha to come
      {Noise(33, 2), {"/home/u/na\xC3\xAFve picture.cur", SaveFormat::CursorMonochrome, 1, 255, 7}},
      {Noise(7, 5), {"x.jpg", SaveFormat::Jpeg, 24, 0, 0}},
  };
  for (const Case& c : cases) {
    const ByteBuffer file = EncodeRecoveryCopy(c.picture, c.facts);
    // The file is 34 header bytes, the name, then four bytes a pixel: the second case gives 34 +
    // 26 + 264 = 324, its name counted in UTF-8 bytes.
    EXPECT_EQ(file.size(), 34 + c.facts.fileName.size() + c.picture.byteSize());
    Result<RecoveryCopy> back = DecodeRecoveryCopy(file);
    ASSERT_TRUE(back.ok()) << back.error().message;
    EXPECT_EQ(back->picture, c.picture);
    EXPECT_EQ(back->facts, c.facts);
  }
}

TEST(RecoveryCopyTest, NameNoPathCanHaveIsLeftOut) {
  RecoveryFacts facts;
  // The slash makes the name one byte longer than the limit. Encoding still succeeds and drops the
  // name, so the picture itself survives.
  facts.fileName = "/" + std::string(kMaxRecoveryNameBytes, 'a');
  Result<RecoveryCopy> back = DecodeRecoveryCopy(EncodeRecoveryCopy(Bitmap32(2, 2), facts));
  ASSERT_TRUE(back.ok());
  EXPECT_EQ(back->facts.fileName, "");
}

// Copies the value in the machine's own byte order and never grows the vector, so four bytes must
// already exist at the offset.
void Put32(std::vector<uint8_t>& f, size_t at, uint32_t v) {
  std::memcpy(f.data() + at, &v, 4);
}

TEST(RecoveryCopyTest, DamagedCopiesAreRefusedWithTheirReason) {
  // 3 x 2 pixels named "a.png" (5 bytes): the pixels start at 39, the file ends at 63.
  const std::vector<uint8_t> good = Bytes(EncodeRecoveryCopy(Noise(3, 2), {"a.png", SaveFormat::Png, 32, 0, 0}));
  // The offsets in the cases below hold only for this layout, 34 + 5 + 24 bytes, so the test stops
  // here if it changes.
  ASSERT_EQ(good.size(), 63u);
  struct Case {
    const char* what;
    std::function<void(std::vector<uint8_t>&)> damage;
    std::string message;
  };
  // The patched fields are the version at 8, width at 12, height at 16, format at 20, depth at 24,
  // a hot spot coordinate at 28, the name's length at 30 and the name at 34. Bytes 0 and 1 at 28
  // make 256, low byte first. A name length of 6 moves the end of the pixels to 34 + 6 + 24 = 64,
  // one past the 63 bytes present, so the copy counts as cut short. Byte 35 is the dot of "a.png".
  const Case cases[] = {
      {"empty", [](auto& f) { f.clear(); },
       "The recovery copy is not a recovery copy of Pictorine."},
      {"other magic", [](auto& f) { f[7] = 'X'; },
       "The recovery copy is not a recovery copy of Pictorine."},
      {"other version", [](auto& f) { Put32(f, 8, 2); },
       "The recovery copy was written by another version of Pictorine."},
      {"cut in the header", [](auto& f) { f.resize(33); },
       "The recovery copy is cut short in its header."},
      {"cut in the pixels", [](auto& f) { f.pop_back(); }, "The recovery copy is cut short."},
      {"a byte more", [](auto& f) { f.push_back(0); },
       "The recovery copy holds more than its picture."},
      {"no width", [](auto& f) { Put32(f, 12, 0); }, "The picture size 0 x 2 is not valid."},
      {"over the budget", [](auto& f) { Put32(f, 12, 65535), Put32(f, 16, 65535); },
       "The picture size 65,535 x 65,535 is larger than Pictorine can hold (65,535 pixels per "
       "side and 268,435,456 pixels in all)."},
      {"unknown format", [](auto& f) { Put32(f, 20, 21); },
       "The recovery copy names an unknown save format."},
      {"no format", [](auto& f) { Put32(f, 20, 0); },
       "The recovery copy names an unknown save format."},
      {"no depth", [](auto& f) { f[24] = 0, f[25] = 0; },
       "The recovery copy names an unknown bit depth."},
      {"hot spot past a cursor", [](auto& f) { f[28] = 0, f[29] = 1; },
       "The recovery copy places the hot spot outside a cursor."},
      {"name past any path", [](auto& f) { Put32(f, 30, 0xFFFFFFFF); },
       "The recovery copy names a file longer than any path."},
      {"name longer than said", [](auto& f) { Put32(f, 30, 6); },
       "The recovery copy is cut short."},
      {"NUL in the name", [](auto& f) { f[35] = 0; },
       "The recovery copy names a file with a NUL byte."},
  };
  for (const Case& c : cases) {
    // Each case damages a fresh copy, so one case's damage cannot cause the next one's refusal.
    std::vector<uint8_t> file = good;
    c.damage(file);
    Result<RecoveryCopy> back = DecodeRecoveryCopy(file);
    ASSERT_FALSE(back.ok()) << c.what;
    EXPECT_EQ(back.error().message, c.message) << c.what;
  }
}

}  // namespace
}  // namespace pict
