/*
 * Turns one image of an icon or cursor into a colour bitmap and a mask bitmap of equal size, and
 * draws such a pair onto a target. The directory entry picks the image's bytes, the header in them
 * gives a layout, and one row decoder then unpacks both bitmaps, the mask as a 1-bit indexed image
 * that starts where the colour rows end. The first step that fails ends the decoding with its
 * error, so a picture is returned with both bitmaps or not at all.
 */
#include "formats/ico/icon_reader.h"

#include <algorithm>
#include <span>
#include <string>
#include <utility>

#include "core/translation.h"
#include "formats/dib/bmp_pixels.h"
#include "formats/dib/row_packers.h"

namespace pict {
namespace {

constexpr uint32_t kMaskTransparent = 0x00FFFFFFu;

Error IconError(std::string message) {
  return MakeError(ErrorCode::Malformed, std::move(message));
}

// The mask follows the colour rows: one bit per pixel, rows padded to 32 bits, in the same row
// order, set where the image is transparent.
BmpLayout MaskLayout(const BmpLayout& colour, size_t maskOffset) {
  BmpLayout mask;
  mask.width = colour.width;
  mask.height = colour.height;
  mask.topDown = colour.topDown;
  mask.bitCount = 1;
  mask.coding = BmpCoding::Indexed;
  mask.palette[1] = kMaskTransparent;
  mask.pixelOffset = maskOffset;
  return mask;
}

}  // namespace

Result<IconPicture> DecodeIconColourAndMask(std::span<const uint8_t> image, const BmpLayout& layout,
                                            const DibWording& wording) {
  if (layout.coding == BmpCoding::Rle8 || layout.coding == BmpCoding::Rle4)
    return MakeError(ErrorCode::Unsupported, Tr("Message", "The icon's image is compressed."));
  // The header counts the colour image and the mask, one above the other.
  BmpLayout colourLayout = layout;
  // A header height of 64 means 32 colour rows and 32 mask rows; a height of 1 halves to 0 and is
  // refused below.
  colourLayout.height = layout.height / 2;
  // An icon's transparency is its mask; a 32-bit image's own alpha is its opener's to read.
  colourLayout.alpha = {};
  if (colourLayout.height == 0) return IconError(Tr("Message", "The icon's image has no mask."));

  Result<Bitmap32> colour = DecodeBmpRows(image, colourLayout, wording);
  PICT_TRY(colour);
  // The factors are widened before they are multiplied, so the product cannot overflow 32 bits. At
  // 4 bits per pixel, 32 x 32 pixels take 16 x 32 = 512 bytes, and the mask begins 512 bytes after
  // pixelOffset.
  const uint64_t colourBytes =
      static_cast<uint64_t>(PackedRowBytes(colourLayout.width, colourLayout.bitCount)) *
      static_cast<uint64_t>(colourLayout.height);
  if (colourBytes > image.size() - colourLayout.pixelOffset) return DibTruncated(wording);
  Result<Bitmap32> mask = DecodeBmpRows(
      image, MaskLayout(colourLayout, colourLayout.pixelOffset + colourBytes), wording);
  PICT_TRY(mask);

  IconPicture picture;
  picture.colour = std::move(colour).value();
  picture.mask = std::move(mask).value();
  return picture;
}

// Parses the directory on each call; to read several images of one file, parse it once and use the
// overload below.
Result<IconPicture> DecodeIconImage(std::span<const uint8_t> file, size_t index) {
  Result<IconDirectory> directory = ParseIconDirectory(file);
  PICT_TRY(directory);
  return DecodeIconImage(file, *directory, index);
}

Result<IconPicture> DecodeIconImage(std::span<const uint8_t> file, const IconDirectory& directory,
                                    size_t index) {
  if (index >= directory.entries.size())
    return IconError(Tr("Message", "The icon has no such image."));
  const IconDirectoryEntry& entry = directory.entries[index];
  const std::span<const uint8_t> image = IconImageBytes(file, entry);
  Result<BmpLayout> layout = ReadDibLayout(image, std::nullopt, kIconFileWording);
  PICT_TRY(layout);
  Result<IconPicture> picture = DecodeIconColourAndMask(image, *layout, kIconFileWording);
  PICT_TRY(picture);
  // A cursor's directory entry holds the hot spot in these two fields; an icon's picture keeps (0,
  // 0).
  if (directory.type == IconFileType::Cursor) {
    picture->hotspotX = entry.planes;
    picture->hotspotY = entry.bitCount;
  }
  return picture;
}

void DrawIconPicture(Bitmap32& target, const IconPicture& icon, int32_t x, int32_t y) {
  // The bounds are in the icon's own coordinates. With x = -5, a 32-pixel-wide icon and a
  // 20-pixel-wide target, ix runs from 5 to 24 and fills target columns 0 to 19. An icon wholly
  // outside gives an empty range.
  const int32_t top = std::max(0, -y), left = std::max(0, -x);
  const int32_t bottom = std::min(icon.colour.height, target.height - y);
  const int32_t right = std::min(icon.colour.width, target.width - x);
  for (int32_t iy = top; iy < bottom; ++iy) {
    const std::span<const uint32_t> colour = icon.colour.row(iy), mask = icon.mask.row(iy);
    const std::span<uint32_t> out = target.row(y + iy);
    for (int32_t ix = left; ix < right; ++ix) {
      uint32_t& p = out[static_cast<size_t>(x + ix)];
      // Mask 0 drops the old pixel and leaves the icon's colour. Mask white with a colour other
      // than black inverts bits instead: white over 0x123456 gives 0xEDCBA9.
      p = ((p & mask[static_cast<size_t>(ix)]) ^ colour[static_cast<size_t>(ix)]) & kColorMask;
    }
  }
}

}  // namespace pict
