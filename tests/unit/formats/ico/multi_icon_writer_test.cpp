/*
 * Checks how several icon files are joined into one by building small inputs in memory and
 * comparing the output byte by byte or by its size. Each test drives a writer through begin, one
 * or more adds and finish, and the result of finish is the complete file. The joined file is a
 * 6-byte header, 16 bytes per entry, then the image data. An add that is refused must leave the
 * writer usable, with its earlier entries intact.
 */
#include "formats/ico/multi_icon_writer.h"

#include <gtest/gtest.h>

#include "icon_file_builder.h"

namespace pict {
namespace {

using testing::Counting;
using testing::FixtureImage;
using testing::IconFileOf;
using testing::IconFileWithPlaces;

TEST(MultiIconWriter, CopiesEveryEntryAndImageInOrderWithOnlyTheOffsetsMoved) {
  const auto one = IconFileOf(1, {{16, 16, 0, 1, 24, Counting(5, 0x10)}}, 3);
  const auto three = IconFileOf(1, {{32, 32, 16, 1, 4, Counting(3, 0x20)},
                                    {0, 0, 0, 1, 32, Counting(2, 0x30)},
                                    {48, 48, 2, 1, 1, Counting(1, 0x40)}});
  MultiIconWriter writer;
  writer.begin();
  ASSERT_TRUE(writer.add(one).ok());
  ASSERT_TRUE(writer.add(three).ok());
  const auto file = writer.finish();
  ASSERT_TRUE(file.ok());

  // The first image starts at 6 + 16 x 4 = 70.
  std::vector<uint8_t> expected = {0,  0,  1,  0, 4, 0,                                  //
                                   16, 16, 0,  0, 1, 0, 24, 0, 5, 0, 0, 0, 70, 0, 0, 0,  //
                                   32, 32, 16, 0, 1, 0, 4,  0, 3, 0, 0, 0, 75, 0, 0, 0,  //
                                   0,  0,  0,  0, 1, 0, 32, 0, 2, 0, 0, 0, 78, 0, 0, 0,  //
                                   48, 48, 2,  0, 1, 0, 1,  0, 1, 0, 0, 0, 80, 0, 0, 0};
  // Each pair is an image's size and first byte, in entry order. The sizes give the offsets above:
  // 70, 70 + 5 = 75, 75 + 3 = 78 and 78 + 2 = 80.
  for (auto [size, first] : {std::pair{5, 0x10}, {3, 0x20}, {2, 0x30}, {1, 0x40}}) {
    const auto image = Counting(static_cast<size_t>(size), static_cast<uint8_t>(first));
    expected.insert(expected.end(), image.begin(), image.end());
  }
  EXPECT_EQ(file.value(), expected);
}

TEST(MultiIconWriter, RefusesWhatIsNotAnIconAndKeepsWhatItHad) {
  struct Case {
    const char* what;
    std::vector<uint8_t> file;
    const char* message;
  };
  // The image starts at 6 + 16 = 22 and is 8 bytes long, so it needs 30 bytes; without the last
  // one the file has 29.
  auto cut = IconFileOf(1, {{16, 16, 0, 1, 24, Counting(8, 0)}});
  cut.pop_back();
  auto outside = IconFileOf(1, {{16, 16, 0, 1, 24, Counting(8, 0)}});
  // The offset field is at 6 + 12 = 18. Its value goes from 22 to 240, beyond the 30 bytes of the
  // file.
  outside[18] = 0xF0;  // the offset's low byte
  // The first case declares two entries, which need 6 + 2 x 16 = 38 bytes, but has only 8.
  const Case cases[] = {
      {"shorter than its directory", {0, 0, 1, 0, 2, 0, 16, 16}, "The icon file is truncated."},
      {"a cursor", IconFileOf(2, {{16, 16, 0, 3, 5, Counting(4, 0)}}),
       "The file is a cursor, not an icon."},
      {"a bitmap", {'B', 'M', 0, 0, 0, 0, 0, 0}, "The file is not an icon or a cursor."},
      {"an image past its end", cut, "The icon file is truncated."},
      {"an entry pointing outside", outside, "The icon file is truncated."},
  };
  const auto good = IconFileOf(1, {{16, 16, 0, 1, 24, Counting(4, 0)}});
  for (const Case& c : cases) {
    MultiIconWriter writer;
    writer.begin();
    ASSERT_TRUE(writer.add(good).ok());
    const Status refused = writer.add(c.file);
    ASSERT_FALSE(refused.ok()) << c.what;
    EXPECT_EQ(refused.error().message, c.message) << c.what;
    const auto file = writer.finish();
    ASSERT_TRUE(file.ok());
    // Header, one entry and the 4-byte image of the good icon: nothing of the refused file is
    // left.
    EXPECT_EQ(file->size(), 6u + 16u + 4u) << c.what;
  }
}

TEST(MultiIconWriter, EntriesThatShareAnImageShareItsOneCopy) {
  // Entries 0 and 2 point at one image, entry 1 at the bytes after it.
  const auto shared = IconFileWithPlaces({{0, 4}, {4, 3}, {0, 4}}, Counting(7, 0x50));
  const auto other = IconFileOf(1, {{16, 16, 0, 1, 24, Counting(2, 0x60)}});
  MultiIconWriter writer;
  writer.begin();
  ASSERT_TRUE(writer.add(shared).ok());
  ASSERT_TRUE(writer.add(other).ok());
  const auto file = writer.finish();
  ASSERT_TRUE(file.ok());

  // The shared image keeps one offset, 70, in both of its entries. The second icon's image follows
  // at 70 + 7 = 77; a second copy of the 4 shared bytes would move it to 81.
  std::vector<uint8_t> expected = {0,  0,  1, 0, 4, 0,                                  //
                                   0,  0,  0, 0, 1, 0, 32, 0, 4, 0, 0, 0, 70, 0, 0, 0,  //
                                   1,  1,  0, 0, 1, 0, 32, 0, 3, 0, 0, 0, 74, 0, 0, 0,  //
                                   2,  2,  0, 0, 1, 0, 32, 0, 4, 0, 0, 0, 70, 0, 0, 0,  //
                                   16, 16, 0, 0, 1, 0, 24, 0, 2, 0, 0, 0, 77, 0, 0, 0};
  const auto images = Counting(7, 0x50);
  expected.insert(expected.end(), images.begin(), images.end());
  expected.insert(expected.end(), {0x60, 0x61});
  EXPECT_EQ(file.value(), expected);
}

TEST(MultiIconWriter, RefusesAnIconLargerThanAFileCanBeBeforeCopyingAndKeepsWhatItHad) {
  // 600 entries, each 1 MiB from its own start one byte after the last: a 1 MiB file asks for
  // 600 MiB.
  std::vector<std::pair<uint32_t, uint32_t>> places;
  // The starts all differ, so no two entries name the same range and none can share a copy.
  for (uint32_t k = 0; k < 600; ++k) places.push_back({k, 1u << 20});
  // The last entry ends at 599 + 1 MiB, within the data, so the refusal comes from the total size
  // and not from truncation.
  const auto hostile = IconFileWithPlaces(places, std::vector<uint8_t>((1u << 20) + 600, 7));
  MultiIconWriter writer;
  writer.begin();
  ASSERT_TRUE(writer.add(IconFileOf(1, {{16, 16, 0, 1, 24, Counting(4, 0)}})).ok());
  const Status refused = writer.add(hostile);
  ASSERT_FALSE(refused.ok());
  // The total counts the icon already added: 6 + 601 x 16 = 9,622 bytes of directory, 4 bytes of
  // its image and 600 x 1,048,576 = 629,145,600 bytes of new images.
  EXPECT_EQ(refused.error().message,
            "The icon would be 629,155,226 bytes, more than the 536,870,912 bytes Pictorine "
            "reads from a file.");
  const auto file = writer.finish();
  ASSERT_TRUE(file.ok());
  EXPECT_EQ(file->size(), 6u + 16u + 4u);
}

}  // namespace
}  // namespace pict
