#include "formats/dib/clipboard_dib.h"

#include <cstring>

#include "core/bitmap_header.h"
#include "core/byte_writer.h"
#include "core/color.h"
#include "formats/bmp/bmp_reader.h"
#include "formats/dib/dib_blocks.h"
#include "formats/dib/dib_reader.h"

namespace pict {
namespace {

constexpr uint32_t kFileHeaderSize = 14;

void WriteBlock(ByteWriter& out, const Bitmap32& picture) {
  WriteInfoHeader(out, MakeHeader32(picture.width, picture.height));
  std::memcpy(out.extend(picture.byteSize()).data(), picture.pixels.data(), picture.byteSize());
}

// A paste must not make up pixels, so run-length data that end early refuse the picture. The
// BMP forms paste opaque, as they always have: programs that mean alpha on the clipboard offer
// image/png, and an alpha mask over bytes a writer left at 0 would paste an invisible picture.
Result<Bitmap32> Undamaged(Result<DibPicture> picture) {
  PICT_TRY(picture);
  if (picture->damaged) return DibTruncated(kClipboardWording);
  for (uint32_t& pixel : picture->pixels.pixels) pixel &= kColorMask;
  return std::move(picture->pixels);
}

}  // namespace

std::vector<uint8_t> EncodeClipboardBmp(const Bitmap32& picture) {
  std::vector<uint8_t> bytes;
  bytes.reserve(kFileHeaderSize + kInfoHeaderSize + picture.byteSize());
  ByteWriter out(bytes);
  out.u8('B');
  out.u8('M');
  out.u32(static_cast<uint32_t>(kFileHeaderSize + kInfoHeaderSize + picture.byteSize()));
  out.u32(0);
  // The pixels start at 14 + 40 = 54, since neither palette nor masks come between.
  out.u32(kFileHeaderSize + kInfoHeaderSize);
  WriteBlock(out, picture);
  return bytes;
}

Result<Bitmap32> DecodeClipboardDib(std::span<const uint8_t> block) {
  return Undamaged(DecodeDib(block, kClipboardWording));
}

Result<Bitmap32> DecodeClipboardBmp(std::span<const uint8_t> file) {
  return Undamaged(DecodeBmp(file, kClipboardWording));
}

}  // namespace pict
