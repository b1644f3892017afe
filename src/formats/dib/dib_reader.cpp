/*
 * Decodes in two steps, layout first and pixels second, so a caller that already has the layout
 * can enter at the second. The layout's coding picks the run-length or the plain row decoder.
 */
#include "formats/dib/dib_reader.h"

#include <utility>

#include "formats/dib/bmp_pixels.h"
#include "formats/dib/bmp_rle.h"

namespace pict {

Result<DibPicture> DecodeDib(std::span<const uint8_t> dib, const DibWording& wording) {
  auto layout = ReadDibLayout(dib, std::nullopt, wording);
  PICT_TRY(layout);
  return DecodeDibPixels(dib, *layout, wording);
}

Result<DibPicture> DecodeDibPixels(std::span<const uint8_t> dib, const BmpLayout& layout,
                                   const DibWording& wording) {
  const bool rle = layout.coding == BmpCoding::Rle8 || layout.coding == BmpCoding::Rle4;
  if (rle) {
    RlePicture picture = DecodeBmpRle(dib, layout);
    // Damage travels as a flag, not an error, so the caller decides whether a partial picture will
    // do.
    return DibPicture{std::move(picture.pixels), layout.bitCount, picture.damaged};
  }
  auto rows = DecodeBmpRows(dib, layout, wording);
  PICT_TRY(rows);
  // `damaged` keeps its default of false: rows that end early were refused above.
  return DibPicture{std::move(rows).value(), layout.bitCount};
}

}  // namespace pict
