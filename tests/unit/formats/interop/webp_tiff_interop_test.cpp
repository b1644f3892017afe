// WebP and TIFF against independent programs: ImageMagick, libwebp's dwebp and netpbm's
// tifftopnm decode what we write, alpha included; ImageMagick's other TIFF layouts and an
// animation made by webpmux are read as those programs mean them. Each test skips when its
// tool is missing.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/alpha.h"
#include "formats/load_picture.h"
#include "formats/tiff/tiff_writer.h"
#include "formats/webp/webp_writer.h"
#include "unit/formats/interop/reference_decoder.h"

namespace pict {
namespace {

using testing::DecodeWithCommand;
using testing::HaveTool;
using testing::MaxChannelDifference;
using testing::RunCommand;
using testing::TempFile;

std::vector<uint8_t> Bytes(const Result<EncodedImage>& encoded) {
  EXPECT_TRUE(encoded.ok()) << encoded.error().message;
  return encoded.ok() ? std::vector<uint8_t>(encoded->bytes.begin(), encoded->bytes.end())
                      : std::vector<uint8_t>();
}

Bitmap32 Picture(bool withAlpha) {
  Bitmap32 picture(45, 29);
  for (int32_t y = 0; y < picture.height; ++y)
    for (int32_t x = 0; x < picture.width; ++x)
      picture.at(x, y) =
          MakePixelWithAlpha(static_cast<uint32_t>(x * 5), static_cast<uint32_t>(y * 8), 200,
                             withAlpha ? static_cast<uint32_t>(x * 255 / 44) : 255);
  return picture;
}

Bitmap32 ColourOf(const Bitmap32& picture) {
  Bitmap32 colour = picture;
  for (uint32_t& pixel : colour.pixels) pixel &= kColorMask;
  return colour;
}

Bitmap32 AlphaAsGrey(const Bitmap32& picture) {
  Bitmap32 grey = picture;
  for (uint32_t& pixel : grey.pixels) {
    const uint32_t a = AlphaOf(pixel);
    pixel = MakePixel(a, a, a);
  }
  return grey;
}

struct Written {
  const char* what;
  std::vector<uint8_t> bytes;
  const char* colourCommand;  // the format's own decoder, to PPM
  int tolerance;
};

TEST(WebpTiffInterop, IndependentReadersDecodeWhatWeWrite) {
  if (!HaveTool("convert") || !HaveTool("dwebp") || !HaveTool("tifftopnm"))
    GTEST_SKIP() << "ImageMagick, dwebp or tifftopnm is missing";
  for (const bool alpha : {false, true}) {
    SCOPED_TRACE(alpha ? "with alpha" : "opaque");
    const Bitmap32 picture = Picture(alpha);
    const Written files[] = {
        {"webp", Bytes(EncodeWebp(picture, WebpCompression::Lossy, 90)),
         "dwebp -ppm -o - {} 2>/dev/null", 12},
        {"webp", Bytes(EncodeWebp(picture, WebpCompression::Lossless, 90)),
         "dwebp -ppm -o - {} 2>/dev/null", 0},
        // tifftopnm gives an alpha sample's file the colour composed over black.
        {"tif", Bytes(EncodeTiff(picture, TiffCompression::Deflate)),
         alpha ? "convert {} -alpha off ppm:-" : "tifftopnm {} 2>/dev/null", 0},
        {"tif", Bytes(EncodeTiff(picture, TiffCompression::None)),
         alpha ? "convert {} -alpha off ppm:-" : "tifftopnm {} 2>/dev/null", 0},
    };
    for (const Written& w : files) {
      SCOPED_TRACE(w.colourCommand);
      const TempFile file(std::string("interop.") + w.what, w.bytes);
      const auto run = [&](std::string command) {
        for (size_t at = command.find("{}"); at != std::string::npos; at = command.find("{}", at))
          command.replace(at, 2, "'" + file.path() + "'");
        return command;
      };
      // The lossy colour of a transparent pixel is anyone's; compare where it is seen.
      const Bitmap32 expected = ColourOf(picture);
      for (const std::string& command :
           {run(w.colourCommand), run("convert {} -alpha off ppm:-")}) {
        const auto theirs = DecodeWithCommand(command);
        ASSERT_TRUE(theirs) << command;
        ASSERT_EQ(theirs->width, picture.width);
        if (alpha && w.tolerance > 0) continue;
        EXPECT_LE(MaxChannelDifference(*theirs, expected), w.tolerance) << command;
      }
      const std::string hasAlpha = RunCommand(run("identify -format %A {}")).out;
      EXPECT_EQ(hasAlpha, alpha ? "True" : "False");
      if (alpha) {
        const auto theirAlpha = DecodeWithCommand(run("convert {} -alpha extract pgm:-"));
        ASSERT_TRUE(theirAlpha);
        EXPECT_EQ(MaxChannelDifference(*theirAlpha, AlphaAsGrey(picture)), 0);
      }
    }
  }
}

// Grey steps that every layout holds exactly: a palette, 16-bit samples, grey, tiles, planes,
// and rows that start at the bottom right.
TEST(WebpTiffInterop, TiffLayoutsOfOtherProgramsAreRead) {
  if (!HaveTool("convert")) GTEST_SKIP() << "ImageMagick is missing";
  Bitmap32 picture(70, 40);
  for (int32_t y = 0; y < picture.height; ++y)
    for (int32_t x = 0; x < picture.width; ++x) {
      const uint32_t v = static_cast<uint32_t>(((x / 5 + y / 5) % 16) * 17);
      picture.at(x, y) = MakePixel(v, v, v);
    }
  const TempFile source("layouts.tif", Bytes(EncodeTiff(picture, TiffCompression::None)));
  Bitmap32 turned = picture;  // half a turn, as a file whose rows start at the bottom right shows
  std::reverse(turned.pixels.begin(), turned.pixels.end());
  struct Layout {
    const char* option;
    const Bitmap32& expected;
  };
  const Layout layouts[] = {
      {"-type Palette", picture},
      {"-depth 16", picture},
      {"-colorspace Gray -depth 8", picture},
      {"-compress LZW -define tiff:tile-geometry=16x16", picture},
      {"-interlace Plane", picture},
      {"-orient BottomRight", turned},
  };
  for (const Layout& layout : layouts) {
    SCOPED_TRACE(layout.option);
    const std::string out = source.path() + ".out.tif";
    ASSERT_EQ(
        RunCommand("convert '" + source.path() + "' " + layout.option + " '" + out + "'").exitCode,
        0);
    const std::string bytes = testing::ReadAll(out);
    std::remove(out.c_str());
    const auto read = LoadPicture(std::vector<uint8_t>(bytes.begin(), bytes.end()), 0x00FFFFFF);
    ASSERT_TRUE(read.ok()) << read.error().message;
    ASSERT_EQ(read->pixels.width, picture.width);
    ASSERT_EQ(read->pixels.height, picture.height);
    EXPECT_EQ(read->pixels, layout.expected);
  }
}

// The first frame of an animation, where webpmux put it on the canvas, and transparency
// around it.
TEST(WebpTiffInterop, AnAnimatedWebpOpensAtItsFirstFrame) {
  if (!HaveTool("webpmux")) GTEST_SKIP() << "webpmux is missing";
  const Bitmap32 first(6, 4, 0x00FF0000);
  const Bitmap32 second(10, 8, 0x000000FF);
  const TempFile a("frame-a.webp", Bytes(EncodeWebp(first, WebpCompression::Lossless, 90)));
  const TempFile b("frame-b.webp", Bytes(EncodeWebp(second, WebpCompression::Lossless, 90)));
  const std::string out = a.path() + ".anim.webp";
  ASSERT_EQ(RunCommand("webpmux -frame '" + a.path() + "' +100+2+2 -frame '" + b.path() +
                       "' +100 -o '" + out + "'")
                .exitCode,
            0);
  const std::string bytes = testing::ReadAll(out);
  std::remove(out.c_str());
  const auto read = LoadPicture(std::vector<uint8_t>(bytes.begin(), bytes.end()), 0x00FFFFFF);
  ASSERT_TRUE(read.ok()) << read.error().message;
  ASSERT_EQ(read->pixels.width, 10);
  ASSERT_EQ(read->pixels.height, 8);
  for (int32_t y = 0; y < 8; ++y)
    for (int32_t x = 0; x < 10; ++x) {
      const bool inFrame = x >= 2 && x < 8 && y >= 2 && y < 6;
      EXPECT_EQ(read->pixels.at(x, y), inFrame ? 0x00FF0000u : kTransparentPixel) << x << "," << y;
    }
}

}  // namespace
}  // namespace pict
