#include "formats/png/png_reader.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/image_limits.h"
#include "formats/png/png_layout.h"
#include "formats/png/png_session.h"

namespace pict {
namespace {

// Ancillary chunks (text, ICC profiles, EXIF) are held in memory while the image is read; no
// picture needs more than this, and a file that claims more is refused before it is read.
constexpr size_t kMaxChunkBytes = size_t{16} << 20;
constexpr size_t kMaxChunkCacheBytes = size_t{64} << 20;
// Deflate codes at most 258 bytes in a 2-bit code (about 1032 to 1); a file smaller than its
// image data at this ratio cannot hold them, and is refused before the pixels are allocated.
constexpr uint64_t kMaxDeflateRatio = 1100;

Error Refused(int code) {
  if (code == SPNG_IO_EOF || code == SPNG_EOF || code == SPNG_EIDAT_TOO_SHORT) {
    return MakeError(ErrorCode::Truncated, "The PNG file is truncated or damaged.");
  }
  return MakeError(ErrorCode::Malformed, std::string("The PNG file is damaged or not supported (") +
                                             spng_strerror(code) + ").");
}

// libspng refuses a size over the limits we give it; the message names the size the file
// claims, which sits in the first chunk.
Error RefusedSize(std::span<const uint8_t> bytes, int code) {
  if (const auto header = ReadPngHeaderFields(bytes)) {
    const Status size = CheckImageSize(header->width, header->height);
    if (!size.ok()) return size.error();
  }
  return Refused(code);
}

// The image data end where the last row does; reading on to the end marker checks the rest of
// the last data chunk, its checksum among it.
Status ReadTrailingChunks(spng_ctx* ctx) {
  const int code = spng_decode_chunks(ctx);
  if (code != SPNG_OK) return Refused(code);
  return Status::Ok();
}

// Rounds `value` of `0 .. maximum` to the nearest of 0 .. 255.
constexpr uint32_t To8Bits(uint32_t value, uint32_t maximum) {
  return (value * 255 + maximum / 2) / maximum;
}

// One channel composed over the background's channel at the sample's own precision, then
// rounded to 8 bits.
constexpr uint32_t Compose(uint32_t sample, uint32_t alpha, uint32_t background, uint32_t maximum) {
  const uint64_t mixed =
      (uint64_t{sample} * alpha + uint64_t{background} * (maximum - alpha) + maximum / 2) / maximum;
  return To8Bits(static_cast<uint32_t>(mixed), maximum);
}

// Turns one row of red, green, blue, alpha samples (each 0 .. maximum) into pixel words.
template <class Sample>
void ConvertRow(const Sample* rgba, size_t width, bool translucent, PixelWord background,
                uint32_t maximum, uint32_t* out) {
  const uint32_t scale = maximum / 255;  // the background widened to the sample's precision
  const uint32_t bgRed = RedOf(background) * scale;
  const uint32_t bgGreen = GreenOf(background) * scale;
  const uint32_t bgBlue = BlueOf(background) * scale;
  for (size_t x = 0; x < width; ++x, rgba += 4) {
    const uint32_t alpha = rgba[3];
    if (!translucent || alpha == maximum) {
      out[x] = MakePixel(To8Bits(rgba[0], maximum), To8Bits(rgba[1], maximum),
                         To8Bits(rgba[2], maximum));
    } else {
      out[x] = MakePixel(Compose(rgba[0], alpha, bgRed, maximum),
                         Compose(rgba[1], alpha, bgGreen, maximum),
                         Compose(rgba[2], alpha, bgBlue, maximum));
    }
  }
}

// Opaque 8-bit rows need no arithmetic: red and blue change places and alpha is dropped.
void SwizzleRow(uint32_t* row, size_t width) {
  for (size_t x = 0; x < width; ++x) {
    const uint32_t rgba = row[x];  // bytes red, green, blue, alpha: a little-endian word
    row[x] = ((rgba & 0xFFu) << 16) | (rgba & 0xFF00u) | ((rgba >> 16) & 0xFFu);
  }
}

// How libspng hands the rows over, and how they become pixel words.
struct RowFormat {
  bool sixteen = false;      // 16-bit samples, else 8-bit
  bool translucent = false;  // an alpha channel or a tRNS chunk
  PixelWord background = 0;

  int spngFormat() const { return sixteen ? SPNG_FMT_RGBA16 : SPNG_FMT_RGBA8; }
};

// `picture` holds the image as 8-bit samples in file order (top row first); this turns it
// into pixel words in place, bottom row first.
void FinishEightBitRows(Bitmap32& picture, const RowFormat& format) {
  const size_t width = static_cast<size_t>(picture.width);
  std::vector<uint32_t> spare(width);
  auto convert = [&](uint32_t* row) {
    if (!format.translucent) return SwizzleRow(row, width);
    std::memcpy(spare.data(), row, width * 4);
    ConvertRow(reinterpret_cast<const uint8_t*>(spare.data()), width, true, format.background, 255,
               row);
  };
  for (int32_t top = 0, bottom = picture.height - 1; top <= bottom; ++top, --bottom) {
    uint32_t* upper = picture.pixels.data() + static_cast<size_t>(top) * width;
    uint32_t* lower = picture.pixels.data() + static_cast<size_t>(bottom) * width;
    if (upper != lower) std::swap_ranges(upper, upper + width, lower);
    convert(upper);
    if (upper != lower) convert(lower);
  }
}

// Rows of a file without interlacing arrive top row first, and each is converted while it is
// still in the cache; 8-bit opaque rows are decoded straight into the picture.
Status DecodeRowByRow(spng_ctx* ctx, const RowFormat& format, Bitmap32& picture) {
  if (const int code = spng_decode_image(ctx, nullptr, 0, format.spngFormat(),
                                         SPNG_DECODE_TRNS | SPNG_DECODE_PROGRESSIVE);
      code != SPNG_OK) {
    return Refused(code);
  }
  const size_t width = static_cast<size_t>(picture.width);
  const bool direct = !format.sixteen && !format.translucent;
  std::vector<uint16_t> samples(direct ? 0 : width * 4);  // 8-bit rows use its first half
  for (int32_t y = 0; y < picture.height; ++y) {
    uint32_t* row = picture.row(y).data();
    void* target = direct ? static_cast<void*>(row) : static_cast<void*>(samples.data());
    const int code = spng_decode_row(ctx, target, width * (format.sixteen ? 8 : 4));
    // The last row reports the end of the image.
    if (code != SPNG_OK && !(code == SPNG_EOI && y == picture.height - 1)) return Refused(code);
    if (direct) {
      SwizzleRow(row, width);
    } else if (format.sixteen) {
      ConvertRow(samples.data(), width, format.translucent, format.background, 65535, row);
    } else {
      ConvertRow(reinterpret_cast<const uint8_t*>(samples.data()), width, true, format.background,
                 255, row);
    }
  }
  return Status::Ok();
}

// Interlaced rows arrive pass by pass, so libspng assembles the whole image first.
Status DecodeWhole(spng_ctx* ctx, const RowFormat& format, Bitmap32& picture) {
  size_t length = 0;
  if (const int code = spng_decoded_image_size(ctx, format.spngFormat(), &length); code != SPNG_OK)
    return Refused(code);
  if (!format.sixteen) {
    if (length != picture.byteSize()) return Refused(SPNG_EINTERNAL);
    if (const int code =
            spng_decode_image(ctx, picture.pixels.data(), length, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS);
        code != SPNG_OK) {
      return Refused(code);
    }
    FinishEightBitRows(picture, format);
    return Status::Ok();
  }
  std::vector<uint16_t> samples(length / 2);
  if (const int code =
          spng_decode_image(ctx, samples.data(), length, SPNG_FMT_RGBA16, SPNG_DECODE_TRNS);
      code != SPNG_OK) {
    return Refused(code);
  }
  const size_t width = static_cast<size_t>(picture.width);
  for (int32_t y = 0; y < picture.height; ++y) {
    ConvertRow(samples.data() + static_cast<size_t>(y) * width * 4, width, format.translucent,
               format.background, 65535, picture.row(y).data());
  }
  return Status::Ok();
}

}  // namespace

Result<DecodedPng> DecodePng(std::span<const uint8_t> bytes, PixelWord background) {
  if (!StartsWithPngSignature(bytes)) {
    return MakeError(ErrorCode::Malformed, "The file is not a PNG picture.");
  }
  // Every chunk's checksum is checked, the image data's among them; the zlib stream's own
  // checksum would only check again what those have, at 6 % of the decoding time.
  SpngContext session(SPNG_CTX_IGNORE_ADLER32);
  if (!session) return MakeError(ErrorCode::Io, "There is not enough memory to read the PNG file.");
  spng_ctx* ctx = session.get();
  spng_set_image_limits(ctx, static_cast<uint32_t>(kMaxImageAxis),
                        static_cast<uint32_t>(kMaxImageAxis));
  spng_set_chunk_limits(ctx, kMaxChunkBytes, kMaxChunkCacheBytes);
  spng_set_png_buffer(ctx, bytes.data(), bytes.size());

  spng_ihdr ihdr{};
  if (const int code = spng_get_ihdr(ctx, &ihdr); code != SPNG_OK) {
    if (code == SPNG_EUSER_WIDTH || code == SPNG_EUSER_HEIGHT) return RefusedSize(bytes, code);
    return Refused(code);
  }
  PICT_TRY(CheckImageSize(ihdr.width, ihdr.height));
  const uint64_t rowBytes =
      (uint64_t{ihdr.width} * PngChannelsOf(ihdr.color_type) * ihdr.bit_depth + 7) / 8;
  if (bytes.size() * kMaxDeflateRatio < (rowBytes + 1) * ihdr.height) return Refused(SPNG_EOF);

  spng_trns trns{};
  const int trnsCode = spng_get_trns(ctx, &trns);
  if (trnsCode != SPNG_OK && trnsCode != SPNG_ECHUNKAVAIL) return Refused(trnsCode);
  RowFormat format;
  format.sixteen = ihdr.bit_depth == 16;
  format.translucent = trnsCode == SPNG_OK || ihdr.color_type == SPNG_COLOR_TYPE_GRAYSCALE_ALPHA ||
                       ihdr.color_type == SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
  format.background = background & kColorMask;

  DecodedPng decoded;
  decoded.bitsPerPixel = static_cast<uint16_t>(ihdr.bit_depth * PngChannelsOf(ihdr.color_type));
  // Both decodes write every row or fail.
  decoded.pixels =
      Bitmap32::ForOverwrite(static_cast<int32_t>(ihdr.width), static_cast<int32_t>(ihdr.height));
  PICT_TRY(ihdr.interlace_method == SPNG_INTERLACE_NONE
               ? DecodeRowByRow(ctx, format, decoded.pixels)
               : DecodeWhole(ctx, format, decoded.pixels));
  PICT_TRY(ReadTrailingChunks(ctx));
  return decoded;
}

}  // namespace pict
