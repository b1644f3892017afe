/*
 * Packs icon files built in memory into an icon library and checks the resulting bytes. A writer
 * is used in a fixed order: begin, one add for each icon file, then finish, which returns the
 * whole library. In the layout checked here the resource table starts at 0xC0 with the shift, the
 * group icons and the icons, and the names, the group directories and the images follow it. A
 * refused add must leave the writer usable, with its earlier files intact.
 */
#include "formats/ne/icon_library_writer.h"

#include <gtest/gtest.h>

#include <string>

#include "../ico/icon_file_builder.h"
#include "core/byte_writer.h"

namespace pict {
namespace {

using testing::Counting;
using testing::FixtureImage;
using testing::IconFileOf;
using testing::IconFileWithPlaces;

// Reads a little-endian word. There is no bounds check, so callers must know that the file reaches
// at least to at + 1.
uint16_t U16(const std::vector<uint8_t>& f, size_t at) {
  return static_cast<uint16_t>(f[at] | f[at + 1] << 8);
}

// Uses EXPECT because ASSERT cannot appear in a function that returns a value. A failed finish
// gives an empty vector, so a caller that indexes the result relies on finish having succeeded.
std::vector<uint8_t> Library(
    const std::vector<std::pair<std::string, std::vector<uint8_t>>>& files) {
  IconLibraryWriter writer;
  writer.begin();
  for (const auto& [name, bytes] : files) EXPECT_TRUE(writer.add(name, bytes).ok()) << name;
  auto file = writer.finish();
  EXPECT_TRUE(file.ok());
  return file.ok() ? file.value() : std::vector<uint8_t>{};
}

// A resource table entry: offset and length in units of 2^shift, flags, id.
struct Entry {
  uint16_t offset, length, flags, id;
  bool operator==(const Entry&) const = default;
};
// Reads the first 8 bytes of an entry. Entries are 12 bytes apart, and the last 4, which are zero
// in the byte-for-byte test, are not looked at.
Entry EntryAt(const std::vector<uint8_t>& f, size_t at) {
  return {U16(f, at), U16(f, at + 2), U16(f, at + 4), U16(f, at + 6)};
}

TEST(IconLibraryWriter, TwoSmallIconsByteForByte) {
  const auto file = Library({{"a", IconFileOf(1, {{16, 16, 0, 1, 24, Counting(5, 0x10)}})},
                             {"bb", IconFileOf(1, {{32, 32, 16, 1, 4, Counting(3, 0x20)}})}});
  // The size is the end of the second image: 0x13B + 3 = 0x13E. Everything starts as zero, so each
  // byte that no put call sets is also required to be zero in the library.
  std::vector<uint8_t> expected(0x13E, 0);
  ByteWriter out(expected);
  auto put = [&](size_t at, std::vector<uint8_t> bytes) {
    std::copy(bytes.begin(), bytes.end(), expected.begin() + static_cast<ptrdiff_t>(at));
  };
  put(0x00, {'M', 'Z'});
  put(0x18, {0x40, 0x00});
  put(0x3C, {0x80, 0, 0, 0});
  put(0x40, {0x0E, 0x1F, 0xBA, 0x0E, 0x00, 0xB4, 0x09, 0xCD, 0x21, 0xB8, 0x01, 0x4C, 0xCD, 0x21});
  // The text is 39 bytes long and starts at 0x4E, right after the 14 bytes of code at 0x40, so it
  // ends at 0x75, where the next put goes on.
  const std::string stub = "This program cannot be run in DOS mode.";
  put(0x4E, std::vector<uint8_t>(stub.begin(), stub.end()));
  put(0x75, {0x0D, 0x0D, 0x0A, 0x24});
  put(0x80, {'N', 'E'});
  // Both offsets count from the NE header at 0x80. The resource table is at 0x80 + 0x40 = 0xC0,
  // and the names are at 0x80 + 0x54 + 48 = 0x104, where 48 is the size of four 12-byte entries.
  put(0x80 + 0x24, {0x40, 0x00, 0x54 + 48, 0x00});
  put(0x80 + 0x36, {2});
  put(0x80 + 0x3E, {0x00, 0x03});
  put(0xC0, {0, 0, 0x0E, 0x80, 2, 0, 0, 0, 0, 0});  // shift 0, two group icons
  // Offset 0x10E, length 20, flags 0x1C30, id 0x8001. The top bit of an id marks a number rather
  // than a name, so this is resource 1. The length is a 6-byte directory header plus one 14-byte
  // entry.
  put(0xCA, {0x0E, 0x01, 20, 0, 0x30, 0x1C, 0x01, 0x80, 0, 0, 0, 0});
  put(0xD6, {0x22, 0x01, 20, 0, 0x30, 0x1C, 0x02, 0x80, 0, 0, 0, 0});
  put(0xE2, {0x03, 0x80, 2, 0, 0, 0, 0, 0});  // two icons
  put(0xEA, {0x36, 0x01, 5, 0, 0x30, 0x1C, 0x01, 0x80, 0, 0, 0, 0});
  put(0xF6, {0x3B, 0x01, 3, 0, 0x30, 0x1C, 0x02, 0x80, 0, 0, 0, 0});
  // Each name has its length in front: the module name ICL first, then the icon files' names in
  // the order they were added, then a zero length that ends the table.
  put(0x104, {3, 'I', 'C', 'L', 1, 'a', 2, 'b', 'b', 0});
  // An icon file's directory entry ends in a 4-byte file offset; here it ends in the 2-byte number
  // of the icon resource, 1, which makes the entry 14 bytes instead of 16.
  put(0x10E, {0, 0, 1, 0, 1, 0, 16, 16, 0, 0, 1, 0, 24, 0, 5, 0, 0, 0, 1, 0});
  put(0x122, {0, 0, 1, 0, 1, 0, 32, 32, 16, 0, 1, 0, 4, 0, 3, 0, 0, 0, 2, 0});
  put(0x136, Counting(5, 0x10));
  put(0x13B, Counting(3, 0x20));
  EXPECT_EQ(file, expected);
}

TEST(IconLibraryWriter, LargeLibrariesCountOffsetsAndLengthsInUnitsOfTheShift) {
  // 70,000 bytes of sources need s = 1; the odd image lengths round up to whole units, and a
  // 256 x 256 image longer than 65,535 bytes keeps its length.
  const auto big = IconFileOf(1, {{0, 0, 0, 1, 24, Counting(69001, 0)}});
  const auto small =
      IconFileOf(1, {{16, 16, 0, 1, 24, Counting(7, 1)}, {8, 8, 0, 1, 24, Counting(3, 2)}});
  const auto file = Library({{"big", big}, {"small", small}});
  ASSERT_EQ(U16(file, 0xC0), 1);
  const size_t groups = 0xC0 + 10;
  // Skips the two group entries of 12 bytes and the 8-byte header of the icon type that follows
  // them.
  const size_t icons = groups + 2 * 12 + 8;
  const Entry bigImage = EntryAt(file, icons);
  EXPECT_EQ(bigImage.length, (69001 + 1) / 2);
  EXPECT_EQ(EntryAt(file, icons + 12).length, 4);  // 7 bytes
  EXPECT_EQ(EntryAt(file, icons + 24).length, 2);  // 3 bytes
  for (size_t at : {groups, groups + 12, icons, icons + 12, icons + 24}) {
    const Entry e = EntryAt(file, at);
    EXPECT_EQ(e.flags, 0x1C30);
    // Every unit the table gives a resource lies inside the file.
    EXPECT_LE((uint32_t{e.offset} + e.length) * 2u, file.size());
  }
  // The source image starts at byte 22 of its icon file, after the 6-byte header and one 16-byte
  // directory entry. The table's offset is doubled because the shift is 1.
  EXPECT_TRUE(std::equal(file.begin() + bigImage.offset * 2,
                         file.begin() + bigImage.offset * 2 + 69001, big.begin() + 22));
  const Entry last = EntryAt(file, icons + 24);
  EXPECT_EQ(
      std::vector<uint8_t>(file.begin() + last.offset * 2, file.begin() + last.offset * 2 + 3),
      Counting(3, 2));
}

TEST(IconLibraryWriter, RefusesBadFilesAndNamesAndKeepsWhatItHad) {
  const auto icon = IconFileOf(1, {{16, 16, 0, 1, 24, Counting(4, 0)}});
  struct Case {
    std::string name;
    std::vector<uint8_t> file;
    const char* message;
  };
  // The "cut" file announces one image but ends before its directory entry. The 256-byte name is
  // one byte more than a single length byte can express.
  const Case cases[] = {
      {"cursor", IconFileOf(2, {{16, 16, 0, 3, 5, Counting(4, 0)}}),
       "The file is a cursor, not an icon."},
      {"cut", {0, 0, 1, 0, 1, 0}, "The icon file is truncated."},
      {"", icon,
       "The library names each icon file, and this file's name is empty without its extension."},
      {std::string(256, 'n'), icon,
       "The library holds names of at most 255 bytes, and this file's name is 256 bytes long."},
  };
  for (const Case& c : cases) {
    IconLibraryWriter writer;
    writer.begin();
    ASSERT_TRUE(writer.add("kept", icon).ok());
    const Status refused = writer.add(c.name, c.file);
    ASSERT_FALSE(refused.ok()) << c.name;
    EXPECT_EQ(refused.error().message, c.message);
    const auto file = writer.finish();
    ASSERT_TRUE(file.ok());
    // The word at 0xC0 + 4 is the group count, after the shift and the type id. It would be 2 if
    // the refused file had left anything behind.
    EXPECT_EQ(U16(file.value(), 0xC0 + 4), 1);  // one group
  }
}

TEST(IconLibraryWriter, TheNameTableStopsAt64KiB) {
  // 4 + 1 bytes for the module's name and the end, 256 per full-length name.
  const auto icon = IconFileOf(1, {{16, 16, 0, 1, 24, Counting(4, 0)}});
  IconLibraryWriter writer;
  writer.begin();
  for (int i = 0; i < 255; ++i) ASSERT_TRUE(writer.add(std::string(255, 'n'), icon).ok()) << i;
  // 5 + 255 * 256 = 65,285 bytes are taken, and this name adds 251, which fills the table exactly.
  // Even a one-letter name, 2 bytes, must then be refused.
  ASSERT_TRUE(writer.add(std::string(250, 'n'), icon).ok());  // 65,536 bytes in all
  EXPECT_EQ(writer.add("x", icon).error().message,
            "The library's names would take more than 64 KiB.");
}

TEST(IconLibraryWriter, IconsThatShareAnImagePointAtItsOneCopy) {
  // Entries 0 and 2 point at one image, entry 1 at the bytes after it.
  const auto file =
      Library({{"a", IconFileWithPlaces({{0, 4}, {4, 3}, {0, 4}}, Counting(7, 0x50))}});
  // One group and three icons: the names at 0x104 (7 bytes), the group directory (48 bytes) at
  // 0x10B, the two images after it.
  const size_t icons = 0xC0 + 10 + 12 + 8;
  const Entry first = EntryAt(file, icons);
  EXPECT_EQ(first, (Entry{0x13B, 4, 0x1C30, 0x8001}));
  EXPECT_EQ(EntryAt(file, icons + 12), (Entry{0x13F, 3, 0x1C30, 0x8002}));
  EXPECT_EQ(EntryAt(file, icons + 24), (Entry{0x13B, 4, 0x1C30, 0x8003}));
  // The group still lists three icons, numbered 1 to 3.
  for (uint16_t k = 0; k < 3; ++k) EXPECT_EQ(U16(file, 0x10B + 6 + 14 * k + 12), k + 1);
  const auto images = Counting(7, 0x50);
  // The seven image bytes are stored once: 0x13B + 7 = 0x142. A second copy of the shared image
  // would make the file 4 bytes longer.
  ASSERT_EQ(file.size(), 0x142u);
  EXPECT_TRUE(std::equal(images.begin(), images.end(), file.begin() + 0x13B));
}

TEST(IconLibraryWriter, RefusesALibraryLargerThanAFileCanBeBeforeCopying) {
  // 5,000 icons, each 110,000 bytes from its own start one byte after the last: a file of
  // 115,000 bytes asks for 550 MB.
  std::vector<std::pair<uint32_t, uint32_t>> places;
  // The last image starts at 4,999 and ends at 114,999, so each one lies inside the 115,000 bytes
  // and only their sum is too large.
  for (uint32_t k = 0; k < 5000; ++k) places.push_back({k, 110000});
  const auto hostile = IconFileWithPlaces(places, std::vector<uint8_t>(115000, 7));
  IconLibraryWriter writer;
  writer.begin();
  ASSERT_TRUE(writer.add("kept", IconFileOf(1, {{16, 16, 0, 1, 24, Counting(4, 0)}})).ok());
  const Status refused = writer.add("big", hostile);
  ASSERT_FALSE(refused.ok());
  // The images make up 550,000,000 bytes. The other 130,292 are 192 before the resource table,
  // 60,056 for the table (20 + 12 * 5,003 entries), 14 of names, 70,026 of group directories and 4
  // for the image already kept.
  EXPECT_EQ(refused.error().message,
            "The icon library would be 550,130,292 bytes, more than the 536,870,912 bytes "
            "Pictorine reads from a file.");
  const auto file = writer.finish();
  ASSERT_TRUE(file.ok());
  EXPECT_EQ(U16(file.value(), 0xC0 + 4), 1);  // one group
}

// Only a dot after the last slash counts as the start of an extension, so "dir.d/noext" keeps its
// name whole. ".ico" and a bare folder give an empty name, which the writer's add refuses.
TEST(ResidentNameOf, DropsTheFolderAndTheLastExtension) {
  const std::pair<const char*, const char*> cases[] = {
      {"a.ico", "a"},         {"/home/u/bb.ico", "bb"},
      {"x.tar.ico", "x.tar"}, {"dir.d/noext", "noext"},
      {".ico", ""},           {"/tmp/", ""}};
  for (auto [path, name] : cases) EXPECT_EQ(ResidentNameOf(path), name) << path;
}

}  // namespace
}  // namespace pict
