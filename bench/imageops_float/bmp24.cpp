/*
 * Converts between 24-bit BMP files and 32-bit bitmaps, in both directions through one batch
 * buffer, so that a large picture never needs a second full copy in memory. The reader checks the
 * header, the image size and the file length before it allocates the bitmap. Rows keep their file
 * order both ways, which is why only bottom-up files are accepted. The row packers need a width of
 * at least 1.
 */
#include "bmp24.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

#include "core/image_limits.h"

namespace pict::bench {

static_assert(std::endian::native == std::endian::little,
              "the row packers move little-endian words");

namespace {

constexpr size_t kFileHeaderSize = 14;
constexpr size_t kInfoHeaderSize = 40;

// Building the value from single bytes works at unaligned addresses, such as offset 10 in the
// header. Widening each byte first keeps the shift by 24 out of the sign bit of an int.
uint32_t Le32(const uint8_t* p) {
  return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}
uint16_t Le16(const uint8_t* p) {
  return static_cast<uint16_t>(p[0] | p[1] << 8);
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}

size_t RowBytes(int32_t width) {
  // Rounds up to a multiple of four: width 5 gives 15 + 3 = 18, cut to 16, while width 4 stays at
  // 12.
  return (static_cast<size_t>(width) * 3 + 3) & ~size_t{3};
}

// A little-endian pixel word 0x00RRGGBB lies in memory as blue, green, red, 0: the three bytes
// of a 24-bit BMP pixel and one more. Every pixel but the last moves as one 4-byte word whose
// spare byte the next pixel overwrites (or that the mask drops); the last goes byte by byte so
// that nothing is touched past the row.
void PackRow(const uint32_t* in, int32_t width, uint8_t* row) {
  // The order must be ascending, since each word's spare byte lands on the blue of the next pixel.
  // With width 2 the single word fills bytes 0 to 3, and the last pixel then rewrites byte 3 and
  // adds 4 and 5.
  for (int32_t x = 0; x + 1 < width; ++x) std::memcpy(row + 3 * x, &in[x], 4);
  const uint32_t last = in[width - 1];
  uint8_t* end = row + 3 * (width - 1);
  end[0] = static_cast<uint8_t>(BlueOf(last));
  end[1] = static_cast<uint8_t>(GreenOf(last));
  end[2] = static_cast<uint8_t>(RedOf(last));
}

void UnpackRow(const uint8_t* row, int32_t width, uint32_t* out) {
  for (int32_t x = 0; x + 1 < width; ++x) {
    uint32_t word;
    std::memcpy(&word, row + 3 * x, 4);
    out[x] = word & kColorMask;
  }
  const uint8_t* last = row + 3 * (width - 1);
  out[width - 1] = MakePixel(last[2], last[1], last[0]);
}

}  // namespace

Result<Bitmap32> ReadBmp24(const std::string& path) {
  // Opening at the end makes the first tellg the file size.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return MakeError(ErrorCode::Io, "Cannot open " + path);
  const auto fileSize = static_cast<uint64_t>(in.tellg());
  in.seekg(0);
  uint8_t headers[kFileHeaderSize + kInfoHeaderSize];
  if (!in.read(reinterpret_cast<char*>(headers), sizeof headers) || headers[0] != 'B' ||
      headers[1] != 'M')
    return MakeError(ErrorCode::Malformed, path + " is not a BMP file");
  const uint8_t* info = headers + kFileHeaderSize;
  const uint32_t offset = Le32(headers + 10);
  const int32_t width = static_cast<int32_t>(Le32(info + 4));
  const int32_t height = static_cast<int32_t>(Le32(info + 8));
  if (Le16(info + 14) != 24 || Le32(info + 16) != 0 || height <= 0)
    return MakeError(ErrorCode::Unsupported, path + " is not an uncompressed bottom-up 24-bit BMP");
  // This must pass before the stride is used: a width of 0 would give a zero stride to divide by,
  // and UnpackRow would reach in front of its row.
  PICT_TRY(CheckImageSize(width, height));
  const size_t stride = RowBytes(width);
  // Testing the offset first keeps the unsigned subtraction from wrapping. With width 5, height 3
  // and offset 54, a file of 101 bytes leaves 47, which holds 2 rows of 16, and is refused.
  if (offset > fileSize || (fileSize - offset) / stride < static_cast<uint64_t>(height))
    return MakeError(ErrorCode::Truncated, path + " ends before its pixels do");
  in.seekg(offset);
  Bitmap32 image(width, height);
  // Rows come in in batches of about a megabyte.
  const int32_t rowsPerBatch =
      std::max<int32_t>(1, static_cast<int32_t>((size_t{1} << 20) / stride));
  // Width 4000 has a stride of 12000, so a batch holds 87 rows; a row longer than a megabyte still
  // gets a batch of one.
  std::vector<uint8_t> batch(stride * static_cast<size_t>(rowsPerBatch));
  for (int32_t y0 = 0; y0 < height; y0 += rowsPerBatch) {
    // The last batch may be short: 3000 rows in batches of 87 leave 42.
    const int32_t rows = std::min(rowsPerBatch, height - y0);
    if (!in.read(reinterpret_cast<char*>(batch.data()),
                 static_cast<std::streamsize>(stride * static_cast<size_t>(rows))))
      return MakeError(ErrorCode::Io, "Cannot read " + path);
    for (int32_t r = 0; r < rows; ++r) {
      const uint8_t* row = batch.data() + static_cast<size_t>(r) * stride;
      uint32_t* out = image.pixels.data() + static_cast<size_t>(y0 + r) * width;
      UnpackRow(row, width, out);
    }
  }
  return image;
}

Status WriteBmp24(const std::string& path, const Bitmap32& image) {
  const size_t stride = RowBytes(image.width);
  const size_t pixelBytes = stride * static_cast<size_t>(image.height);
  std::vector<uint8_t> header;
  header.push_back('B');
  header.push_back('M');
  Put32(header, static_cast<uint32_t>(kFileHeaderSize + kInfoHeaderSize + pixelBytes));
  Put32(header, 0);
  // The pixels start right after the two headers, at byte 54, because no palette is written.
  Put32(header, kFileHeaderSize + kInfoHeaderSize);
  Put32(header, kInfoHeaderSize);
  Put32(header, static_cast<uint32_t>(image.width));
  // A positive height declares the rows bottom-up, the order in which they are written below.
  Put32(header, static_cast<uint32_t>(image.height));
  Put16(header, 1);
  Put16(header, 24);
  // These 24 bytes bring the info header to its 40.
  for (int i = 0; i < 6; ++i) Put32(header, 0);  // no compression, size, resolution, colours
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(header.data()),
             static_cast<std::streamsize>(header.size()));
  // Rows go out in batches of about a megabyte.
  const int32_t rowsPerBatch =
      std::max<int32_t>(1, static_cast<int32_t>((size_t{1} << 20) / stride));
  // The zeros become the row padding. PackRow writes exactly three bytes per pixel, so the padding
  // stays zero although the buffer is reused for each batch.
  std::vector<uint8_t> batch(stride * static_cast<size_t>(rowsPerBatch), 0);
  // A failed open or write leaves the stream in a failed state, which ends the loop and is
  // reported by the test after it.
  for (int32_t y0 = 0; y0 < image.height && file; y0 += rowsPerBatch) {
    const int32_t rows = std::min(rowsPerBatch, image.height - y0);
    for (int32_t r = 0; r < rows; ++r) {
      uint8_t* row = batch.data() + static_cast<size_t>(r) * stride;
      const uint32_t* in = image.pixels.data() + static_cast<size_t>(y0 + r) * image.width;
      PackRow(in, image.width, row);
    }
    file.write(reinterpret_cast<const char*>(batch.data()),
               static_cast<std::streamsize>(stride * static_cast<size_t>(rows)));
  }
  if (!file) return MakeError(ErrorCode::Io, "Cannot write " + path);
  return Status::Ok();
}

}  // namespace pict::bench
