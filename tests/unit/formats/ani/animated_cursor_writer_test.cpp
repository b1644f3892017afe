/*
 * Checks the animated cursor writer by composing files in memory from small one-image cursors. A
 * writer is begun with its options, given the frames one by one and then finished, which yields
 * the file or an error. One test compares the result with bytes built by hand; the others walk its
 * RIFF chunks and check ids, sizes and offsets, or look at the messages of refused input.
 */
#include "formats/ani/animated_cursor_writer.h"

#include <gtest/gtest.h>

#include <string>

#include "../ico/icon_file_builder.h"
#include "core/byte_writer.h"
#include "riff_walk.h"

namespace pict {
namespace {

using testing::Counting;
using testing::IconFileOf;
using testing::RiffChunk;
using testing::WalkRiff;

// Type 2 marks a cursor, type 1 an icon. The 6-byte header and one 16-byte directory entry add 22
// bytes to the image, so 304 image bytes make a file of 326 and an odd image size makes an odd
// file.
std::vector<uint8_t> Cursor(size_t imageBytes, uint8_t first) {
  return IconFileOf(2, {{32, 32, 0, 5, 7, Counting(imageBytes, first)}});
}

// EXPECT is used because ASSERT cannot return from a function that yields a value. After a failed
// finish the empty vector lets the caller's own checks fail instead of reading a missing result.
std::vector<uint8_t> Compose(const std::vector<std::vector<uint8_t>>& frames,
                             AnimatedCursorOptions options) {
  AnimatedCursorWriter writer;
  writer.begin(options);
  for (const auto& f : frames) EXPECT_TRUE(writer.add(f).ok());
  auto file = writer.finish();
  EXPECT_TRUE(file.ok()) << file.error().message;
  return file.ok() ? file.value() : std::vector<uint8_t>{};
}

// Writes exactly four characters and no terminator, so a shorter id would need padding with
// spaces.
void Id(ByteWriter& out, const char* id) {
  for (int i = 0; i < 4; ++i) out.u8(static_cast<uint8_t>(id[i]));
}

TEST(AnimatedCursorWriter, LoopOfTwoFramesByteForByte) {
  // Frames of 326 bytes each: LIST size 4 + 2 x 334 = 672, RIFF size 728.
  const auto a = Cursor(304, 0x10);
  const auto b = Cursor(304, 0x80);
  ASSERT_EQ(a.size(), 326u);
  const auto file = Compose({a, b}, {CursorSequence::Loop, 10});
  std::vector<uint8_t> expected;
  ByteWriter out(expected);
  Id(out, "RIFF");
  // 4 for the form type, 8 + 36 for the header chunk and 8 + 672 for the list make 728; the 8
  // bytes of the RIFF header itself are not counted, hence 736 in the file.
  out.u32(728);
  Id(out, "ACON");
  Id(out, "anih");
  out.u32(36);
  // The chunk's own size, 2 frames, 2 steps, four zeros, the rate of 10 and the flags. A loop has
  // flags 1 and no sequence chunk.
  for (uint32_t v : {36u, 2u, 2u, 0u, 0u, 0u, 0u, 10u, 1u}) out.u32(v);
  Id(out, "LIST");
  out.u32(672);
  Id(out, "fram");
  for (const auto* frame : {&a, &b}) {
    Id(out, "icon");
    out.u32(326);
    out.bytes(*frame);
  }
  EXPECT_EQ(file, expected);
  EXPECT_EQ(file.size(), 736u);
}

TEST(AnimatedCursorWriter, OscillateRunsForwardAndBack) {
  struct Case {
    int frames;
    std::vector<uint32_t> steps;
  };
  // The way back leaves out both end frames, so neither shows twice in a row when the sequence
  // repeats: n frames give 2n - 2 steps, 8 for 5 frames.
  const Case cases[] = {{2, {0, 1}}, {3, {0, 1, 2, 1}}, {5, {0, 1, 2, 3, 4, 3, 2, 1}}};
  for (const Case& c : cases) {
    std::vector<std::vector<uint8_t>> frames;
    for (int i = 0; i < c.frames; ++i) frames.push_back(Cursor(8, static_cast<uint8_t>(i)));
    const auto file = Compose(frames, {CursorSequence::Oscillate, -3});
    const auto walk = WalkRiff(file);
    ASSERT_EQ(walk.error, "");
    // The header, the sequence and the list, then one chunk for each frame. It must be an ASSERT,
    // as the lines below index the chunks.
    ASSERT_EQ(walk.chunks.size(), 3u + static_cast<size_t>(c.frames));
    const RiffChunk& header = walk.chunks[0];
    EXPECT_EQ(header.id, "anih");
    EXPECT_EQ(header.u32(4), static_cast<uint32_t>(c.frames));
    EXPECT_EQ(header.u32(8), c.steps.size());
    EXPECT_EQ(header.u32(28), static_cast<uint32_t>(-3));  // a negative rate as its 32-bit value
    EXPECT_EQ(header.u32(32), 3u);
    const RiffChunk& sequence = walk.chunks[1];
    EXPECT_EQ(sequence.id, "seq ");
    // 12 bytes of RIFF header and form type, then 8 + 36 of header chunk.
    EXPECT_EQ(sequence.offset, 56u);
    std::vector<uint32_t> steps;
    for (size_t at = 0; at < sequence.data.size(); at += 4) steps.push_back(sequence.u32(at));
    EXPECT_EQ(steps, c.steps);
    EXPECT_EQ(walk.chunks[2].id, "LIST");
    EXPECT_EQ(walk.chunks[2].offset, 56 + 8 + 4 * c.steps.size());
  }
}

TEST(AnimatedCursorWriter, OddFramesGetAPadByteCountedInTheListAndTheFile) {
  const auto odd = Cursor(9, 1);
  const auto even = Cursor(8, 2);
  ASSERT_EQ(odd.size() % 2, 1u);
  const auto file = Compose({odd, even, odd}, {CursorSequence::Loop, 6});
  const auto walk = WalkRiff(file);
  ASSERT_EQ(walk.error, "");
  ASSERT_EQ(walk.chunks.size(), 5u);
  // The list type, three chunk headers, two 31-byte frames padded to 32 and one of 30: 4 + 24 + 64
  // + 30 = 122.
  EXPECT_EQ(walk.chunks[1].data.size(), 4 + 3 * 8 + 2 * (odd.size() + 1) + even.size());
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(walk.chunks[2 + i].id, "icon");
    // The walker leaves the pad byte out of the data, so equality also shows that the chunk size
    // states the unpadded length.
    EXPECT_EQ(walk.chunks[2 + i].data, i == 1 ? even : odd);
    EXPECT_EQ(walk.chunks[2 + i].offset % 2, 0u);
  }
}

TEST(AnimatedCursorWriter, RefusesWhatIsNotACursor) {
  struct Case {
    const char* what;
    std::vector<uint8_t> file;
    const char* message;
  };
  auto cut = Cursor(20, 0);
  // The directory entry still claims 20 image bytes, but only 17 are left.
  cut.resize(cut.size() - 3);
  const Case cases[] = {
      {"an icon", IconFileOf(1, {{16, 16, 0, 1, 24, Counting(4, 0)}}),
       "The file is an icon, not a cursor."},
      {"too short", {0, 0, 2}, "The icon file is truncated."},
      {"an image past its end", cut, "The icon file is truncated."},
  };
  for (const Case& c : cases) {
    AnimatedCursorWriter writer;
    writer.begin({});
    const Status refused = writer.add(c.file);
    ASSERT_FALSE(refused.ok()) << c.what;
    EXPECT_EQ(refused.error().message, c.message) << c.what;
  }
  AnimatedCursorWriter writer;
  writer.begin({CursorSequence::Oscillate, 1});
  ASSERT_TRUE(writer.add(Cursor(4, 0)).ok());
  // A single frame is accepted by add; the frame count is judged only at finish, once all frames
  // are known.
  EXPECT_EQ(writer.finish().error().message, "An oscillating cursor needs at least two frames.");
}

}  // namespace
}  // namespace pict
