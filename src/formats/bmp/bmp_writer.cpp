#include "formats/bmp/bmp_writer.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "core/alpha.h"
#include "core/band_pipeline.h"
#include "core/byte_writer.h"
#include "core/parallel.h"
#include "formats/dib/bitmap_checks.h"
#include "formats/dib/bmp_pixels.h"
#include "formats/dib/dib_blocks.h"
#include "formats/dib/row_packers.h"
#include "formats/palette/palette.h"

namespace pict {
namespace {

constexpr PixelWord kBlack = 0x000000u;
constexpr PixelWord kWhite = 0xFFFFFFu;

bool IsBmpDepth(int bitsPerPixel) {
  return bitsPerPixel == 32 || bitsPerPixel == 24 || bitsPerPixel == 8 || bitsPerPixel == 4 ||
         bitsPerPixel == 1;
}

// Fills the palette the depth needs and returns its number of entries: none at 32 and 24
// bits, an adaptive palette at 8 and 4, black and white at 1.
int ChoosePalette(const Bitmap32& image, int bitsPerPixel, PaletteTable& table) {
  switch (bitsPerPixel) {
    case 8:
      return BuildPalette(256, image.pixels, table);
    case 4:
      return BuildPalette(16, image.pixels, table);
    case 1:
      table[0] = kBlack;
      table[1] = kWhite;
      return 2;
    default:
      return 0;
  }
}

void WriteFileHeader(ByteWriter& out, uint32_t fileSize, uint32_t offBits) {
  const BitmapFileHeader header{.bfSize = fileSize, .bfOffBits = offBits};
  out.u16(header.bfType);
  out.u32(header.bfSize);
  out.u16(header.bfReserved1);
  out.u16(header.bfReserved2);
  out.u32(header.bfOffBits);
}

// The words unchanged, as little-endian bytes.
void CopyRows32(std::span<const uint32_t> pixels, std::span<uint8_t> rows) {
  for (size_t i = 0; i < pixels.size(); ++i) {
    for (size_t b = 0; b < 4; ++b) rows[4 * i + b] = static_cast<uint8_t>(pixels[i] >> (8 * b));
  }
}

// The indexed depths dither a copy of the image to the palette, then pack the copy.
void PackIndexedRows(const Bitmap32& image, int bitsPerPixel, const PaletteTable& table,
                     int entries, std::span<uint8_t> rows) {
  const LookupPalette lookup(table, entries);
  std::vector<uint32_t> dithered(image.pixels.begin(), image.pixels.end());
  DitherToPalette(image.width, image.height, dithered, table, lookup);
  if (bitsPerPixel == 8) PackRows8(image.width, image.height, dithered, lookup, rows);
  if (bitsPerPixel == 4) PackRows4(image.width, image.height, dithered, lookup, rows);
  if (bitsPerPixel == 1) PackRows1(image.width, image.height, dithered, lookup, rows);
}

// The headers and palette of a file, up to its first row, and what they announce.
struct BmpHead {
  std::vector<uint8_t> bytes;
  uint32_t offBits = 0;
  uint32_t imageSize = 0;
  bool withAlpha = false;
  PaletteTable table{};
  int entries = 0;
};

Status CheckBmpDepth(int bitsPerPixel) {
  if (IsBmpDepth(bitsPerPixel)) return Status::Ok();
  return MakeError(
      ErrorCode::InvalidArgument,
      "A bitmap cannot be saved with " + std::to_string(bitsPerPixel) + " bits per pixel.");
}

// The headers of a `width` x `height` file whose alpha and palette `head` already holds.
void FillHead(BmpHead& head, int32_t width, int32_t height, int bitsPerPixel) {
  const uint32_t headerSize = head.withAlpha ? kV5HeaderSize : kInfoHeaderSize;
  head.offBits = kBitmapFileHeaderSize + headerSize + kRgbQuadSize * head.entries;
  head.imageSize = static_cast<uint32_t>(PackedRowBytes(width, bitsPerPixel) * height);

  BitmapInfoHeader info;
  info.biWidth = width;
  info.biHeight = height;
  info.biBitCount = static_cast<uint16_t>(bitsPerPixel);
  info.biSizeImage = head.imageSize;
  info.biClrUsed = static_cast<uint32_t>(head.entries);
  info.biClrImportant = static_cast<uint32_t>(head.entries);

  ByteWriter out(head.bytes);
  WriteFileHeader(out, head.offBits + head.imageSize, head.offBits);
  if (head.withAlpha) {
    WriteV5AlphaHeader(out, info);
  } else {
    WriteInfoHeader(out, info);
  }
  WritePalette(out, head.table, head.entries);
}

BmpHead MakeHead(const Bitmap32& image, int bitsPerPixel) {
  BmpHead head;
  // Only a 32-bit file holds alpha, behind the longer header that names its mask; an opaque
  // picture keeps the 40-byte header. The other depths take the picture as it is given.
  head.withAlpha = bitsPerPixel == 32 && HasTransparency(image);
  head.entries = ChoosePalette(image, bitsPerPixel, head.table);
  FillHead(head, image.width, image.height, bitsPerPixel);
  return head;
}

// The rows of the picture at its depth from `first` up to `end` (in the file's order, bottom
// row first), every byte of them, padding included. The indexed depths dither the whole picture
// at once, so they take only the whole.
void PackRows(const Bitmap32& image, int bitsPerPixel, const BmpHead& head, int32_t first,
              int32_t end, std::span<uint8_t> rows) {
  const size_t width = static_cast<size_t>(image.width);
  const std::span<const uint32_t> pixels =
      std::span(image.pixels)
          .subspan(width * static_cast<size_t>(first), width * static_cast<size_t>(end - first));
  if (head.withAlpha) {
    PackRows32WithAlpha(image.width, end - first, pixels, rows);
  } else if (bitsPerPixel == 32) {
    CopyRows32(pixels, rows);
  } else if (bitsPerPixel == 24) {
    PackRows24(image.width, end - first, pixels, rows);
  } else {
    PackIndexedRows(image, bitsPerPixel, head.table, head.entries, rows);
  }
}

// About this many bytes of rows to a band of a file written in pieces, and the most workers
// that pack them: packing is several times faster than the kernel takes the bytes, so a few
// packers keep the writes going, and their few slots stay in the caches, where fresh memory
// for more would first have to be cleared by the kernel.
constexpr size_t kBandBytes = size_t{1} << 18;
constexpr unsigned kMaxPackingWorkers = 4;

// Writes the header, then the rows in bands: pack(first, end, rows, words) packs the file's
// rows [first, end), bottom row first, into `rows`; `words` holds a band of pixel words for it
// to unpack into when `withWords`.
Status WriteBands(
    int32_t width, int32_t height, int bitsPerPixel, const BmpHead& head, bool withWords,
    const std::function<void(int32_t, int32_t, std::span<uint8_t>, std::span<uint32_t>)>& pack,
    const ByteSink& sink) {
  const size_t rowBytes = PackedRowBytes(width, bitsPerPixel);
  const auto rowsPerBand = static_cast<int32_t>(
      std::clamp<size_t>(kBandBytes / rowBytes, 1, static_cast<size_t>(std::max(height, 1))));
  const size_t bands = (static_cast<size_t>(height) + rowsPerBand - 1) / rowsPerBand;
  const size_t bandBytes = rowBytes * static_cast<size_t>(rowsPerBand);
  const size_t bandWords = withWords ? static_cast<size_t>(width) * rowsPerBand : 0;
  const unsigned workers = WorkerCount(kMaxPackingWorkers, bands);
  const size_t slots = BandSlots(bands, workers);
  ByteBuffer rows(slots * bandBytes);
  LargeVector<uint32_t> words(slots * bandWords);
  PICT_TRY(sink.write(head.bytes));
  const auto rowsOf = [&](size_t band) {
    const auto first = static_cast<int32_t>(band * static_cast<size_t>(rowsPerBand));
    return std::pair(first, std::min(height, first + rowsPerBand));
  };
  return RunBandPipeline(
      bands, workers,
      [&](size_t band, size_t slot) {
        const auto [first, end] = rowsOf(band);
        pack(first, end, std::span(rows).subspan(slot * bandBytes, bandBytes),
             std::span(words).subspan(slot * bandWords, bandWords));
      },
      [&](size_t band, size_t slot) {
        const auto [first, end] = rowsOf(band);
        return sink.write(
            std::span(rows).subspan(slot * bandBytes, rowBytes * static_cast<size_t>(end - first)));
      });
}

}  // namespace

Result<EncodedImage> EncodeBmp(const Bitmap32& image, int bitsPerPixel) {
  PICT_TRY(CheckBmpDepth(bitsPerPixel));
  PICT_TRY(CheckWritableImage(image));
  const BmpHead head = MakeHead(image, bitsPerPixel);
  EncodedImage encoded;
  encoded.fileBitDepth = bitsPerPixel;
  // Made without its bytes written: the header goes in first, and the row packers below
  // write every byte of the rows, padding included.
  encoded.bytes = ByteBuffer(size_t{head.offBits} + head.imageSize);
  std::copy(head.bytes.begin(), head.bytes.end(), encoded.bytes.begin());
  PackRows(image, bitsPerPixel, head, 0, image.height,
           std::span(encoded.bytes).subspan(head.offBits));
  return encoded;
}

Status WriteBmp(const Bitmap32& image, int bitsPerPixel, const ByteSink& sink) {
  PICT_TRY(CheckBmpDepth(bitsPerPixel));
  PICT_TRY(CheckWritableImage(image));
  if (bitsPerPixel != 24 && bitsPerPixel != 32) {
    // The indexed depths dither the whole picture at once.
    auto encoded = EncodeBmp(image, bitsPerPixel);
    PICT_TRY(encoded);
    return sink.write(encoded->bytes);
  }
  const BmpHead head = MakeHead(image, bitsPerPixel);
  return WriteBands(
      image.width, image.height, bitsPerPixel, head, false,
      [&](int32_t first, int32_t end, std::span<uint8_t> rows, std::span<uint32_t>) {
        PackRows(image, bitsPerPixel, head, first, end, rows);
      },
      sink);
}

Status RewriteBmp(std::span<const uint8_t> file, const BmpLayout& layout, int bitsPerPixel,
                  const ByteSink& sink) {
  if (bitsPerPixel != 24 && bitsPerPixel != 32) {
    return MakeError(ErrorCode::InvalidArgument,
                     "A bitmap is written again without its picture only at 32 or 24 bits.");
  }
  BmpHead head;
  FillHead(head, layout.width, layout.height, bitsPerPixel);
  const std::span<const uint8_t> dib = file.subspan(kBitmapFileHeaderSize);
  const auto width = static_cast<size_t>(layout.width);
  return WriteBands(
      layout.width, layout.height, bitsPerPixel, head, true,
      [&](int32_t first, int32_t end, std::span<uint8_t> rows, std::span<uint32_t> words) {
        // The file's rows from the bottom: row j is the picture's row height - 1 - j.
        for (int32_t j = first; j < end; ++j) {
          UnpackBmpRow(dib, layout, layout.height - 1 - j,
                       words.subspan(width * static_cast<size_t>(j - first), width));
        }
        const auto pixels = words.first(width * static_cast<size_t>(end - first));
        if (bitsPerPixel == 32) {
          CopyRows32(pixels, rows);
        } else {
          PackRows24(layout.width, end - first, pixels, rows);
        }
      },
      sink);
}

}  // namespace pict
