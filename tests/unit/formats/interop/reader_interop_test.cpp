// Our readers against independent decoders on the valid files of the foreign corpus.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>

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

// Decodes every file with our reader and the reference command, and expects the same size and
// pixels within `tolerance` per channel. Valid files larger than the program's size limit are
// refused by design and left out.
void CompareAll(const std::vector<std::string>& files,
                const std::function<int(const LoadedPicture&)>& tolerance,
                const std::function<std::string(const std::string&)>& command) {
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
    EXPECT_LE(MaxChannelDifference(ours->pixels, *reference), tolerance(*ours));
    EXPECT_TRUE(std::all_of(ours->pixels.pixels.begin(), ours->pixels.pixels.end(), [](uint32_t p) {
      return p <= kColorMask;
    })) << "a pixel carries an alpha byte";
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
  CompareAll(
      files, [](const LoadedPicture& p) { return p.bitDepth == 16 ? 1 : 0; },
      [](const std::string& f) {
        return UsesMasksAfterShortHeader(f) ? "convert " + ShellQuote(f) + " ppm:-"
                                            : "bmptopnm " + ShellQuote(f) + " | ppmtoppm";
      });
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
  CompareAll(
      files, [](const LoadedPicture&) { return 0; },
      [](const std::string& f) {
        return TruecolourWithKey(f)
                   ? "convert " + ShellQuote(f) +
                         " -set colorspace sRGB -background '#FF00FF' -flatten ppm:-"
                   : "pngtopnm -mix -background=rgb:ff/00/ff " + ShellQuote(f) + " | ppmtoppm";
      });
}

// The image an icon or cursor opens at, as icotool extracts it with its alpha or mask, flattened
// over the background. icotool counts the images of a file with PNG images in another order,
// and ImageMagick reads some palettes a little off, so files with PNG images go to ImageMagick.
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
