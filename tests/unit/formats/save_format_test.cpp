/*
 * Checks how a save format is chosen and whether the BMP, icon and cursor encoder honours it. A
 * filter index becomes a format, the extension of a typed name may then replace that format, and
 * the encoder writes a small picture in it. The encoder test walks the table of formats and reads
 * header fields back by offset, so the file's own bytes are compared with the kind and bit depth
 * in the table. Formats outside that family must be refused.
 */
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
  // A zero cast to the enum falls back to the first entry as well, so looking up its info still
  // gives a usable row.
  EXPECT_EQ(InfoOf(static_cast<SaveFormat>(0)).format, SaveFormat::Bitmap32);
}

// A typed extension of another kind chooses that kind; the chosen depth stays where the kinds
// agree, and icon and cursor, one container, trade it.
TEST(SaveFormat, ATypedExtensionOfAnotherKindChoosesTheFormat) {
  struct Case {
    const char* name;
    SaveFormat chosen;
    SaveFormat written;
  };
  // Depth carries over only between icon and cursor: app.ico under Cursor256 becomes Icon256, but
  // under Bitmap8 it becomes IconTrueColor. The match ignores case, and a dot in a directory name
  // does not count as an extension.
  const Case cases[] = {
      {"/tmp/copyto.png", SaveFormat::Bitmap24, SaveFormat::Png},
      {"/tmp/copyto.PNG", SaveFormat::Bitmap8, SaveFormat::Png},
      {"photo.jpeg", SaveFormat::Gif, SaveFormat::Jpeg},
      {"photo.jpg", SaveFormat::Png, SaveFormat::Jpeg},
      {"anim.gif", SaveFormat::IconTrueColor, SaveFormat::Gif},
      {"back.bmp", SaveFormat::Png, SaveFormat::Bitmap32},
      {"back.bmp", SaveFormat::Bitmap4, SaveFormat::Bitmap4},
      {"mono.bmp", SaveFormat::BitmapMonochrome, SaveFormat::BitmapMonochrome},
      {"app.ico", SaveFormat::Icon16, SaveFormat::Icon16},
      {"app.ico", SaveFormat::Cursor256, SaveFormat::Icon256},
      {"hand.cur", SaveFormat::IconMonochrome, SaveFormat::CursorMonochrome},
      {"hand.cur", SaveFormat::Jpeg, SaveFormat::CursorTrueColor},
      {"app.ico", SaveFormat::Bitmap8, SaveFormat::IconTrueColor},
      {"scan.tiff", SaveFormat::Png, SaveFormat::Tiff},
      {"scan.TIF", SaveFormat::TiffUncompressed, SaveFormat::TiffUncompressed},
      {"web.webp", SaveFormat::Jpeg, SaveFormat::Webp},
      {"web.webp", SaveFormat::WebpLossless, SaveFormat::WebpLossless},
      {"web.png", SaveFormat::WebpLossless, SaveFormat::Png},
      // Names the list does not know keep the chosen filter.
      {"notes.txt", SaveFormat::Bitmap8, SaveFormat::Bitmap8},
      {"noextension", SaveFormat::Gif, SaveFormat::Gif},
      {"/tmp/dir.png/plain", SaveFormat::Bitmap24, SaveFormat::Bitmap24},
      {"trailing.", SaveFormat::Jpeg, SaveFormat::Jpeg},
      {".png", SaveFormat::Bitmap24, SaveFormat::Png},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SaveFormatForName(c.name, c.chosen), c.written)
        << c.name << " under " << InfoOf(c.chosen).filterText;
  }
}

// Every format of the family comes out as the file type and depth its filter names.
TEST(EncodeBitmapFormat, WritesEachFormatAsItsFilterSays) {
  const Bitmap32 image(5, 3, MakePixel(1, 2, 3));
  for (const SaveFormatInfo& info : kSaveFormats) {
    SCOPED_TRACE(info.filterText);
    // The hot spot's x is 2 because an icon holds 1 plane in the same field, so the two cannot be
    // confused below.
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
      // The bit count lies 14 bytes into the info header, which follows the 14-byte file header:
      // 14 + 14 = 28.
      r.seek(28);
    } else {
      r.skip(2);
      EXPECT_EQ(r.u16(), info.kind == SaveKind::Cursor ? 2u : 1u);
      r.seek(10);
      EXPECT_EQ(r.u16(), info.kind == SaveKind::Cursor ? 2u : 1u);  // hot spot x or planes
      // One 6-byte header and one 16-byte directory entry put the image at 22, and its bit count
      // is again 14 bytes in. Both branches leave the reader on that field for the shared check
      // after them.
      r.seek(22 + 14);
    }
    EXPECT_EQ(r.u16(), static_cast<uint32_t>(info.bitsPerPixel));
  }
}

}  // namespace
}  // namespace pict
