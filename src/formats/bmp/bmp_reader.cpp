#include "formats/bmp/bmp_reader.h"

#include <string>

#include "core/bitmap_header.h"
#include "core/byte_reader.h"

namespace pict {

Result<BmpLayout> ReadBmpLayout(std::span<const uint8_t> bytes, const DibWording& wording) {
  if (bytes.size() < 2 || bytes[0] != 'B' || bytes[1] != 'M') {
    return MakeError(ErrorCode::Malformed, std::string(wording.notBmp));
  }
  ByteReader r(bytes);
  r.skip(10);  // signature, file size and reserved words: none of them is needed
  const uint32_t offBits = r.u32();
  if (r.failed()) return DibTruncated(wording);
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

}  // namespace pict
