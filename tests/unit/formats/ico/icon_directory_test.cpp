// The icon directory: the writer places any number of images behind their entries, and the
// parser reads directories from other programs' files and refuses those that do not fit the
// file.

#include "formats/ico/icon_directory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "core/file_io.h"
#include "unit/formats/interop/reference_decoder.h"

namespace pict {
namespace {

const std::string kTruncated = "The icon file is truncated.";

// An unreadable file is recorded as a failure and read as empty, so the caller still gets a buffer
// to parse.
ByteBuffer Read(const std::string& path) {
  auto bytes = ReadWholeFile(path);
  EXPECT_TRUE(bytes.ok()) << path;
  return bytes.ok() ? std::move(bytes).value() : ByteBuffer{};
}

// Leaves out bytesInImage and imageOffset, because the writer works these out itself and what it
// writes may differ from the entry it was given.
bool SameFields(const IconDirectoryEntry& a, const IconDirectoryEntry& b) {
  return a.width == b.width && a.height == b.height && a.colourCount == b.colourCount &&
         a.reserved == b.reserved && a.planes == b.planes && a.bitCount == b.bitCount;
}

TEST(IconDirectoryWriter, PlacesEachImageBehindTheDirectoryInOrder) {
  const std::vector<std::vector<uint8_t>> images = {{1, 2, 3}, {4}, {5, 6, 7, 8, 9}};
  // The size 99 and the offset 3 are there to be ignored: the file must hold 3 and 58 in their
  // places. The other fields pass through unaltered, even a reserved byte of 7. In a cursor,
  // planes and bitCount are the hotspot, so 5 and 9 must survive too.
  const std::vector<IconDirectoryEntry> entries = {
      {.width = 16, .height = 16, .planes = 1, .bitCount = 1, .bytesInImage = 99},
      {.width = 0, .height = 0, .colourCount = 16, .planes = 1, .bitCount = 4},
      {.width = 32, .height = 48, .reserved = 7, .planes = 5, .bitCount = 9, .imageOffset = 3},
  };
  IconDirectoryWriter writer;
  // The count is announced first because it fixes the directory's length, and with it the offset
  // of the first image.
  ASSERT_TRUE(writer.begin(IconFileType::Cursor, 3).ok());
  for (size_t i = 0; i < 3; ++i) ASSERT_TRUE(writer.add(entries[i], images[i]).ok());
  auto file = writer.finish();
  ASSERT_TRUE(file.ok()) << file.error().message;

  // Multi-byte fields are little-endian. Each image starts where the one before it ends, with no
  // padding between them.
  const std::vector<uint8_t> expected = {
      0,  0,  2,  0, 3, 0,                                 // reserved, cursor, three images
      16, 16, 0,  0, 1, 0, 1, 0, 3, 0, 0, 0, 54, 0, 0, 0,  // 6 + 3 x 16 = 54
      0,  0,  16, 0, 1, 0, 4, 0, 1, 0, 0, 0, 57, 0, 0, 0,  // 54 + 3
      32, 48, 0,  7, 5, 0, 9, 0, 5, 0, 0, 0, 58, 0, 0, 0,  // 57 + 1
      1,  2,  3,  4, 5, 6, 7, 8, 9,
  };
  EXPECT_EQ(file.value(), expected);

  // The parser reads back what the writer wrote.
  auto parsed = ParseIconDirectory(file.value());
  ASSERT_TRUE(parsed.ok()) << parsed.error().message;
  EXPECT_EQ(parsed->type, IconFileType::Cursor);
  ASSERT_EQ(parsed->entries.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_TRUE(SameFields(parsed->entries[i], entries[i])) << i;
    // The slice is found through the parsed offset and size, so this checks both fields that
    // SameFields leaves out.
    const auto bytes = IconImageBytes(file.value(), parsed->entries[i]);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.end()), images[i]) << i;
  }

  // The writer starts afresh after a finish.
  ASSERT_TRUE(writer.begin(IconFileType::Icon, 1).ok());
  ASSERT_TRUE(writer.add(entries[0], images[1]).ok());
  auto second = writer.finish();
  ASSERT_TRUE(second.ok());
  // One header, one entry and one image byte make 23. Anything kept from the first file would make
  // it longer.
  EXPECT_EQ(second->size(), 6u + 16u + 1u);
}

TEST(IconDirectoryWriter, RefusesCountsAndOrdersItCannotWrite) {
  const std::vector<uint8_t> image = {1};
  IconDirectoryWriter writer;
  // These two calls need a writer on which begin has not yet succeeded, so they come before the
  // rest.
  EXPECT_EQ(writer.add({}, image).error().message,
            "The icon file writer was given an image before it began a file.");
  EXPECT_EQ(writer.finish().error().message,
            "The icon file writer was asked to finish before it began a file.");
  EXPECT_EQ(writer.begin(IconFileType::Icon, 0).error().message,
            "An icon file holds 1 to 65535 images, not 0.");
  // The count field has 16 bits, and 65536 would be stored in it as 0.
  EXPECT_EQ(writer.begin(IconFileType::Icon, 65536).error().message,
            "An icon file holds 1 to 65535 images, not 65536.");

  // The refused begins above must not keep a valid one from working.
  ASSERT_TRUE(writer.begin(IconFileType::Icon, 2).ok());
  // Index 0 would mean the first image added, and there is none yet. The refused call must not
  // count as an image either: the early finish below still reports 1 of 2.
  EXPECT_EQ(writer.addSharing({}, 0).error().message,
            "The icon file writer was asked to share an image it has not been given.");
  ASSERT_TRUE(writer.add({}, image).ok());
  // Finishing too early is refused without giving up the file, so the missing image can still be
  // added next.
  EXPECT_EQ(writer.finish().error().message,
            "The icon file writer was given 1 of the 2 images it announced.");
  ASSERT_TRUE(writer.add({}, image).ok());
  EXPECT_EQ(writer.add({}, image).error().message,
            "The icon file writer was given more than the 2 images it announced.");
  // The refused third image leaves the two accepted ones in place, and the file can still be
  // finished.
  EXPECT_TRUE(writer.finish().ok());
}

TEST(ParseIconDirectory, ReadsEveryGoodFileOfOtherProgramsAndRefusesItCut) {
  std::vector<std::string> files;
  for (const char* folder : {"ico/", "cur/"}) {
    // Quirky files are unusual but must be accepted just like the valid ones.
    for (const char* cls : {"valid", "quirky"}) {
      for (const std::string& f : testing::CorpusFiles(folder, cls))
        if (f.ends_with(".ico") || f.ends_with(".cur")) files.push_back(f);
    }
  }
  // Without this the loop would run over nothing and the test would pass without checking a file.
  if (files.empty()) GTEST_SKIP() << "the foreign corpus is missing";
  for (const std::string& path : files) {
    SCOPED_TRACE(path);
    const ByteBuffer file = Read(path);
    auto parsed = ParseIconDirectory(file);
    ASSERT_TRUE(parsed.ok()) << parsed.error().message;
    // The count is little-endian at bytes 4 and 5: 3, 0 means three entries.
    EXPECT_EQ(parsed->entries.size(), size_t{file[4]} | size_t{file[5]} << 8);
    size_t end = 0;
    for (const IconDirectoryEntry& e : parsed->entries) {
      EXPECT_EQ(IconImageBytes(file, e).size(), e.bytesInImage);
      // The furthest end is taken over all entries, since the last entry need not describe the
      // image that lies last in the file.
      end = std::max<size_t>(end, size_t{e.imageOffset} + e.bytesInImage);
    }
    // Cut anywhere before the end of its last image, a file is refused.
    const size_t directoryEnd = 6 + 16 * parsed->entries.size();
    // In order: an empty file, a header one byte short, a directory one byte short, a whole
    // directory without image data, and the furthest image lacking its last byte. The last two are
    // refused only if the parser checks where the images end as well as the directory.
    for (size_t size : {size_t{0}, size_t{5}, directoryEnd - 1, directoryEnd, end - 1}) {
      auto cut = ParseIconDirectory(std::span(file).first(size));
      ASSERT_FALSE(cut.ok()) << size;
      EXPECT_EQ(cut.error().message, kTruncated) << size;
    }
  }
}

TEST(ParseIconDirectory, RefusesBrokenDirectoriesAndLeavesBrokenImagesToTheirReader) {
  // An empty message: the directory is sound, whatever is wrong lies in an image.
  const std::map<std::string, std::string> expected = {
      {"ico/malformed/count_0.ico", "The icon file is damaged (it holds no images)."},
      {"ico/malformed/count_65535.ico", kTruncated},
      {"ico/malformed/dib_bitcount_7.ico", ""},
      {"ico/malformed/dib_clrused_ffffffff.ico", ""},
      {"ico/malformed/dib_height_not_doubled.ico", ""},
      {"ico/malformed/dib_huge_dims.ico", ""},
      {"ico/malformed/entry_offset_into_directory.ico",
       "The icon file is damaged (image 1 overlaps the directory)."},
      {"ico/malformed/entry_offset_past_eof.ico", kTruncated},
      {"ico/malformed/entry_size_0.ico", "The icon file is damaged (image 1 is empty)."},
      {"ico/malformed/entry_size_past_eof.ico", kTruncated},
      {"ico/malformed/gdkpixbuf-fail-bug778204.ico", kTruncated},
      {"ico/malformed/gdkpixbuf-fail-bug779012.ico", kTruncated},
      {"ico/malformed/gdkpixbuf-fail-invalid.1.ico", ""},
      {"ico/malformed/gdkpixbuf-fail-invalid.3.ico", "The file is not an icon or a cursor."},
      {"ico/malformed/gdkpixbuf-fuzz-bad-header.ico", kTruncated},
      {"ico/malformed/gdkpixbuf-fuzz-bug776040.ico", kTruncated},
      {"ico/malformed/gdkpixbuf-fuzz-crash.ico", kTruncated},
      {"ico/malformed/gdkpixbuf-fuzz-invalid.2.ico", ""},
      {"ico/malformed/png_entry_bad_idat.ico", ""},
      {"ico/malformed/png_entry_truncated.ico", kTruncated},
      {"ico/malformed/reserved_1.ico", "The file is not an icon or a cursor."},
      {"ico/malformed/trunc_in_directory.ico", kTruncated},
      {"ico/malformed/trunc_in_image.ico", kTruncated},
      {"ico/malformed/type_3.ico", "The file is not an icon or a cursor."},
      {"cur/malformed/dib_bitcount_0.cur", ""},
      {"cur/malformed/dib_height_not_doubled.cur", ""},
      {"cur/malformed/entry_offset_past_eof.cur", kTruncated},
      {"cur/malformed/trunc_in_and_mask.cur", kTruncated},
      {"cur/malformed/trunc_in_directory.cur", kTruncated},
  };
  const std::string root = std::string(PICTORINE_CORPUS) + "/foreign/";
  // The manifest stands for the whole corpus. Where it exists, a single missing file makes Read
  // record a failure instead of skipping the test.
  if (!std::filesystem::exists(root + "MANIFEST.tsv"))
    GTEST_SKIP() << "the foreign corpus is missing";
  for (const auto& [name, message] : expected) {
    SCOPED_TRACE(name);
    auto parsed = ParseIconDirectory(Read(root + name));
    if (message.empty()) {
      // The message is streamed only when the check fails, so error() is not called on a good
      // result.
      EXPECT_TRUE(parsed.ok()) << parsed.error().message;
    } else {
      // The error is read next, so a file accepted by mistake ends the test here.
      ASSERT_FALSE(parsed.ok());
      EXPECT_EQ(parsed.error().message, message);
    }
  }
}

}  // namespace
}  // namespace pict
