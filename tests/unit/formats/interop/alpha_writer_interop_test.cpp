// Independent readers take the alpha that the writers keep: Pillow, gdk-pixbuf, ImageMagick and
// icotool read each file written from a picture with transparency, and must see the alpha the
// format holds: all of it in PNG, 32-bit BMP and TrueColor icons, the mask (alpha below 128
// transparent, the rest opaque) in the palette icons, cursors and GIF, single and animated; and
// the icon composers' files keep their images' alpha. A reader that is not installed is left
// out; the test skips when none is.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/alpha.h"
#include "formats/ani/animated_cursor_writer.h"
#include "formats/bmp/bmp_writer.h"
#include "formats/gif/animated_gif_writer.h"
#include "formats/gif/gif_encoder.h"
#include "formats/ico/icon_writer.h"
#include "formats/ico/multi_icon_writer.h"
#include "formats/png/png_writer.h"
#include "support/external_tool.h"

namespace pict {
namespace {

namespace fs = std::filesystem;
using testing::HaveTool;
using testing::RunCommand;
using testing::TempFile;

// Red, green, blue and alpha of each pixel, rows from the top.
using Rgba = std::vector<uint32_t>;

constexpr uint32_t RgbaOf(uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
  return r << 24 | g << 16 | b << 8 | a;
}

// Five by three, so that rows need padding at every depth: opaque colours, fully transparent
// pixels that keep a colour, and alphas on both sides of the mask threshold (127 and 128).
Bitmap32 SmallRgba() {
  const uint32_t words[3][5] = {
      {MakePixelWithAlpha(255, 0, 0, 255), MakePixelWithAlpha(10, 20, 30, 0),
       MakePixelWithAlpha(0, 255, 0, 128), MakePixelWithAlpha(0, 0, 255, 127),
       MakePixelWithAlpha(255, 255, 255, 255)},
      {MakePixelWithAlpha(0, 0, 0, 200), MakePixelWithAlpha(255, 255, 0, 1),
       MakePixelWithAlpha(255, 0, 0, 0), MakePixelWithAlpha(0, 255, 255, 255),
       MakePixelWithAlpha(255, 0, 255, 64)},
      {MakePixelWithAlpha(128, 128, 128, 255), MakePixelWithAlpha(40, 80, 120, 160),
       MakePixelWithAlpha(255, 0, 0, 255), MakePixelWithAlpha(0, 0, 0, 0),
       MakePixelWithAlpha(200, 100, 50, 250)},
  };
  Bitmap32 image(5, 3);
  for (int32_t y = 0; y < 3; ++y)
    for (int32_t x = 0; x < 5; ++x) image.at(x, y) = words[y][x];
  return image;
}

// More colours counting alpha than a palette holds, so that PNG writes RGBA.
Bitmap32 RampRgba() {
  Bitmap32 image(23, 13);
  for (int32_t y = 0; y < image.height; ++y) {
    for (int32_t x = 0; x < image.width; ++x) {
      image.at(x, y) = MakePixelWithAlpha(
          static_cast<uint32_t>(x * 11), static_cast<uint32_t>(y * 19),
          static_cast<uint32_t>(x * y % 256), static_cast<uint32_t>((x * 23 + y * 7) % 256));
    }
  }
  return image;
}

// What a reader of the whole alpha sees. A fully transparent pixel's colour is the reader's
// choice, so every such pixel compares as 0.
Rgba Exactly(const Bitmap32& image) {
  Rgba out;
  for (int32_t y = 0; y < image.height; ++y) {
    for (uint32_t p : image.row(y)) {
      const uint32_t a = AlphaOf(p);
      out.push_back(a == 0 ? 0 : RgbaOf(RedOf(p), GreenOf(p), BlueOf(p), a));
    }
  }
  return out;
}

// What a reader of a mask sees: the colour made opaque, or nothing below the threshold.
Rgba Masked(const Bitmap32& image) {
  Rgba out;
  for (int32_t y = 0; y < image.height; ++y) {
    for (uint32_t p : image.row(y))
      out.push_back(IsMaskedOut(p) ? 0 : RgbaOf(RedOf(p), GreenOf(p), BlueOf(p), 255));
  }
  return out;
}

// The mask alone, for depths whose palette cannot hold the colours: 0 or 255 per pixel.
Rgba AlphaOnly(const Rgba& pixels) {
  Rgba out;
  for (uint32_t p : pixels) out.push_back(p & 0xFFu);
  return out;
}

Rgba Normalised(Rgba pixels) {
  for (uint32_t& p : pixels)
    if ((p & 0xFFu) == 0) p = 0;
  return pixels;
}

// Hexadecimal RRGGBBAA runs, as the probe and the Python line print them.
Rgba ParseHex(const std::string& text) {
  Rgba out;
  std::string digits;
  for (char c : text)
    if (std::isxdigit(static_cast<unsigned char>(c))) digits += c;
  for (size_t i = 0; i + 8 <= digits.size(); i += 8)
    out.push_back(static_cast<uint32_t>(std::stoul(digits.substr(i, 8), nullptr, 16)));
  return out;
}

struct Decoded {
  bool ok = false;
  int width = 0;
  int height = 0;
  Rgba pixels;
  std::string note;  // what went wrong, for the failure message
};

// "WIDTH HEIGHT" on the first line, then the pixels in hexadecimal.
Decoded ParseSizeAndHex(const testing::ToolRun& run) {
  Decoded d;
  d.note = run.err;
  if (run.exitCode != 0) return d;
  std::istringstream in(run.out);
  if (!(in >> d.width >> d.height)) return d;
  d.pixels = ParseHex(run.out.substr(static_cast<size_t>(in.tellg())));
  d.ok = true;
  return d;
}

const char* const kPython = "/usr/bin/python3";

bool HavePillow() {
  return RunCommand(std::string(kPython) + " -c 'import PIL'").exitCode == 0;
}

Decoded ReadWithPillow(const std::string& path) {
  return ParseSizeAndHex(RunCommand(
      std::string(kPython) +
      " -c 'import sys; from PIL import Image; im = Image.open(sys.argv[1]).convert(\"RGBA\"); "
      "print(im.width, im.height); print(im.tobytes().hex())' '" +
      path + "'"));
}

// Coalesced, so that a GIF frame fills its screen as a viewer shows it; then the first frame.
Decoded ReadWithMagick(const std::string& path) {
  const auto size =
      RunCommand("convert '" + path + "' -coalesce -format '%w %h\\n' info: | head -1");
  const auto pixels =
      RunCommand("convert '" + path + "' -coalesce -depth 8 rgba:- | od -An -v -tx1");
  testing::ToolRun run = pixels;
  run.out = size.out + "\n" + pixels.out;
  run.exitCode = size.exitCode != 0 ? size.exitCode : pixels.exitCode;
  Decoded decoded = ParseSizeAndHex(run);
  decoded.pixels.resize(
      std::min(decoded.pixels.size(), static_cast<size_t>(decoded.width) * decoded.height));
  return decoded;
}

#ifdef PICTORINE_PIXBUF_PIXELS_PROBE
Decoded ReadWithPixbuf(const std::string& path) {
  return ParseSizeAndHex(
      RunCommand(std::string(PICTORINE_PIXBUF_PIXELS_PROBE) + " '" + path + "'"));
}
#endif

// icotool extracts the first image as PNG, which Pillow then reads.
Decoded ReadWithIcotool(const std::string& path) {
  const fs::path out = fs::path(path).string() + ".d";
  fs::create_directories(out);
  Decoded d;
  const auto run = RunCommand("icotool -x --index=1 -o '" + out.string() + "' '" + path + "'");
  for (const auto& entry : fs::directory_iterator(out)) d = ReadWithPillow(entry.path().string());
  if (run.exitCode != 0) d = {false, 0, 0, {}, run.err};
  fs::remove_all(out);
  return d;
}

// A cursor at a palette depth is apart: Pillow reads cursors without their mask. Only
// gdk-pixbuf reads animated cursors.
enum class Kind { Png, Bmp, Icon, MaskedCursor, Gif, AnimatedCursor };

struct Reader {
  const char* name;
  bool available;
  std::vector<Kind> reads;
  std::function<Decoded(const std::string&)> read;
};

std::vector<Reader> Readers() {
  std::vector<Reader> readers = {
      {"Pillow", HavePillow(), {Kind::Png, Kind::Bmp, Kind::Icon, Kind::Gif}, ReadWithPillow},
      {"ImageMagick",
       HaveTool("convert") && HaveTool("identify") && HaveTool("od"),
       {Kind::Png, Kind::Bmp, Kind::Icon, Kind::Gif},
       ReadWithMagick},
      {"icotool", HaveTool("icotool") && HavePillow(), {Kind::Icon}, ReadWithIcotool},
  };
#ifdef PICTORINE_PIXBUF_PIXELS_PROBE
  readers.push_back(
      {"gdk-pixbuf", true, {Kind::Png, Kind::Bmp, Kind::Icon, Kind::Gif}, ReadWithPixbuf});
#endif
  return readers;
}

struct WrittenCase {
  std::string name;  // also the file's name, whose extension tells the readers its kind
  Kind kind;
  std::vector<uint8_t> bytes;
  Rgba expected;   // normalised
  bool alphaOnly;  // the palette cannot hold the colours: only the mask is compared
};

std::vector<uint8_t> Bytes(const Result<EncodedImage>& encoded) {
  EXPECT_TRUE(encoded.ok()) << (encoded.ok() ? "" : encoded.error().message);
  return encoded.ok() ? std::vector<uint8_t>(encoded->bytes.begin(), encoded->bytes.end())
                      : std::vector<uint8_t>{};
}

std::vector<WrittenCase> WrittenCases() {
  const Bitmap32 small = SmallRgba();
  const Bitmap32 ramp = RampRgba();
  // A background colour no pixel has, so that only the alpha masks.
  IconFileOptions icon{.type = IconFileType::Icon, .transparentColour = MakePixel(1, 2, 3)};
  IconFileOptions cursor = icon;
  cursor.type = IconFileType::Cursor;
  std::vector<WrittenCase> cases = {
      {"palette.png", Kind::Png, Bytes(EncodePng(small)), Exactly(small), false},
      {"rgba.png", Kind::Png, Bytes(EncodePng(ramp)), Exactly(ramp), false},
      {"small32.bmp", Kind::Bmp, Bytes(EncodeBmp(small, 32)), Exactly(small), false},
      {"ramp32.bmp", Kind::Bmp, Bytes(EncodeBmp(ramp, 32)), Exactly(ramp), false},
      {"truecolor.ico", Kind::Icon, Bytes(EncodeIconFile(ramp, 24, icon)), Exactly(ramp), false},
      {"truecolor.cur", Kind::Icon, Bytes(EncodeIconFile(small, 24, cursor)), Exactly(small),
       false},
      {"colours256.ico", Kind::Icon, Bytes(EncodeIconFile(small, 8, icon)), Masked(small), false},
      {"colours16.ico", Kind::Icon, Bytes(EncodeIconFile(ramp, 4, icon)), Masked(ramp), true},
      {"mono.ico", Kind::Icon, Bytes(EncodeIconFile(ramp, 1, icon)), Masked(ramp), true},
      {"colours256.cur", Kind::MaskedCursor, Bytes(EncodeIconFile(ramp, 8, cursor)), Masked(ramp),
       true},
      {"small.gif", Kind::Gif, Bytes(EncodeGif(small, {})), Masked(small), false},
      {"ramp.gif", Kind::Gif, Bytes(EncodeGif(ramp, {.interlace = true})), Masked(ramp), false},
  };
  // The animation's first frame, with its palette shared by a second, opaque one.
  AnimatedGifWriter animation;
  animation.begin({.delay = 10});
  EXPECT_TRUE(animation.add(small).ok());
  EXPECT_TRUE(animation.add(Bitmap32(5, 3, MakePixel(9, 9, 9))).ok());
  auto animated = animation.finish();
  EXPECT_TRUE(animated.ok());
  cases.push_back({"animated.gif", Kind::Gif,
                   animated.ok() ? animated.value() : std::vector<uint8_t>{}, Masked(small),
                   false});
  // The composers embed the images as they are: a multiple-image icon and an animated cursor
  // of 32-bit images keep their alpha.
  const std::vector<uint8_t> truecolorIcon = Bytes(EncodeIconFile(ramp, 24, icon));
  MultiIconWriter multi;
  multi.begin();
  EXPECT_TRUE(multi.add(truecolorIcon).ok());
  EXPECT_TRUE(multi.add(Bytes(EncodeIconFile(small, 24, icon))).ok());
  auto multiFile = multi.finish();
  EXPECT_TRUE(multiFile.ok());
  cases.push_back({"multi.ico", Kind::Icon,
                   multiFile.ok() ? multiFile.value() : std::vector<uint8_t>{}, Exactly(ramp),
                   false});
  AnimatedCursorWriter cursorAnimation;
  cursorAnimation.begin({.rate = 6});
  EXPECT_TRUE(cursorAnimation.add(Bytes(EncodeIconFile(small, 24, cursor))).ok());
  EXPECT_TRUE(cursorAnimation.add(Bytes(EncodeIconFile(small, 1, cursor))).ok());
  auto aniFile = cursorAnimation.finish();
  EXPECT_TRUE(aniFile.ok());
  cases.push_back({"animated.ani", Kind::AnimatedCursor,
                   aniFile.ok() ? aniFile.value() : std::vector<uint8_t>{}, Exactly(small), false});
  for (WrittenCase& c : cases) c.expected = Normalised(c.expected);
  return cases;
}

TEST(AlphaInterop, EveryReaderSeesTheAlphaEachWriterKeeps) {
  int readersRun = 0;
  for (const Reader& reader : Readers()) {
    if (!reader.available) continue;
    ++readersRun;
    for (const WrittenCase& c : WrittenCases()) {
      if (std::find(reader.reads.begin(), reader.reads.end(), c.kind) == reader.reads.end())
        continue;
      SCOPED_TRACE(std::string(reader.name) + " reading " + c.name);
      const TempFile file(c.name, c.bytes);
      const Decoded decoded = reader.read(file.path());
      ASSERT_TRUE(decoded.ok) << decoded.note;
      const Rgba seen = Normalised(decoded.pixels);
      ASSERT_EQ(seen.size(), c.expected.size());
      EXPECT_EQ(c.alphaOnly ? AlphaOnly(seen) : seen,
                c.alphaOnly ? AlphaOnly(c.expected) : c.expected);
    }
  }
  if (readersRun == 0) GTEST_SKIP() << "none of Pillow, ImageMagick, icotool, gdk-pixbuf is here";
}

// Pillow names the layout: a palette with its alphas in the transparency chunk, or RGBA.
TEST(AlphaInterop, PngLayoutFollowsTheColoursCountingAlpha) {
  if (!HavePillow()) GTEST_SKIP() << "Pillow is not installed";
  const auto modeOf = [](const Bitmap32& image) {
    const TempFile file("mode.png", Bytes(EncodePng(image)));
    const auto run =
        RunCommand(std::string(kPython) +
                   " -c 'import sys; from PIL import Image; im = Image.open(sys.argv[1]); "
                   "print(im.mode, \"transparency\" in im.info)' '" +
                   file.path() + "'");
    return run.out;
  };
  EXPECT_EQ(modeOf(SmallRgba()), "P True\n");
  EXPECT_EQ(modeOf(RampRgba()), "RGBA False\n");
  // The same colours opaque: a palette without the chunk, as always.
  Bitmap32 opaque = SmallRgba();
  for (uint32_t& p : opaque.pixels) p = WithAlpha(p, 255);
  EXPECT_EQ(modeOf(opaque), "P False\n");
}

}  // namespace
}  // namespace pict
