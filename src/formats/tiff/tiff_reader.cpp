#include "formats/tiff/tiff_reader.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/alpha.h"
#include "core/image_limits.h"
#include "core/translation.h"
#include "formats/tiff/tiff_session.h"

namespace pict {
namespace {

Error Refused(const TiffSession& session) {
  if (session.firstError().empty())
    return MakeError(ErrorCode::Malformed, Tr("Message", "The TIFF file is damaged."));
  return MakeError(ErrorCode::Malformed,
                   Substitute(Tr("Message", "The TIFF file is damaged or not supported (%1)."),
                              {session.firstError()}));
}

uint32_t RoundedTo8(uint32_t sample16) {
  return (sample16 * 255 + 32767) / 65535;
}

// Straight colour from a premultiplied sample, rounded.
uint32_t Unpremultiplied(uint32_t sample, uint32_t alpha) {
  if (alpha == 0) return 0;
  return std::min<uint32_t>(255, (sample * 255 + alpha / 2) / alpha);
}

struct Layout {
  uint32_t width = 0;
  uint32_t height = 0;
  uint16_t bitsPerSample = 1;
  uint16_t samplesPerPixel = 1;
  uint16_t photometric = PHOTOMETRIC_MINISBLACK;
  uint16_t planar = PLANARCONFIG_CONTIG;
  uint16_t orientation = ORIENTATION_TOPLEFT;
  uint16_t sampleFormat = SAMPLEFORMAT_UINT;
  bool associatedAlpha = false;
  bool tiled = false;
};

Layout ReadLayout(TIFF* tiff) {
  Layout l;
  TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &l.width);
  TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &l.height);
  TIFFGetFieldDefaulted(tiff, TIFFTAG_BITSPERSAMPLE, &l.bitsPerSample);
  TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &l.samplesPerPixel);
  TIFFGetFieldDefaulted(tiff, TIFFTAG_PLANARCONFIG, &l.planar);
  TIFFGetFieldDefaulted(tiff, TIFFTAG_ORIENTATION, &l.orientation);
  TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLEFORMAT, &l.sampleFormat);
  if (!TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &l.photometric))
    l.photometric = l.samplesPerPixel >= 3 ? PHOTOMETRIC_RGB : PHOTOMETRIC_MINISBLACK;
  uint16_t extraCount = 0;
  uint16_t* extraTypes = nullptr;
  if (TIFFGetField(tiff, TIFFTAG_EXTRASAMPLES, &extraCount, &extraTypes) && extraCount > 0)
    l.associatedAlpha = extraTypes[0] == EXTRASAMPLE_ASSOCALPHA;
  l.tiled = TIFFIsTiled(tiff) != 0;
  return l;
}

// The colour samples, and the alpha after them if there is one.
int ColourSamplesOf(const Layout& l) {
  return l.photometric == PHOTOMETRIC_RGB ? 3 : 1;
}

// Grey or RGB, with at most one alpha after, 8 or 16 bits, pixels interleaved, in strips and
// top row first: the files we write and most others. These are read row by row, keeping alpha
// straight and 16-bit samples rounded; the RGBA interface would premultiply and truncate them.
bool ReadsByRows(const Layout& l) {
  const int colour = ColourSamplesOf(l);
  const bool photometric =
      l.photometric == PHOTOMETRIC_RGB || l.photometric == PHOTOMETRIC_MINISBLACK;
  return photometric && !l.tiled && l.planar == PLANARCONFIG_CONTIG &&
         l.orientation == ORIENTATION_TOPLEFT && l.sampleFormat == SAMPLEFORMAT_UINT &&
         (l.bitsPerSample == 8 || l.bitsPerSample == 16) &&
         (l.samplesPerPixel == colour || l.samplesPerPixel == colour + 1);
}

Status ReadRows(TIFF* tiff, const TiffSession& session, const Layout& l, Bitmap32& picture) {
  const tmsize_t rowBytes = TIFFScanlineSize(tiff);
  const size_t samples = l.samplesPerPixel;
  const bool sixteen = l.bitsPerSample == 16;
  if (rowBytes <= 0 ||
      static_cast<uint64_t>(rowBytes) < uint64_t{l.width} * samples * (sixteen ? 2 : 1))
    return Refused(session);
  std::vector<uint8_t> row(static_cast<size_t>(rowBytes));
  const bool grey = ColourSamplesOf(l) == 1;
  const bool alpha = samples == static_cast<size_t>(ColourSamplesOf(l)) + 1;
  for (uint32_t y = 0; y < l.height; ++y) {
    if (TIFFReadScanline(tiff, row.data(), y, 0) != 1) return Refused(session);
    const auto* row16 = reinterpret_cast<const uint16_t*>(row.data());  // host order from libtiff
    uint32_t* out = picture.row(static_cast<int32_t>(y)).data();
    if (!sixteen && !grey && !alpha) {
      // The common photograph, kept apart from the general loop below for speed.
      const uint8_t* in = row.data();
      for (uint32_t x = 0; x < l.width; ++x, in += 3) out[x] = MakePixel(in[0], in[1], in[2]);
      continue;
    }
    for (uint32_t x = 0; x < l.width; ++x) {
      uint32_t s[4] = {};
      for (size_t c = 0; c < samples; ++c) {
        const size_t at = x * samples + c;
        s[c] = sixteen ? RoundedTo8(row16[at]) : row[at];
      }
      uint32_t r = s[0], g = grey ? s[0] : s[1], b = grey ? s[0] : s[2];
      const uint32_t a = alpha ? s[samples - 1] : 255;
      if (alpha && l.associatedAlpha) {
        r = Unpremultiplied(r, a);
        g = Unpremultiplied(g, a);
        b = Unpremultiplied(b, a);
      }
      out[x] = MakePixelWithAlpha(r, g, b, a);
    }
  }
  return Status::Ok();
}

// A word of libtiff's RGBA interface (premultiplied ABGR) as a straight pixel word.
uint32_t FromRgbaWord(uint32_t word) {
  const uint32_t a = TIFFGetA(word);
  uint32_t r = TIFFGetR(word), g = TIFFGetG(word), b = TIFFGetB(word);
  if (a != 255) {
    r = Unpremultiplied(r, a);
    g = Unpremultiplied(g, a);
    b = Unpremultiplied(b, a);
  }
  return MakePixelWithAlpha(r, g, b, a);
}

// Every other layout, through libtiff's RGBA interface. It is asked for rows top first, which
// it gives right for every layout (bottom first goes wrong with tiles), and the rows are then
// swapped into the picture's bottom-first order as their words are turned.
Status ReadThroughRgba(TIFF* tiff, const TiffSession& session, const Layout& l, Bitmap32& picture) {
  char reason[1024] = {};
  if (!TIFFRGBAImageOK(tiff, reason)) {
    return MakeError(
        ErrorCode::Unsupported,
        Substitute(Tr("Message", "The TIFF file is of a kind Pictorine cannot read (%1)."),
                   {reason}));
  }
  if (!TIFFReadRGBAImageOriented(tiff, l.width, l.height, picture.pixels.data(),
                                 ORIENTATION_TOPLEFT, 1)) {
    return Refused(session);
  }
  const size_t width = l.width;
  for (int64_t top = 0, bottom = int64_t{l.height} - 1; top <= bottom; ++top, --bottom) {
    uint32_t* upper = picture.pixels.data() + static_cast<size_t>(top) * width;
    uint32_t* lower = picture.pixels.data() + static_cast<size_t>(bottom) * width;
    // The middle row of an odd height is its own partner and is turned once.
    for (size_t x = 0; x < width; ++x) {
      const uint32_t word = FromRgbaWord(upper[x]);
      upper[x] = FromRgbaWord(lower[x]);
      lower[x] = word;
    }
  }
  return Status::Ok();
}

// Every row lies in a strip of bytes that the file holds.
bool StripsWhole(TIFF* tiff, const Layout& l, uint64_t fileBytes) {
  uint32_t rowsPerStrip = 0;
  TIFFGetFieldDefaulted(tiff, TIFFTAG_ROWSPERSTRIP, &rowsPerStrip);
  const uint32_t strips = TIFFNumberOfStrips(tiff);
  if (rowsPerStrip == 0 || uint64_t{rowsPerStrip} * strips < l.height) return false;
  for (uint32_t s = 0; s < strips; ++s) {
    const uint64_t offset = TIFFGetStrileOffset(tiff, s);
    const uint64_t count = TIFFGetStrileByteCount(tiff, s);
    if (count == 0 || offset > fileBytes || count > fileBytes - offset) return false;
  }
  return true;
}

}  // namespace

bool StartsAsTiff(std::span<const uint8_t> bytes) {
  if (bytes.size() < 4) return false;
  const bool little =
      bytes[0] == 'I' && bytes[1] == 'I' && bytes[3] == 0 && (bytes[2] == 42 || bytes[2] == 43);
  const bool big =
      bytes[0] == 'M' && bytes[1] == 'M' && bytes[2] == 0 && (bytes[3] == 42 || bytes[3] == 43);
  return little || big;
}

std::optional<HeaderFacts> TiffHeaderFacts(std::span<const uint8_t> bytes) {
  if (!StartsAsTiff(bytes)) return std::nullopt;
  TiffStream stream;
  stream.input = bytes;
  TiffSession session(stream, "r");
  if (!session) return std::nullopt;
  TIFF* tiff = session.get();
  const Layout layout = ReadLayout(tiff);
  uint16_t compression = COMPRESSION_NONE;
  TIFFGetFieldDefaulted(tiff, TIFFTAG_COMPRESSION, &compression);
  const bool opaque = layout.samplesPerPixel == ColourSamplesOf(layout);
  if (!opaque || !ReadsByRows(layout) || !CheckImageSize(layout.width, layout.height).ok() ||
      !TIFFIsCODECConfigured(compression) || !StripsWhole(tiff, layout, bytes.size()) ||
      !session.firstError().empty())
    return std::nullopt;
  return HeaderFacts{{layout.width, layout.height},
                     static_cast<uint16_t>(layout.bitsPerSample * layout.samplesPerPixel)};
}

Result<DecodedTiff> DecodeTiff(std::span<const uint8_t> bytes) {
  if (!StartsAsTiff(bytes))
    return MakeError(ErrorCode::Malformed, Tr("Message", "The file is not a TIFF picture."));
  TiffStream stream;
  stream.input = bytes;
  TiffSession session(stream, "r");
  if (!session) {
    if (session.firstError().empty())
      return MakeError(ErrorCode::Truncated,
                       Tr("Message", "The TIFF file is truncated or damaged."));
    return Refused(session);
  }
  TIFF* tiff = session.get();
  const Layout layout = ReadLayout(tiff);
  if (layout.width == 0 || layout.height == 0) return Refused(session);
  PICT_TRY(CheckImageSize(layout.width, layout.height));
  DecodedTiff decoded;
  // Both fields are 16 bits wide, so a damaged file's product can pass what an int holds; it
  // only names the depth the status bar shows, and libtiff judges the layout itself below.
  const uint32_t bitsPerPixel = uint32_t{layout.bitsPerSample} * layout.samplesPerPixel;
  decoded.bitsPerPixel = static_cast<uint16_t>(std::min<uint32_t>(bitsPerPixel, UINT16_MAX));
  // Each read writes every pixel or fails.
  decoded.pixels = Bitmap32::ForOverwrite(static_cast<int32_t>(layout.width),
                                          static_cast<int32_t>(layout.height));
  if (ReadsByRows(layout)) {
    PICT_TRY(ReadRows(tiff, session, layout, decoded.pixels));
  } else {
    PICT_TRY(ReadThroughRgba(tiff, session, layout, decoded.pixels));
  }
  return decoded;
}

}  // namespace pict
