#include "formats/gif/gif_encoder.h"

#include <algorithm>
#include <optional>

#include "core/alpha.h"
#include "formats/dib/bitmap_checks.h"
#include "formats/gif/gif_blocks.h"
#include "formats/gif/index_image.h"
#include "formats/gif/lzw_encoder.h"
#include "formats/palette/palette.h"

namespace pict {
namespace {

constexpr int kMaxGifColours = 256;
constexpr uint16_t kNoDelay = 0;
constexpr uint8_t kBackgroundIndex = 0;
// Header, screen, looping and graphic control blocks, the largest colour table, descriptor
// and trailer, beside the image data.
constexpr size_t kFixedBytesAtMost = 6 + 7 + 19 + 8 + 768 + 10 + 1;

// The palette and indices of a picture with transparency: its shown pixels share all but the
// last entry, which is the transparent index of every pixel below the mask threshold.
struct IndexedWithAlpha {
  IndexImage indexed;
  int count = 0;
  uint8_t transparent = 0;
};

IndexedWithAlpha IndexWithTransparency(const Bitmap32& image, PaletteTable& palette) {
  IndexedWithAlpha result;
  const int shown = BuildPalette(kMaxGifColours - 1, ShownPixels(image.pixels), palette);
  result.transparent = static_cast<uint8_t>(shown);
  palette[shown] = 0;
  result.count = shown + 1;
  result.indexed = MapToIndexImage(image, LookupPalette(palette, shown), result.transparent);
  return result;
}

}  // namespace

Result<EncodedImage> EncodeGif(const Bitmap32& image, const GifOptions& options) {
  PICT_TRY(CheckWritableImage(image));

  PaletteTable palette{};
  int count = 0;
  IndexImage indexed;
  std::optional<uint8_t> transparent;
  // An opaque picture takes the whole table and has a transparent index only by the option.
  if (HasTransparency(image)) {
    IndexedWithAlpha withAlpha = IndexWithTransparency(image, palette);
    count = withAlpha.count;
    indexed = std::move(withAlpha.indexed);
    transparent = withAlpha.transparent;
    // The option's rule holds beside the alpha: the top-left pixel's colour is transparent too.
    const uint8_t corner = indexed.indices[0];  // a copy: replace() would see it change
    if (options.transparent && corner != *transparent)
      std::replace(indexed.indices.begin(), indexed.indices.end(), corner, *transparent);
  } else {
    count = BuildPalette(kMaxGifColours, image.pixels, palette);
    indexed = MapToIndexImage(image, LookupPalette(palette, count));
    if (options.transparent) transparent = indexed.indices[0];  // the top-left pixel's colour
  }
  const int tableBits = ColorTableBits(count);

  EncodedImage encoded;
  ByteBuffer& file = encoded.bytes;
  ByteWriter out(file);
  WriteHeader(out);
  WriteLogicalScreen(out, image.width, image.height, kScreenNoGlobalTable, kBackgroundIndex);
  WriteLoopingExtension(out);

  IndexRect rect{0, 0, image.width, image.height};
  if (transparent) {
    WriteGraphicControl(out, kControlTransparent, kNoDelay, *transparent);
    rect = CropToOpaque(indexed.indices, image.width, image.height, *transparent);
  }
  const std::span<uint8_t> rows =
      std::span(indexed.indices).first(static_cast<size_t>(rect.width) * rect.height);
  if (options.interlace) InterlaceRows(rows, rect.width, rect.height);

  const std::vector<uint8_t> data = LzwEncode(rows, tableBits + 1);
  file.reserve(kFixedBytesAtMost + data.size());
  WriteImageDescriptor(
      out, rect,
      static_cast<uint8_t>(kImageLocalTable | (options.interlace ? kImageInterlaced : 0) |
                           tableBits));
  WriteColorTable(out, palette, count, tableBits);
  WriteImageData(out, data);
  WriteTrailer(out);
  return encoded;
}

}  // namespace pict
