#include "formats/gif/gif_encoder.h"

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

}  // namespace

Result<EncodedImage> EncodeGif(const Bitmap32& image, const GifOptions& options) {
  PICT_TRY(CheckWritableImage(image));

  PaletteTable palette{};
  const int count = BuildPalette(kMaxGifColours, image.pixels, palette);
  IndexImage indexed = MapToIndexImage(image, LookupPalette(palette, count));
  const int tableBits = ColorTableBits(count);

  EncodedImage encoded;
  ByteBuffer& file = encoded.bytes;
  ByteWriter out(file);
  WriteHeader(out);
  WriteLogicalScreen(out, image.width, image.height, kScreenNoGlobalTable, kBackgroundIndex);
  WriteLoopingExtension(out);

  IndexRect rect{0, 0, image.width, image.height};
  if (options.transparent) {
    const uint8_t transparent = indexed.indices[0];  // the top-left pixel's colour
    WriteGraphicControl(out, kControlTransparent, kNoDelay, transparent);
    rect = CropToOpaque(indexed.indices, image.width, image.height, transparent);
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
