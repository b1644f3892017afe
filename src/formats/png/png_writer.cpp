#include "formats/png/png_writer.h"

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "core/image_limits.h"
#include "formats/png/png_session.h"

#include <zlib.h>

namespace pict {
namespace {

constexpr size_t kMaxPaletteColours = 256;
// Chosen by measuring on 12-megapixel photos. Rows predicted from the pixel above and to the
// left (Paeth) leave runs of small differences, which zlib's run-length strategy codes in a
// third of the time of its default matching and at two thirds of the size of unfiltered rows.
// Palette rows hold indices, which no filter predicts: they go unfiltered to zlib's default
// matching, whose level 4 is within 3 % of level 6 in size at a third of the time.
struct Compression {
  int level;
  int strategy;
  int filters;
};
constexpr Compression kTrueColour = {1, Z_RLE, SPNG_FILTER_CHOICE_PAETH};
constexpr Compression kPalette = {4, Z_DEFAULT_STRATEGY, SPNG_FILTER_CHOICE_NONE};

// The picture's colours in order of first appearance, and the palette index of each.
class ColourIndex {
 public:
  // True when the picture holds at most 256 colours.
  bool Build(const Bitmap32& image) {
    indices_.fill(kFree);
    for (uint32_t pixel : image.pixels) {
      if (Find(pixel) < 0) return false;
    }
    return true;
  }
  // The palette index of `pixel`, adding it as a new colour; -1 when the palette is full.
  int Find(uint32_t pixel) {
    pixel &= kColorMask;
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

 private:
  static constexpr int kSlotBits = 10;
  static constexpr size_t kSlots = size_t{1} << kSlotBits;
  static constexpr int16_t kFree = -1;
  std::array<uint32_t, kSlots> keys_{};
  std::array<int16_t, kSlots> indices_{};
  std::vector<uint32_t> colours_;
};

int Append(spng_ctx*, void* user, void* data, size_t length) {
  auto* out = static_cast<std::vector<uint8_t>*>(user);
  const auto* bytes = static_cast<const uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + length);
  return 0;
}

Error Failed(int code) {
  return MakeError(ErrorCode::Io,
                   std::string("The PNG file could not be written (") + spng_strerror(code) + ").");
}

}  // namespace

Result<EncodedImage> EncodePng(const Bitmap32& image) {
  PICT_TRY(CheckImageSize(image.width, image.height));
  ColourIndex index;
  const bool palette = index.Build(image);

  SpngContext session(SPNG_CTX_ENCODER);
  if (!session)
    return MakeError(ErrorCode::Io, "There is not enough memory to write the PNG file.");
  spng_ctx* ctx = session.get();
  EncodedImage encoded;
  encoded.fileBitDepth = palette ? 8 : 24;
  spng_set_png_stream(ctx, Append, &encoded.bytes);
  const Compression& compression = palette ? kPalette : kTrueColour;
  spng_set_option(ctx, SPNG_IMG_COMPRESSION_LEVEL, compression.level);
  spng_set_option(ctx, SPNG_IMG_COMPRESSION_STRATEGY, compression.strategy);
  spng_set_option(ctx, SPNG_FILTER_CHOICE, compression.filters);

  spng_ihdr ihdr{};
  ihdr.width = static_cast<uint32_t>(image.width);
  ihdr.height = static_cast<uint32_t>(image.height);
  ihdr.bit_depth = 8;
  ihdr.color_type = palette ? SPNG_COLOR_TYPE_INDEXED : SPNG_COLOR_TYPE_TRUECOLOR;
  if (const int code = spng_set_ihdr(ctx, &ihdr); code != SPNG_OK) return Failed(code);
  if (palette) {
    spng_plte plte{};
    plte.n_entries = static_cast<uint32_t>(index.colours().size());
    for (size_t i = 0; i < index.colours().size(); ++i) {
      const uint32_t colour = index.colours()[i];
      plte.entries[i] = {static_cast<uint8_t>(RedOf(colour)), static_cast<uint8_t>(GreenOf(colour)),
                         static_cast<uint8_t>(BlueOf(colour)), 255};
    }
    if (const int code = spng_set_plte(ctx, &plte); code != SPNG_OK) return Failed(code);
  }

  if (const int code = spng_encode_image(ctx, nullptr, 0, SPNG_FMT_PNG,
                                         SPNG_ENCODE_PROGRESSIVE | SPNG_ENCODE_FINALIZE);
      code != SPNG_OK) {
    return Failed(code);
  }
  const size_t width = static_cast<size_t>(image.width);
  std::vector<uint8_t> row(width * (palette ? 1 : 3));
  for (int32_t y = 0; y < image.height; ++y) {
    const uint32_t* pixels = image.row(y).data();
    uint8_t* out = row.data();
    if (palette) {
      for (size_t x = 0; x < width; ++x) out[x] = static_cast<uint8_t>(index.Find(pixels[x]));
    } else {
      for (size_t x = 0; x < width; ++x, out += 3) {
        out[0] = static_cast<uint8_t>(RedOf(pixels[x]));
        out[1] = static_cast<uint8_t>(GreenOf(pixels[x]));
        out[2] = static_cast<uint8_t>(BlueOf(pixels[x]));
      }
    }
    const int code = spng_encode_row(ctx, row.data(), row.size());
    // The last row reports the end of the image once the file is complete.
    if (code != SPNG_OK && !(code == SPNG_EOI && y == image.height - 1)) return Failed(code);
  }
  return encoded;
}

}  // namespace pict
