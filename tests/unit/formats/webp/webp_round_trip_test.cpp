// WebP through our writer and reader: lossless keeps every pixel word, the colour under fully
// transparent pixels included; lossy stays near the picture and keeps alpha; an opaque picture
// comes back opaque, at 24 bits.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "core/alpha.h"
#include "formats/load_picture.h"
#include "formats/webp/webp_writer.h"

namespace pict {
namespace {

// Smooth gradients, as a photograph has, on which lossy coding stays close.
Bitmap32 Gradient(bool withAlpha) {
  Bitmap32 picture(61, 37);
  for (int32_t y = 0; y < picture.height; ++y) {
    for (int32_t x = 0; x < picture.width; ++x) {
      const uint32_t a = withAlpha ? static_cast<uint32_t>(x * 255 / 60) : 255;
      picture.at(x, y) =
          MakePixelWithAlpha(static_cast<uint32_t>(x * 4), static_cast<uint32_t>(y * 6),
                             static_cast<uint32_t>(128 + (x - y)), a);
    }
  }
  return picture;
}

int MaxDifference(uint32_t a, uint32_t b) {
  int most = 0;
  for (int shift = 0; shift < 32; shift += 8)
    most = std::max(most, std::abs(static_cast<int>((a >> shift) & 0xFF) -
                                   static_cast<int>((b >> shift) & 0xFF)));
  return most;
}

TEST(WebpRoundTrip, EachCompressionKeepsWhatItPromises) {
  struct Case {
    const char* what;
    WebpCompression compression;
    bool alpha;
    ImageFileKind kind;
    int colourBound;  // the largest difference of one channel, alpha included
  };
  const Case cases[] = {
      {"lossless opaque", WebpCompression::Lossless, false, ImageFileKind::WebpLossless, 0},
      {"lossless alpha", WebpCompression::Lossless, true, ImageFileKind::WebpLossless, 0},
      {"lossy opaque", WebpCompression::Lossy, false, ImageFileKind::Webp, 12},
      {"lossy alpha", WebpCompression::Lossy, true, ImageFileKind::Webp, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bitmap32 picture = Gradient(c.alpha);
    // A fully transparent pixel with a colour of its own, which a later edit may show again.
    if (c.alpha) picture.at(0, 0) = WithAlpha(0x00123456, 0);
    const auto written = EncodeWebp(picture, c.compression, 90);
    ASSERT_TRUE(written.ok()) << written.error().message;
    EXPECT_EQ(written->fileBitDepth, c.alpha ? 32 : 24);
    const auto read = LoadPicture(written->bytes, 0x00FFFFFF);
    ASSERT_TRUE(read.ok()) << read.error().message;
    EXPECT_EQ(read->kind, c.kind);
    EXPECT_EQ(read->bitDepth, c.alpha ? 32 : 24);
    ASSERT_EQ(read->pixels.width, picture.width);
    ASSERT_EQ(read->pixels.height, picture.height);
    EXPECT_EQ(HasTransparency(read->pixels), c.alpha);
    if (c.colourBound == 0) {
      EXPECT_EQ(read->pixels.pixels, picture.pixels);
      continue;
    }
    int worst = 0;
    for (size_t i = 0; i < picture.pixels.size(); ++i) {
      // Lossy coding may give any colour to a pixel nobody can see.
      if (AlphaOf(picture.pixels[i]) == 0) continue;
      worst = std::max(worst, MaxDifference(read->pixels.pixels[i], picture.pixels[i]));
    }
    EXPECT_LE(worst, c.colourBound);
  }
}

TEST(WebpRoundTrip, QualityTradesSizeForLikeness) {
  const Bitmap32 picture = Gradient(false);
  const auto low = EncodeWebp(picture, WebpCompression::Lossy, 5);
  const auto high = EncodeWebp(picture, WebpCompression::Lossy, 100);
  ASSERT_TRUE(low.ok() && high.ok());
  EXPECT_LT(low->bytes.size(), high->bytes.size());
}

TEST(WebpRoundTrip, APictureWiderThanWebpCanStateIsRefused) {
  const auto written = EncodeWebp(Bitmap32(16384, 1), WebpCompression::Lossless, 90);
  ASSERT_FALSE(written.ok());
  EXPECT_EQ(written.error().message,
            "A WebP picture can be at most 16,383 pixels wide and 16,383 high.");
}

}  // namespace
}  // namespace pict
