#include "formats/bmp/bmp_reader.h"

#include "formats/dib/bmp_layout.h"
#include "formats/dib/bmp_pixels.h"
#include "formats/dib/bmp_rle.h"

namespace pict {

Result<BmpPicture> DecodeBmp(std::span<const uint8_t> bytes) {
  auto layout = ReadBmpLayout(bytes);
  PICT_TRY(layout);
  const bool rle = layout->coding == BmpCoding::Rle8 || layout->coding == BmpCoding::Rle4;
  if (rle) {
    RlePicture decoded = DecodeBmpRle(bytes, *layout);
    return BmpPicture{std::move(decoded.pixels), layout->bitCount, decoded.damaged};
  }
  auto rows = DecodeBmpRows(bytes, *layout);
  PICT_TRY(rows);
  return BmpPicture{std::move(rows).value(), layout->bitCount};
}

}  // namespace pict
