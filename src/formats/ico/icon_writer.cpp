#include "formats/ico/icon_writer.h"

#include <algorithm>
#include <span>
#include <string>

#include "core/alpha.h"
#include "core/byte_writer.h"
#include "core/translation.h"
#include "formats/dib/bitmap_checks.h"
#include "formats/dib/dib_blocks.h"
#include "formats/dib/row_packers.h"
#include "formats/palette/palette.h"

namespace pict {
namespace {

constexpr PixelWord kBlack = 0x000000u;
constexpr PixelWord kWhite = 0xFFFFFFu;

// A TrueColor image of a picture with transparency keeps its alpha in 32 bits per pixel.
constexpr int kAlphaDepth = 32;

bool IsIconDepth(int bitsPerPixel) {
  return bitsPerPixel == 24 || bitsPerPixel == 8 || bitsPerPixel == 4 || bitsPerPixel == 1;
}

int PaletteEntriesFor(int bitsPerPixel) {
  return bitsPerPixel >= 24 ? 0 : 1 << bitsPerPixel;
}

// The adaptive palette of an icon always has all its entries, and the entry nearest to black
// becomes exactly black, the colour of the transparent pixels.
void ChooseIconPalette(const std::vector<uint32_t>& colour, int entries, PaletteTable& table) {
  if (entries == 2) {
    table[0] = kBlack;
    table[1] = kWhite;
    return;
  }
  BuildPalette(entries, colour, table);
  const LookupPalette lookup(table, entries);
  table[lookup.nearestIndex(kBlack)] = kBlack;
}

void PackColourImage(int32_t width, int32_t height, const std::vector<uint32_t>& colour,
                     int bitsPerPixel, const PaletteTable& table, std::span<uint8_t> rows) {
  if (bitsPerPixel == kAlphaDepth) {
    PackRows32WithAlpha(width, height, colour, rows);
    return;
  }
  if (bitsPerPixel == 24) {
    PackRows24(width, height, colour, rows);
    return;
  }
  const LookupPalette lookup(table, PaletteEntriesFor(bitsPerPixel));
  if (bitsPerPixel == 8) PackRows8(width, height, colour, lookup, rows);
  if (bitsPerPixel == 4) PackRows4(width, height, colour, lookup, rows);
  if (bitsPerPixel == 1) PackRows1(width, height, colour, lookup, rows);
}

IconDirectoryEntry MakeEntry(const Bitmap32& image, int bitsPerPixel,
                             const IconFileOptions& options) {
  const bool cursor = options.type == IconFileType::Cursor;
  IconDirectoryEntry entry;
  entry.width = static_cast<uint8_t>(static_cast<uint32_t>(image.width) % 256);
  entry.height = static_cast<uint8_t>(static_cast<uint32_t>(image.height) % 256);
  entry.colourCount = !cursor && bitsPerPixel == 4 ? 16 : 0;  // set only for 16-colour icons
  // In a cursor's entry these two fields carry the hot spot. The casts lose nothing because
  // EncodeIconImage has already refused values outside 16 bits.
  entry.planes = cursor ? static_cast<uint16_t>(options.hotspotX) : 1;
  entry.bitCount = static_cast<uint16_t>(cursor ? options.hotspotY : bitsPerPixel);
  return entry;
}

}  // namespace

IconImage BuildIconMask(const Bitmap32& image, PixelWord transparentColour) {
  IconImage result;
  if (image.width <= 0 || image.height <= 0) return result;
  const size_t w = static_cast<size_t>(image.width);
  const size_t h = std::min(static_cast<size_t>(image.height), image.pixels.size() / w);
  const size_t maskRowBytes = PackedRowBytes(image.width, 1);
  // A transparent background colour names the pixels the alpha rule masks already; taking
  // only its colour would mask opaque pixels of that colour (black, for the palette's swatch).
  const bool keyed = IsOpaque(transparentColour);
  const PixelWord key = transparentColour & kColorMask;
  result.colour.resize(w * h);
  result.mask.assign(maskRowBytes * h, 0);
  for (size_t row = 0; row < h; ++row) {
    for (size_t x = 0; x < w; ++x) {
      const PixelWord word = image.pixels[row * w + x];
      const PixelWord p = word & kColorMask;
      // An opaque picture's words all pass the alpha test and are their colours, so the colour
      // rule alone decides for them; a partly transparent pixel is never the opaque key.
      const bool transparent = IsMaskedOut(word) || (keyed && word == key);
      result.colour[row * w + x] = transparent ? kBlack : p;
      if (transparent)
        result.mask[row * maskRowBytes + x / 8] |= static_cast<uint8_t>(0x80u >> (x % 8));
    }
  }
  return result;
}

namespace {

// The 32-bit colour image keeps every word as it is; the mask follows the alpha alone.
IconImage BuildAlphaIconImage(const Bitmap32& image) {
  IconImage result;
  if (image.width <= 0 || image.height <= 0) return result;
  const size_t w = static_cast<size_t>(image.width);
  const size_t h = std::min(static_cast<size_t>(image.height), image.pixels.size() / w);
  const size_t maskRowBytes = PackedRowBytes(image.width, 1);
  result.colour.assign(image.pixels.begin(), image.pixels.begin() + static_cast<ptrdiff_t>(w * h));
  result.mask.assign(maskRowBytes * h, 0);
  for (size_t row = 0; row < h; ++row) {
    for (size_t x = 0; x < w; ++x) {
      if (IsMaskedOut(image.pixels[row * w + x]))
        result.mask[row * maskRowBytes + x / 8] |= static_cast<uint8_t>(0x80u >> (x % 8));
    }
  }
  return result;
}

}  // namespace

Result<EncodedIconImage> EncodeIconImage(const Bitmap32& image, int requestedBitsPerPixel,
                                         const IconFileOptions& options) {
  if (!IsIconDepth(requestedBitsPerPixel)) {
    return MakeError(
        ErrorCode::InvalidArgument,
        Substitute(Tr("Message", "An icon or cursor cannot be saved with %1 bits per pixel."),
                   {std::to_string(requestedBitsPerPixel)}));
  }
  PICT_TRY(CheckWritableImage(image));
  if (options.hotspotX < 0 || options.hotspotX > 0xFFFF || options.hotspotY < 0 ||
      options.hotspotY > 0xFFFF) {
    return MakeError(
        ErrorCode::InvalidArgument,
        Substitute(Tr("Message",
                      "The cursor's hot spot (%1, %2) cannot be stored in a cursor "
                      "file."),
                   {std::to_string(options.hotspotX), std::to_string(options.hotspotY)}));
  }

  // TrueColor keeps a picture's alpha in 32 bits; an opaque picture stays 24-bit and keyed by
  // the transparent colour, as do the palette depths whatever the picture.
  const int bitsPerPixel =
      requestedBitsPerPixel == 24 && HasTransparency(image) ? kAlphaDepth : requestedBitsPerPixel;
  const IconImage icon = bitsPerPixel == kAlphaDepth
                             ? BuildAlphaIconImage(image)
                             : BuildIconMask(image, options.transparentColour);
  PaletteTable table{};
  const int entries = PaletteEntriesFor(bitsPerPixel);
  if (entries > 0) ChooseIconPalette(icon.colour, entries, table);

  const uint32_t paletteBytes = kRgbQuadSize * static_cast<uint32_t>(entries);
  const uint32_t colourSize =
      static_cast<uint32_t>(PackedRowBytes(image.width, bitsPerPixel) * image.height);
  const uint32_t maskSize = static_cast<uint32_t>(icon.mask.size());
  const uint32_t bytesInImage = kInfoHeaderSize + paletteBytes + colourSize + maskSize;

  BitmapInfoHeader info;
  info.biWidth = image.width;
  info.biHeight = image.height * 2;  // the colour image and the mask
  info.biBitCount = static_cast<uint16_t>(bitsPerPixel);
  info.biSizeImage = colourSize;
  info.biXPelsPerMeter = 0;
  info.biYPelsPerMeter = 0;

  EncodedIconImage encoded;
  encoded.entry = MakeEntry(image, bitsPerPixel, options);
  encoded.entry.bytesInImage = bytesInImage;
  encoded.fileBitDepth = bitsPerPixel;
  std::vector<uint8_t>& bytes = encoded.bytes;
  bytes.reserve(bytesInImage);
  ByteWriter out(bytes);
  WriteInfoHeader(out, info);
  WritePalette(out, table, entries);
  const size_t colourStart = bytes.size();
  bytes.resize(colourStart + colourSize);
  PackColourImage(image.width, image.height, icon.colour, bitsPerPixel, table,
                  std::span(bytes).subspan(colourStart, colourSize));
  out.bytes(icon.mask);
  return encoded;
}

Result<EncodedImage> EncodeIconFile(const Bitmap32& image, int bitsPerPixel,
                                    const IconFileOptions& options) {
  auto icon = EncodeIconImage(image, bitsPerPixel, options);
  PICT_TRY(icon);
  IconDirectoryWriter file;
  PICT_TRY(file.begin(options.type, 1));
  PICT_TRY(file.add(icon->entry, icon->bytes));
  auto bytes = file.finish();
  PICT_TRY(bytes);
  return EncodedImage{ByteBuffer(bytes->begin(), bytes->end()), icon->fileBitDepth};
}

}  // namespace pict
