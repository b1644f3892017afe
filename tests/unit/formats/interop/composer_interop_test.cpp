// Independent readers take what the composers write: gifsicle and ImageMagick the animated GIF,
// icotool the multiple-image icon, wrestool the icon library, gdk-pixbuf the animated cursor.
// Each test skips when its tool is missing.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "../ani/riff_walk.h"
#include "formats/ani/animated_cursor_writer.h"
#include "formats/gif/animated_gif_writer.h"
#include "formats/ico/icon_writer.h"
#include "formats/ico/multi_icon_writer.h"
#include "formats/ne/icon_library_writer.h"
#include "support/external_tool.h"

namespace pict {
namespace {

namespace fs = std::filesystem;
using testing::HaveTool;
using testing::ReadAll;
using testing::RunCommand;

// A temporary directory that lives as long as the object. The path is empty when the directory
// could not be made, and the destructor then removes nothing.
class Scratch {
 public:
  Scratch() {
    // mkdtemp replaces the X characters in place, so it needs a writable string, and pattern holds
    // the real path afterwards.
    std::string pattern = (fs::temp_directory_path() / "pictorine-compose-XXXXXX").string();
    path_ = mkdtemp(pattern.data()) ? pattern : std::string();
  }
  ~Scratch() {
    // With an error code, remove_all reports file system failures there instead of throwing out of
    // the destructor.
    std::error_code ignored;
    if (!path_.empty()) fs::remove_all(path_, ignored);
  }
  std::string write(const std::string& name, const std::vector<uint8_t>& bytes) const {
    const std::string path = at(name);
    // The stream is a temporary, destroyed at the end of this statement. That flushes and closes
    // the file before a command is given its path.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return path;
  }
  std::string at(const std::string& name) const { return (fs::path(path_) / name).string(); }
  std::vector<uint8_t> read(const std::string& name) const {
    const std::string s = ReadAll(at(name));
    return {s.begin(), s.end()};
  }

 private:
  std::string path_;
};

// A few colours in blocks, so that the palette holds each exactly.
Bitmap32 Blocks(int32_t w, int32_t h, uint32_t seed) {
  Bitmap32 image(w, h);
  std::mt19937 random(seed);
  // Each 4 x 4 block has one colour. A 40 x 24 image has 10 x 6 = 60 blocks, all of different
  // colours, which fits a 256-colour palette without loss.
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x)
      image.at(x, y) = MakePixel(static_cast<uint32_t>((x / 4) * 40 % 256),
                                 static_cast<uint32_t>((y / 4) * 60 % 256), 90);
  return image;
}

std::vector<uint8_t> IconFile(const Bitmap32& image, int bits, IconFileType type) {
  IconFileOptions options;
  options.type = type;
  // Blocks gives every pixel a blue of 90, so white matches none of them and its icons have no
  // transparent pixels.
  options.transparentColour = 0x00FFFFFF;
  options.hotspotX = 3;
  options.hotspotY = 5;
  auto file = EncodeIconFile(image, bits, options);
  // A failed encoding is recorded here without ending the test; the caller then goes on with an
  // empty vector.
  EXPECT_TRUE(file.ok());
  return file.ok() ? std::vector<uint8_t>(file->bytes.begin(), file->bytes.end())
                   : std::vector<uint8_t>{};
}

// An RGB PPM as pixel words in picture order.
std::vector<PixelWord> PpmPixels(const std::vector<uint8_t>& ppm) {
  // The text header is short, so its first 40 bytes are enough to parse it without copying the
  // pixels into the stream.
  std::istringstream in(std::string(ppm.begin(), ppm.begin() + std::min<size_t>(ppm.size(), 40)));
  std::string magic;
  int w = 0, h = 0, maxval = 0;
  in >> magic >> w >> h >> maxval;
  // One whitespace byte separates the maximum value from the pixels. For "P6", "40 24" and "255"
  // on three lines, reading stops at 12 and the pixels start at 13. On empty input tellg gives -1,
  // so start wraps to 0 and the result is empty.
  const size_t start = static_cast<size_t>(in.tellg()) + 1;
  std::vector<PixelWord> pixels;
  for (size_t i = start; i + 2 < ppm.size(); i += 3)
    pixels.push_back(MakePixel(ppm[i], ppm[i + 1], ppm[i + 2]));
  return pixels;
}

// Bitmap32 keeps its bottom row first in memory, so its pixels are collected row by row from y = 0
// to match the order of a PPM.
std::vector<PixelWord> TopDown(const Bitmap32& image) {
  std::vector<PixelWord> pixels;
  for (int32_t y = 0; y < image.height; ++y)
    for (uint32_t p : image.row(y)) pixels.push_back(p);
  return pixels;
}

TEST(ComposerInterop, AnimatedGifFramesAsGifsicleAndImageMagickSeeThem) {
  if (!HaveTool("gifsicle") || !HaveTool("convert")) GTEST_SKIP() << "gifsicle or convert missing";
  std::vector<Bitmap32> frames = {Blocks(40, 24, 1)};
  // Frame i repaints a 9 x 6 rectangle at (6i, 4i). Its red of 250 occurs in no block and its blue
  // changes with i, so every pixel in it differs from the frame before and the changed area is
  // exactly that rectangle: 6,4 for frame 1 and 18,12 for frame 3.
  for (int i = 1; i < 4; ++i) {
    Bitmap32 next = frames.back();
    for (int32_t y = 4 * i; y < 4 * i + 6; ++y)
      for (int32_t x = 6 * i; x < 6 * i + 9; ++x) next.at(x, y) = MakePixel(250, 20, 20 * i);
    frames.push_back(next);
  }
  AnimatedGifWriter writer;
  writer.begin({12, false, false});
  for (const Bitmap32& f : frames) ASSERT_TRUE(writer.add(f).ok());
  const Scratch dir;
  const std::string gif = dir.write("anim.gif", writer.finish().value());

  const auto info = RunCommand("gifsicle --info '" + gif + "'");
  ASSERT_EQ(info.exitCode, 0) << info.err;
  EXPECT_NE(info.out.find("4 images"), std::string::npos) << info.out;
  EXPECT_NE(info.out.find("logical screen 40x24"), std::string::npos);
  EXPECT_NE(info.out.find("loop forever"), std::string::npos);
  EXPECT_NE(info.out.find("+ image #1 9x6 at 6,4"), std::string::npos) << info.out;
  EXPECT_NE(info.out.find("+ image #3 9x6 at 18,12"), std::string::npos) << info.out;
  // Every frame must stay in place when its time is up, since the next one holds only the changed
  // rectangle. The count of 4 proves this for all frames, which a single find would not.
  size_t asis = 0;
  for (size_t at = info.out.find("disposal asis delay 0.12s"); at != std::string::npos;
       at = info.out.find("disposal asis delay 0.12s", at + 1))
    ++asis;
  EXPECT_EQ(asis, 4u) << info.out;

  // Each frame drawn over the ones before is the source frame again.
  ASSERT_EQ(RunCommand("convert '" + gif + "' -coalesce '" + dir.at("f%d.ppm") + "'").exitCode, 0);
  for (size_t i = 0; i < frames.size(); ++i)
    EXPECT_EQ(PpmPixels(dir.read("f" + std::to_string(i) + ".ppm")), TopDown(frames[i])) << i;
}

TEST(ComposerInterop, TransparentAnimatedGifClearsEachFrame) {
  if (!HaveTool("gifsicle")) GTEST_SKIP() << "gifsicle missing";
  // Each frame is white but for one pixel, and the stored image is expected to shrink to that
  // pixel.
  Bitmap32 first(16, 16, 0x00FFFFFF);
  first.at(2, 3) = 0;
  Bitmap32 second(16, 16, 0x00FFFFFF);
  second.at(12, 10) = 0x00FF0000;
  AnimatedGifWriter writer;
  writer.begin({3, true, true});
  ASSERT_TRUE(writer.add(first).ok());
  ASSERT_TRUE(writer.add(second).ok());
  const Scratch dir;
  const auto info =
      RunCommand("gifsicle --info '" + dir.write("t.gif", writer.finish().value()) + "'");
  ASSERT_EQ(info.exitCode, 0) << info.err;
  EXPECT_NE(info.out.find("+ image #0 1x1 at 2,3 interlaced transparent"), std::string::npos)
      << info.out;
  EXPECT_NE(info.out.find("+ image #1 1x1 at 12,10 interlaced transparent"), std::string::npos)
      << info.out;
  // Transparent pixels cannot erase what is already drawn. Without clearing to the background, the
  // first frame's pixel at 2,3 would still show during the second.
  EXPECT_NE(info.out.find("disposal background delay 0.03s"), std::string::npos) << info.out;
}

TEST(ComposerInterop, IcotoolListsAndExtractsTheMultipleImageIcon) {
  if (!HaveTool("icotool")) GTEST_SKIP() << "icotool missing";
  const Scratch dir;
  const auto small = IconFile(Blocks(16, 16, 2), 24, IconFileType::Icon);
  MultiIconWriter writer;
  writer.begin();
  ASSERT_TRUE(writer.add(small).ok());
  IconDirectoryWriter two;
  // The number of images is given up front; it fixes where the first one starts, here 6 + 16 x 2 =
  // 38.
  ASSERT_TRUE(two.begin(IconFileType::Icon, 2).ok());
  for (auto [size, bits] : {std::pair{32, 8}, std::pair{48, 4}}) {
    auto image = EncodeIconImage(Blocks(size, size, 3), bits, {});
    ASSERT_TRUE(two.add(image->entry, image->bytes).ok());
  }
  const auto pair = two.finish().value();
  ASSERT_TRUE(writer.add(pair).ok());
  const std::string ico = dir.write("multi.ico", writer.finish().value());
  dir.write("small.ico", small);
  dir.write("pair.ico", pair);

  const auto listed = RunCommand("icotool -l '" + ico + "'");
  ASSERT_EQ(listed.exitCode, 0) << listed.err;
  EXPECT_EQ(listed.out,
            "--icon --index=1 --width=16 --height=16 --bit-depth=24 --palette-size=0\n"
            "--icon --index=2 --width=32 --height=32 --bit-depth=8 --palette-size=256\n"
            "--icon --index=3 --width=48 --height=48 --bit-depth=4 --palette-size=16\n");
  // The images icotool draws from the composed icon are those it draws from the sources.
  for (const char* name : {"multi", "small", "pair"}) {
    ASSERT_EQ(RunCommand("mkdir '" + dir.at(name) + "' && icotool -x -o '" + dir.at(name) + "' '" +
                         dir.at(std::string(name) + ".ico") + "'")
                  .exitCode,
              0);
  }
  // icotool puts the image's index, counted from 1, in the file name. The pair's images 1 and 2
  // come after the small icon in the composed file and so become 2 and 3 there.
  EXPECT_EQ(dir.read("multi/multi_1_16x16x24.png"), dir.read("small/small_1_16x16x24.png"));
  EXPECT_EQ(dir.read("multi/multi_2_32x32x8.png"), dir.read("pair/pair_1_32x32x8.png"));
  EXPECT_EQ(dir.read("multi/multi_3_48x48x4.png"), dir.read("pair/pair_2_48x48x4.png"));
}

// Builds a library of `sources`, then checks what wrestool lists and extracts: every icon
// resource holds its image byte for byte, followed only by the zeros that fill its last unit.
void CheckLibraryWithWrestool(const std::vector<std::vector<uint8_t>>& sources, int shift) {
  const Scratch dir;
  IconLibraryWriter writer;
  writer.begin();
  // All images of all sources in the order added; images[i] is expected as icon resource i + 1.
  std::vector<std::vector<uint8_t>> images;
  for (size_t i = 0; i < sources.size(); ++i) {
    ASSERT_TRUE(writer.add("icon" + std::to_string(i), sources[i]).ok());
    const auto directory = ParseIconDirectory(sources[i]);
    ASSERT_TRUE(directory.ok());
    for (const IconDirectoryEntry& entry : directory->entries) {
      const auto bytes = IconImageBytes(sources[i], entry);
      images.emplace_back(bytes.begin(), bytes.end());
    }
  }
  const auto library = writer.finish().value();
  // This byte holds the shift: resource lengths count units of 1 << shift bytes.
  ASSERT_EQ(library[0xC0], shift);
  const std::string icl = dir.write("lib.icl", library);

  const auto listed = RunCommand("wrestool -l '" + icl + "'");
  ASSERT_EQ(listed.exitCode, 0) << listed.err;
  // Type 14 is an icon group, one for each source, and type 3 a single icon image. The space after
  // the number keeps 1 from matching 10.
  for (size_t i = 1; i <= sources.size(); ++i)
    EXPECT_NE(listed.out.find("--type=14 --name=" + std::to_string(i) + " "), std::string::npos);
  for (size_t i = 1; i <= images.size(); ++i)
    EXPECT_NE(listed.out.find("--type=3 --name=" + std::to_string(i) + " "), std::string::npos);
  EXPECT_EQ(listed.err, "");

  ASSERT_EQ(RunCommand("mkdir '" + dir.at("raw") + "' && wrestool -x --raw --type=3 -o '" +
                       dir.at("raw") + "' '" + icl + "'")
                .exitCode,
            0);
  for (size_t i = 0; i < images.size(); ++i) {
    const auto extracted = dir.read("raw/lib.icl_3_" + std::to_string(i + 1));
    // Checked first because the subtraction below is unsigned and std::equal reads as many bytes
    // from extracted as the image has.
    ASSERT_GE(extracted.size(), images[i].size()) << i;
    // With a shift of 0 the lengths must be equal; with 2, up to 3 bytes of filling are allowed.
    EXPECT_LT(extracted.size() - images[i].size(), size_t{1} << shift);
    EXPECT_TRUE(std::equal(images[i].begin(), images[i].end(), extracted.begin())) << i;
    EXPECT_TRUE(std::all_of(extracted.begin() + static_cast<ptrdiff_t>(images[i].size()),
                            extracted.end(), [](uint8_t b) { return b == 0; }));
  }
  // Each group comes back as an icon file that begins with its source.
  ASSERT_EQ(RunCommand("mkdir '" + dir.at("ico") + "' && wrestool -x --type=14 -o '" +
                       dir.at("ico") + "' '" + icl + "'")
                .exitCode,
            0);
  for (size_t i = 0; i < sources.size(); ++i) {
    const auto extracted = dir.read("ico/lib.icl_14_" + std::to_string(i + 1) + ".ico");
    // The sources used here hold one image each, so any filling can only follow the last byte of
    // the source.
    ASSERT_GE(extracted.size(), sources[i].size());
    EXPECT_TRUE(std::equal(sources[i].begin(), sources[i].end(), extracted.begin())) << i;
  }
}

TEST(ComposerInterop, WrestoolReadsSmallAndLargeIconLibraries) {
  if (!HaveTool("wrestool")) GTEST_SKIP() << "wrestool missing";
  const auto small = IconFile(Blocks(16, 16, 4), 24, IconFileType::Icon);
  const auto other = IconFile(Blocks(32, 32, 5), 8, IconFileType::Icon);
  CheckLibraryWithWrestool({small, other}, 0);

  // A 256 x 256 icon at 24 bits is over 65,535 bytes: s = 2. An icon whose image has an odd
  // length shows the rounding of lengths up to whole units.
  const auto huge = IconFile(Blocks(256, 256, 6), 24, IconFileType::Icon);
  // The image takes 40 + 196,608 + 8,192 = 204,840 bytes. A 16-bit length reaches only 131,070
  // bytes in units of 2, but in units of 4 it holds the 51,210 needed.
  ASSERT_GT(huge.size(), 0x20000u);
  auto odd = small;
  odd.push_back(0x5A);
  // The length grows from 872 to 873, with no carry out of the low byte. In units of 4 it rounds
  // up to 876, leaving 3 zeros, and the icon added next must still be found behind them.
  odd[14] = static_cast<uint8_t>(odd[14] + 1);  // bytes in image, low byte
  CheckLibraryWithWrestool({small, huge, odd, other}, 2);
}

TEST(ComposerInterop, GdkPixbufPlaysTheAnimatedCursor) {
#ifndef PICTORINE_PIXBUF_PROBE
  GTEST_SKIP() << "gdk-pixbuf development files were missing at configure time";
#else
  std::vector<std::vector<uint8_t>> frames;
  for (PixelWord colour : {0x00FF0000u, 0x0000FF00u, 0x000000FFu})
    frames.push_back(IconFile(Bitmap32(32, 32, colour), 24, IconFileType::Cursor));
  // RIFF chunks start at even positions, and the pad byte is not counted in the chunk's length.
  frames[1].push_back(0);  // an odd length: the frames after it sit behind a pad byte
  AnimatedCursorWriter writer;
  writer.begin({CursorSequence::Oscillate, 6});
  for (const auto& f : frames) ASSERT_TRUE(writer.add(f).ok());
  const auto file = writer.finish().value();

  const auto walk = testing::WalkRiff(file);
  ASSERT_EQ(walk.error, "");
  EXPECT_EQ(walk.form, "ACON");
  std::vector<std::string> ids;
  for (const auto& c : walk.chunks) ids.push_back(c.id);
  // Each frame is stored once; the seq chunk gives the order of play, so the return through green
  // needs no fourth icon.
  EXPECT_EQ(ids, (std::vector<std::string>{"anih", "seq ", "LIST", "icon", "icon", "icon"}));

  const Scratch dir;
  // One cycle has four steps; asking for five also shows the return to the first.
  const auto run =
      RunCommand(std::string(PICTORINE_PIXBUF_PROBE) + " '" + dir.write("c.ani", file) + "' 5");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // Six sixtieths are 100 ms; the steps run red, green, blue, green, then red again.
  EXPECT_EQ(run.out, "32 32\n100 ff0000\n100 00ff00\n100 0000ff\n100 00ff00\n100 ff0000\n");
#endif
}

}  // namespace
}  // namespace pict
