// Damaged WebP and TIFF files are refused with one clear message, and libwebp and libtiff print
// nothing of their own on standard error.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "formats/load_picture.h"
#include "formats/tiff/tiff_writer.h"
#include "formats/webp/webp_writer.h"

namespace pict {
namespace {

using Bytes = std::vector<uint8_t>;

// EXPECT is used because gtest's ASSERT macros cannot return from a function that has a result. A
// failed encode is recorded and gives an empty vector.
Bytes Written(Result<EncodedImage> encoded) {
  EXPECT_TRUE(encoded.ok());
  return encoded.ok() ? Bytes(encoded->bytes.begin(), encoded->bytes.end()) : Bytes();
}

// A fixed seed and wrapping unsigned arithmetic give the same picture on each call. Noise hardly
// compresses, which keeps the files long enough to cut in half or overwrite.
Bitmap32 Noise() {
  Bitmap32 picture(64, 48);
  uint32_t state = 12345;
  for (uint32_t& pixel : picture.pixels) {
    state = state * 1103515245u + 12345u;
    pixel = (state >> 8) & 0x00FFFFFFu;
  }
  return picture;
}

// Shifts write the low byte first on any machine; the four bytes must already exist.
void Put32Le(Bytes& bytes, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

TEST(WebpTiffRefusal, DamagedFilesAreRefusedWithTheirReason) {
  const Bytes webp = Written(EncodeWebp(Noise(), WebpCompression::Lossy, 80));
  const Bytes tiff = Written(EncodeTiff(Noise(), TiffCompression::Deflate));
  const Bytes tiffRaw = Written(EncodeTiff(Noise(), TiffCompression::None));
  struct Case {
    const char* what;
    std::function<Bytes()> make;
    const char* message;
  };
  // The lambdas hold references to the three encoded files and copy them before changing anything,
  // so the cases stay independent.
  const Case cases[] = {
      {"WebP cut in its middle",
       [&] { return Bytes(webp.begin(), webp.begin() + webp.size() / 2); },
       "The WebP file is truncated."},
      {"WebP of its header only", [&] { return Bytes(webp.begin(), webp.begin() + 12); },
       "The WebP file is truncated."},
      {"WebP with a damaged bitstream",
       [&] {
         Bytes b = webp;
         // The first 20 bytes, the RIFF header and the first chunk's header, stay whole, so the
         // damage starts in that chunk's data.
         std::memset(b.data() + 20, 0xFF, 12);
         return b;
       },
       "The WebP file is damaged."},
      {"extended WebP stating a 20000 x 20000 canvas",
       [&] {
         // A lossless picture's 14-bit sides stay within the budget; an extended header's
         // 24-bit canvas does not. The animation flag makes the canvas the picture's size.
         Bytes b = {'R', 'I', 'F', 'F', 0,  0, 0, 0, 'W',  'E', 'B', 'P',
                    'V', 'P', '8', 'X', 10, 0, 0, 0, 0x02, 0,   0,   0};
         // The RIFF size leaves out its own first 8 bytes: the finished file has 24 + 6 = 30
         // bytes, so 22 is stated.
         Put32Le(b, 4, 22);
         for (int side = 0; side < 2; ++side) {
           // The canvas sides are stored less one in three bytes, low byte first: 19999 becomes 1F
           // 4E 00 in hex.
           for (int i = 0; i < 3; ++i) b.push_back(static_cast<uint8_t>(19999 >> (8 * i)));
         }
         return b;
       },
       "The picture size 20,000 x 20,000 is larger than Pictorine can hold (65,535 pixels per "
       "side and 268,435,456 pixels in all)."},
      // Our writer puts the directory after the strips.
      {"TIFF cut in its strips",
       [&] { return Bytes(tiff.begin(), tiff.begin() + tiff.size() / 2); },
       "The TIFF file is damaged or not supported (Can not read TIFF directory count)."},
      {"TIFF of its header only", [&] { return Bytes(tiff.begin(), tiff.begin() + 8); },
       "The TIFF file is damaged or not supported (Can not read TIFF directory count)."},
      {"TIFF whose directory lies past its end",
       [&] {
         Bytes b = tiffRaw;
         // Bytes 4 to 7 of the header hold the directory's offset.
         Put32Le(b, 4, 0x7FFFFFF0u);
         return b;
       },
       "The TIFF file is damaged or not supported (Can not read TIFF directory count)."},
      {"TIFF stating 70000 x 1",
       [&] {
         Bytes b = tiffRaw;
         // The first entry of the directory is the width, written as a SHORT: made a LONG.
         const uint32_t directory = b[4] | b[5] << 8 | b[6] << 16 | uint32_t{b[7]} << 24;
         // Skips the 2-byte entry count and the 2-byte tag to reach the type. A SHORT ends at
         // 65,535, so 70,000 needs type 4, LONG; its value lies 8 bytes into the entry. The height
         // keeps its 48, as the message shows.
         b[directory + 2 + 2] = 4;
         Put32Le(b, directory + 2 + 8, 70000);
         return b;
       },
       "The picture size 70,000 x 48 is larger than Pictorine can hold (65,535 pixels per side "
       "and 268,435,456 pixels in all)."},
      {"TIFF with damaged deflate data",
       [&] {
         Bytes b = tiff;
         // The strips start right after the 8-byte header, so this overwrites the first strip's
         // zlib header. Its first two bytes must form a multiple of 31, and A5A5 hex, 42,405,
         // leaves 28.
         std::memset(b.data() + 8, 0xA5, 64);
         return b;
       },
       "The TIFF file is damaged or not supported (Decoding error at scanline 0, incorrect header "
       "check)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The file is made before the capture starts, so only what loading prints is judged.
    const Bytes bytes = c.make();
    ::testing::internal::CaptureStderr();
    const auto loaded = LoadPicture(bytes, 0x00FFFFFF);
    // Fetching the text also ends the capture, so it has to come before the assertion that may
    // leave the test.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    ASSERT_FALSE(loaded.ok());
    EXPECT_EQ(loaded.error().message, c.message);
  }
}

}  // namespace
}  // namespace pict
