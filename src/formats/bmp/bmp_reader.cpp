/*
 * Reads a BMP by checking its file header and handing the rest to the DIB reader. ReadBmpLayout is
 * the common first step: decoding goes on from its layout to the pixels, while the size and header
 * queries stop there and turn any refusal into an empty result.
 */
#include "formats/bmp/bmp_reader.h"

#include <string>

#include "core/bitmap_header.h"
#include "core/byte_reader.h"
#include "core/translation.h"
#include "formats/dib/bmp_pixels.h"

namespace pict {

Result<BmpLayout> ReadBmpLayout(std::span<const uint8_t> bytes, const DibWording& wording) {
  if (bytes.size() < 2 || bytes[0] != 'B' || bytes[1] != 'M') {
    return MakeError(ErrorCode::Malformed, Tr("Message", wording.notBmp));
  }
  ByteReader r(bytes);
  r.skip(10);  // signature, file size and reserved words: none of them is needed
  const uint32_t offBits = r.u32();
  // Past this check the whole file header is present, which the subspan below relies on.
  if (r.failed()) return DibTruncated(wording);
  // Rebased to the end of the 14-byte file header: an offset of 54 becomes 40. Signed 64-bit
  // arithmetic lets an offset below 14 come out negative instead of wrapping.
  return ReadDibLayout(bytes.subspan(kBitmapFileHeaderSize),
                       int64_t{offBits} - kBitmapFileHeaderSize, wording);
}

Result<BmpPicture> DecodeBmp(std::span<const uint8_t> bytes, const DibWording& wording) {
  auto layout = ReadBmpLayout(bytes, wording);
  PICT_TRY(layout);
  return DecodeDibPixels(bytes.subspan(kBitmapFileHeaderSize), *layout, wording);
}

std::optional<PictureSize> BmpPictureSize(std::span<const uint8_t> bytes) {
  const Result<BmpLayout> layout = ReadBmpLayout(bytes, kBmpFileWording);
  if (!layout.ok()) return std::nullopt;
  return PictureSize{layout->width, layout->height};
}

std::optional<HeaderFacts> BmpHeaderFacts(std::span<const uint8_t> head, uint64_t fileSize) {
  if (head.size() > fileSize) return std::nullopt;
  const Result<BmpLayout> layout = ReadBmpLayout(head, kBmpFileWording);
  if (!layout.ok()) return std::nullopt;
  const bool runLength = layout->coding == BmpCoding::Rle8 || layout->coding == BmpCoding::Rle4;
  if (runLength || layout->alpha.maximum != 0) return std::nullopt;
  // The layout's offsets leave out the file header, so the file's size must too. The subtraction
  // cannot wrap, as the head holds that header and is no longer than the file.
  if (!BmpRowsFit(fileSize - kBitmapFileHeaderSize, layout.value())) return std::nullopt;
  return HeaderFacts{{layout->width, layout->height}, layout->bitCount};
}

}  // namespace pict
