/*
 * Checks the basic types that picture code builds on: pixel storage, colour words, byte reading
 * and writing, and the size limits. Each test stands alone and shares no state. Bytes are spelled
 * out in full, so a change of row order, byte order or limit shows up as a wrong number.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <vector>

#include "core/bitmap32.h"
#include "core/byte_reader.h"
#include "core/byte_writer.h"
#include "core/color.h"
#include "core/image_limits.h"

namespace pict {
namespace {

TEST(Bitmap32, RowsAreStoredBottomUp) {
  Bitmap32 b(3, 2, 0);
  b.at(0, 0) = 1;              // top-left
  b.at(2, 1) = 2;              // bottom-right
  // With width 3 and height 2, (x, y) lands at (2 - 1 - y) * 3 + x: (0, 0) gives 3 and (2, 1)
  // gives 2.
  EXPECT_EQ(b.pixels[3], 1u);  // first word of the second (top) row in memory
  EXPECT_EQ(b.pixels[2], 2u);  // last word of the first (bottom) row in memory
  EXPECT_EQ(b.row(0)[0], 1u);
}

TEST(Color, ConversionExchangesRedAndBlue) {
  EXPECT_EQ(PixelFromColorRef(MakeColorRef(255, 128, 64)), MakePixel(255, 128, 64));
  EXPECT_EQ(ColorRefFromPixel(0x00112233u), 0x00332211u);
  EXPECT_EQ(RedOf(MakePixel(1, 2, 3)), 1u);
}

TEST(ByteReader, FailureSticksAndReadsZeros) {
  const uint8_t data[] = {0x01, 0x02, 0x03};
  ByteReader r(data);
  EXPECT_EQ(r.u16(), 0x0201u);
  // One byte remains where four are needed, so the read gives zero and the failure stays set.
  EXPECT_EQ(r.u32(), 0u);
  EXPECT_TRUE(r.failed());
  EXPECT_EQ(r.u8(), 0u);  // the byte that is left is not handed out after a failure
}

TEST(ByteReader, ReadsBothByteOrders) {
  const uint8_t data[] = {0x89, 0x02, 0x03, 0x84, 0x89, 0x02, 0x03, 0x84, 0xFF};
  ByteReader r(data);
  EXPECT_EQ(r.u32(), 0x84030289u);
  EXPECT_EQ(r.u32be(), 0x89020384u);
  EXPECT_EQ(r.u32be(), 0u);
  EXPECT_TRUE(r.failed());
}

// Every step, so that a plain vector and a ByteBuffer are shown to receive the same bytes.
template <class Buffer>
Buffer WriteEveryStep() {
  Buffer out;
  ByteWriter w(out);
  w.u8(0x1FF);  // only the low byte
  w.u16(0x4D42);
  w.u32(0);
  w.s32(-2);
  w.fill(2, 0xAA);
  w.bytes(std::vector<uint8_t>{7, 8});
  // The block is filled before anything more is appended, since a growing vector may move its
  // storage and leave the span dangling.
  const std::span<uint8_t> block = w.extend(3);
  block[0] = 1;
  block[1] = 2;
  block[2] = 3;
  // Offset 3 follows the u8 and the u16, so this overwrites the four zero bytes of the u32.
  // Patching adds nothing: the size stays 18.
  w.patch32(3, 0x11223344);
  w.patch16(1, 0xBEEF);
  EXPECT_EQ(w.position(), out.size());
  return out;
}

TEST(ByteWriter, WritesLittleEndianAndPatchesIntoEitherBuffer) {
  const std::vector<uint8_t> expected = {0xFF, 0xEF, 0xBE, 0x44, 0x33, 0x22, 0x11, 0xFE, 0xFF,
                                         0xFF, 0xFF, 0xAA, 0xAA, 7,    8,    1,    2,    3};
  EXPECT_EQ(WriteEveryStep<std::vector<uint8_t>>(), expected);
  EXPECT_TRUE(WriteEveryStep<ByteBuffer>() == expected);
}

TEST(ImageLimits, RefusesAbsurdSizes) {
  EXPECT_TRUE(CheckImageSize(1, 1).ok());
  EXPECT_TRUE(CheckImageSize(65535, 1).ok());
  EXPECT_TRUE(CheckImageSize(1, 65535).ok());
  EXPECT_TRUE(CheckImageSize(65535, 4096).ok());   // 268,431,360 pixels
  EXPECT_TRUE(CheckImageSize(16384, 16384).ok());  // 2^28 exactly
  EXPECT_TRUE(CheckImageSize(16320, 12240).ok());  // a 200 Mpx phone photo
  EXPECT_EQ(CheckImageSize(65536, 1).error().code, ErrorCode::TooLarge);
  EXPECT_EQ(CheckImageSize(1, 65536).error().code, ErrorCode::TooLarge);
  // One row more than the accepted 65535 x 4096 makes 268,496,895 pixels, past 2^28, though both
  // sides are within their limit.
  EXPECT_EQ(CheckImageSize(65535, 4097).error().code, ErrorCode::TooLarge);
  EXPECT_EQ(CheckImageSize(16384, 16385).error().code, ErrorCode::TooLarge);
  // The product, 4,294,836,225, does not fit a signed 32-bit integer.
  EXPECT_EQ(CheckImageSize(65535, 65535).error().code, ErrorCode::TooLarge);
  EXPECT_EQ(CheckImageSize(0, 5).error().code, ErrorCode::InvalidArgument);
  EXPECT_EQ(CheckImageSize(-1, 5).error().code, ErrorCode::InvalidArgument);
}

TEST(ImageLimits, MessagesGroupTheirThousands) {
  // Both sides are allowed here; the 773,018,400 pixels are what is refused.
  EXPECT_EQ(CheckImageSize(26400, 29281).error().message,
            "The picture size 26,400 x 29,281 is larger than Pictorine can hold (65,535 pixels "
            "per side and 268,435,456 pixels in all).");
  EXPECT_EQ(CheckImageSize(-1000, 5).error().message, "The picture size -1,000 x 5 is not valid.");
}

}  // namespace
}  // namespace pict
