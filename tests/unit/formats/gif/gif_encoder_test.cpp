/*
 * Encodes bitmaps with EncodeGif and checks the result by reading it back. A picture painted by
 * hand or by Noise goes through Encode to bytes, and Show turns those into palette indices and
 * colours by way of ParseGif, DecodeLzw and, for interlaced images, Deinterlace. The colours are
 * then compared with what TopDown reads from the source, while fields such as the crop rectangle,
 * packed byte and transparent index are checked on the parsed blocks. The last group hands the
 * same kind of files to gifsicle, gifbuild and ImageMagick, and each of those tests skips itself
 * when its tool is not installed.
 */
#include "formats/gif/gif_encoder.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <sstream>

#include "core/alpha.h"
#include "gif_test_reader.h"
#include "support/external_tool.h"

namespace pict {
namespace {

using testing::DecodeLzw;
using testing::ParsedGif;
using testing::ParseGif;

// A colour per number, all different for n below 512.
PixelWord Colour(int n) {
  // 255 gives (0, 77, 255) and 256 gives (200, 77, 0). The fixed green of 77 keeps these colours
  // apart from the pure white and black used elsewhere.
  return MakePixel(static_cast<uint32_t>(n / 256) * 200, 77, n % 256);
}

// Gives a picture with exactly `colours` different colours, provided it has at least that many
// pixels. The tests depend on that count but not on particular pixels: uniform_int_distribution
// may yield other numbers under another standard library, even with the same seed.
Bitmap32 Noise(int32_t width, int32_t height, int colours, uint32_t seed) {
  Bitmap32 image(width, height);
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> pick(0, colours - 1);
  for (auto& p : image.pixels) p = Colour(pick(random));
  // Every colour at least once.
  for (int c = 0; c < colours && c < width * height; ++c)
    image.pixels[static_cast<size_t>(c)] = Colour(c);
  return image;
}

// The image as a decoder shows it: the indices of the one image, rows in picture order, and
// the colours they stand for.
struct Shown {
  ParsedGif gif;
  // Stays empty when the file does not hold exactly one image or the data decode to the wrong
  // number of pixels.
  std::vector<uint8_t> indices;
  // Parallel to `indices`, but shorter if an index points past the colour table, since Show stops
  // there.
  std::vector<PixelWord> colours;
};

// `stored` must hold width * height indices, because the copies below are not bounds-checked; Show
// tests this before it calls.
std::vector<uint8_t> Deinterlace(const std::vector<uint8_t>& stored, int width, int height) {
  // order[i] is the picture row that the i-th stored row belongs to. For height 3 the passes give
  // 0, 2, 1: the second pass starts at row 4 and so adds nothing.
  std::vector<int> order;
  for (int y = 0; y < height; y += 8) order.push_back(y);
  for (int y = 4; y < height; y += 8) order.push_back(y);
  for (int y = 2; y < height; y += 4) order.push_back(y);
  for (int y = 1; y < height; y += 2) order.push_back(y);
  std::vector<uint8_t> rows(stored.size());
  for (size_t i = 0; i < order.size(); ++i)
    std::copy_n(stored.begin() + static_cast<ptrdiff_t>(i * width), width,
                rows.begin() + static_cast<ptrdiff_t>(order[i] * width));
  return rows;
}

// Uses EXPECT and early returns because gtest's ASSERT macros work only in functions returning
// void. A failure is recorded but the caller goes on with a partial result, so a test that indexes
// into it needs an ASSERT of its own.
Shown Show(const std::vector<uint8_t>& file) {
  Shown shown;
  shown.gif = ParseGif(file);
  EXPECT_EQ(shown.gif.error, "");
  if (shown.gif.images.size() != 1) {
    ADD_FAILURE() << "images: " << shown.gif.images.size();
    return shown;
  }
  const auto& image = shown.gif.images[0];
  auto decoded = DecodeLzw(image.data);
  EXPECT_EQ(decoded.error, "");
  EXPECT_EQ(decoded.indices.size(), static_cast<size_t>(image.width) * image.height);
  if (decoded.indices.size() != static_cast<size_t>(image.width) * image.height) return shown;
  // Bit 0x40 of the image descriptor's packed byte marks interlaced rows.
  shown.indices = (image.packed & 0x40) ? Deinterlace(decoded.indices, image.width, image.height)
                                        : decoded.indices;
  for (uint8_t i : shown.indices) {
    // Entry i takes bytes 3i to 3i + 2. In a table of 2 entries (6 bytes) index 1 ends at byte 5
    // and passes, while index 2 would need byte 8.
    EXPECT_LT(size_t{i} * 3 + 2, image.colorTable.size());
    if (size_t{i} * 3 + 2 >= image.colorTable.size()) return shown;
    shown.colours.push_back(MakePixel(image.colorTable[i * 3], image.colorTable[i * 3 + 1],
                                      image.colorTable[i * 3 + 2]));
  }
  return shown;
}

// The picture's pixels, rows from the top, within a rectangle.
std::vector<PixelWord> TopDown(const Bitmap32& image, int left, int top, int width, int height) {
  // Goes through at(), where y = 0 is the top row, because `pixels` itself is stored bottom row
  // first and would not line up with the order of a GIF.
  std::vector<PixelWord> out;
  for (int y = top; y < top + height; ++y)
    for (int x = left; x < left + width; ++x) out.push_back(image.at(x, y));
  return out;
}

// On failure the test is marked failed and an empty file comes back.
std::vector<uint8_t> Encode(const Bitmap32& image, GifOptions options = {}) {
  auto file = EncodeGif(image, options);
  EXPECT_TRUE(file.ok()) << (file.ok() ? "" : file.error().message);
  if (!file.ok()) return {};
  return {file->bytes.begin(), file->bytes.end()};
}

TEST(EncodeGif, WritesTheBlocksOfASingleColourPicture) {
  const PixelWord colour = MakePixel(0x12, 0x34, 0x56);
  const auto file = Encode(Bitmap32(10, 10, colour));
  // Everything up to the LZW data is fixed for this picture, so it is compared byte for byte. The
  // screen's packed byte 0x70 leaves the 0x80 global table flag clear. The minimum code size is 2
  // although one bit would do for two entries, as GIF allows nothing smaller.
  const std::vector<uint8_t> head = {
      'G',  'I',  'F',  '8', '9',  'a',     // header
      10,   0,    10,   0,   0x70, 0,   0,  // screen 10 x 10, no global table
      0x21, 0xFF, 0x0B, 'N', 'E',  'T', 'S', 'C', 'A', 'P',  'E', '2', '.', '0',  // looping
      0x03, 0x01, 0,    0,   0x00,                            // loop count 0: forever
      0x2C, 0,    0,    0,   0,    10,  0,   10,  0,   0x80,  // image at (0, 0), local table of 2
      0x12, 0x34, 0x56, 0,   0,    0,                         // the colour, then black
      0x02,                                                   // minimum code size
  };
  // Needed before the range below is formed; strictly greater, because image data and the trailer
  // must still follow.
  ASSERT_GT(file.size(), head.size());
  EXPECT_EQ(std::vector<uint8_t>(file.begin(), file.begin() + static_cast<ptrdiff_t>(head.size())),
            head);
  EXPECT_EQ(file.back(), 0x3B);
  EXPECT_FALSE(ParseGif(file).graphicControl.has_value());
  EXPECT_EQ(Show(file).colours, std::vector<PixelWord>(100, colour));
}

struct SizeCase {
  int32_t width, height;
  int colours;
  int tableBits;  // k: the table holds 2^(k + 1) entries
};

TEST(EncodeGif, RoundTripsAwkwardSizesAndColourCounts) {
  // The counts sit on and just past powers of two: 5 colours need 8 entries (k = 2), 17 need 32 (k
  // = 4). In the 16 x 16 picture each of the 256 colours occurs once. The 300 x 200 noise needs
  // far more codes than the 4096 an LZW table can hold, so it also covers a full table.
  const SizeCase cases[] = {
      {1, 1, 1, 0},    {33, 5, 2, 0},    {7, 3, 3, 1},       {5, 5, 5, 2},
      {33, 33, 17, 4}, {16, 16, 256, 7}, {300, 200, 256, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + ", " +
                 std::to_string(c.colours) + " colours");
    const Bitmap32 image = Noise(c.width, c.height, c.colours, 7);
    const Shown shown = Show(Encode(image));
    ASSERT_EQ(shown.gif.images.size(), 1u);
    const auto& im = shown.gif.images[0];
    // Only the local table flag and the size field may be set: no interlacing, no sort flag.
    EXPECT_EQ(im.packed, 0x80 | c.tableBits);
    EXPECT_EQ(im.colorTable.size(), 3u << (c.tableBits + 1));
    // The data start with the minimum code size, which is k + 1 but at least 2: 2 colours give 2,
    // 17 colours give 5, 256 give 8.
    EXPECT_EQ(im.data[0], std::max(2, c.tableBits + 1));
    EXPECT_EQ(shown.colours, TopDown(image, 0, 0, c.width, c.height));
  }
}

TEST(EncodeGif, MapsMoreThan256ColoursToTheNearestOf256) {
  const Bitmap32 image = Noise(40, 40, 257, 8);
  const Shown shown = Show(Encode(image));
  // The loop below indexes `colours` by source position; a full set also implies that one image
  // was parsed, so images[0] exists.
  ASSERT_EQ(shown.colours.size(), image.pixelCount());
  EXPECT_EQ(shown.gif.images[0].packed, 0x87);
  EXPECT_EQ(shown.gif.images[0].data[0], 8);
  // Two colours share an entry; every other colour comes back exactly.
  const auto source = TopDown(image, 0, 0, 40, 40);
  // Collects source colours, not pixels. If the shared entry equals one of the two merged colours
  // only the other changes; if it lies between them both do, hence the limit of 2.
  std::set<PixelWord> changed;
  for (size_t i = 0; i < source.size(); ++i)
    if (shown.colours[i] != source[i]) changed.insert(source[i]);
  EXPECT_LE(changed.size(), 2u);
}

TEST(EncodeGif, TransparentCropsToTheRectangleOfOtherColours) {
  const PixelWord white = MakePixel(255, 255, 255);
  // White fills the top-left corner and so becomes the transparent colour. The black block covers
  // x 5 to 8 and y 6 to 8, which gives the 4 x 3 rectangle at (5, 6).
  Bitmap32 image(20, 20, white);
  for (int y = 6; y < 9; ++y)
    for (int x = 5; x < 9; ++x) image.at(x, y) = 0;
  for (const bool interlace : {false, true}) {
    SCOPED_TRACE(interlace);
    const auto file = Encode(image, {interlace, true});
    const Shown shown = Show(file);
    EXPECT_EQ(shown.gif.screenWidth, 20);
    EXPECT_EQ(shown.gif.screenHeight, 20);
    ASSERT_TRUE(shown.gif.graphicControl.has_value());
    const auto& im = shown.gif.images[0];
    EXPECT_EQ(std::vector<int>({im.left, im.top, im.width, im.height}),
              std::vector<int>({5, 6, 4, 3}));
    // The transparent index is white's.
    const auto& control = shown.gif.extensions[*shown.gif.graphicControl];
    // Byte 6 of the extension is the transparent index, after introducer, label, size, flags and
    // two delay bytes. It is copied into the expected block below, so that comparison pins the
    // other bytes, and the table lookup after it checks the index itself.
    const uint8_t t = control[6];
    EXPECT_EQ(control, std::vector<uint8_t>({0x21, 0xF9, 0x04, 0x01, 0, 0, t, 0x00}));
    EXPECT_EQ(MakePixel(im.colorTable[t * 3], im.colorTable[t * 3 + 1], im.colorTable[t * 3 + 2]),
              white);
    EXPECT_EQ(shown.colours, std::vector<PixelWord>(12, 0));
    // After header (6), screen (7) and looping extension (19): the graphic control extension,
    // then the image.
    EXPECT_EQ(std::vector<uint8_t>(file.begin() + 32, file.begin() + 40), control);
    EXPECT_EQ(file[40], 0x2C);
  }
}

// No pixel of another colour is left to span a rectangle, yet the file still carries an image: one
// pixel at (0, 0) with the transparent index.
TEST(EncodeGif, TransparentPictureOfOneColourBecomesOneTransparentPixel) {
  const Shown shown = Show(Encode(Bitmap32(10, 10, MakePixel(1, 2, 3)), {false, true}));
  ASSERT_EQ(shown.gif.images.size(), 1u);
  const auto& im = shown.gif.images[0];
  EXPECT_EQ(std::vector<int>({im.left, im.top, im.width, im.height}),
            std::vector<int>({0, 0, 1, 1}));
  const auto& control = shown.gif.extensions[*shown.gif.graphicControl];
  EXPECT_EQ(shown.indices, std::vector<uint8_t>{control[6]});
}

// Pixels below the mask threshold take an index after the palette of the rest, and the picture
// is cropped to the rest; with the option, the top-left colour is transparent as well.
TEST(EncodeGif, AlphaBelowTheThresholdTakesATransparentIndexOfItsOwn) {
  const PixelWord red = MakePixel(255, 0, 0);
  const PixelWord green = MakePixel(0, 255, 0);
  const PixelWord white = MakePixel(255, 255, 255);
  // The picture starts out wholly hidden. Red covers x 2 to 3 and y 1 to 2, and green at (4, 1)
  // widens the shown rectangle to {2, 1, 3, 2}.
  Bitmap32 image(6, 4, MakePixelWithAlpha(9, 9, 9, 0));
  for (int y = 1; y < 3; ++y)
    for (int x = 2; x < 4; ++x) image.at(x, y) = red;
  image.at(4, 1) = WithAlpha(green, 128);  // shown, as opaque green
  // One step below the threshold and out in the corner: were it taken as shown, the crop would
  // grow to {2, 1, 4, 3}.
  image.at(5, 3) = WithAlpha(white, 127);  // hidden
  struct Case {
    PixelWord topLeft;
    bool option;
    std::vector<int> rect;
  };
  // An opaque white corner stretches the rectangle to {0, 0, 5, 3}; with the option white is
  // transparent too, and the crop falls back to the red and green pixels.
  const Case cases[] = {
      {MakePixelWithAlpha(9, 9, 9, 0), false, {2, 1, 3, 2}},
      {MakePixelWithAlpha(9, 9, 9, 0), true, {2, 1, 3, 2}},
      {white, false, {0, 0, 5, 3}},
      {white, true, {2, 1, 3, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << std::hex << c.topLeft << " option " << c.option);
    Bitmap32 picture = image;
    picture.at(0, 0) = c.topLeft;
    const Shown shown = Show(Encode(picture, {false, c.option}));
    ASSERT_TRUE(shown.gif.graphicControl.has_value());
    const auto& im = shown.gif.images[0];
    EXPECT_EQ(std::vector<int>({im.left, im.top, im.width, im.height}), c.rect);
    const auto& control = shown.gif.extensions[*shown.gif.graphicControl];
    const uint8_t t = control[6];
    EXPECT_EQ(control[3], 0x01);  // the transparent colour flag
    // The shown colours come first, the transparent index after them.
    const size_t shownColours = c.topLeft == white ? 3 : 2;
    // Red and green take 0 and 1, so the index is 2. A white corner makes it 3 with the option as
    // well: white still counts although the crop leaves it out.
    EXPECT_EQ(t, shownColours);
    // Takes picture coordinates, which must lie inside the crop. With rectangle {2, 1, 3, 2}, (4,
    // 2) becomes (2 - 1) * 3 + 4 - 2 = 5, the last pixel.
    const auto at = [&](int x, int y) {
      return shown.indices[(y - im.top) * im.width + x - im.left];
    };
    EXPECT_EQ(shown.colours[(1 - im.top) * im.width + 2 - im.left], red);
    EXPECT_EQ(shown.colours[(1 - im.top) * im.width + 4 - im.left], green);
    // A hidden pixel inside the rectangle, below the green one, cannot be cropped away and has to
    // be coded with the transparent index.
    EXPECT_EQ(at(4, 2), t);
    // Without the option the opaque top-left pixel stays; with it, the crop leaves it out.
    if (c.topLeft == white && !c.option) {
      EXPECT_NE(at(0, 0), t);
    }
  }
}

TEST(EncodeGif, InterlacedRowsFollowTheFourPasses) {
  // Each row has a colour of its own, so a stored row tells which picture row it came from. Twelve
  // colours need 16 entries, hence the 3 in the packed byte.
  Bitmap32 image(3, 12);
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 3; ++x) image.at(x, y) = Colour(y);
  const auto file = Encode(image, {true, false});
  const auto parsed = ParseGif(file);
  ASSERT_EQ(parsed.images.size(), 1u);
  const auto& im = parsed.images[0];
  EXPECT_EQ(im.packed, 0x80 | 0x40 | 3);
  // Read in file order without Deinterlace, so the pass order is checked apart from that helper;
  // Show covers the way back at the end.
  const auto stored = DecodeLzw(im.data).indices;
  ASSERT_EQ(stored.size(), 36u);
  std::vector<PixelWord> storedRowColours;
  for (int row = 0; row < 12; ++row) {
    const uint8_t i = stored[static_cast<size_t>(row) * 3];
    storedRowColours.push_back(
        MakePixel(im.colorTable[i * 3], im.colorTable[i * 3 + 1], im.colorTable[i * 3 + 2]));
  }
  std::vector<PixelWord> expected;
  for (int y : {0, 8, 4, 2, 6, 10, 1, 3, 5, 7, 9, 11}) expected.push_back(Colour(y));
  EXPECT_EQ(storedRowColours, expected);
  EXPECT_EQ(Show(file).colours, TopDown(image, 0, 0, 3, 12));
}

TEST(EncodeGif, RefusesPicturesItCannotWrite) {
  EXPECT_FALSE(EncodeGif(Bitmap32(), {}).ok());
  Bitmap32 mismatched(4, 4);
  // Leaves 15 pixels for a 4 x 4 picture; the encoder must reject the mismatch rather than read
  // past the end.
  mismatched.pixels.pop_back();
  const auto refused = EncodeGif(mismatched, {});
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.error().code, ErrorCode::InvalidArgument);
}

// Independent readers ---------------------------------------------------------------------

struct ToolCase {
  const char* name;
  Bitmap32 image;
  GifOptions options;
};

std::vector<ToolCase> ToolCases() {
  // A white frame around colours whose green is 77, so no inner pixel matches the transparent
  // white and the crop is the inner 28 x 12 block at (2, 3).
  Bitmap32 framed(33, 17, MakePixel(255, 255, 255));
  for (int y = 3; y < 15; ++y)
    for (int x = 2; x < 30; ++x) framed.at(x, y) = Colour((x * y) % 200);
  return {
      {"noise", Noise(333, 91, 256, 3), {}},
      {"interlaced", Noise(65, 33, 40, 4), {true, false}},
      {"transparent", framed, {false, true}},
      {"both", framed, {true, true}},
  };
}

TEST(EncodeGifTools, GifsicleReadsOurFilesWithoutComplaint) {
  if (!testing::HaveTool("gifsicle")) GTEST_SKIP() << "gifsicle is not installed";
  for (const auto& c : ToolCases()) {
    SCOPED_TRACE(c.name);
    const testing::TempFile file(std::string(c.name) + ".gif", Encode(c.image, c.options));
    const auto run = testing::RunOnFile("gifsicle {} -o /dev/null", file);
    EXPECT_EQ(run.exitCode, 0);
    // Warnings go to standard error and need not change the exit code, so that output must be
    // empty too.
    EXPECT_EQ(run.err, "");
  }
}

// The indices of the first image as gifbuild -d dumps them: one character per pixel from
// "0-9a-zA-Z", or two hex digits when the line says "hex"; rows in picture order.
std::vector<uint8_t> GifbuildIndices(const std::string& dump) {
  static const std::string kDigits =
      "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::istringstream lines(dump);
  std::string line;
  // rfind with position 0 tests for a prefix. If no line starts this way the stream is used up and
  // the result is empty.
  while (std::getline(lines, line) && line.rfind("image bits", 0) != 0) {
  }
  const bool hex = line.find("hex") != std::string::npos;
  std::vector<uint8_t> out;
  while (std::getline(lines, line) && !line.empty()) {
    if (hex) {
      // Each pair of digits is one index: "1f" gives 31. An odd last character is ignored.
      for (size_t i = 0; i + 1 < line.size(); i += 2)
        out.push_back(static_cast<uint8_t>(std::stoi(line.substr(i, 2), nullptr, 16)));
    } else {
      // 'a' gives 10, 'A' 36 and 'Z' 61. A character outside the list makes find return npos,
      // which the cast turns into 255.
      for (char ch : line) out.push_back(static_cast<uint8_t>(kDigits.find(ch)));
    }
  }
  return out;
}

TEST(EncodeGifTools, GifbuildDumpsTheIndicesWeCoded) {
  if (!testing::HaveTool("gifbuild")) GTEST_SKIP() << "gifbuild is not installed";
  for (const auto& c : ToolCases()) {
    SCOPED_TRACE(c.name);
    const auto bytes = Encode(c.image, c.options);
    const testing::TempFile file(std::string(c.name) + ".gif", bytes);
    const auto run = testing::RunOnFile("gifbuild -d {}", file);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto ours = ParseGif(bytes);
    ASSERT_EQ(ours.images.size(), 1u);
    const auto& im = ours.images[0];
    const auto stored = DecodeLzw(im.data).indices;
    // The dump has its rows in picture order, so our interlaced indices are reordered before the
    // comparison. Comparing indices rather than colours also catches a renumbered palette.
    EXPECT_EQ(GifbuildIndices(run.out),
              (im.packed & 0x40) ? Deinterlace(stored, im.width, im.height) : stored);
  }
}

TEST(EncodeGifTools, ImageMagickShowsTheMappedColours) {
  if (!testing::HaveTool("convert")) GTEST_SKIP() << "ImageMagick is not installed";
  // 120 colours fit into one table, so every pixel must come back exactly.
  const Bitmap32 image = Noise(77, 31, 120, 5);
  for (const bool interlace : {false, true}) {
    SCOPED_TRACE(interlace);
    const testing::TempFile file("magick.gif", Encode(image, {interlace, false}));
    const auto run = testing::RunOnFile("convert {} rgb:-", file);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<PixelWord> shown;
    // Raw output has three bytes a pixel and no header. Plain char may be signed, so without the
    // casts a byte of 128 or more could turn negative.
    for (size_t i = 0; i + 2 < run.out.size(); i += 3)
      shown.push_back(MakePixel(static_cast<uint8_t>(run.out[i]),
                                static_cast<uint8_t>(run.out[i + 1]),
                                static_cast<uint8_t>(run.out[i + 2])));
    EXPECT_EQ(shown, TopDown(image, 0, 0, 77, 31));
  }
}

}  // namespace
}  // namespace pict
