// `info` reads a picture's headers and no pixel where the headers settle its line: pictures at
// the size limit are told with no allocation the size of their pixels.

#include <gtest/gtest.h>

#include <sstream>

#include "cli/cli_commands.h"
#include "core/file_io.h"
#include "formats/bmp/bmp_writer.h"
#include "formats/gif/gif_encoder.h"
#include "formats/jpeg/jpeg_encoder.h"
#include "support/failing_allocation.h"
#include "support/test_directory.h"
#include "unit/formats/bmp/bmp_builder.h"
#include "unit/formats/png/png_builder.h"

namespace pict::cli {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes Copied(const ByteBuffer& bytes) {
  return Bytes(bytes.begin(), bytes.end());
}

// A small picture's file with the size in its header made 16,384 x 16,384; its pixel data stay
// those of the small one.
Bytes GifStating16384() {
  Bytes gif = Copied(EncodeGif(Bitmap32(2, 2, 0x00336699), GifOptions{})->bytes);
  for (size_t at : {6u, 8u}) gif[at] = 0x00, gif[at + 1] = 0x40;  // logical screen, little-endian
  return gif;
}

Bytes JpegStating16384() {
  Bytes jpeg = Copied(EncodeJpeg(Bitmap32(16, 16, 0x00336699), JpegOptions{})->bytes);
  for (size_t at = 2; at + 9 < jpeg.size(); ++at) {
    if (jpeg[at] == 0xFF && jpeg[at + 1] == 0xC0) {
      // Length, precision, then height and width, big-endian.
      jpeg[at + 5] = 0x40, jpeg[at + 6] = 0x00, jpeg[at + 7] = 0x40, jpeg[at + 8] = 0x00;
      break;
    }
  }
  return jpeg;
}

Bytes OneBitBmp16384() {
  testing::BmpSpec spec{.width = 16384, .height = 16384, .bitCount = 1};
  spec.palette = {0x00000000, 0x00FFFFFF};
  spec.pixels.assign(size_t{16384} / 8 * 16384, 0);
  return testing::MakeBmp(spec);
}

TEST(InfoHeaders, PicturesAtTheSizeLimitAreToldWithoutTheirPixels) {
  const testing::TestDirectory folder("pict-info-");
  struct Case {
    const char* name;
    Bytes file;
    const char* line;
    size_t largestAllocation;
  };
  // A BMP's rows are not even read; the other files are read whole, at most 32 MiB each, where
  // their pictures would be 1 GiB.
  constexpr size_t kHead = size_t{1} << 20;
  constexpr size_t kFile = size_t{256} << 20;
  const Case cases[] = {
      {"limit.png", testing::BlackOneBitPng(16384, 16384), "16384 x 16384 x 1 BPP PNG\n", kFile},
      {"limit.bmp", OneBitBmp16384(), "16384 x 16384 x 1 BPP BMP\n", kHead},
      {"limit.gif", GifStating16384(), "16384 x 16384 x 8 BPP GIF\n", kFile},
      {"limit.jpg", JpegStating16384(), "16384 x 16384 x 24 BPP JPEG\n", kFile},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = (folder.path() / c.name).string();
    ASSERT_TRUE(WriteFileAtomically(path, c.file).ok());
    std::ostringstream out, err;
    {
      testing::AllocationFailureScope failing(1, c.largestAllocation);
      EXPECT_EQ(RunCli({"info", path}, out, err), 0) << err.str();
      EXPECT_FALSE(testing::AllocationFailed());
    }
    EXPECT_EQ(out.str(), c.line);
    EXPECT_EQ(err.str(), "");
  }
}

// Its rows are not read, but their length is known from the file's size.
TEST(InfoHeaders, ABmpCutShortIsRefusedAsWhenItIsDecoded) {
  const testing::TestDirectory folder("pict-info-");
  const std::string path = (folder.path() / "cut.bmp").string();
  Bytes bmp = Copied(EncodeBmp(Bitmap32(40, 30, 0x00336699), 24)->bytes);
  bmp.resize(bmp.size() - 100);
  ASSERT_TRUE(WriteFileAtomically(path, bmp).ok());
  std::ostringstream out, err;
  EXPECT_EQ(RunCli({"info", path}, out, err), 1);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.str(), "pictorine-cli: " + path + ": The BMP file is truncated\n");
}

}  // namespace
}  // namespace pict::cli
