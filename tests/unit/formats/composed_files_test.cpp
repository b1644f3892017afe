// The composers' own files open: an animated cursor as its first frame, an icon library as its
// first icon's largest image, each with how many pictures it holds; a damaged one is refused
// with a message and never read past its end.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/byte_writer.h"
#include "formats/ani/animated_cursor_reader.h"
#include "formats/ani/animated_cursor_writer.h"
#include "formats/ico/icon_writer.h"
#include "formats/ico/multi_icon_writer.h"
#include "formats/load_picture.h"
#include "formats/ne/icon_library_reader.h"
#include "formats/ne/icon_library_writer.h"

namespace pict {
namespace {

constexpr PixelWord kRed = 0x00FF0000, kGreen = 0x0000FF00, kBlue = 0x000000FF;

std::vector<uint8_t> IconOf(int32_t size, PixelWord colour, IconFileType type = IconFileType::Icon,
                            int32_t hotspot = 0) {
  IconFileOptions options;
  options.type = type;
  options.transparentColour = 0x00010203;
  options.hotspotX = options.hotspotY = hotspot;
  const auto bytes = EncodeIconFile(Bitmap32(size, size, colour), 24, options).value().bytes;
  return {bytes.begin(), bytes.end()};
}

std::vector<uint8_t> AnimatedCursor(const std::vector<PixelWord>& colours) {
  AnimatedCursorWriter writer;
  writer.begin({CursorSequence::Loop, 6});
  for (PixelWord c : colours) EXPECT_TRUE(writer.add(IconOf(32, c, IconFileType::Cursor, 5)).ok());
  return writer.finish().value();
}

// The first file holds a 16 and a 48 pixel image; the largest is what opens.
std::vector<uint8_t> Library() {
  MultiIconWriter both;
  both.begin();
  EXPECT_TRUE(both.add(IconOf(16, kRed)).ok());
  EXPECT_TRUE(both.add(IconOf(48, kGreen)).ok());
  IconLibraryWriter writer;
  writer.begin();
  EXPECT_TRUE(writer.add("first", both.finish().value()).ok());
  EXPECT_TRUE(writer.add("second", IconOf(32, kBlue)).ok());
  EXPECT_TRUE(writer.add("third", IconOf(16, kBlue)).ok());
  return writer.finish().value();
}

TEST(ComposedFiles, AnAnimatedCursorOpensAsItsFirstFrame) {
  const auto file = AnimatedCursor({kGreen, kRed, kBlue});
  ASSERT_EQ(DetectImageFormat(file), ImageFileKind::AnimatedCursor);
  ASSERT_TRUE(CheckPictureStart(std::span(file).first(kPictureStartBytes)).ok());
  const auto loaded = LoadPicture(file, 0);
  ASSERT_TRUE(loaded.ok()) << loaded.error().message;
  EXPECT_EQ(loaded->kind, ImageFileKind::AnimatedCursor);
  EXPECT_EQ(loaded->pictureCount, 3u);
  EXPECT_EQ(loaded->pixels, Bitmap32(32, 32, kGreen));
  EXPECT_EQ(loaded->bitDepth, 24);
  EXPECT_EQ(std::make_pair(loaded->hotspotX, loaded->hotspotY),
            std::make_pair(uint16_t{5}, uint16_t{5}));
  ASSERT_TRUE(PictureSizeOf(file).has_value());
  EXPECT_EQ(std::make_pair(PictureSizeOf(file)->width, PictureSizeOf(file)->height),
            std::make_pair(int64_t{32}, int64_t{32}));
}

TEST(ComposedFiles, AnIconLibraryOpensAsItsFirstIconsLargestImage) {
  const auto file = Library();
  ASSERT_EQ(DetectImageFormat(file), ImageFileKind::IconLibrary);
  ASSERT_TRUE(CheckPictureStart(std::span(file).first(kPictureStartBytes)).ok());
  const auto loaded = LoadPicture(file, 0);
  ASSERT_TRUE(loaded.ok()) << loaded.error().message;
  EXPECT_EQ(loaded->kind, ImageFileKind::IconLibrary);
  EXPECT_EQ(loaded->pictureCount, 3u);
  EXPECT_EQ(loaded->pixels, Bitmap32(48, 48, kGreen));
  ASSERT_TRUE(PictureSizeOf(file).has_value());
  EXPECT_EQ(std::make_pair(PictureSizeOf(file)->width, PictureSizeOf(file)->height),
            std::make_pair(int64_t{48}, int64_t{48}));
}

void PutU16(std::vector<uint8_t>& f, size_t at, uint16_t v) {
  f[at] = static_cast<uint8_t>(v);
  f[at + 1] = static_cast<uint8_t>(v >> 8);
}
void PutU32(std::vector<uint8_t>& f, size_t at, uint32_t v) {
  // Checked, so that a field past a fixture's end fails the test instead of writing past it.
  for (size_t i = 0; i < 4; ++i) f.at(at + i) = static_cast<uint8_t>(v >> (8 * i));
}

// Every cut of either file, and fields that lie, end in a message, never in a read past the
// end (the sanitizer build watches that) or a picture from elsewhere.
TEST(ComposedFiles, CutOrLyingFilesAreRefused) {
  const auto ani = AnimatedCursor({kGreen, kRed});
  const auto icl = Library();
  for (const auto* whole : {&ani, &icl}) {
    for (size_t size = 0; size < whole->size(); ++size) {
      const std::span<const uint8_t> cut(whole->data(), size);
      const auto loaded = LoadPicture(cut, 0);
      if (!loaded.ok()) {
        EXPECT_FALSE(loaded.error().message.empty());
        continue;
      }
      // Only the last unit of an icon library may go: resource lengths are whole units, so
      // the last may reach past the bytes it needs; an animated cursor may lose its pad byte.
      const size_t slack = whole == &icl ? size_t{1} << icl[0xC0] : 1;
      EXPECT_GE(size + slack, whole->size()) << size;
    }
  }

  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    const char* message;
  };
  std::vector<Case> cases;
  auto changed = [](std::vector<uint8_t> f, auto change) {
    change(f);
    return f;
  };
  // The "anih" chunk starts at 12, the list of frames after it (12 + 8 + 36).
  constexpr size_t kList = 56;
  cases.push_back({"a frame chunk longer than its list",
                   changed(ani, [](auto& f) { PutU32(f, kList + 12 + 4, 0x7FFFFFF0); }),
                   "The animated cursor is damaged: a part of it lies past its end."});
  cases.push_back({"a list longer than the form",
                   changed(ani, [](auto& f) { PutU32(f, kList + 4, 0xFFFFFFF0); }),
                   "The animated cursor is damaged: a part of it lies past its end."});
  cases.push_back({"no frames", changed(ani, [](auto& f) { f[kList + 8] = 'x'; }),
                   "The animated cursor holds no frame."});
  // The NE header is at 0x80 and its resource table at 0xC0.
  cases.push_back({"an alignment past 2^15", changed(icl, [](auto& f) { PutU16(f, 0xC0, 16); }),
                   "The icon library's resource alignment is too large."});
  cases.push_back({"a resource table past the end",
                   changed(icl, [](auto& f) { PutU16(f, 0x80 + 0x24, 0xFFF0); }),
                   "The icon library is damaged: a part of it lies past its end."});
  cases.push_back({"a group count past the table",
                   changed(icl, [](auto& f) { PutU16(f, 0xC0 + 4, 0xFFFF); }),
                   "The icon library is damaged: a part of it lies past its end."});
  cases.push_back({"a group icon past the end",
                   changed(icl, [](auto& f) { PutU16(f, 0xC0 + 10, 0xFFFF); }),
                   "The icon library is damaged: a part of it lies past its end."});
  cases.push_back({"a group naming an icon it lacks",
                   changed(icl,
                           [](auto& f) {
                             const size_t group = size_t{f[0xC0 + 10]} | size_t{f[0xC0 + 11]} << 8;
                             PutU16(f, (group << f[0xC0]) + 6 + 12, 0x8000 | 99);
                           }),
                   "The icon library names an icon it does not hold."});
  for (const Case& c : cases) {
    const auto loaded = LoadPicture(c.bytes, 0);
    ASSERT_FALSE(loaded.ok()) << c.what;
    EXPECT_EQ(loaded.error().message, c.message) << c.what;
  }
  // Entries naming one image share its copy: the group's second entry made to name the first's.
  const auto shared = changed(icl, [](auto& f) {
    const size_t group = size_t{f[0xC0 + 10]} | size_t{f[0xC0 + 11]} << 8;
    PutU16(f, (group << f[0xC0]) + 6 + 14 + 12, 0x8000 | 1);
  });
  const auto sharedLoaded = LoadPicture(shared, 0);
  ASSERT_TRUE(sharedLoaded.ok()) << sharedLoaded.error().message;
  EXPECT_EQ(sharedLoaded->pixels, Bitmap32(16, 16, kRed));
  // An NE offset past the file is not an icon library at all.
  EXPECT_FALSE(IsIconLibrary(changed(icl, [](auto& f) { PutU32(f, 0x3C, 0xFFFFFFFF); })));
  EXPECT_FALSE(IsAnimatedCursor(changed(ani, [](auto& f) { f[8] = 'W'; })));
}

}  // namespace
}  // namespace pict
