#include "formats/png/png_layout.h"

#include <algorithm>

#include "core/byte_reader.h"

namespace pict {
namespace {

// The signature, then the header chunk's length and type.
constexpr size_t kHeaderFieldsOffset = kPngSignature.size() + 8;

}  // namespace

bool StartsWithPngSignature(std::span<const uint8_t> bytes) {
  return bytes.size() >= kPngSignature.size() &&
         std::equal(kPngSignature.begin(), kPngSignature.end(), bytes.begin());
}

std::optional<PngHeaderFields> ReadPngHeaderFields(std::span<const uint8_t> file) {
  ByteReader in(file);
  in.seek(kHeaderFieldsOffset);
  PngHeaderFields fields;
  fields.width = in.u32be();
  fields.height = in.u32be();
  fields.bitDepth = in.u8();
  fields.colourType = in.u8();
  if (in.failed()) return std::nullopt;
  return fields;
}

uint32_t PngChannelsOf(uint8_t colourType) {
  switch (colourType) {
    case 0:  // grey
    case 3:  // palette indices
      return 1;
    case 4:  // grey and alpha
      return 2;
    case 2:  // truecolour
      return 3;
    case 6:  // truecolour and alpha
      return 4;
    default:
      return 0;
  }
}

}  // namespace pict
