#include "formats/png/png_writer.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "core/alpha.h"
#include "core/image_limits.h"
#include "core/translation.h"
#include "formats/png/png_session.h"

#include <zlib.h>

namespace pict {
namespace {

constexpr size_t kMaxPaletteColours = 256;
// Chosen by measuring on the photos and the screenshot of the benchmark corpus. Photo rows
// predicted from the pixels above and to the left (Paeth) leave runs of small differences,
// which zlib's run-length strategy codes in a third of the time of its default matching and
// at two thirds of the size of unfiltered rows. Screenshots and drawings repeat runs of pixels
// that only unfiltered rows keep, for zlib's default matching at its default level. Palette
// rows hold indices, which no filter predicts: they go unfiltered, at level 4, within 3 % of
// level 6 in size at a third of the time.
struct Compression {
  int level;
  int strategy;
  int filters;
};
constexpr Compression kTrueColour = {1, Z_RLE, SPNG_FILTER_CHOICE_PAETH};
constexpr Compression kDrawing = {6, Z_DEFAULT_STRATEGY, SPNG_FILTER_CHOICE_NONE};
constexpr Compression kPalette = {4, Z_DEFAULT_STRATEGY, SPNG_FILTER_CHOICE_NONE};
// The rows of the band that chooses between photo and drawing.
constexpr int32_t kSampleRows = 64;

// The picture's colours, alpha included, in order of first appearance, and the palette index of
// each. An opaque picture's words are its colours, so its palette is what it always was.
class ColourIndex {
 public:
  // True when the picture holds at most 256 colours.
  bool build(const Bitmap32& image) {
    indices_.fill(kFree);
    for (uint32_t pixel : image.pixels) {
      if (find(pixel) < 0) return false;
    }
    return true;
  }
  // The palette index of `pixel`, adding it as a new colour; -1 when the palette is full.
  int find(uint32_t pixel) {
    // An open-addressed table four times the largest palette, probed from the top bits of a
    // Fibonacci hash: a probe meets a free slot within a few steps.
    size_t slot = (pixel * 2654435761u) >> (32 - kSlotBits);
    while (indices_[slot] != kFree) {
      if (keys_[slot] == pixel) return indices_[slot];
      slot = (slot + 1) & (kSlots - 1);
    }
    if (colours_.size() == kMaxPaletteColours) return -1;
    keys_[slot] = pixel;
    indices_[slot] = static_cast<int16_t>(colours_.size());
    colours_.push_back(pixel);
    return indices_[slot];
  }
  const std::vector<uint32_t>& colours() const { return colours_; }
  // Entries up to the last one that is not opaque: the length of the transparency chunk, which
  // leaves the entries after it opaque. 0 when every colour is opaque.
  size_t transparentEntries() const {
    for (size_t i = colours_.size(); i > 0; --i) {
      if (!IsOpaque(colours_[i - 1])) return i;
    }
    return 0;
  }

 private:
  static constexpr int kSlotBits = 10;
  static constexpr size_t kSlots = size_t{1} << kSlotBits;
  static constexpr int16_t kFree = -1;
  std::array<uint32_t, kSlots> keys_{};
  std::array<int16_t, kSlots> indices_{};
  std::vector<uint32_t> colours_;
};

int Append(spng_ctx*, void* user, void* data, size_t length) {
  auto* out = static_cast<ByteBuffer*>(user);
  const auto* bytes = static_cast<const uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + length);
  return 0;
}

Error Failed(int code) {
  return MakeError(
      ErrorCode::Io,
      Substitute(Tr("Message", "The PNG file could not be written (%1)."), {spng_strerror(code)}));
}

// What the rows of a file hold: indices into a palette, red, green and blue, or those and alpha.
enum class RowLayout { Palette, Rgb, Rgba };

size_t BytesPerPixel(RowLayout layout) {
  return layout == RowLayout::Palette ? 1 : layout == RowLayout::Rgb ? 3 : 4;
}

uint8_t ColourTypeOf(RowLayout layout) {
  switch (layout) {
    case RowLayout::Palette:
      return SPNG_COLOR_TYPE_INDEXED;
    case RowLayout::Rgb:
      return SPNG_COLOR_TYPE_TRUECOLOR;
    case RowLayout::Rgba:
      return SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
  }
  return SPNG_COLOR_TYPE_TRUECOLOR;
}

// The palette chunk, and the transparency chunk when some colour is not opaque.
int SetPalette(spng_ctx* ctx, const ColourIndex& palette) {
  spng_plte plte{};
  plte.n_entries = static_cast<uint32_t>(palette.colours().size());
  for (size_t i = 0; i < palette.colours().size(); ++i) {
    const uint32_t colour = palette.colours()[i];
    plte.entries[i] = {static_cast<uint8_t>(RedOf(colour)), static_cast<uint8_t>(GreenOf(colour)),
                       static_cast<uint8_t>(BlueOf(colour)), 255};
  }
  if (const int code = spng_set_plte(ctx, &plte); code != SPNG_OK) return code;
  const size_t transparent = palette.transparentEntries();
  if (transparent == 0) return SPNG_OK;
  spng_trns trns{};
  trns.n_type3_entries = static_cast<uint32_t>(transparent);
  for (size_t i = 0; i < transparent; ++i)
    trns.type3_alpha[i] = static_cast<uint8_t>(AlphaOf(palette.colours()[i]));
  return spng_set_trns(ctx, &trns);
}

// Rows `top` to `top + rows - 1` of `image` as a whole PNG file, in `layout`; `palette` is
// given exactly for the palette layout.
Result<ByteBuffer> EncodeRows(const Bitmap32& image, int32_t top, int32_t rows, RowLayout layout,
                              ColourIndex* palette, const Compression& compression) {
  SpngContext session(SPNG_CTX_ENCODER);
  if (!session)
    return MakeError(ErrorCode::Io,
                     Tr("Message", "There is not enough memory to write the PNG file."));
  spng_ctx* ctx = session.get();
  ByteBuffer bytes;
  spng_set_png_stream(ctx, Append, &bytes);
  spng_set_option(ctx, SPNG_IMG_COMPRESSION_LEVEL, compression.level);
  spng_set_option(ctx, SPNG_IMG_COMPRESSION_STRATEGY, compression.strategy);
  spng_set_option(ctx, SPNG_FILTER_CHOICE, compression.filters);

  spng_ihdr ihdr{};
  ihdr.width = static_cast<uint32_t>(image.width);
  ihdr.height = static_cast<uint32_t>(rows);
  ihdr.bit_depth = 8;
  ihdr.color_type = ColourTypeOf(layout);
  if (const int code = spng_set_ihdr(ctx, &ihdr); code != SPNG_OK) return Failed(code);
  if (palette != nullptr) {
    if (const int code = SetPalette(ctx, *palette); code != SPNG_OK) return Failed(code);
  }

  if (const int code = spng_encode_image(ctx, nullptr, 0, SPNG_FMT_PNG,
                                         SPNG_ENCODE_PROGRESSIVE | SPNG_ENCODE_FINALIZE);
      code != SPNG_OK) {
    return Failed(code);
  }
  const size_t width = static_cast<size_t>(image.width);
  std::vector<uint8_t> row(width * BytesPerPixel(layout));
  for (int32_t y = top; y < top + rows; ++y) {
    const uint32_t* pixels = image.row(y).data();
    uint8_t* out = row.data();
    if (palette != nullptr) {
      for (size_t x = 0; x < width; ++x) out[x] = static_cast<uint8_t>(palette->find(pixels[x]));
    } else if (layout == RowLayout::Rgba) {
      for (size_t x = 0; x < width; ++x, out += 4) {
        out[0] = static_cast<uint8_t>(RedOf(pixels[x]));
        out[1] = static_cast<uint8_t>(GreenOf(pixels[x]));
        out[2] = static_cast<uint8_t>(BlueOf(pixels[x]));
        out[3] = static_cast<uint8_t>(AlphaOf(pixels[x]));
      }
    } else {
      for (size_t x = 0; x < width; ++x, out += 3) {
        out[0] = static_cast<uint8_t>(RedOf(pixels[x]));
        out[1] = static_cast<uint8_t>(GreenOf(pixels[x]));
        out[2] = static_cast<uint8_t>(BlueOf(pixels[x]));
      }
    }
    const int code = spng_encode_row(ctx, row.data(), row.size());
    // The last row reports the end of the image once the file is complete.
    if (code != SPNG_OK && !(code == SPNG_EOI && y == top + rows - 1)) return Failed(code);
  }
  return bytes;
}

// Photos shrink most with predicted rows, drawings and screenshots with long matches of
// unfiltered ones. A band from the middle of the picture, written both ways, picks the way
// for the whole: its cost is that of writing the band twice.
const Compression& ChooseTrueColour(const Bitmap32& image, RowLayout layout) {
  const int32_t rows = std::min(image.height, kSampleRows);
  const int32_t top = (image.height - rows) / 2;
  auto predicted = EncodeRows(image, top, rows, layout, nullptr, kTrueColour);
  auto matched = EncodeRows(image, top, rows, layout, nullptr, kDrawing);
  if (predicted.ok() && matched.ok() && matched->size() < predicted->size()) return kDrawing;
  return kTrueColour;
}

}  // namespace

Result<EncodedImage> EncodePng(const Bitmap32& image) {
  PICT_TRY(CheckImageSize(image.width, image.height));
  ColourIndex index;
  const bool palette = index.build(image);
  // A picture of more colours keeps its alpha in a fourth sample only when it has any, so an
  // opaque one is written as it always was.
  const RowLayout layout = palette                  ? RowLayout::Palette
                           : HasTransparency(image) ? RowLayout::Rgba
                                                    : RowLayout::Rgb;
  const Compression& compression = palette ? kPalette : ChooseTrueColour(image, layout);
  auto bytes = EncodeRows(image, 0, image.height, layout, palette ? &index : nullptr, compression);
  if (!bytes.ok()) return bytes.error();
  EncodedImage encoded;
  encoded.bytes = std::move(bytes.value());
  encoded.fileBitDepth = palette ? 8 : layout == RowLayout::Rgba ? 32 : 24;
  return encoded;
}

}  // namespace pict
