// TIFF through our writer and reader: both compressions keep every pixel word, alpha included,
// and an opaque picture is written and read back as 24-bit RGB.

#include <gtest/gtest.h>

#include "core/alpha.h"
#include "formats/load_picture.h"
#include "formats/tiff/tiff_writer.h"

namespace pict {
namespace {

// Taller than one strip, so that the strips join.
Bitmap32 Pattern(bool withAlpha) {
  Bitmap32 picture(301, 900);
  for (int32_t y = 0; y < picture.height; ++y) {
    for (int32_t x = 0; x < picture.width; ++x) {
      const uint32_t a = withAlpha ? static_cast<uint32_t>((x + y) % 256) : 255;
      picture.at(x, y) =
          MakePixelWithAlpha(static_cast<uint32_t>(x % 256), static_cast<uint32_t>(y % 256),
                             static_cast<uint32_t>((x * y) % 256), a);
    }
  }
  return picture;
}

TEST(TiffRoundTrip, EveryPixelWordComesBack) {
  for (const TiffCompression compression : {TiffCompression::None, TiffCompression::Deflate}) {
    for (const bool alpha : {false, true}) {
      SCOPED_TRACE(::testing::Message() << "deflate " << (compression == TiffCompression::Deflate)
                                        << " alpha " << alpha);
      const Bitmap32 picture = Pattern(alpha);
      const auto written = EncodeTiff(picture, compression);
      ASSERT_TRUE(written.ok()) << written.error().message;
      EXPECT_EQ(written->fileBitDepth, alpha ? 32 : 24);
      const auto read = LoadPicture(written->bytes, 0x00FFFFFF);
      ASSERT_TRUE(read.ok()) << read.error().message;
      EXPECT_EQ(read->kind, ImageFileKind::Tiff);
      EXPECT_EQ(read->bitDepth, alpha ? 32 : 24);
      EXPECT_EQ(read->pixels, picture);
    }
  }
}

TEST(TiffRoundTrip, DeflateIsSmallerThanUncompressed) {
  const Bitmap32 picture = Pattern(false);
  const auto none = EncodeTiff(picture, TiffCompression::None);
  const auto deflate = EncodeTiff(picture, TiffCompression::Deflate);
  ASSERT_TRUE(none.ok() && deflate.ok());
  EXPECT_GE(none->bytes.size(), size_t{301} * 900 * 3);
  EXPECT_LT(deflate->bytes.size(), none->bytes.size() / 2);
}

}  // namespace
}  // namespace pict
