#include "formats/png/png_reader.h"

#include <gtest/gtest.h>

#include "core/alpha.h"
#include "core/image_limits.h"
#include "unit/formats/png/png_builder.h"

namespace pict {
namespace {

using testing::MakePng;
using testing::PngHeader;
using testing::PngSpec;
using testing::PutBigEndian;
using testing::PutChunk;
using testing::SpecOf;

constexpr uint32_t kWidth = 11;  // every Adam7 pass holds pixels, and rows end mid-byte
constexpr uint32_t kHeight = 9;

uint32_t Scrambled(size_t i, int c) {
  return static_cast<uint32_t>((i * 2654435761u + static_cast<size_t>(c) * 40503u) >> 7);
}

uint32_t Scale(uint32_t v, int depth) {
  const uint32_t maximum = (1u << depth) - 1;
  return (v * 255 + maximum / 2) / maximum;
}

struct ColourCase {
  const char* name;
  uint8_t colorType;
  uint8_t bitDepth;
  bool trns = false;
};

// A picture of scrambled samples in the given layout, and the pixels it must decode to: every
// sample scaled to 8 bits, and alpha 0 with the pixel's own colour wherever the file makes a
// pixel transparent. Transparency is all or nothing here; partial alpha has a test of its own.
void MakeCase(const ColourCase& c, bool interlaced, PngSpec& spec, Bitmap32& expected) {
  spec = SpecOf(kWidth, kHeight, c.bitDepth, c.colorType);
  spec.interlaced = interlaced;
  expected = Bitmap32(kWidth, kHeight);
  const uint32_t maximum = (1u << c.bitDepth) - 1;
  const uint32_t entries = 1u << std::min<int>(c.bitDepth, 8);
  if (c.colorType == 3) {
    for (uint32_t k = 0; k < entries; ++k)
      spec.palette.push_back({static_cast<uint8_t>(k * 3), static_cast<uint8_t>(k * 7 + 1),
                              static_cast<uint8_t>(255 - k)});
    // Entry 0 is clear, entry 1 opaque, and entries past the chunk's end opaque too.
    if (c.trns) spec.trns = {0, 255};
  }
  const uint16_t greyKey = static_cast<uint16_t>(Scrambled(3, 0) % (maximum + 1));
  if (c.trns && c.colorType == 0)
    spec.trns = {static_cast<uint8_t>(greyKey >> 8), static_cast<uint8_t>(greyKey)};
  std::array<uint16_t, 3> rgbKey{};
  if (c.trns && c.colorType == 2) {
    for (int k = 0; k < 3; ++k) {
      rgbKey[k] = static_cast<uint16_t>(Scrambled(5, k) % (maximum + 1));
      spec.trns.push_back(static_cast<uint8_t>(rgbKey[k] >> 8));
      spec.trns.push_back(static_cast<uint8_t>(rgbKey[k]));
    }
  }
  const int channels = testing::PngChannels(c.colorType);
  for (uint32_t y = 0; y < kHeight; ++y) {
    for (uint32_t x = 0; x < kWidth; ++x) {
      const size_t i = y * kWidth + x;
      uint16_t s[4];
      for (int k = 0; k < channels; ++k)
        s[k] = static_cast<uint16_t>(Scrambled(i, k) % (c.colorType == 3 ? entries : maximum + 1));
      if (c.colorType == 4 || c.colorType == 6) s[channels - 1] = i % 3 == 0 ? 0 : maximum;
      spec.samples.insert(spec.samples.end(), s, s + channels);
      PixelWord pixel = 0;
      bool clear = false;
      switch (c.colorType) {
        case 0:
        case 4: {
          const uint32_t grey = Scale(s[0], c.bitDepth);
          pixel = MakePixel(grey, grey, grey);
          clear = (c.colorType == 4 && s[1] == 0) || (c.trns && s[0] == greyKey);
          break;
        }
        case 2:
        case 6:
          pixel =
              MakePixel(Scale(s[0], c.bitDepth), Scale(s[1], c.bitDepth), Scale(s[2], c.bitDepth));
          clear = (c.colorType == 6 && s[3] == 0) ||
                  (c.trns && s[0] == rgbKey[0] && s[1] == rgbKey[1] && s[2] == rgbKey[2]);
          break;
        case 3: {
          const auto& e = spec.palette[s[0]];
          pixel = MakePixel(e[0], e[1], e[2]);
          clear = c.trns && s[0] == 0;
          break;
        }
      }
      expected.at(static_cast<int32_t>(x), static_cast<int32_t>(y)) =
          clear ? WithAlpha(pixel, 0) : pixel;
    }
  }
}

TEST(DecodePng, EveryColourTypeAndDepthInterlacedOrNot) {
  const ColourCase cases[] = {
      {"grey 1", 0, 1},
      {"grey 2", 0, 2},
      {"grey 4", 0, 4},
      {"grey 8", 0, 8},
      {"grey 16", 0, 16},
      {"grey 8 keyed", 0, 8, true},
      {"grey 16 keyed", 0, 16, true},
      {"rgb 8", 2, 8},
      {"rgb 16", 2, 16},
      {"rgb 8 keyed", 2, 8, true},
      {"palette 1", 3, 1},
      {"palette 2", 3, 2},
      {"palette 4", 3, 4},
      {"palette 8", 3, 8},
      {"palette 1 tRNS", 3, 1, true},
      {"palette 2 tRNS", 3, 2, true},
      {"palette 4 tRNS", 3, 4, true},
      {"palette 8 tRNS", 3, 8, true},
      {"grey alpha 8", 4, 8},
      {"grey alpha 16", 4, 16},
      {"rgba 8", 6, 8},
      {"rgba 16", 6, 16},
  };
  for (const ColourCase& c : cases) {
    for (bool interlaced : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (interlaced ? " interlaced" : ""));
      PngSpec spec;
      Bitmap32 expected;
      MakeCase(c, interlaced, spec, expected);
      const auto decoded = DecodePng(MakePng(spec));
      ASSERT_TRUE(decoded.ok()) << decoded.error().message;
      EXPECT_EQ(decoded->pixels, expected);
      EXPECT_EQ(decoded->bitsPerPixel, c.bitDepth * testing::PngChannels(c.colorType));
    }
  }
}

// Partial alpha is kept, rounded to the nearest of 256 levels at 16 bits (a 16-bit alpha of 255
// is level 1, not 0), with the colour straight, whatever the source of the alpha.
TEST(DecodePng, PartialAlphaIsKeptWithItsColour) {
  struct Case {
    const char* name;
    PngSpec spec;
    PixelWord expected;
  };
  auto spec = [](uint8_t depth, uint8_t type, std::vector<uint16_t> samples) {
    PngSpec s = SpecOf(1, 1, depth, type);
    s.samples = std::move(samples);
    return s;
  };
  PngSpec palette = spec(8, 3, {0});
  palette.palette = {{200, 100, 0}};
  palette.trns = {128};
  const Case cases[] = {
      {"rgba 8", spec(8, 6, {200, 100, 0, 128}), MakePixelWithAlpha(200, 100, 0, 128)},
      {"rgba 16", spec(16, 6, {200 * 257, 100 * 257, 0, 128 * 257}),
       MakePixelWithAlpha(200, 100, 0, 128)},
      {"rgba 16 faint", spec(16, 6, {200 * 257, 100 * 257, 0, 255}),
       MakePixelWithAlpha(200, 100, 0, 1)},
      {"grey alpha 8", spec(8, 4, {90, 1}), MakePixelWithAlpha(90, 90, 90, 1)},
      {"grey alpha 16", spec(16, 4, {90 * 257, 254 * 257}), MakePixelWithAlpha(90, 90, 90, 254)},
      {"palette tRNS", palette, MakePixelWithAlpha(200, 100, 0, 128)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto decoded = DecodePng(MakePng(c.spec));
    ASSERT_TRUE(decoded.ok()) << decoded.error().message;
    EXPECT_EQ(decoded->pixels.at(0, 0), c.expected);
  }
}

// A header that claims more pixels than the program holds is refused with the limit's own
// message before the pixels are allocated (60,000 x 60,000 words would be 14 GB).
TEST(DecodePng, RefusesSizesOverTheLimitsBeforeAllocating) {
  struct Case {
    uint32_t width;
    uint32_t height;
  };
  for (const Case c : {Case{60000, 60000}, Case{70000, 1}, Case{1, 70000}}) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    std::vector<uint8_t> file = PngHeader(c.width, c.height, 8, 2, false);
    PutChunk(file, "IDAT", testing::StoredZlib({0, 1, 2, 3}));
    PutChunk(file, "IEND", {});
    const auto decoded = DecodePng(file);
    ASSERT_FALSE(decoded.ok());
    EXPECT_EQ(decoded.error().code, ErrorCode::TooLarge);
    EXPECT_EQ(decoded.error().message, CheckImageSize(c.width, c.height).error().message);
  }
}

// A file far too small to hold the image its header announces is cut short: it is refused
// before 8,000 x 8,000 pixels (256 MB) are allocated for it.
TEST(DecodePng, FileTooSmallForItsImageIsTruncated) {
  std::vector<uint8_t> file = PngHeader(8000, 8000, 8, 2, false);
  PutChunk(file, "IDAT", testing::StoredZlib({0, 1, 2, 3}));
  PutChunk(file, "IEND", {});
  const auto decoded = DecodePng(file);
  ASSERT_FALSE(decoded.ok());
  EXPECT_EQ(decoded.error().code, ErrorCode::Truncated);
  EXPECT_EQ(decoded.error().message, "The PNG file is truncated or damaged.");
}

TEST(DecodePng, DamagedFilesAreRefusedWithAReason) {
  PngSpec spec = SpecOf(40, 30, 8, 2);
  for (size_t i = 0; i < 40 * 30 * 3; ++i) spec.samples.push_back(static_cast<uint16_t>(i % 251));
  const std::vector<uint8_t> whole = MakePng(spec);
  ASSERT_TRUE(DecodePng(whole).ok());

  const std::string truncated = "The PNG file is truncated or damaged.";
  // Cut after the signature, inside the header chunk, and inside the image data.
  for (size_t keep : {size_t{8}, size_t{20}, size_t{33 + 200}, whole.size() - 40}) {
    SCOPED_TRACE(keep);
    const std::vector<uint8_t> cut(whole.begin(), whole.begin() + static_cast<long>(keep));
    const auto decoded = DecodePng(cut);
    ASSERT_FALSE(decoded.ok());
    EXPECT_EQ(decoded.error().code, ErrorCode::Truncated);
    EXPECT_EQ(decoded.error().message, truncated);
  }

  std::vector<uint8_t> badCrc = whole;
  badCrc[29] ^= 1;  // the header chunk's checksum
  const auto crc = DecodePng(badCrc);
  ASSERT_FALSE(crc.ok());
  EXPECT_EQ(crc.error().code, ErrorCode::Malformed);
  EXPECT_EQ(crc.error().message,
            "The PNG file is damaged or not supported (invalid chunk checksum).");

  const auto other = DecodePng(std::vector<uint8_t>{'B', 'M', 0, 0, 0, 0, 0, 0, 0});
  ASSERT_FALSE(other.ok());
  EXPECT_EQ(other.error().message, "The file is not a PNG picture.");
}

// The chunks between the header and the image data, and after them, as a list to build a file
// from: each unused ancillary chunk is skipped before libspng parses it, whatever it holds.
std::vector<uint8_t> WithChunks(
    const PngSpec& spec, const std::vector<std::pair<std::string, std::vector<uint8_t>>>& before,
    const std::vector<std::pair<std::string, std::vector<uint8_t>>>& after) {
  const std::vector<uint8_t> plain = MakePng(spec);
  const size_t headerEnd = 8 + 25;
  std::vector<uint8_t> file(plain.begin(), plain.begin() + headerEnd);
  for (const auto& [type, body] : before) PutChunk(file, type, body);
  const size_t iend = plain.size() - 12;
  file.insert(file.end(), plain.begin() + headerEnd, plain.begin() + static_cast<long>(iend));
  for (const auto& [type, body] : after) PutChunk(file, type, body);
  file.insert(file.end(), plain.begin() + static_cast<long>(iend), plain.end());
  return file;
}

// A zero-length eXIf chunk, which libspng 0.7.3 refuses ("reached chunk/cache limits") on the
// way to a crash of later versions, and other ancillary chunks that libspng would refuse or
// hold in memory, leave the picture as it is without them.
TEST(DecodePng, UnusedAncillaryChunksAreSkippedWhateverTheyHold) {
  PngSpec spec = SpecOf(3, 2, 8, 3);
  spec.samples = {0, 1, 2, 2, 1, 0};
  spec.palette = {{10, 20, 30}, {40, 50, 60}, {70, 80, 90}};
  spec.trns = {0};  // kept: entry 0 is clear
  const auto expected = DecodePng(MakePng(spec));
  ASSERT_TRUE(expected.ok()) << expected.error().message;
  ASSERT_EQ(expected->pixels.at(0, 0), MakePixelWithAlpha(10, 20, 30, 0));

  using Chunks = std::vector<std::pair<std::string, std::vector<uint8_t>>>;
  const std::vector<uint8_t> bigText(size_t{17} << 20, 'a');  // over libspng's chunk limit here
  struct Case {
    const char* name;
    Chunks before;
    Chunks after;
  };
  const Case cases[] = {
      {"empty eXIf", {{"eXIf", {}}}, {}},
      {"empty eXIf after the image data", {}, {{"eXIf", {}}}},
      {"two eXIf", {{"eXIf", {'M', 'M', 0, 42}}, {"eXIf", {'I', 'I', 42, 0}}}, {}},
      {"text over the chunk limit", {{"tEXt", bigText}}, {}},
      {"damaged ICC profile", {{"iCCP", {'p', 0, 0, 1, 2, 3}}}, {}},
      {"private chunk", {{"prVt", {1, 2, 3}}}, {{"prVt", {}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto decoded = DecodePng(WithChunks(spec, c.before, c.after));
    ASSERT_TRUE(decoded.ok()) << decoded.error().message;
    EXPECT_EQ(decoded->pixels, expected->pixels);
  }

  // Past a chunk that runs beyond the end of the file, libspng reads the file as it stands: a
  // cut inside a skipped chunk is a cut file, and a chunk that claims 1.3 GB is refused before
  // that much is allocated for it.
  const std::vector<uint8_t> withExif = WithChunks(spec, {{"eXIf", {'M', 'M', 0, 42, 0, 0}}}, {});
  const std::vector<uint8_t> cutInExif(withExif.begin(), withExif.begin() + 8 + 25 + 10);
  std::vector<uint8_t> hugeText = PngHeader(3, 2, 8, 3, false);
  PutBigEndian(hugeText, 1314062364);
  hugeText.insert(hugeText.end(), {'t', 'E', 'X', 't', 'k', 0});
  hugeText.resize(hugeText.size() + 300, 'v');  // what libspng reads before it allocates
  const std::pair<std::vector<uint8_t>, std::string> cuts[] = {
      {cutInExif, "The PNG file is truncated or damaged."},
      {hugeText, "The PNG file is damaged or not supported (reached chunk/cache limits)."},
  };
  for (const auto& [file, message] : cuts) {
    const auto decoded = DecodePng(file);
    ASSERT_FALSE(decoded.ok());
    EXPECT_EQ(decoded.error().message, message);
  }
}

// An index past the end of the palette has no colour. Refused by default; marked damaged, and
// black, for a caller that lets the user choose; at every packing, interlaced or not.
TEST(DecodePng, PaletteIndexPastThePaletteIsDamage) {
  for (const uint8_t depth : {uint8_t{1}, uint8_t{4}, uint8_t{8}}) {
    for (const bool interlaced : {false, true}) {
      SCOPED_TRACE(std::to_string(depth) + (interlaced ? " interlaced" : ""));
      PngSpec spec = SpecOf(kWidth, kHeight, depth, 3);
      spec.interlaced = interlaced;
      spec.palette = {{200, 100, 50}};
      spec.samples.assign(kWidth * kHeight, 0);
      // In the second pass, whose packed row lingers, and in the last.
      spec.samples[4] = 1;
      spec.samples[kWidth * 5 + 7] = 1;

      const auto refused = DecodePng(MakePng(spec));
      ASSERT_FALSE(refused.ok());
      EXPECT_EQ(refused.error().code, ErrorCode::Malformed);
      EXPECT_EQ(refused.error().message,
                "The PNG file is damaged (its pixels use colours past the end of its palette).");

      const auto marked = DecodePng(MakePng(spec), PngDamage::Mark);
      ASSERT_TRUE(marked.ok()) << marked.error().message;
      EXPECT_TRUE(marked->damaged);
      Bitmap32 expected(kWidth, kHeight, MakePixel(200, 100, 50));
      expected.at(4, 0) = MakePixel(0, 0, 0);
      expected.at(7, 5) = MakePixel(0, 0, 0);
      EXPECT_EQ(marked->pixels, expected);

      spec.palette.push_back({1, 2, 3});
      const auto whole = DecodePng(MakePng(spec), PngDamage::Mark);
      ASSERT_TRUE(whole.ok()) << whole.error().message;
      EXPECT_FALSE(whole->damaged);
    }
  }
}

}  // namespace
}  // namespace pict
