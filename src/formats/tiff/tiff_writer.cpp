/*
 * Encodes a picture as a TIFF in memory through libtiff, with 8-bit RGB samples, or RGBA when the
 * picture has transparency. The tags are set first, then the rows are packed and handed over from
 * the top down, and the session is closed before its buffer is moved into the result. A failed
 * open, row write or close ends the save with an error that carries libtiff's first message if
 * there is one.
 */
#include "formats/tiff/tiff_writer.h"

#include <string>
#include <utility>
#include <vector>

#include "core/alpha.h"
#include "core/translation.h"
#include "formats/tiff/tiff_session.h"

namespace pict {
namespace {

// Strips of about this many bytes: small enough to stream, large enough that the strip table
// and the deflate restarts cost nothing.
constexpr uint32_t kStripBytes = 256 * 1024;

Error Failed(const TiffSession& session) {
  if (session.firstError().empty())
    return MakeError(ErrorCode::Io, Tr("Message", "The TIFF file could not be written."));
  return MakeError(ErrorCode::Io,
                   Substitute(Tr("Message", "The TIFF file could not be written (%1)."),
                              {session.firstError()}));
}

// `out` must have room for 3 bytes a pixel, or 4 with alpha; EncodeTiff sizes its row buffer by
// the same flag.
void PackRow(std::span<const PixelWord> words, bool alpha, uint8_t* out) {
  for (const PixelWord word : words) {
    *out++ = static_cast<uint8_t>(RedOf(word));
    *out++ = static_cast<uint8_t>(GreenOf(word));
    *out++ = static_cast<uint8_t>(BlueOf(word));
    if (alpha) *out++ = static_cast<uint8_t>(AlphaOf(word));
  }
}

}  // namespace

Result<EncodedImage> EncodeTiff(const Bitmap32& image, TiffCompression compression) {
  const bool alpha = HasTransparency(image);
  const uint16_t samples = alpha ? 4 : 3;
  const uint32_t rowBytes = static_cast<uint32_t>(image.width) * samples;
  // A 1000-pixel RGB row takes 3000 bytes, so a strip holds 262144 / 3000 = 87 rows. A row longer
  // than kStripBytes still gets a strip of its own, and the inner max avoids dividing by zero.
  const uint32_t rowsPerStrip =
      std::max<uint32_t>(1, kStripBytes / std::max<uint32_t>(rowBytes, 1));
  TiffStream stream;
  stream.writing = true;
  // The uncompressed file is the samples and a small directory: no growing and copying.
  if (compression == TiffCompression::None)
    stream.output.reserve(size_t{rowBytes} * static_cast<size_t>(image.height) + 4096);
  {
    // The session writes into `stream`, so it is declared after it and destroyed before it, on the
    // early returns too.
    TiffSession session(stream, "w");
    if (!session) return Failed(session);
    TIFF* tiff = session.get();
    // TIFFSetField is variadic and converts nothing, so each argument must already have the type
    // its tag expects. The layout tags must be set before the first scanline is written.
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, static_cast<uint32_t>(image.width));
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, static_cast<uint32_t>(image.height));
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, uint16_t{8});
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, samples);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, uint16_t{PHOTOMETRIC_RGB});
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, uint16_t{PLANARCONFIG_CONTIG});
    TIFFSetField(tiff, TIFFTAG_ORIENTATION, uint16_t{ORIENTATION_TOPLEFT});
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, rowsPerStrip);
    if (alpha) {
      // The colours are written straight, not multiplied by alpha; marked as associated, they
      // would be divided by alpha in DecodeTiff and come back too bright.
      const uint16_t extra[] = {EXTRASAMPLE_UNASSALPHA};
      TIFFSetField(tiff, TIFFTAG_EXTRASAMPLES, uint16_t{1}, extra);
    }
    if (compression == TiffCompression::Deflate) {
      // The compression comes first because the predictor tag belongs to the codec and libtiff
      // does not know it until that codec is chosen.
      TIFFSetField(tiff, TIFFTAG_COMPRESSION, uint16_t{COMPRESSION_ADOBE_DEFLATE});
      // Each sample as its difference from the one to its left: photographs deflate far
      // better so.
      TIFFSetField(tiff, TIFFTAG_PREDICTOR, uint16_t{PREDICTOR_HORIZONTAL});
    } else {
      TIFFSetField(tiff, TIFFTAG_COMPRESSION, uint16_t{COMPRESSION_NONE});
    }
    std::vector<uint8_t> row(rowBytes);
    for (int32_t y = 0; y < image.height; ++y) {
      PackRow(image.row(y), alpha, row.data());
      if (TIFFWriteScanline(tiff, row.data(), static_cast<uint32_t>(y), 0) != 1)
        return Failed(session);
    }
    // Closing flushes the last strip and the directory into stream.output, so the buffer is
    // complete only after this. It also reports an error libtiff raised earlier, such as from a
    // tag whose result was not tested.
    if (!session.close()) return Failed(session);
  }
  EncodedImage encoded;
  encoded.bytes = std::move(stream.output);
  encoded.fileBitDepth = alpha ? 32 : 24;
  return encoded;
}

}  // namespace pict
