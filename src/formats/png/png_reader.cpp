#include "formats/png/png_reader.h"

#include <cstring>
#include <string>
#include <vector>

#include "core/image_limits.h"
#include "core/progress.h"
#include "core/translation.h"
#include "formats/png/png_input.h"
#include "formats/png/png_layout.h"
#include "formats/png/png_rows.h"
#include "formats/png/png_session.h"

namespace pict {
namespace {

// The ancillary chunks libspng could hold in memory are dropped before it reads them, but the
// rest of a file whose chunk list is cut is handed over as it stands, and a chunk there may
// claim any length: libspng refuses one over these limits before allocating for it.
constexpr size_t kMaxChunkBytes = size_t{16} << 20;
constexpr size_t kMaxChunkCacheBytes = size_t{64} << 20;

Error Refused(int code) {
  if (code == SPNG_IO_EOF || code == SPNG_EOF || code == SPNG_EIDAT_TOO_SHORT) {
    return MakeError(ErrorCode::Truncated, Tr("Message", "The PNG file is truncated or damaged."));
  }
  return MakeError(ErrorCode::Malformed,
                   Substitute(Tr("Message", "The PNG file is damaged or not supported (%1)."),
                              {spng_strerror(code)}));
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

// Decodes every scanline, the passes of an interlaced file one after another, into the
// buffer `target(row)` gives for the image row, and hands it to `convert(row, columns)` with
// the columns it holds. `clear` bytes of the buffer are zeroed first: libspng ORs an
// interlaced pass's packed indices into the row. Counts the pixels converted, so that a
// picture written for overwriting is refused unless each was.
template <class Target, class Convert>
Status DecodeScanlines(spng_ctx* ctx, const spng_ihdr& ihdr, int spngFormat, int flags,
                       size_t rowBytes, size_t clear, Target target, Convert convert) {
  if (const int code =
          spng_decode_image(ctx, nullptr, 0, spngFormat, flags | SPNG_DECODE_PROGRESSIVE);
      code != SPNG_OK) {
    return Refused(code);
  }
  const bool interlaced = ihdr.interlace_method != SPNG_INTERLACE_NONE;
  uint64_t converted = 0;
  while (true) {
    spng_row_info info{};
    // After an interlaced file's last scanline, here is where the end of the image shows: a
    // pass before the last one does not report it.
    if (const int code = spng_get_row_info(ctx, &info); code == SPNG_EOI) {
      break;
    } else if (code != SPNG_OK) {
      return Refused(code);
    }
    void* buffer = target(info.row_num);
    if (clear > 0) std::memset(buffer, 0, clear);
    const int code = spng_decode_row(ctx, buffer, rowBytes);
    if (code != SPNG_OK && code != SPNG_EOI) return Refused(code);
    const PngColumns columns = interlaced ? AdamColumns(info.pass) : PngColumns{};
    convert(info.row_num, columns);
    if (columns.first < ihdr.width)
      converted += (ihdr.width - columns.first + columns.step - 1) / columns.step;
    // A large picture is opened on a worker, which the user may cancel row by row.
    ReportProgress(converted, uint64_t{ihdr.width} * ihdr.height);
    if (code == SPNG_EOI) break;
  }
  if (converted != uint64_t{ihdr.width} * ihdr.height) return Refused(SPNG_EINTERNAL);
  return Status::Ok();
}

// Samples come as 8- or 16-bit red, green, blue and alpha, a tRNS chunk's colour given alpha 0;
// 8-bit ones are decoded straight into the picture's row.
Status DecodeSamples(spng_ctx* ctx, const spng_ihdr& ihdr, Bitmap32& picture) {
  const size_t width = ihdr.width;
  auto row = [&](uint32_t y) { return picture.row(static_cast<int32_t>(y)).data(); };
  if (ihdr.bit_depth != 16) {
    return DecodeScanlines(
        ctx, ihdr, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS, width * 4, 0, row,
        [&](uint32_t y, PngColumns columns) { SwizzleRgba8(row(y), width, columns); });
  }
  std::vector<uint16_t> samples(width * 4);
  return DecodeScanlines(
      ctx, ihdr, SPNG_FMT_RGBA16, SPNG_DECODE_TRNS, width * 8, 0,
      [&](uint32_t) { return static_cast<void*>(samples.data()); },
      [&](uint32_t y, PngColumns columns) {
        ConvertRgba16(samples.data(), width, columns, row(y));
      });
}

// Palette indices come as the file packs them and are looked up here, which lets an index
// past the palette's end be seen.
Status DecodeIndices(spng_ctx* ctx, const spng_ihdr& ihdr, const PngPalette& palette,
                     Bitmap32& picture, size_t& strays) {
  const size_t width = ihdr.width;
  const size_t rowBytes = (width * ihdr.bit_depth + 7) / 8;
  std::vector<uint8_t> indices(rowBytes);
  const bool packedPasses = ihdr.interlace_method != SPNG_INTERLACE_NONE && ihdr.bit_depth < 8;
  return DecodeScanlines(
      ctx, ihdr, SPNG_FMT_PNG, 0, rowBytes, packedPasses ? rowBytes : 0,
      [&](uint32_t) { return static_cast<void*>(indices.data()); },
      [&](uint32_t y, PngColumns columns) {
        strays += palette.expand(indices.data(), ihdr.bit_depth, width, columns,
                                 picture.row(static_cast<int32_t>(y)).data());
      });
}

}  // namespace

Result<DecodedPng> DecodePng(std::span<const uint8_t> bytes, PngDamage damage) {
  if (!StartsWithPngSignature(bytes)) {
    return MakeError(ErrorCode::Malformed, Tr("Message", "The file is not a PNG picture."));
  }
  // Every chunk's checksum is checked, the image data's among them; the zlib stream's own
  // checksum would only check again what those have, at 6 % of the decoding time.
  SpngContext session(SPNG_CTX_IGNORE_ADLER32);
  if (!session)
    return MakeError(ErrorCode::Io,
                     Tr("Message", "There is not enough memory to read the PNG file."));
  spng_ctx* ctx = session.get();
  spng_set_image_limits(ctx, static_cast<uint32_t>(kMaxImageAxis),
                        static_cast<uint32_t>(kMaxImageAxis));
  spng_set_chunk_limits(ctx, kMaxChunkBytes, kMaxChunkCacheBytes);
  PngInput input(bytes);
  if (const int code = input.attachTo(ctx); code != SPNG_OK) return Refused(code);

  spng_ihdr ihdr{};
  if (const int code = spng_get_ihdr(ctx, &ihdr); code != SPNG_OK) {
    if (code == SPNG_EUSER_WIDTH || code == SPNG_EUSER_HEIGHT) return RefusedSize(bytes, code);
    return Refused(code);
  }
  PICT_TRY(CheckImageSize(ihdr.width, ihdr.height));
  const uint64_t rowBytes =
      (uint64_t{ihdr.width} * PngChannelsOf(ihdr.color_type) * ihdr.bit_depth + 7) / 8;
  if (bytes.size() * kMaxPngDeflateRatio < (rowBytes + 1) * ihdr.height) return Refused(SPNG_EOF);

  spng_trns trns{};
  const int trnsCode = spng_get_trns(ctx, &trns);
  if (trnsCode != SPNG_OK && trnsCode != SPNG_ECHUNKAVAIL) return Refused(trnsCode);

  DecodedPng decoded;
  decoded.bitsPerPixel = static_cast<uint16_t>(ihdr.bit_depth * PngChannelsOf(ihdr.color_type));
  // Each decode writes every pixel or fails.
  decoded.pixels =
      Bitmap32::ForOverwrite(static_cast<int32_t>(ihdr.width), static_cast<int32_t>(ihdr.height));
  if (ihdr.color_type == SPNG_COLOR_TYPE_INDEXED) {
    spng_plte plte{};
    if (const int code = spng_get_plte(ctx, &plte); code != SPNG_OK) return Refused(code);
    const PngPalette palette(plte, trnsCode == SPNG_OK ? &trns : nullptr);
    size_t strays = 0;
    PICT_TRY(DecodeIndices(ctx, ihdr, palette, decoded.pixels, strays));
    if (strays > 0) {
      if (damage == PngDamage::Refuse) {
        return MakeError(ErrorCode::Malformed,
                         Tr("Message",
                            "The PNG file is damaged (its pixels use colours past the end of "
                            "its palette)."));
      }
      decoded.damaged = true;
    }
  } else {
    PICT_TRY(DecodeSamples(ctx, ihdr, decoded.pixels));
  }
  PICT_TRY(ReadTrailingChunks(ctx));
  return decoded;
}

}  // namespace pict
