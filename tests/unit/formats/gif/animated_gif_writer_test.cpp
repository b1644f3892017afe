#include "formats/gif/animated_gif_writer.h"

#include <gtest/gtest.h>

#include <random>

#include "core/byte_writer.h"
#include "formats/gif/frame_difference.h"
#include "formats/gif/lzw_encoder.h"
#include "gif_test_reader.h"

namespace pict {
namespace {

using testing::DecodeLzw;
using testing::ParseGif;

constexpr PixelWord kWhite = 0x00FFFFFF;
constexpr PixelWord kBlack = 0;

Bitmap32 Filled(int32_t w, int32_t h, PixelWord colour) {
  return Bitmap32(w, h, colour);
}

// `colours` distinct colours, each at least once, the rest at random.
Bitmap32 Noise(int32_t w, int32_t h, int colours, uint32_t seed) {
  Bitmap32 image(w, h);
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> pick(0, colours - 1);
  for (size_t i = 0; i < image.pixels.size(); ++i) {
    // The first pixels run through the colours in order, so the image needs at least `colours`
    // pixels. Pixel (0, 0) is therefore colour 0 and (1, 0) colour 1, which later tests rely on.
    const int c = i < static_cast<size_t>(colours) ? static_cast<int>(i) : pick(random);
    image.pixels[i] = MakePixel(static_cast<uint32_t>(c), 255 - static_cast<uint32_t>(c), 40);
  }
  return image;
}

// Takes the frames by value because add() is handed each one by move. A failed finish() is
// recorded and yields an empty vector, so the caller's own checks still run.
std::vector<uint8_t> Compose(std::vector<Bitmap32> frames, AnimatedGifOptions options) {
  AnimatedGifWriter writer;
  writer.begin(options);
  for (Bitmap32& f : frames) EXPECT_TRUE(writer.add(std::move(f)).ok());
  auto file = writer.finish();
  EXPECT_TRUE(file.ok()) << file.error().message;
  return file.ok() ? file.value() : std::vector<uint8_t>{};
}

// The graphic control extension before image i: packed, delay, transparent index.
struct Control {
  // Bit 0 says that the index is transparent and bits 2 to 4 hold the disposal: 0x04 leaves the
  // frame in place, 0x05 does so with transparency, 0x09 clears it to the background and has
  // transparency.
  uint8_t packed;
  uint16_t delay;
  uint8_t index;
  bool operator==(const Control&) const = default;
};
std::vector<Control> Controls(const testing::ParsedGif& gif) {
  std::vector<Control> controls;
  for (const auto& e : gif.extensions) {
    // Skips other extensions, such as the looping one. Byte 0 is the introducer and byte 2 the
    // block size, so the fields start at byte 3, with the delay low byte first.
    if (e[1] != 0xF9) continue;
    controls.push_back({e[3], static_cast<uint16_t>(e[4] | e[5] << 8), e[6]});
  }
  return controls;
}
struct Rect {
  int left, top, width, height;
  bool operator==(const Rect&) const = default;
};
std::vector<Rect> Rects(const testing::ParsedGif& gif) {
  std::vector<Rect> rects;
  for (const auto& i : gif.images) rects.push_back({i.left, i.top, i.width, i.height});
  return rects;
}

// A colour table has a power of two entries: 5 colours sit in a table of 8, so a sixth costs
// nothing, while 4 or 8 colours fill theirs and stay as they are.
TEST(DifferenceColourCount, AddsTheSpareEntryOnlyWhenTheTableHasOne) {
  const std::pair<int, int> cases[] = {{1, 1}, {2, 2},     {3, 4},     {4, 4},     {5, 6},
                                       {8, 8}, {100, 101}, {128, 128}, {255, 256}, {256, 256}};
  for (auto [count, expected] : cases) EXPECT_EQ(DifferenceColourCount(count), expected) << count;
}

TEST(DiffFrames, FindsTheRectangleOfChangeAndMovesItsRowsToTheStart) {
  // 5 x 4, rows from the top; the changes are at (1, 1) and (3, 2).
  const std::vector<uint8_t> previous = {0, 0, 0, 0, 0,  //
                                         0, 1, 2, 1, 0,  //
                                         0, 1, 2, 1, 0,  //
                                         0, 0, 0, 0, 0};
  std::vector<uint8_t> current = previous;
  // Index 6 is row 1, column 1 and index 13 is row 2, column 3, five pixels to a row.
  current[6] = 3;
  current[13] = 3;
  // DiffFrames rewrites its first argument in place, so each call below gets a fresh copy.
  std::vector<uint8_t> plain = current;
  EXPECT_EQ(DiffFrames(plain, previous, 5, 4, 5, false), (FrameDifference{{1, 1, 3, 2}, {}}));
  EXPECT_EQ(std::vector<uint8_t>(plain.begin(), plain.begin() + 6),
            (std::vector<uint8_t>{3, 2, 1, 1, 2, 3}));

  // With transparency the largest index no changed pixel holds (4) marks the unchanged ones.
  std::vector<uint8_t> marked = current;
  EXPECT_EQ(DiffFrames(marked, previous, 5, 4, 5, true), (FrameDifference{{1, 1, 3, 2}, 4}));
  EXPECT_EQ(std::vector<uint8_t>(marked.begin(), marked.begin() + 6),
            (std::vector<uint8_t>{3, 4, 4, 4, 4, 3}));

  // Index 4 is taken by a changed pixel too: the next one down is free.
  std::vector<uint8_t> taken = current;
  taken[7] = 4;
  // Changed pixels hold 3 and 4, which leaves 2. That unchanged pixels hold 2 does not matter, as
  // they are the ones to be overwritten with the mark.
  EXPECT_EQ(DiffFrames(taken, previous, 5, 4, 5, true).transparentIndex, 2);
}

TEST(DiffFrames, EveryIndexTakenGivesNoTransparencyAndEqualFramesTheTopLeftPixel) {
  // Every pixel changes, and the changed pixels hold every index once.
  std::vector<uint8_t> previous(256);
  std::vector<uint8_t> current(256);
  for (int i = 0; i < 256; ++i) {
    current[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
    // The cast wraps 256 to 0, so the last pixel differs too.
    previous[static_cast<size_t>(i)] = static_cast<uint8_t>(i + 1);
  }
  std::vector<uint8_t> copy = current;
  const FrameDifference all = DiffFrames(copy, previous, 16, 16, 256, true);
  EXPECT_EQ(all.rect, (IndexRect{0, 0, 16, 16}));
  EXPECT_FALSE(all.transparentIndex);

  std::vector<uint8_t> same = previous;
  // Equal frames still give a rectangle of one pixel, never an empty one.
  EXPECT_EQ(DiffFrames(same, previous, 16, 16, 256, true).rect, (IndexRect{0, 0, 1, 1}));
}

TEST(AnimatedGifWriter, TwoFramesByteForByte) {
  Bitmap32 second = Filled(10, 10, kWhite);
  second.at(3, 4) = kBlack;
  // The options are, in order, the delay, transparent mode and interlacing.
  const auto file = Compose({Filled(10, 10, kWhite), second}, {25, false, false});

  // Median cut puts black (the lower half) in entry 0 and white in entry 1: two colours, k = 0.
  std::vector<uint8_t> expected;
  ByteWriter out(expected);
  for (char c : std::string("GIF89a")) out.u8(static_cast<uint8_t>(c));
  out.u16(10);
  out.u16(10);
  // 0xF0 announces a global table, and its low three bits, 0, give the size 2^(0+1) = 2. The next
  // byte is the background index.
  out.bytes(std::vector<uint8_t>{0xF0, 1, 0});  // global table of 2, background white
  out.bytes(std::vector<uint8_t>{0, 0, 0, 255, 255, 255});
  out.bytes(std::vector<uint8_t>{0x21, 0xFF, 0x0B, 'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.',
                                 '0', 0x03, 0x01, 0x00, 0x00, 0x00});
  out.bytes(std::vector<uint8_t>{0x21, 0xF9, 0x04, 0x04, 25, 0, 0, 0x00});
  out.bytes(std::vector<uint8_t>{0x2C, 0, 0, 0, 0, 10, 0, 10, 0, 0x00});
  // The expected image data comes from the encoder itself, so this test pins down the container
  // around it and not the LZW codes.
  out.bytes(LzwEncode(std::vector<uint8_t>(100, 1), 1));
  // Both attempts code the single pixel alike, so the frame keeps no transparent index.
  out.bytes(std::vector<uint8_t>{0x21, 0xF9, 0x04, 0x04, 25, 0, 0, 0x00});
  out.bytes(std::vector<uint8_t>{0x2C, 3, 0, 4, 0, 1, 0, 1, 0, 0x00});
  out.bytes(LzwEncode(std::vector<uint8_t>{0}, 1));
  out.u8(0x3B);
  EXPECT_EQ(file, expected);
}

TEST(AnimatedGifWriter, UnchangedPixelsTurnTransparentWhereThatCodesShorter) {
  // Five colours: colour count 6, so index 5, which no pixel uses, is the transparent one.
  const Bitmap32 first = Noise(32, 32, 5, 7);
  // The two changes lie in opposite corners, so the difference spans the full 32 x 32 frame with
  // 1022 unchanged pixels. The noise must give (30, 31) and (31, 31) different colours; a new seed
  // could break that.
  Bitmap32 second = first;
  second.at(0, 0) = first.at(1, 0);
  second.at(31, 31) = first.at(30, 31);
  Bitmap32 third = second;
  third.at(10, 10) = third.at(11, 10) == first.at(0, 1) ? first.at(0, 2) : first.at(0, 1);
  // A frame equal to the one before it redraws the top-left pixel alone.
  const auto gif = ParseGif(Compose({first, second, third, third}, {7, false, false}));
  ASSERT_EQ(gif.error, "");
  // The low bits of 0xF2 are 2, a table of 2^(2+1) = 8 entries for the 6 counted colours.
  EXPECT_EQ(gif.screenPacked, 0xF2);
  EXPECT_EQ(Controls(gif),
            (std::vector<Control>{{0x04, 7, 0}, {0x05, 7, 5}, {0x04, 7, 0}, {0x04, 7, 0}}));
  EXPECT_EQ(Rects(gif),
            (std::vector<Rect>{{0, 0, 32, 32}, {0, 0, 32, 32}, {10, 10, 1, 1}, {0, 0, 1, 1}}));
  const auto decoded = DecodeLzw(gif.images[1].data);
  ASSERT_EQ(decoded.error, "");
  // All but the two changed corners were replaced by the transparent index.
  EXPECT_EQ(std::count(decoded.indices.begin(), decoded.indices.end(), 5), 32 * 32 - 2);
}

TEST(AnimatedGifWriter, TransparentModeCropsEveryFrameAndClearsItAfterwards) {
  Bitmap32 first = Filled(20, 20, kWhite);
  for (int y = 6; y < 9; ++y)
    for (int x = 5; x < 9; ++x) first.at(x, y) = kBlack;
  Bitmap32 second = Filled(20, 20, kWhite);
  second.at(19, 0) = 0x00FF0000;
  const Bitmap32 blank = Filled(20, 20, kWhite);
  const auto gif = ParseGif(Compose({first, second, blank}, {5, true, false}));
  ASSERT_EQ(gif.error, "");
  // Read from the file because the place of white among the three palette entries is not fixed
  // here.
  const uint8_t white = gif.backgroundIndex;
  // Each frame is cleared before the next, so each is cropped to its own pixels that are not
  // white. The black block covers x 5 to 8 and y 6 to 8, hence the rectangle 5, 6, 4, 3.
  EXPECT_EQ(Controls(gif),
            (std::vector<Control>{{0x09, 5, white}, {0x09, 5, white}, {0x09, 5, white}}));
  // A frame of nothing but the transparent colour keeps its top-left pixel.
  EXPECT_EQ(Rects(gif), (std::vector<Rect>{{5, 6, 4, 3}, {19, 0, 1, 1}, {0, 0, 1, 1}}));
}

TEST(AnimatedGifWriter, FramesOfDifferentSizesAreWrittenWholeAtTheCorner) {
  const auto gif = ParseGif(
      Compose({Noise(12, 5, 3, 1), Noise(4, 9, 3, 2), Noise(12, 5, 3, 3)}, {1, false, false}));
  ASSERT_EQ(gif.error, "");
  // The screen takes the largest width and the largest height, here from different frames. The
  // third frame matches the first in size but follows one of another size, so it is written whole
  // too.
  EXPECT_EQ(gif.screenWidth, 12);
  EXPECT_EQ(gif.screenHeight, 9);
  EXPECT_EQ(Rects(gif), (std::vector<Rect>{{0, 0, 12, 5}, {0, 0, 4, 9}, {0, 0, 12, 5}}));
  EXPECT_EQ(Controls(gif), (std::vector<Control>(3, {0x04, 1, 0})));
}

TEST(AnimatedGifWriter, InterlacedFramesCarryTheFlagAndTheirRowsInPassOrder) {
  Bitmap32 first(3, 12);
  for (int32_t y = 0; y < 12; ++y)
    for (int32_t x = 0; x < 3; ++x) first.at(x, y) = y < 6 ? kBlack : kWhite;
  Bitmap32 second = first;
  // These two pixels flip the colour at the ends of column 1, which makes the changed rectangle
  // one pixel wide and ten rows high.
  second.at(1, 1) = kWhite;
  second.at(1, 10) = kBlack;
  const auto gif = ParseGif(Compose({first, second}, {1, false, true}));
  ASSERT_EQ(gif.error, "");
  ASSERT_EQ(gif.images.size(), 2u);
  // 0x40 is the interlace bit of the image descriptor; no local colour table is flagged.
  EXPECT_EQ(gif.images[0].packed, 0x40);
  EXPECT_EQ(gif.images[1].packed, 0x40);
  // The difference is column 1 of rows 1 to 10 (white, four black, four white, black),
  // interlaced: rows 1, 9, 5, 3, 7, 2, 4, 6, 8, 10.
  EXPECT_EQ(Rects(gif)[1], (Rect{1, 1, 1, 10}));
  const auto decoded = DecodeLzw(gif.images[1].data);
  // The unchanged rows keep their real indices: the changed pixels hold both 0 and 1, so no index
  // is free to mark transparency.
  EXPECT_EQ(decoded.indices, (std::vector<uint8_t>{1, 1, 0, 0, 1, 0, 0, 1, 1, 0}));
}

TEST(AnimatedGifWriter, RefusesNoFramesAndFramesOutsideTheLimits) {
  AnimatedGifWriter writer;
  writer.begin({});
  EXPECT_EQ(writer.finish().error().message, "An animated GIF needs at least one frame.");
  // Starts the same writer afresh after the failed finish().
  writer.begin({});
  Bitmap32 broken(4, 4);
  // Leaves 15 pixels for a 4 x 4 frame, which add() must refuse at once and not leave for
  // finish().
  broken.pixels.pop_back();
  EXPECT_FALSE(writer.add(std::move(broken)).ok());
}

TEST(AnimatedGifWriter, RefusesAScreenLargerThanAPictureAndKeepsWhatItHad) {
  // The screen is as wide as the widest frame and as high as the highest: 65,535 x 4,096 is
  // the largest with a frame 65,535 wide.
  AnimatedGifWriter writer;
  writer.begin({});
  ASSERT_TRUE(writer.add(Filled(65535, 1, kWhite)).ok());
  EXPECT_EQ(writer.add(Filled(1, 4097, kBlack)).error().message,
            "The animated GIF's screen, as wide as its widest frame and as high as its highest, "
            "would be 65,535 x 4,097 pixels, more than Pictorine can hold (268,435,456 pixels in "
            "all).");
  EXPECT_EQ(writer.checkRoomFor(1, 65535).error().message,
            "The animated GIF's screen, as wide as its widest frame and as high as its highest, "
            "would be 65,535 x 65,535 pixels, more than Pictorine can hold (268,435,456 pixels in "
            "all).");
  ASSERT_TRUE(writer.add(Filled(1, 1024, kBlack)).ok());
  const auto file = writer.finish();
  ASSERT_TRUE(file.ok());
  const auto gif = ParseGif(file.value());
  EXPECT_EQ(gif.screenWidth, 65535);
  EXPECT_EQ(gif.screenHeight, 1024);
  EXPECT_EQ(gif.images.size(), 2u);
}

}  // namespace
}  // namespace pict
