/*
 * Loads a BMP file whole, reads its header fields in file order and turns the packed rows into
 * 32-bit pixels. The reads are not checked one by one: the reader's failed state is tested once
 * after the header and once after the rows. The bitmap is made only after both tests, so a short
 * file costs no image memory.
 */
#include "bmp24_reader.h"

#include <cstdlib>

#include "core/byte_reader.h"
#include "core/file_io.h"
#include "core/image_limits.h"
#include "formats/dib/row_packers.h"

namespace pict {

Result<Bitmap32> ReadBmp24(const std::string& path) {
  auto file = ReadWholeFile(path);
  if (!file.ok()) return file.error();
  ByteReader r(file.value());
  const uint16_t type = r.u16();
  r.skip(8);
  const uint32_t offBits = r.u32();
  r.skip(4);  // info header size
  const int32_t width = r.s32();
  const int32_t signedHeight = r.s32();
  r.skip(2);
  const uint16_t bits = r.u16();
  const uint32_t compression = r.u32();
  if (r.failed() || type != 0x4D42 || bits != 24 || compression != 0) {
    return MakeError(ErrorCode::Unsupported, path + " is not an uncompressed 24-bit BMP file.");
  }
  const int32_t height = std::abs(signedHeight);
  PICT_TRY(CheckImageSize(width, height));
  // Stored rows are padded to four bytes: 5 pixels hold 15 bytes of colour and take 16.
  const size_t rowBytes = PackedRowBytes(width, 24);
  r.seek(offBits);
  const auto rows = r.bytes(rowBytes * static_cast<size_t>(height));
  if (r.failed()) return MakeError(ErrorCode::Truncated, path + " ends inside its pixel rows.");

  Bitmap32 image(width, height);
  for (int32_t stored = 0; stored < height; ++stored) {
    // Bitmap32 keeps rows bottom-up, as a positive height stores them.
    const int32_t row = signedHeight > 0 ? stored : height - 1 - stored;
    const uint8_t* in = rows.data() + static_cast<size_t>(stored) * rowBytes;
    uint32_t* out = image.pixels.data() + static_cast<size_t>(row) * static_cast<size_t>(width);
    for (int32_t x = 0; x < width; ++x) out[x] = MakePixel(in[3 * x + 2], in[3 * x + 1], in[3 * x]);
  }
  return image;
}

}  // namespace pict
