// Independent readers decode what we write: netpbm's bmptopnm and ImageMagick for BMP at every
// depth, icoutils' icotool for icons and cursors, netpbm's pngtopnm and ImageMagick for PNG. Each
// test skips when its tool is missing.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "formats/bmp/bmp_writer.h"
#include "formats/dib/clipboard_dib.h"
#include "formats/ico/icon_writer.h"
#include "formats/palette/palette.h"
#include "formats/png/png_writer.h"

namespace pict {
namespace {

namespace fs = std::filesystem;

// `command -v` exits with 0 only when the shell can resolve the name, so the tool itself is not
// started.
bool HasTool(const std::string& name) {
  return std::system(("command -v " + name + " >/dev/null 2>&1").c_str()) == 0;
}

// Owns a fresh directory and deletes it with its contents when the test ends. path() is empty when
// the directory could not be made, so the tests assert on it before they write anything.
class TempDir {
 public:
  TempDir() {
    // mkdtemp overwrites the trailing XXXXXX in place, so the pattern must be a writable string
    // and holds the real name afterwards.
    std::string pattern = (fs::temp_directory_path() / "pictorine-write-XXXXXX").string();
    path_ = mkdtemp(pattern.data()) ? pattern : std::string();
  }
  ~TempDir() {
    // The overload with an error_code reports a failed removal there instead of throwing from the
    // destructor.
    std::error_code ignored;
    if (!path_.empty()) fs::remove_all(path_, ignored);
  }
  fs::path operator/(const std::string& name) const { return fs::path(path_) / name; }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

void WriteBytes(const fs::path& path, std::span<const uint8_t> bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

std::vector<uint8_t> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs a shell command with its standard output sent to `output`; false when it fails.
bool RunToFile(const std::string& command, const fs::path& output) {
  // In a pipeline both the redirections and the exit status belong to the last command, so an
  // earlier stage has to silence its own error output.
  return std::system((command + " > '" + output.string() + "' 2>/dev/null").c_str()) == 0;
}

// A binary PPM with maxval 255 as pixel words in top-down order.
struct Ppm {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> topDown;
};

bool ParsePpm(const std::vector<uint8_t>& bytes, Ppm& ppm) {
  // The header is a few short text fields, so a copy of at most 64 bytes is enough to parse them
  // and the samples stay out of the string stream.
  std::string header(bytes.begin(), bytes.begin() + std::min<size_t>(bytes.size(), 64));
  std::istringstream in(header);
  std::string magic;
  int maxval = 0;
  if (!(in >> magic >> ppm.width >> ppm.height >> maxval) || magic != "P6" || maxval != 255) {
    return false;
  }
  const size_t start = static_cast<size_t>(in.tellg()) + 1;  // one whitespace byte
  const size_t n = static_cast<size_t>(ppm.width) * static_cast<size_t>(ppm.height);
  // Bytes after the last sample are tolerated; missing ones are not, since the loop below reads 3
  // * n bytes without further checks.
  if (bytes.size() < start + 3 * n) return false;
  ppm.topDown.resize(n);
  for (size_t i = 0; i < n; ++i) {
    const uint8_t* p = &bytes[start + 3 * i];
    ppm.topDown[i] = MakePixel(p[0], p[1], p[2]);
  }
  return true;
}

// Gives the pixels in the same order as Ppm::topDown and masks them with kColorMask, so that the
// two vectors can be compared directly.
std::vector<uint32_t> TopDown(const Bitmap32& image) {
  std::vector<uint32_t> out;
  for (int32_t y = 0; y < image.height; ++y) {
    for (uint32_t p : image.row(y)) out.push_back(p & kColorMask);
  }
  return out;
}

// Smooth ramps with noise, 37 px wide so that rows need padding at every depth.
Bitmap32 TestPhoto() {
  Bitmap32 image(37, 19);
  // The fixed seed gives the same noise in each run, so a failure can be repeated.
  std::mt19937 random(5);
  for (int32_t y = 0; y < image.height; ++y) {
    for (int32_t x = 0; x < image.width; ++x) {
      const auto noisy = [&](int v) {
        // The noise runs from -15 to 15. The clamp is needed near the ends of a ramp: red at x =
        // 36 starts from 252 and could reach 267.
        return static_cast<uint32_t>(std::clamp(v + static_cast<int>(random() % 31) - 15, 0, 255));
      };
      image.at(x, y) = MakePixel(noisy(x * 7), noisy(y * 13), noisy(255 - x * 3 - y * 5));
    }
  }
  return image;
}

// What an indexed BMP must decode to: the image dithered to the palette the writer chooses.
Bitmap32 ExpectedBmpPixels(const Bitmap32& image, int bits) {
  // At 24 and 32 bits each pixel keeps its own colour, so the image itself is the expected result.
  if (bits >= 24) return image;
  PaletteTable table{};
  int count = 2;
  if (bits == 1) {
    // The table starts zeroed, so entry 0 is already black and setting entry 1 completes the fixed
    // black and white pair that `count` = 2 describes.
    table[1] = 0xFFFFFF;
  } else {
    // ExpectReaderDecodes compares pixel for pixel, so the palette and the dithering here have to
    // match what EncodeBmp does exactly. A change to either in the writer shows up as a failure at
    // 8, 4 or 1 bits.
    count = BuildPalette(bits == 8 ? 256 : 16, image.pixels, table);
  }
  const LookupPalette lookup(table, count);
  Bitmap32 dithered = image;
  DitherToPalette(dithered.width, dithered.height, dithered.pixels, table, lookup);
  return dithered;
}

struct Reader {
  const char* tool;
  const char* command;  // %s is the file
};

// The reader's tool and the netpbm converter its command line may pipe into.
bool Available(const Reader& reader) {
  // Without this check a missing ppmtoppm would make the pipeline fail and count as a wrong
  // decode, not as a reader to pass over.
  const bool piped = std::string(reader.command).find("ppmtoppm") != std::string::npos;
  return HasTool(reader.tool) && (!piped || HasTool("ppmtoppm"));
}

// Writes `bytes` as `name` in `dir` and expects the reader to decode them to `expected`.
void ExpectReaderDecodes(const Reader& reader, const TempDir& dir, const std::string& name,
                         std::span<const uint8_t> bytes, const Bitmap32& expected) {
  const fs::path file = dir / name;
  const fs::path decoded = dir / "decoded.ppm";
  WriteBytes(file, bytes);
  std::string command = reader.command;
  // Only the first %s is replaced, and a command without one makes replace throw, because find
  // then returns npos.
  command.replace(command.find("%s"), 2, file.string());
  // A failed ASSERT leaves only this helper, so the calling test still goes on to its next depth
  // or reader.
  ASSERT_TRUE(RunToFile(command, decoded));
  Ppm ppm;
  ASSERT_TRUE(ParsePpm(ReadBytes(decoded), ppm));
  ASSERT_EQ(ppm.width, expected.width);
  ASSERT_EQ(ppm.height, expected.height);
  EXPECT_EQ(ppm.topDown, TopDown(expected));
}

// Also the clipboard's image/bmp form of a selection, as another program reads it.
TEST(Interop, BmpAtEveryDepthDecodesToThePixelsWritten) {
  // ParsePpm accepts only P6, while bmptopnm may write a PBM or PGM for some files; ppmtoppm turns
  // those into a PPM. For convert, `-depth 8` keeps maxval at 255.
  const Reader readers[] = {
      {"bmptopnm", "bmptopnm '%s' 2>/dev/null | ppmtoppm"},
      {"convert", "convert '%s' -depth 8 ppm:-"},
  };
  const Bitmap32 image = TestPhoto();
  TempDir dir;
  ASSERT_FALSE(dir.path().empty());
  // Counts the readers that really ran, so that one missing tool does not skip the test as long as
  // the other is there.
  int readersRun = 0;
  for (const Reader& reader : readers) {
    if (!Available(reader)) continue;
    ++readersRun;
    for (int bits : {32, 24, 8, 4, 1}) {
      SCOPED_TRACE(std::string(reader.tool) + ", " + std::to_string(bits) + " bits");
      const auto encoded = EncodeBmp(image, bits);
      ASSERT_TRUE(encoded.ok());
      ExpectReaderDecodes(reader, dir, "image" + std::to_string(bits) + ".bmp", encoded->bytes,
                          ExpectedBmpPixels(image, bits));
    }
    SCOPED_TRACE(std::string(reader.tool) + ", the clipboard's image/bmp form");
    // The comparison is with the undithered photo, so the clipboard form has to keep full colour.
    ExpectReaderDecodes(reader, dir, "clipboard.bmp", EncodeClipboardBmp(image), image);
  }
  if (readersRun == 0) GTEST_SKIP() << "neither bmptopnm nor convert is installed";
}

// Colour image as RGBA, top-down, from the PNG that icotool extracts.
std::vector<uint8_t> ExtractIconRgba(const TempDir& dir, const fs::path& file) {
  const fs::path out = dir / "extracted";
  fs::create_directory(out);
  // The loop below takes the first file it meets, so an image left from an earlier call could be
  // mistaken for the new one.
  for (const auto& old : fs::directory_iterator(out)) fs::remove(old.path());
  if (std::system(
          ("icotool -x -o '" + out.string() + "' '" + file.string() + "' 2>/dev/null").c_str()) !=
      0) {
    return {};
  }
  // Returns after the first entry, which suits files that hold one image. If nothing was extracted
  // the result is empty, as it is when a command fails, and the caller's size check catches it.
  for (const auto& entry : fs::directory_iterator(out)) {
    const fs::path rgba = dir / "extracted.rgba";
    if (!RunToFile("convert '" + entry.path().string() + "' -depth 8 rgba:-", rgba)) return {};
    return ReadBytes(rgba);
  }
  return {};
}

// Both PNG layouts are lossless: the photo takes RGB, a few of its colours a palette.
TEST(Interop, PngDecodesToThePixelsWritten) {
  const Reader readers[] = {
      {"pngtopnm", "pngtopnm '%s' | ppmtoppm"},
      {"convert", "convert '%s' -depth 8 ppm:-"},
  };
  const Bitmap32 photo = TestPhoto();
  Bitmap32 reduced = photo;
  // The mask keeps the top two bits of each channel, so 4 * 4 * 4 combinations remain, few enough
  // for a palette of 256 entries.
  for (uint32_t& p : reduced.pixels) p &= 0x00C0C0C0u;  // 64 colours
  const Bitmap32& few = reduced;
  TempDir dir;
  ASSERT_FALSE(dir.path().empty());
  int readersRun = 0;
  for (const Reader& reader : readers) {
    if (!Available(reader)) continue;
    ++readersRun;
    for (const Bitmap32* image : {&photo, &few}) {
      const auto encoded = EncodePng(*image);
      ASSERT_TRUE(encoded.ok());
      SCOPED_TRACE(std::string(reader.tool) + ", " + std::to_string(encoded->fileBitDepth) +
                   " bits");
      // The depth is counted per pixel, so 24 means RGB and 8 a palette. This shows that both
      // layouts were exercised, which the decoded pixels alone would not.
      EXPECT_EQ(encoded->fileBitDepth, image == &photo ? 24 : 8);
      ExpectReaderDecodes(reader, dir, "image.png", encoded->bytes, *image);
    }
  }
  if (readersRun == 0) GTEST_SKIP() << "neither pngtopnm nor convert is installed";
}

TEST(Interop, IconToolDecodesIconsAndCursors) {
  // Both tools are needed for one check: icotool extracts a PNG, and convert turns that into raw
  // RGBA bytes.
  if (!HasTool("icotool") || !HasTool("convert")) GTEST_SKIP() << "icotool or convert missing";
  // This colour marks the transparent pixels and is absent from `colours`, so no inner pixel can
  // become transparent by accident.
  constexpr PixelWord kBackground = MakePixel(0, 128, 128);
  // Few colours, so every depth can hold them exactly; monochrome gets only black and white.
  const uint32_t colours[] = {0x000000,
                              0xFFFFFF,
                              MakePixel(200, 30, 40),
                              MakePixel(20, 200, 90),
                              MakePixel(250, 250, 0),
                              MakePixel(60, 60, 220)};
  TempDir dir;
  ASSERT_FALSE(dir.path().empty());
  for (int bits : {24, 8, 4, 1}) {
    for (IconFileType type : {IconFileType::Icon, IconFileType::Cursor}) {
      SCOPED_TRACE(std::to_string(bits) + " bits, " +
                   (type == IconFileType::Cursor ? "cursor" : "icon"));
      // A row takes 105, 35, 18 or 5 bytes at 24, 8, 4 or 1 bits. None is a multiple of four, so
      // the rows need padding at each depth.
      Bitmap32 image(35, 21);
      for (int32_t y = 0; y < image.height; ++y) {
        for (int32_t x = 0; x < image.width; ++x) {
          // The border is two columns on the left, three rows at the top, one column on the right
          // and nothing at the bottom, so a mirrored or upside-down mask does not match.
          const bool edge = x < 2 || y < 3 || x == image.width - 1;
          // Blocks of 5 by 4 pixels step through the colours. At (12, 9) the sum is 2 + 2 = 4,
          // which picks colour 4 normally and colour 0, black, at 1 bit.
          image.at(x, y) = edge ? kBackground : colours[(x / 5 + y / 4) % (bits == 1 ? 2 : 6)];
        }
      }
      const auto encoded = EncodeIconFile(
          image, bits,
          {.type = type, .transparentColour = kBackground, .hotspotX = 5, .hotspotY = 7});
      ASSERT_TRUE(encoded.ok());
      const fs::path file = dir / (type == IconFileType::Cursor ? "image.cur" : "image.ico");
      WriteBytes(file, encoded->bytes);

      const std::vector<uint8_t> rgba = ExtractIconRgba(dir, file);
      // Four bytes per pixel. This also stops the test when extraction returned nothing, before
      // the loop indexes into `rgba`.
      ASSERT_EQ(rgba.size(), image.pixels.size() * 4);
      const std::vector<uint32_t> expected = TopDown(image);
      for (size_t i = 0; i < expected.size(); ++i) {
        const uint8_t* p = &rgba[4 * i];
        // For a transparent pixel only the alpha is compared; the colour stored beneath it is left
        // open.
        if (expected[i] == kBackground) {
          ASSERT_EQ(p[3], 0) << "pixel " << i << " should be transparent";
        } else {
          ASSERT_EQ(p[3], 255) << "pixel " << i;
          ASSERT_EQ(MakePixel(p[0], p[1], p[2]), expected[i]) << "pixel " << i;
        }
      }

      // Only cursors carry a hotspot. Its two coordinates differ, so swapped fields would be
      // noticed.
      if (type == IconFileType::Cursor) {
        const fs::path listing = dir / "listing.txt";
        ASSERT_TRUE(RunToFile("icotool -l '" + file.string() + "'", listing));
        const std::vector<uint8_t> text = ReadBytes(listing);
        const std::string line(text.begin(), text.end());
        EXPECT_NE(line.find("--hotspot-x=5"), std::string::npos) << line;
        EXPECT_NE(line.find("--hotspot-y=7"), std::string::npos) << line;
      }
    }
  }
}

}  // namespace
}  // namespace pict
