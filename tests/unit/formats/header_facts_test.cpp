// The facts `info` takes from a file's headers match what decoding the file gives, and a file
// whose pixels or damage decide its line gets no facts, so that decoding judges it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/alpha.h"
#include "formats/bmp/bmp_writer.h"
#include "formats/gif/gif_encoder.h"
#include "formats/jpeg/jpeg_encoder.h"
#include "formats/load_picture.h"
#include "formats/png/png_writer.h"
#include "formats/tiff/tiff_writer.h"
#include "formats/webp/webp_writer.h"
#include "unit/formats/bmp/bmp_builder.h"
#include "unit/formats/png/png_builder.h"

namespace pict {
namespace {

using Bytes = std::vector<uint8_t>;

// A failed encoder is recorded as a test failure and gives an empty file, so the caller goes on
// without reading a result that holds no value.
Bytes Copied(const Result<EncodedImage>& encoded) {
  EXPECT_TRUE(encoded.ok());
  return encoded.ok() ? Bytes(encoded->bytes.begin(), encoded->bytes.end()) : Bytes();
}

// More colours than a palette holds, so that PNG is written as truecolour.
Bitmap32 Noise(int32_t width, int32_t height) {
  // The fixed start state gives the same picture on every run, so a failing case can be repeated.
  Bitmap32 picture(width, height);
  uint32_t state = 7;
  for (uint32_t& pixel : picture.pixels) {
    state = state * 1103515245u + 12345u;
    // The low bits of such a generator repeat after few steps, so the colour comes from bits 8 to
    // 31. The top byte stays 0, as in the other opaque pixels used here.
    pixel = (state >> 8) & 0x00FFFFFFu;
  }
  return picture;
}

// The file is taken by value, so the caller's copy stays whole for further cases. `dropped` must
// not exceed the file's size, or the unsigned subtraction wraps to a huge length.
Bytes Cut(Bytes file, size_t dropped) {
  file.resize(file.size() - dropped);
  return file;
}

// The PNG chunk of type `type`: where its length field starts.
size_t ChunkAt(const Bytes& png, const std::string& type) {
  // Chunks begin after the 8 byte signature. The condition keeps the length and type fields of the
  // next chunk inside the file before they are read.
  for (size_t at = 8; at + 8 <= png.size();) {
    const uint32_t length =
        uint32_t{png[at]} << 24 | png[at + 1] << 16 | png[at + 2] << 8 | png[at + 3];
    if (std::string(png.begin() + at + 4, png.begin() + at + 8) == type) return at;
    // Length, type and checksum take 4 bytes each besides the data: a header chunk at 8 with 13
    // data bytes puts the next chunk at 8 + 12 + 13 = 33.
    at += 12 + length;
  }
  ADD_FAILURE() << "no " << type << " chunk";
  return 0;
}

// Every sample is 1, so a picture of colour type 3 points at its second palette entry throughout,
// and the caller has to supply the palette.
testing::PngSpec Png(uint32_t width, uint32_t height, uint8_t depth, uint8_t colourType) {
  testing::PngSpec spec = testing::SpecOf(width, height, depth, colourType);
  spec.samples.assign(size_t{width} * height * testing::PngChannels(colourType), 1);
  return spec;
}

// Little-endian. The last byte is widened before the shift because 24 places could carry it into
// the sign bit of an int.
uint32_t Get32(const Bytes& b, size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | uint32_t{b[at + 3]} << 24;
}

// A deflated TIFF whose first strip claims more bytes than the file holds: its directory stays
// whole. (libtiff works out the strips of an uncompressed file from its size instead.)
Bytes TiffCutInItsStrips() {
  Bytes tiff = Copied(EncodeTiff(Noise(30, 20), TiffCompression::Deflate));
  // Bytes 4 to 7 of a TIFF header hold the offset of the first directory. That starts with a 2
  // byte entry count, followed by entries of 12 bytes: tag 2, type 2, count 4, value or offset 4.
  const uint32_t directory = Get32(tiff, 4);
  const uint32_t entries = tiff[directory] | tiff[directory + 1] << 8;
  for (uint32_t e = 0; e < entries; ++e) {
    const size_t entry = directory + 2 + 12 * e;
    if ((tiff[entry] | tiff[entry + 1] << 8) != 279) continue;  // StripByteCounts
    // Type 4 is a 32-bit count, otherwise the counts are 16-bit and the byte after the second is
    // not part of this one.
    const bool longs = tiff[entry + 2] == 4;
    // One count sits in the entry itself; more sit where it points.
    const size_t first = Get32(tiff, entry + 4) == 1 ? entry + 8 : Get32(tiff, entry + 8);
    // Setting the second byte makes the count at least 0xFF00 = 65280, while 30 x 20 pixels take
    // 2400 bytes even at 4 bytes each.
    tiff[first + 1] = 0xFF;  // far past the end of the file
    if (longs) tiff[first + 2] = 0x0F;
  }
  return tiff;
}

struct Case {
  const char* what;
  Bytes file;
};

TEST(HeaderFacts, AgreeWithTheDecodedPicture) {
  testing::PngSpec palette = Png(5, 3, 1, 3);
  // Two entries are all that a 1-bit index can reach, so no pixel can fall outside this palette.
  palette.palette = {{1, 2, 3}, {4, 5, 6}};
  testing::PngSpec interlaced = Png(9, 7, 16, 2);
  interlaced.interlaced = true;
  testing::BmpSpec indexed{.width = 3, .height = 2, .bitCount = 8};
  indexed.palette = {0x00102030, 0x00405060};
  // Rows are padded to 4 bytes: three indices and a 0, twice.
  indexed.pixels = {0, 1, 0, 0, 1, 1, 0, 0};
  const Case cases[] = {
      {"24-bit BMP", Copied(EncodeBmp(Noise(7, 5), 24))},
      {"8-bit BMP", testing::MakeBmp(indexed)},
      {"truecolour PNG", Copied(EncodePng(Noise(40, 20)))},
      {"1-bit palette PNG with every entry", testing::MakePng(palette)},
      {"16-bit interlaced PNG", testing::MakePng(interlaced)},
      {"grey PNG", testing::MakePng(Png(4, 4, 8, 0))},
      {"JPEG", Copied(EncodeJpeg(Noise(33, 17), JpegOptions{}))},
      {"greyscale JPEG", Copied(EncodeJpeg(Noise(40, 24), JpegOptions{.greyscale = true}))},
      {"GIF", Copied(EncodeGif(Bitmap32(6, 4, 0x00112233), GifOptions{}))},
      {"lossy WebP", Copied(EncodeWebp(Noise(30, 20), WebpCompression::Lossy, 80))},
      {"lossless WebP", Copied(EncodeWebp(Noise(30, 20), WebpCompression::Lossless, 80))},
      {"TIFF", Copied(EncodeTiff(Noise(30, 20), TiffCompression::None))},
      {"deflated TIFF", Copied(EncodeTiff(Noise(30, 20), TiffCompression::Deflate))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto facts = PictureFactsFromHeaders(c.file);
    // The lines below read through `facts`, so an empty one has to end the test here.
    ASSERT_TRUE(facts.has_value());
    const auto picture = LoadPicture(c.file, 0x00FFFFFF);
    ASSERT_TRUE(picture.ok()) << picture.error().message;
    // Loading can succeed on a damaged file, so ok() alone would not show that the facts belong to
    // a whole picture.
    EXPECT_FALSE(picture->damaged);
    EXPECT_EQ(facts->header.size.width, picture->pixels.width);
    EXPECT_EQ(facts->header.size.height, picture->pixels.height);
    EXPECT_EQ(facts->header.bitDepth, picture->bitDepth);
    EXPECT_EQ(facts->kind, picture->kind);
    EXPECT_FALSE(HasTransparency(picture->pixels));
  }
}

TEST(HeaderFacts, AreNotGivenWhereThePixelsOrDamageDecide) {
  const Bytes png = Copied(EncodePng(Noise(40, 20)));
  Bytes badChecksum = png;
  // ChunkAt gives the length field, so the data starts 8 bytes on and this flips a bit in its
  // second byte. The stored checksum is left as it was and no longer matches.
  badChecksum[ChunkAt(png, "IDAT") + 9] ^= 0x01;
  Bytes splitData = png;
  {
    // An ancillary chunk between two data chunks: PNG keeps the data chunks together.
    const size_t idat = ChunkAt(png, "IDAT");
    Bytes text;
    testing::PutChunk(text, "tEXt", {'a', 0, 'b'});
    Bytes secondData;
    // An empty data chunk adds nothing to the compressed stream, so its position is the only thing
    // wrong with the file.
    testing::PutChunk(secondData, "IDAT", {});
    const size_t end = ChunkAt(png, "IEND");
    splitData.insert(splitData.begin() + static_cast<long>(end), secondData.begin(),
                     secondData.end());
    // Inserted at the same offset as the data chunk above, the text pushes it back, giving IDAT,
    // tEXt, IDAT, IEND. In the other order the data chunks would stay together.
    splitData.insert(splitData.begin() + static_cast<long>(end), text.begin(), text.end());
    ASSERT_GT(end, idat);
  }
  testing::PngSpec shortPalette = Png(5, 3, 8, 3);
  // The samples are all 1 and do fit, but an 8-bit index may be anything up to 255, so only the
  // pixels can tell whether two entries are enough.
  shortPalette.palette = {{1, 2, 3}, {4, 5, 6}};
  testing::PngSpec clearEntry = Png(5, 3, 1, 3);
  clearEntry.palette = {{1, 2, 3}, {4, 5, 6}};
  // Entry 1 is fully transparent, and it is the one every sample uses.
  clearEntry.trns = {255, 0};
  testing::BmpSpec rle{.width = 4, .height = 1, .bitCount = 8, .compression = 1};
  rle.palette = {0x00102030};
  // A run of four pixels of index 0, then the end-of-bitmap code 0, 1.
  rle.pixels = {4, 0, 0, 1};
  Bitmap32 seeThrough(6, 4, 0x00112233);
  seeThrough.at(1, 1) = WithAlpha(0x00445566, 0);
  const Bytes jpeg = Copied(EncodeJpeg(Noise(64, 48), JpegOptions{}));
  const Bytes gif = Copied(EncodeGif(Noise(16, 16), GifOptions{}));
  const Bytes webp = Copied(EncodeWebp(Noise(64, 48), WebpCompression::Lossy, 80));
  // Some cuts remove exactly one part: 12 bytes are an empty PNG end chunk, 2 bytes the JPEG end
  // marker, and 24 bytes a BMP row of 7 x 3 = 21 bytes padded to a multiple of 4.
  const Case cases[] = {
      {"RGBA PNG, opaque or not", testing::MakePng(Png(4, 4, 8, 6))},
      {"grey and alpha PNG", testing::MakePng(Png(4, 4, 8, 4))},
      {"PNG with a transparency chunk", testing::MakePng(clearEntry)},
      {"PNG palette shorter than its indices", testing::MakePng(shortPalette)},
      {"PNG without its end chunk", Cut(png, 12)},
      {"PNG cut in its data", Cut(png, png.size() / 2)},
      {"PNG data with a wrong checksum", badChecksum},
      {"PNG data chunks apart", splitData},
      {"run-length BMP", testing::MakeBmp(rle)},
      {"BMP without its last row", Cut(Copied(EncodeBmp(Noise(7, 5), 24)), 24)},
      {"JPEG cut in its scan", Cut(jpeg, jpeg.size() / 4)},
      {"JPEG without its end marker", Cut(jpeg, 2)},
      {"GIF with a transparent index",
       Copied(EncodeGif(seeThrough, GifOptions{.transparent = true}))},
      {"GIF cut in its image", Cut(gif, gif.size() / 2)},
      {"WebP with alpha", Copied(EncodeWebp(seeThrough, WebpCompression::Lossless, 80))},
      {"WebP cut short", Cut(webp, 10)},
      {"TIFF with alpha", Copied(EncodeTiff(seeThrough, TiffCompression::None))},
      {"TIFF with a strip past its end", TiffCutInItsStrips()},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(PictureFactsFromHeaders(c.file).has_value()) << c.what;
  }
  // Decoding must refuse this file as well, which shows that withholding the facts leaves it to be
  // judged as broken.
  EXPECT_FALSE(LoadPicture(TiffCutInItsStrips(), 0x00FFFFFF).ok());
}

}  // namespace
}  // namespace pict
