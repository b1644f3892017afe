// Our readers against independent decoders on the valid files of the foreign corpus.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <functional>
#include <span>
#include <string>

#include "core/alpha.h"
#include "core/file_io.h"
#include "formats/ico/icon_directory.h"
#include "formats/ico/icon_file_reader.h"
#include "formats/load_picture.h"
#include "unit/formats/interop/reference_decoder.h"

namespace pict {
namespace {

using testing::CorpusFiles;
using testing::DecodeWithCommand;
using testing::HaveTool;
using testing::MaxChannelDifference;
using testing::ShellQuote;

constexpr PixelWord kBackground = 0x00FF00FFu;  // a colour no corpus file is made of

// What a reference that drops alpha gives of a picture: its colours as they are stored.
Bitmap32 StoredColours(const Bitmap32& picture) {
  Bitmap32 colours = picture;
  for (uint32_t& pixel : colours.pixels) pixel &= kColorMask;
  return colours;
}

// What a reference that flattens over kBackground gives: transparent pixels in that colour.
Bitmap32 OverTheBackground(const Bitmap32& picture) {
  return Bitmap32(FlattenOver(picture, kBackground).of(picture));
}

// Our picture's alpha as a grey picture, as the alpha probe writes it.
Bitmap32 AlphaAsGrey(const Bitmap32& picture) {
  Bitmap32 grey(picture.width, picture.height);
  for (size_t i = 0; i < picture.pixels.size(); ++i) {
    const uint32_t a = AlphaOf(picture.pixels[i]);
    grey.pixels[i] = MakePixel(a, a, a);
  }
  return grey;
}

// Decodes every file with our reader and the reference command, and expects the same size and
// the same pixels, as `shown` makes ours look, within `tolerance` per channel. Valid files
// larger than the program's size limit are refused by design and left out.
void CompareAll(const std::vector<std::string>& files,
                const std::function<int(const LoadedPicture&)>& tolerance,
                const std::function<std::string(const std::string&)>& command,
                const std::function<Bitmap32(const Bitmap32&)>& shown = OverTheBackground) {
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    auto bytes = ReadWholeFile(file);
    auto ours =
        bytes.ok() ? LoadPicture(*bytes, kBackground) : Result<LoadedPicture>(bytes.error());
    if (!ours.ok() && ours.error().code == ErrorCode::TooLarge) continue;
    if (!ours.ok()) {
      ADD_FAILURE() << ours.error().message;
      continue;
    }
    auto reference = DecodeWithCommand(command(file));
    if (!reference) {
      ADD_FAILURE() << "the reference failed: " << command(file);
      continue;
    }
    if (ours->pixels.width != reference->width || ours->pixels.height != reference->height) {
      ADD_FAILURE() << "size " << ours->pixels.width << "x" << ours->pixels.height << ", expected "
                    << reference->width << "x" << reference->height;
      continue;
    }
    EXPECT_LE(MaxChannelDifference(shown(ours->pixels), *reference), tolerance(*ours));
  }
}

// A 40-byte info header with BI_BITFIELDS and room for the masks after it.
bool UsesMasksAfterShortHeader(const std::string& file) {
  auto bytes = ReadWholeFile(file);
  if (!bytes.ok() || bytes->size() < 34) return false;
  const auto& b = *bytes;
  const uint32_t headerSize = b[14] | (b[15] << 8);
  const uint32_t compression = b[30] | (b[31] << 8);
  const uint32_t pixelOffset = b[10] | (b[11] << 8);
  return headerSize == 40 && (compression == 3 || compression == 6) && pixelOffset >= 14 + 40 + 12;
}

TEST(ReadersMatchIndependentDecoders, Bmp) {
  if (!HaveTool("bmptopnm") || !HaveTool("ppmtoppm")) GTEST_SKIP() << "netpbm is missing";
  const auto files = CorpusFiles("bmp/", "valid");
  if (files.empty()) GTEST_SKIP() << "the foreign corpus is missing";
  // Colour masks narrower than 8 bits are widened by rounding to the nearest level; netpbm
  // truncates and ImageMagick repeats the top bits, so 16-bit files may differ by one. This
  // netpbm ignores the masks that follow a 40-byte header, so ImageMagick reads those files.
  // Neither keeps alpha: the colours are compared as they are stored.
  CompareAll(
      files, [](const LoadedPicture& p) { return p.bitDepth == 16 ? 1 : 0; },
      [](const std::string& f) {
        return UsesMasksAfterShortHeader(f) ? "convert " + ShellQuote(f) + " ppm:-"
                                            : "bmptopnm " + ShellQuote(f) + " | ppmtoppm";
      },
      StoredColours);
}

uint32_t Le32(std::span<const uint8_t> b, size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

// BI_RLE8 or BI_RLE4 in a Windows info header.
bool RunLengthCoded(std::span<const uint8_t> b) {
  if (b.size() < 34 || Le32(b, 14) < 40) return false;
  const uint32_t compression = Le32(b, 30);
  return compression == 1 || compression == 2;
}

// An alpha mask in a V3 or later header with fewer than 8 bits set.
bool NarrowAlphaMask(std::span<const uint8_t> b) {
  if (b.size() < 14 + 56 || Le32(b, 14) < 56) return false;
  const int bits = std::popcount(Le32(b, 14 + 52));
  return bits > 0 && bits < 8;
}

// The alpha of 32-bit files with an alpha mask, and none for every other file (the fourth byte
// of a 32-bit BI_RGB file among them), as gdk-pixbuf reads it. ImageMagick takes a BI_RGB file's
// fourth byte as alpha, which neither gdk-pixbuf nor Qt does, so it is no reference here. Files
// gdk-pixbuf cannot read are left out.
TEST(ReadersMatchIndependentDecoders, BmpAlpha) {
#ifndef PICTORINE_PIXBUF_PIXELS_PROBE
  GTEST_SKIP() << "gdk-pixbuf is missing";
#else
  std::vector<std::string> files = CorpusFiles("bmp/", "valid");
  for (const std::string& file : CorpusFiles("bmp/", "quirky")) files.push_back(file);
  if (files.empty()) GTEST_SKIP() << "the foreign corpus is missing";
  const auto probe = [](const std::string& f) {
    return std::string(PICTORINE_PIXBUF_PIXELS_PROBE) + " --alpha-pgm " + ShellQuote(f) +
           " 2>/dev/null";
  };
  // gdk-pixbuf leaves the pixels that run-length data skip transparent, where ours stay as
  // they always were, and widens an alpha mask of fewer than 8 bits by shifting, so that its
  // largest value is not opaque; ours rounds it to the nearest level, as for the colours.
  std::erase_if(files, [&](const std::string& f) {
    auto bytes = ReadWholeFile(f);
    return !bytes.ok() || RunLengthCoded(*bytes) || NarrowAlphaMask(*bytes) ||
           !LoadPicture(*bytes, kBackground).ok() || !DecodeWithCommand(probe(f));
  });
  CompareAll(
      files, [](const LoadedPicture&) { return 0; }, probe, AlphaAsGrey);
#endif
}

// The GIF suite's pictures of the longest sides the format allows, 65,535 x 1 and 1 x 65,535.
bool LongestSide(const std::string& file) {
  return file.ends_with("/max-width.gif") || file.ends_with("/max-height.gif");
}

TEST(ReadersMatchIndependentDecoders, Gif) {
  if (!HaveTool("convert")) GTEST_SKIP() << "ImageMagick is missing";
  auto files = CorpusFiles("gif/", "valid");
  // ImageMagick's resource policy refuses sides this long; the next test reads them.
  std::erase_if(files, LongestSide);
  if (files.empty()) GTEST_SKIP() << "the foreign corpus is missing";
  // ImageMagick lays the first frame on its logical screen over the same background colour.
  CompareAll(
      files, [](const LoadedPicture&) { return 0; },
      [](const std::string& f) {
        return "convert " + ShellQuote(f + "[0]") + " -background '#FF00FF' -flatten ppm:-";
      });
}

// The suite gives their frames as RGBA bytes; the frames are opaque.
TEST(ReadersMatchIndependentDecoders, GifOfTheLongestSidesMatchesTheSuitesPixels) {
  auto files = CorpusFiles("gif/", "valid");
  std::erase_if(files, [](const std::string& f) { return !LongestSide(f); });
  if (files.size() != 2) GTEST_SKIP() << "the foreign corpus is missing";
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    auto bytes = ReadWholeFile(file);
    auto rgba = ReadWholeFile(file.substr(0, file.size() - 4) + ".rgba");
    ASSERT_TRUE(bytes.ok() && rgba.ok());
    auto ours = LoadPicture(*bytes, kBackground);
    ASSERT_TRUE(ours.ok()) << ours.error().message;
    const Bitmap32& pixels = ours->pixels;
    ASSERT_EQ(pixels.pixelCount(), 65535u);
    ASSERT_EQ(rgba->size(), 4 * pixels.pixelCount());
    const bool wide = pixels.width == 65535;
    size_t differing = 0;
    for (size_t i = 0; i < pixels.pixelCount(); ++i) {
      const uint8_t* p = rgba->data() + 4 * i;
      const int32_t x = wide ? static_cast<int32_t>(i) : 0;
      const int32_t y = wide ? 0 : static_cast<int32_t>(i);
      differing += pixels.at(x, y) != MakePixel(p[0], p[1], p[2]);
    }
    EXPECT_EQ(differing, 0u);
  }
}

TEST(ReadersMatchIndependentDecoders, Jpeg) {
  if (!HaveTool("djpeg") || !HaveTool("convert")) GTEST_SKIP() << "djpeg or ImageMagick is missing";
  const auto files = CorpusFiles("jpeg/", "valid");
  if (files.empty()) GTEST_SKIP() << "the foreign corpus is missing";
  // djpeg runs libjpeg with the same settings, so the pixels agree exactly. It cannot turn
  // CMYK into RGB; ImageMagick decodes those.
  CompareAll(
      files, [](const LoadedPicture&) { return 0; },
      [](const std::string& f) {
        const bool cmyk = f.find("cmyk") != std::string::npos;
        return cmyk ? "convert " + ShellQuote(f) + " ppm:-"
                    : "djpeg -pnm " + ShellQuote(f) + " | ppmtoppm";
      });
}

bool HasPartialAlpha(const Bitmap32& picture) {
  return std::any_of(picture.pixels.begin(), picture.pixels.end(),
                     [](uint32_t p) { return AlphaOf(p) != 0 && AlphaOf(p) != 255; });
}

// A truecolour PNG with a tRNS colour key: netpbm's mixing leaves such pixels unmixed.
bool TruecolourWithKey(const std::string& file) {
  auto bytes = ReadWholeFile(file);
  if (!bytes.ok() || bytes->size() < 26 || (*bytes)[25] != 2) return false;
  const std::string text(bytes->begin(), bytes->end());
  return text.find("tRNS") != std::string::npos;
}

TEST(ReadersMatchIndependentDecoders, Png) {
  if (!HaveTool("pngtopnm") || !HaveTool("convert"))
    GTEST_SKIP() << "netpbm or ImageMagick is missing";
  const auto files = CorpusFiles("png/", "valid");
  if (files.empty()) GTEST_SKIP() << "the foreign corpus is missing";
  // netpbm reads PNG through libpng, ignores gamma as we do, and mixes alpha over the
  // background given, so every pixel agrees exactly. ImageMagick reads the colour-keyed
  // truecolour files; told that the samples are sRGB, it writes them as they are stored
  // instead of converting them by the file's gamma.
  // 16-bit alpha is rounded to 8 bits before ours is flattened, where netpbm mixes the 16-bit
  // samples, so partly transparent pixels may differ by one.
  CompareAll(
      files, [](const LoadedPicture& p) { return HasPartialAlpha(p.pixels) ? 1 : 0; },
      [](const std::string& f) {
        return TruecolourWithKey(f)
                   ? "convert " + ShellQuote(f) +
                         " -set colorspace sRGB -background '#FF00FF' -flatten ppm:-"
                   : "pngtopnm -mix -background=rgb:ff/00/ff " + ShellQuote(f) + " | ppmtoppm";
      });
}

// The image an icon or cursor opens at, as icotool extracts it with its alpha or mask, flattened
// over the background as ours is. icotool counts the images of a file with PNG images in another
// order, and ImageMagick reads some palettes a little off, so files with PNG images go to
// ImageMagick.
TEST(ReadersMatchIndependentDecoders, IconsAndCursors) {
  if (!HaveTool("icotool") || !HaveTool("convert")) GTEST_SKIP() << "icotool or convert missing";
  auto files = CorpusFiles("ico/", "valid");
  for (const std::string& file : CorpusFiles("cur/", "valid")) files.push_back(file);
  if (files.empty()) GTEST_SKIP() << "the foreign corpus is missing";
  CompareAll(
      files, [](const LoadedPicture&) { return 0; },
      [](const std::string& f) {
        const auto bytes = ReadWholeFile(f).value();
        const size_t index = LargestIconImage(bytes, ParseIconDirectory(bytes).value());
        const std::string flatten = " -background '#FF00FF' -flatten ppm:-";
        const std::array<uint8_t, 4> png = {0x89, 'P', 'N', 'G'};
        if (std::search(bytes.begin(), bytes.end(), png.begin(), png.end()) != bytes.end())
          return "convert " + ShellQuote("ICO:" + f + "[" + std::to_string(index) + "]") + flatten;
        return "icotool -x -i " + std::to_string(index + 1) + " -o - " + ShellQuote(f) +
               " | convert png:-" + flatten;
      });
}

// The malformed files of the PNG suite (bad signatures, checksums, chunk types and lengths,
// missing data) are refused with one of the reader's messages.
TEST(ReadersMatchIndependentDecoders, PngRefusesMalformedFiles) {
  const auto files = CorpusFiles("png/", "malformed");
  if (files.empty()) GTEST_SKIP() << "the foreign corpus is missing";
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    auto bytes = ReadWholeFile(file);
    ASSERT_TRUE(bytes.ok());
    const auto loaded = LoadPicture(*bytes, kBackground);
    ASSERT_FALSE(loaded.ok());
    const std::string& message = loaded.error().message;
    const bool ours = message == "The PNG file is truncated or damaged." ||
                      message == "The file is not a BMP, GIF, JPEG, PNG, WebP, TIFF, ICO or CUR picture." ||
                      message.starts_with("The PNG file is damaged or not supported (");
    EXPECT_TRUE(ours) << message;
  }
}

}  // namespace
}  // namespace pict
