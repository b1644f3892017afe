#include "formats/save_format.h"

#include <gtest/gtest.h>

#include "core/byte_reader.h"
#include "formats/bitmap_format_writer.h"

namespace pict {
namespace {

TEST(SaveFormat, FilterIndexZeroSavesLikeTheFirst) {
  const auto zero = SaveFormatFromFilterIndex(0);
  ASSERT_TRUE(zero.ok());
  EXPECT_EQ(zero.value(), SaveFormat::Bitmap32);
  ASSERT_TRUE(SaveFormatFromFilterIndex(15).ok());
  EXPECT_EQ(SaveFormatFromFilterIndex(15).value(), SaveFormat::Jpeg);
  EXPECT_EQ(SaveFormatFromFilterIndex(16).value(), SaveFormat::Png);
  for (int bad : {-1, 21}) {
    const auto result = SaveFormatFromFilterIndex(bad);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().code, ErrorCode::InvalidArgument);
  }
  EXPECT_EQ(InfoOf(static_cast<SaveFormat>(0)).format, SaveFormat::Bitmap32);
}

// Every format of the family comes out as the file type and depth its filter names.
TEST(EncodeBitmapFormat, WritesEachFormatAsItsFilterSays) {
  const Bitmap32 image(5, 3, MakePixel(1, 2, 3));
  for (const SaveFormatInfo& info : kSaveFormats) {
    SCOPED_TRACE(info.filterText);
    const auto result = EncodeBitmapFormat(image, info.format, {.hotspotX = 2, .hotspotY = 1});
    if (info.kind == SaveKind::Gif || info.kind == SaveKind::Jpeg || info.kind == SaveKind::Png ||
        info.kind == SaveKind::Webp || info.kind == SaveKind::Tiff) {
      ASSERT_FALSE(result.ok());
      EXPECT_EQ(result.error().code, ErrorCode::InvalidArgument);
      continue;
    }
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result->fileBitDepth, info.bitsPerPixel);
    ByteReader r(result->bytes);
    if (info.kind == SaveKind::Bitmap) {
      EXPECT_EQ(r.u16(), 0x4D42u);  // "BM"
      r.seek(28);
    } else {
      r.skip(2);
      EXPECT_EQ(r.u16(), info.kind == SaveKind::Cursor ? 2u : 1u);
      r.seek(10);
      EXPECT_EQ(r.u16(), info.kind == SaveKind::Cursor ? 2u : 1u);  // hot spot x or planes
      r.seek(22 + 14);
    }
    EXPECT_EQ(r.u16(), static_cast<uint32_t>(info.bitsPerPixel));
  }
}

}  // namespace
}  // namespace pict
