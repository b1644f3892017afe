#include "formats/png/png_writer.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <exception>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

#include <zlib.h>

#include "core/alpha.h"
#include "core/image_limits.h"
#include "core/parallel.h"
#include "formats/png/png_chunks.h"
#include "formats/png/png_colour_index.h"
#include "formats/png/png_image_data.h"
#include "formats/png/png_layout.h"
#include "formats/png/png_scanlines.h"

namespace pict {
namespace {

// Chosen by measuring on the photos and the screenshot of the benchmark corpus. Photo rows
// predicted from the pixels above and to the left (Paeth) leave runs of small differences,
// which zlib's run-length strategy codes in a third of the time of its default matching and
// at two thirds of the size of unfiltered rows. Screenshots and drawings repeat runs of pixels
// that only unfiltered rows keep, for zlib's default matching at its default level. Palette
// rows hold indices, which no filter predicts: they go unfiltered, at level 4, within 3 % of
// level 6 in size at a third of the time.
struct Compression {
  PngDeflateSettings deflate;
  PngRowFilter filter;
};
constexpr Compression kTrueColour = {{1, Z_RLE}, PngRowFilter::Paeth};
constexpr Compression kDrawing = {{6, Z_DEFAULT_STRATEGY}, PngRowFilter::None};
constexpr Compression kPalette = {{4, Z_DEFAULT_STRATEGY}, PngRowFilter::None};
// The rows of the band that chooses between photo and drawing.
constexpr int32_t kSampleRows = 64;

// The header chunk's constants: 8 bits a sample, and the only compression and filter methods
// PNG defines, without interlacing.
constexpr uint8_t kBitDepth = 8;
constexpr uint8_t kColourTypeTrueColour = 2;
constexpr uint8_t kColourTypePalette = 3;
constexpr uint8_t kColourTypeTrueColourAlpha = 6;

uint8_t ColourTypeOf(PngRowLayout layout) {
  switch (layout) {
    case PngRowLayout::Palette:
      return kColourTypePalette;
    case PngRowLayout::Rgb:
      return kColourTypeTrueColour;
    case PngRowLayout::Rgba:
      return kColourTypeTrueColourAlpha;
  }
  return kColourTypeTrueColour;
}

void AppendHeader(ByteBuffer& file, uint32_t width, uint32_t height, PngRowLayout layout) {
  std::array<uint8_t, 13> ihdr{};
  PutBigEndian32(ihdr.data(), width);
  PutBigEndian32(ihdr.data() + 4, height);
  ihdr[8] = kBitDepth;
  ihdr[9] = ColourTypeOf(layout);
  // Compression, filter and interlace methods stay 0.
  AppendPngChunk(file, "IHDR", ihdr);
}

// The palette chunk, and the transparency chunk when some colour is not opaque.
void AppendPalette(ByteBuffer& file, const PngColourIndex& palette) {
  std::vector<uint8_t> plte;
  for (const uint32_t colour : palette.colours()) {
    plte.push_back(static_cast<uint8_t>(RedOf(colour)));
    plte.push_back(static_cast<uint8_t>(GreenOf(colour)));
    plte.push_back(static_cast<uint8_t>(BlueOf(colour)));
  }
  AppendPngChunk(file, "PLTE", plte);
  const size_t transparent = palette.transparentEntries();
  if (transparent == 0) return;
  std::vector<uint8_t> trns(transparent);
  for (size_t i = 0; i < transparent; ++i)
    trns[i] = static_cast<uint8_t>(AlphaOf(palette.colours()[i]));
  AppendPngChunk(file, "tRNS", trns);
}

// Rows `top` to `top + rows - 1` of `image` as a whole PNG file, in `layout`; `palette` is
// given exactly for the palette layout. `stop` may end the work early, as it may end
// AppendPngImageData.
Result<ByteBuffer> EncodeRows(const Bitmap32& image, int32_t top, int32_t rows, PngRowLayout layout,
                              const PngColourIndex* palette, const Compression& compression,
                              const std::atomic<bool>* stop = nullptr) {
  ByteBuffer file(kPngSignature.begin(), kPngSignature.end());
  AppendHeader(file, static_cast<uint32_t>(image.width), static_cast<uint32_t>(rows), layout);
  if (palette != nullptr) AppendPalette(file, *palette);
  const PngScanlines scanlines(image, top, layout, palette, compression.filter);
  PICT_TRY(AppendPngImageData(file, scanlines, rows, compression.deflate, stop));
  AppendPngChunk(file, "IEND", {});
  return file;
}

// Photos shrink most with predicted rows, drawings and screenshots with long matches of
// unfiltered ones. A band from the middle of the picture, written both ways, picks the way
// for the whole: its cost is that of writing the band twice, both at once.
const Compression& ChooseTrueColour(const Bitmap32& image, PngRowLayout layout) {
  const int32_t rows = std::min(image.height, kSampleRows);
  const int32_t top = (image.height - rows) / 2;
  const std::array<const Compression*, 2> ways = {&kTrueColour, &kDrawing};
  std::array<size_t, 2> sizes{};
  ForEachBlock(ways.size(), 2, [&](size_t way) {
    // Each way's band is one piece of work for its thread.
    const ScopedThreadWorkerLimit alone(1);
    auto bytes = EncodeRows(image, top, rows, layout, nullptr, *ways[way]);
    sizes[way] = bytes.ok() ? bytes->size() : SIZE_MAX;
  });
  return sizes[1] < sizes[0] ? kDrawing : kTrueColour;
}

// A picture of more colours as a photo or a drawing, whichever its sample band favours. Most
// such pictures are photos, so with threads to spare the photo's file is begun at once while the
// band is written both ways beside it, and dropped for the drawing's file if the band says so.
// Either way the file is the one the band's choice gives.
Result<ByteBuffer> EncodeTrueColour(const Bitmap32& image, PngRowLayout layout) {
  const auto chosen = [&] {
    return EncodeRows(image, 0, image.height, layout, nullptr, ChooseTrueColour(image, layout));
  };
  if (WorkerCount() == 1) return chosen();
  // Set when the photo's file is not wanted: the band chose the drawing's, or could not choose.
  std::atomic<bool> unwanted{false};
  bool drawing = false;
  std::exception_ptr chooserError;
  const unsigned share = WorkerLimit();
  std::jthread chooser;
  try {
    chooser = StartThread([&] {
      const ScopedThreadWorkerLimit inherited(share);
      try {
        drawing = &ChooseTrueColour(image, layout) == &kDrawing;
      } catch (...) {
        chooserError = std::current_exception();
      }
      if (drawing || chooserError) unwanted.store(true, std::memory_order_relaxed);
    });
  } catch (const std::system_error&) {
    return chosen();
  } catch (const std::bad_alloc&) {
    return chosen();
  }
  auto photo = EncodeRows(image, 0, image.height, layout, nullptr, kTrueColour, &unwanted);
  chooser.join();
  if (chooserError) std::rethrow_exception(chooserError);
  if (!drawing) return photo;
  return EncodeRows(image, 0, image.height, layout, nullptr, kDrawing);
}

}  // namespace

Result<EncodedImage> EncodePng(const Bitmap32& image) {
  PICT_TRY(CheckImageSize(image.width, image.height));
  PngColourIndex index;
  const bool palette = index.build(image);
  // A picture of more colours keeps its alpha in a fourth sample only when it has any, so an
  // opaque one is written as it always was.
  const PngRowLayout layout = palette                  ? PngRowLayout::Palette
                              : HasTransparency(image) ? PngRowLayout::Rgba
                                                       : PngRowLayout::Rgb;
  auto bytes = palette ? EncodeRows(image, 0, image.height, layout, &index, kPalette)
                       : EncodeTrueColour(image, layout);
  if (!bytes.ok()) return bytes.error();
  EncodedImage encoded;
  encoded.bytes = std::move(bytes.value());
  encoded.fileBitDepth = palette ? 8 : layout == PngRowLayout::Rgba ? 32 : 24;
  return encoded;
}

}  // namespace pict
