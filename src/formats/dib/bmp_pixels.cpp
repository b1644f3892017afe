/*
 * Turns the stored rows of a DIB into 32-bit pixels. DecodeBmpRows compares the bytes present with
 * what the layout needs, then spreads the rows over worker threads, where UnpackBmpRow locates
 * each row and picks the unpacker for its coding. UnpackBmpRow checks no bounds itself, so a
 * direct caller must pass CheckBmpRowsFit first. The threads only read the input and layout, and
 * write separate rows of the picture.
 */
#include "formats/dib/bmp_pixels.h"

#include "core/alpha.h"
#include "core/color.h"
#include "core/parallel.h"

namespace pict {
namespace {

uint32_t Scale(uint32_t value, const BmpChannel& c) {
  // An absent channel has maximum 0, which would divide by zero below.
  if (c.maximum == 0) return 0;
  const uint64_t v = (value & c.mask) >> c.shift;
  // Rounds to nearest: 16 in a 5-bit channel gives (16 * 255 + 15) / 31 = 132. A 32-bit wide
  // channel needs the 64-bit product.
  return static_cast<uint32_t>((v * 255 + c.maximum / 2) / c.maximum);
}

void UnpackIndexed(const uint8_t* src, const BmpLayout& layout, std::span<uint32_t> out) {
  const uint32_t bits = layout.bitCount;
  const uint32_t perByte = 8 / bits;
  const uint32_t mask = (1u << bits) - 1;
  for (size_t x = 0; x < out.size(); ++x) {
    // The leftmost pixel sits in the highest bits: at 4 bits, x = 0 shifts by 4 and x = 1 by 0.
    const uint32_t shift = 8 - bits * (1 + static_cast<uint32_t>(x % perByte));
    out[x] = layout.palette[(src[x / perByte] >> shift) & mask];
  }
}

void UnpackRgb24(const uint8_t* src, std::span<uint32_t> out) {
  for (uint32_t& pixel : out) {
    pixel = MakePixel(src[2], src[1], src[0]);
    src += 3;
  }
}

void UnpackMasked(const uint8_t* src, const BmpLayout& layout, std::span<uint32_t> out) {
  const bool wide = layout.bitCount == 32;
  const auto& [red, green, blue] = layout.channels;
  for (uint32_t& pixel : out) {
    uint32_t v = src[0] | (src[1] << 8);
    if (wide) v |= (static_cast<uint32_t>(src[2]) << 16) | (static_cast<uint32_t>(src[3]) << 24);
    src += wide ? 4 : 2;
    pixel = MakePixel(Scale(v, red), Scale(v, green), Scale(v, blue));
  }
}

// A 32-bit picture with an alpha mask: the colours as UnpackMasked reads them, with the alpha.
void UnpackMaskedAlpha(const uint8_t* src, const BmpLayout& layout, std::span<uint32_t> out) {
  // `src` is passed by value, so the loop below starts again at the row's first byte.
  UnpackMasked(src, layout, out);
  for (uint32_t& pixel : out) {
    const uint32_t v = src[0] | (src[1] << 8) | (static_cast<uint32_t>(src[2]) << 16) |
                       (static_cast<uint32_t>(src[3]) << 24);
    src += 4;
    pixel = WithAlpha(pixel, Scale(v, layout.alpha));
  }
}

uint64_t RowBits(const BmpLayout& layout) {
  return uint64_t{static_cast<uint32_t>(layout.width)} * layout.bitCount;
}

// Rows are padded to 32 bits.
uint64_t StrideOf(const BmpLayout& layout) {
  // Three pixels at 24 bits are 72 bits: (72 + 31) / 32 * 4 = 12 bytes.
  return (RowBits(layout) + 31) / 32 * 4;
}

}  // namespace

bool BmpRowsFit(uint64_t dibBytes, const BmpLayout& layout) {
  // Needs a height of at least 1, as the subtraction is unsigned. For 3 x 2 pixels at 24 bits: 12
  // + 9 = 21 bytes.
  const uint64_t needed =
      StrideOf(layout) * (static_cast<uint64_t>(layout.height) - 1) + (RowBits(layout) + 7) / 8;
  // The offset is compared first, so that the subtraction cannot wrap.
  return layout.pixelOffset <= dibBytes && needed <= dibBytes - layout.pixelOffset;
}

Status CheckBmpRowsFit(std::span<const uint8_t> bytes, const BmpLayout& layout,
                       const DibWording& wording) {
  if (!BmpRowsFit(bytes.size(), layout)) return DibTruncated(wording);
  return Status::Ok();
}

bool BmpRowsAreOpaque(const BmpLayout& layout) {
  switch (layout.coding) {
    case BmpCoding::Indexed:
    case BmpCoding::Rgb24:
      return true;
    case BmpCoding::Masked:
      return layout.alpha.maximum == 0;
    case BmpCoding::Rle8:
    case BmpCoding::Rle4:
      return false;
  }
  return false;
}

void UnpackBmpRow(std::span<const uint8_t> bytes, const BmpLayout& layout, int32_t y,
                  std::span<uint32_t> out) {
  const int32_t i = layout.topDown ? y : layout.height - 1 - y;
  const uint8_t* src =
      bytes.data() + layout.pixelOffset + StrideOf(layout) * static_cast<uint64_t>(i);
  switch (layout.coding) {
    case BmpCoding::Indexed:
      UnpackIndexed(src, layout, out);
      break;
    case BmpCoding::Rgb24:
      UnpackRgb24(src, out);
      break;
    case BmpCoding::Masked:
      if (layout.alpha.maximum != 0) {
        UnpackMaskedAlpha(src, layout, out);
      } else {
        UnpackMasked(src, layout, out);
      }
      break;
    case BmpCoding::Rle8:
    case BmpCoding::Rle4:
      break;  // handled by DecodeBmpRle
  }
}

Result<Bitmap32> DecodeBmpRows(std::span<const uint8_t> bytes, const BmpLayout& layout,
                               const DibWording& wording) {
  PICT_TRY(CheckBmpRowsFit(bytes, layout, wording));

  // Every row coding below writes every pixel; the run-length codings are DecodeBmpRle's.
  const bool rle = layout.coding == BmpCoding::Rle8 || layout.coding == BmpCoding::Rle4;
  Bitmap32 picture = rle ? Bitmap32(layout.width, layout.height)
                         : Bitmap32::ForOverwrite(layout.width, layout.height);
  // Rows are independent; a pixel costs about a cost unit.
  ForEachRowBlock(layout.height, layout.width, WorkerCount(), [&](int32_t first, int32_t end) {
    for (int32_t i = first; i < end; ++i) {
      // UnpackBmpRow maps y back to stored row i, so each block reads the file forwards: of 10
      // bottom-up rows, i = 0 fills y = 9.
      const int32_t y = layout.topDown ? i : layout.height - 1 - i;
      UnpackBmpRow(bytes, layout, y, picture.row(y));
    }
  });
  return picture;
}

}  // namespace pict
