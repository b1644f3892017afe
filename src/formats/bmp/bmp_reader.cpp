/*
 * Checks the signature, takes the pixel offset from the file header and leaves the rest to the
 * shared DIB code.
 */
#include "formats/bmp/bmp_reader.h"

#include <string>

#include "core/bitmap_header.h"
#include "core/byte_reader.h"

namespace pict {

Result<BmpPicture> DecodeBmp(std::span<const uint8_t> bytes, const DibWording& wording) {
  if (bytes.size() < 2 || bytes[0] != 'B' || bytes[1] != 'M') {
    return MakeError(ErrorCode::Malformed, std::string(wording.notBmp));
  }
  ByteReader r(bytes);
  r.skip(10);  // signature, file size and reserved words: none of them is needed
  const uint32_t offBits = r.u32();
  if (r.failed()) return DibTruncated(wording);
  const std::span<const uint8_t> dib = bytes.subspan(kBitmapFileHeaderSize);
  // The file counts the offset from its own start, the DIB from 14 bytes later: 54 becomes 40.
  auto layout = ReadDibLayout(dib, int64_t{offBits} - kBitmapFileHeaderSize, wording);
  PICT_TRY(layout);
  return DecodeDibPixels(dib, *layout, wording);
}

}  // namespace pict
