/*
 * Walks a PNG's chunk list once and returns its size and bits per pixel only when the chunks alone
 * settle them; any doubt gives nullopt. The loop carries the header, the palette length and the
 * position relative to the image data from chunk to chunk, as later chunks are judged against
 * them. Ancillary chunks other than tRNS are passed over without a checksum test. The palette and
 * file size are weighed against the header after the end chunk.
 */
#include "formats/png/png_header_facts.h"

#include <zlib.h>

#include <string_view>

#include "core/byte_reader.h"
#include "core/image_limits.h"
#include "formats/png/png_layout.h"

namespace pict {
namespace {

constexpr uint8_t kGrey = 0;
constexpr uint8_t kTruecolour = 2;
constexpr uint8_t kPalette = 3;
constexpr uint32_t kHeaderLength = 13;

struct Header {
  uint32_t width = 0, height = 0;
  uint8_t bitDepth = 0, colourType = 0, compression = 0, filter = 0, interlace = 0;
};

bool DepthAllowed(uint8_t colourType, uint8_t depth) {
  switch (colourType) {
    case kGrey:
      return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    case kPalette:
      return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    // Only truecolour gets here, as HeaderSettles tests the colour type before it asks about the
    // depth.
    default:
      return depth == 8 || depth == 16;
  }
}

// Only these colour types show no alpha whatever their samples hold.
bool HeaderSettles(const Header& h) {
  const bool opaqueType =
      h.colourType == kGrey || h.colourType == kTruecolour || h.colourType == kPalette;
  return opaqueType && DepthAllowed(h.colourType, h.bitDepth) && h.compression == 0 &&
         h.filter == 0 && h.interlace <= 1 && CheckImageSize(h.width, h.height).ok();
}

bool ChecksumHolds(std::span<const uint8_t> typeAndData, uint32_t stated) {
  // zlib takes a 32-bit length: the data of one chunk are below 2^31 bytes.
  const uLong crc = crc32(0, typeAndData.data(), static_cast<uInt>(typeAndData.size()));
  return crc == stated;
}

bool IsCritical(std::string_view type) {
  // The P of PLTE, 0x50, has this bit clear; the t of tEXt, 0x74, has it set.
  return (type[0] & 0x20) == 0;  // an upper-case first letter
}

}  // namespace

std::optional<HeaderFacts> PngHeaderFacts(std::span<const uint8_t> file) {
  if (!StartsWithPngSignature(file)) return std::nullopt;
  ByteReader in(file);
  in.seek(kPngSignature.size());
  Header header;
  bool first = true;
  bool sawData = false;
  bool dataEnded = false;
  uint32_t paletteEntries = 0;
  while (true) {
    const size_t start = in.position();
    const uint32_t length = in.u32be();
    // This test must precede the subspan below, which relies on the whole chunk lying inside the
    // file.
    if (in.failed() || length > kMaxPngChunkLength ||
        file.size() - start < kPngChunkFraming + length)
      return std::nullopt;
    const std::span<const uint8_t> typeAndData = file.subspan(start + 4, 4 + size_t{length});
    const std::string_view type(reinterpret_cast<const char*>(typeAndData.data()), 4);
    in.seek(start + 8 + length);
    const uint32_t checksum = in.u32be();
    // Refuses both a first chunk that is not the header and a second header later on.
    if (first != (type == "IHDR")) return std::nullopt;
    if (type == "IHDR") {
      if (length != kHeaderLength) return std::nullopt;
      ByteReader fields(typeAndData.subspan(4));
      // A braced list is evaluated left to right, so the reads follow the order of the fields in
      // the file.
      header = {fields.u32be(), fields.u32be(), fields.u8(), fields.u8(),
                fields.u8(),    fields.u8(),    fields.u8()};
      if (!HeaderSettles(header)) return std::nullopt;
    } else if (type == "PLTE") {
      // Zero entries double as "no palette yet", which is why an empty palette is refused here.
      if (sawData || paletteEntries != 0 || length == 0 || length % 3 != 0 || length / 3 > 256 ||
          header.colourType == kGrey)
        return std::nullopt;
      paletteEntries = length / 3;
    } else if (type == "IDAT") {
      if (dataEnded || (header.colourType == kPalette && paletteEntries == 0)) return std::nullopt;
      sawData = true;
    } else if (type == "IEND") {
      if (!sawData || length != 0 || !ChecksumHolds(typeAndData, checksum)) return std::nullopt;
      // Leaves the loop, so bytes after the end chunk are not looked at.
      break;
    } else if (type == "tRNS" || IsCritical(type)) {
      // Transparency, or a critical chunk the reader does not know.
      return std::nullopt;
    }
    if (IsCritical(type) && !ChecksumHolds(typeAndData, checksum)) return std::nullopt;
    // With IDAT, tEXt, IDAT, the tEXt sets this flag and the second IDAT is refused.
    if (type != "IDAT") dataEnded = sawData;  // the data chunks stand together
    first = false;
  }
  // Fewer entries leave indices that show black and mark the picture damaged; more, libspng
  // refuses.
  if (header.colourType == kPalette && paletteEntries != (1u << header.bitDepth))
    return std::nullopt;
  const uint32_t samples = PngChannelsOf(header.colourType);
  // Rounds up to whole bytes: 10 grey pixels of 1 bit take (10 + 7) / 8 = 2.
  const uint64_t rowBytes = (uint64_t{header.width} * samples * header.bitDepth + 7) / 8;
  // The added byte is each scanline's filter type. A file too short to inflate to that many bytes
  // is not settled.
  if (file.size() * kMaxPngDeflateRatio < (rowBytes + 1) * header.height) return std::nullopt;
  return HeaderFacts{{header.width, header.height},
                     static_cast<uint16_t>(header.bitDepth * samples)};
}

}  // namespace pict
