#include "formats/dib/bmp_layout.h"

#include <algorithm>
#include <bit>
#include <string>

#include "core/bitmap_header.h"
#include "core/byte_reader.h"
#include "core/color.h"
#include "core/image_limits.h"
#include "core/translation.h"

namespace pict {
namespace {

constexpr uint32_t kBiJpeg = 4;  // also OS/2 2.x's RLE24
constexpr uint32_t kBiPng = 5;
constexpr uint32_t kBiAlphaBitfields = 6;  // Windows CE: four masks after the 40-byte header
constexpr uint32_t kCoreHeaderSize = 12;   // OS/2 1.x BITMAPCOREHEADER
constexpr uint32_t kInfoHeaderSize = 40;   // BITMAPINFOHEADER
constexpr uint32_t kV2HeaderSize = 52;     // adds the three colour masks
constexpr uint32_t kV3HeaderSize = 56;     // adds the alpha mask
constexpr uint32_t kV4HeaderSize = 108;
constexpr uint32_t kV5HeaderSize = 124;
constexpr uint32_t kOs2MinHeaderSize = 16;  // OS/2 2.x headers may stop after any field
constexpr uint32_t kOs2MaxHeaderSize = 64;

Error Damaged(const DibWording& wording, const std::string& why) {
  return MakeError(ErrorCode::Malformed, Substitute(Tr("Message", wording.damaged), {why}));
}
Error Unsupported(const DibWording& wording, const std::string& what) {
  return MakeError(ErrorCode::Unsupported, Substitute(Tr("Message", wording.unsupported), {what}));
}

bool IsWindowsHeaderSize(uint32_t size) {
  return size == kInfoHeaderSize || size == kV2HeaderSize || size == kV3HeaderSize ||
         size == kV4HeaderSize || size == kV5HeaderSize;
}
bool IsOs2HeaderSize(uint32_t size) {
  return size == kCoreHeaderSize ||
         (size >= kOs2MinHeaderSize && size <= kOs2MaxHeaderSize && !IsWindowsHeaderSize(size));
}

// A mask must be one run of bits; an empty mask is an absent channel.
bool MakeChannel(uint32_t mask, BmpChannel& channel) {
  channel = {};
  if (mask == 0) return true;
  const uint32_t shift = static_cast<uint32_t>(std::countr_zero(mask));
  const uint32_t bits = mask >> shift;
  if ((bits & (bits + 1)) != 0) return false;
  channel = {mask, shift, bits};
  return true;
}

struct Masks {
  uint32_t red, green, blue;
};

// What a 16- or 32-bit file without masks of its own means: 5-5-5, or 8-8-8 with the fourth
// byte unused.
constexpr Masks DefaultMasks(uint16_t bits) {
  return bits == 32 ? Masks{0xFF0000, 0x00FF00, 0x0000FF} : Masks{0x7C00, 0x03E0, 0x001F};
}

Status SetMasks(BmpLayout& layout, Masks masks, const DibWording& wording) {
  const auto [red, green, blue] = masks;
  const uint64_t limit = (uint64_t{1} << layout.bitCount) - 1;
  const bool valid = MakeChannel(red, layout.channels[0]) &&
                     MakeChannel(green, layout.channels[1]) &&
                     MakeChannel(blue, layout.channels[2]);
  if (!valid || (red | green | blue) == 0 || (red & green) != 0 || (red & blue) != 0 ||
      (green & blue) != 0 || (red | green | blue) > limit) {
    return Damaged(wording, Tr("Message", "its colour masks are not valid"));
  }
  return Status::Ok();
}

// Only 32-bit pictures take their alpha mask: readers agree on those, and 16-bit ones with an
// alpha bit are read opaque elsewhere too. A mask that is not one run of bits, or that shares
// bits with a colour, was never meant as alpha: the picture stays opaque, as it always opened.
void SetAlphaMask(BmpLayout& layout, Masks masks, uint32_t alphaMask) {
  BmpChannel alpha;
  if (!MakeChannel(alphaMask, alpha) || (alphaMask & (masks.red | masks.green | masks.blue)) != 0)
    return;
  layout.alpha = alpha;
}

// A packed DIB has no offset of its own: its pixels follow the colour table, which holds the
// stated number of entries (for more than 8 bits per pixel, an optional table for palette
// displays). 64-bit, so that an absurd count cannot wrap.
int64_t PackedPixelOffset(size_t tableStart, size_t entrySize, uint32_t entries) {
  return static_cast<int64_t>(tableStart) + static_cast<int64_t>(entrySize) * entries;
}

// The info header's fields that decoding needs, a short header's missing ones read as 0. The
// masks of a V2 or later header are left in `fields` for ReadCoding.
struct InfoHeader {
  uint32_t size = 0;
  bool core = false;  // OS/2 1.x: 16-bit sizes, 3-byte palette entries
  bool os2 = false;
  uint32_t compression = kBiRgb;
  uint32_t colorsUsed = 0;
  std::array<uint8_t, kV5HeaderSize> fields{};
};

Result<InfoHeader> ReadInfoHeader(ByteReader& r, BmpLayout& layout, const DibWording& wording) {
  InfoHeader info;
  info.size = r.u32();
  if (r.failed()) return DibTruncated(wording);
  if (!IsWindowsHeaderSize(info.size) && !IsOs2HeaderSize(info.size)) {
    return Damaged(wording, Substitute(Tr("Message", "its header size %1 is unknown"),
                                       {std::to_string(info.size)}));
  }
  const auto stored = r.bytes(info.size - 4);
  if (r.failed()) return DibTruncated(wording);
  std::copy(stored.begin(), stored.end(), info.fields.begin() + 4);
  ByteReader h(info.fields);
  h.skip(4);

  info.core = info.size == kCoreHeaderSize;
  info.os2 = IsOs2HeaderSize(info.size);
  int64_t height;
  if (info.core) {
    layout.width = h.u16();
    height = h.u16();
    h.skip(2);  // planes
    layout.bitCount = h.u16();
  } else {
    layout.width = h.s32();
    height = h.s32();
    h.skip(2);  // planes: some writers put other values there, and nothing depends on it
    layout.bitCount = h.u16();
    info.compression = h.u32();
    h.skip(12);  // image size and resolution
    info.colorsUsed = h.u32();
  }
  if (layout.width < 0) return Damaged(wording, Tr("Message", "its width is negative"));
  layout.topDown = height < 0;
  if (layout.topDown) height = -height;  // 64-bit, so even -2^31 negates safely
  PICT_TRY(CheckImageSize(layout.width, height));
  layout.height = static_cast<int32_t>(height);
  return info;
}

// How the pixels are coded, with the colour masks of a masked picture. Masks after a short
// header are read from `r`; the returned offset is where the colour table starts.
Result<size_t> ReadCoding(ByteReader& r, const InfoHeader& info,
                          std::optional<int64_t> statedPixelOffset, BmpLayout& layout,
                          const DibWording& wording) {
  const uint32_t compression = info.compression;
  if (info.os2 && compression == kBiBitfields)
    return Unsupported(wording, Tr("Message", "OS/2 Huffman compression"));
  if (info.os2 && compression == kBiJpeg)
    return Unsupported(wording, Tr("Message", "OS/2 RLE24 compression"));
  if (compression == kBiJpeg || compression == kBiPng)
    return Unsupported(wording, Tr("Message", "embedded JPEG or PNG"));

  const uint16_t bits = layout.bitCount;
  size_t tableStart = info.size;
  if (compression == kBiRgb) {
    switch (bits) {
      case 1:
      case 2:
      case 4:
      case 8:
        layout.coding = BmpCoding::Indexed;
        break;
      case 24:
        layout.coding = BmpCoding::Rgb24;
        break;
      case 16:
      case 32:
        layout.coding = BmpCoding::Masked;
        PICT_TRY(SetMasks(layout, DefaultMasks(bits), wording));
        break;
      default:
        return Unsupported(wording,
                           Substitute(Tr("Message", "%1 bits per pixel"), {std::to_string(bits)}));
    }
  } else if (compression == kBiRle8 || compression == kBiRle4) {
    const bool rle8 = compression == kBiRle8;
    if (bits != (rle8 ? 8 : 4))
      return Damaged(wording, Tr("Message", "its compression does not suit its pixel size"));
    if (layout.topDown)
      return Damaged(wording, Tr("Message", "a compressed picture cannot be stored top-down"));
    layout.coding = rle8 ? BmpCoding::Rle8 : BmpCoding::Rle4;
  } else if (compression == kBiBitfields || compression == kBiAlphaBitfields) {
    if (bits != 16 && bits != 32)
      return Damaged(wording, Tr("Message", "its compression does not suit its pixel size"));
    layout.coding = BmpCoding::Masked;
    Masks masks;
    uint32_t alphaMask = 0;
    if (info.size >= kV2HeaderSize) {
      ByteReader h(info.fields);
      h.seek(40);  // the masks follow the fields of the 40-byte header
      masks = {h.u32(), h.u32(), h.u32()};
      if (info.size >= kV3HeaderSize) alphaMask = h.u32();
    } else if (!statedPixelOffset ||
               *statedPixelOffset >=
                   static_cast<int64_t>(tableStart +
                                        (compression == kBiAlphaBitfields ? 16 : 12))) {
      masks = {r.u32(), r.u32(), r.u32()};
      if (compression == kBiAlphaBitfields) alphaMask = r.u32();
      if (r.failed()) return DibTruncated(wording);
      tableStart = r.position();
    } else {
      // Some writers announce masks but start the pixels right after the header: they mean
      // the masks every reader assumes for the size.
      masks = DefaultMasks(bits);
    }
    PICT_TRY(SetMasks(layout, masks, wording));
    if (bits == 32) SetAlphaMask(layout, masks, alphaMask);
  } else {
    return Unsupported(
        wording, Substitute(Tr("Message", "compression method %1"), {std::to_string(compression)}));
  }
  return tableStart;
}

// Where the pixels start: as the file states, or, in a packed DIB, after the colour table.
Status PlacePixels(std::span<const uint8_t> dib, const InfoHeader& info, size_t tableStart,
                   std::optional<int64_t> statedPixelOffset, BmpLayout& layout,
                   const DibWording& wording) {
  const uint16_t bits = layout.bitCount;
  const int64_t offBits = statedPixelOffset.value_or(PackedPixelOffset(
      tableStart, info.core ? 3 : 4,
      bits <= 8 && (info.core || info.colorsUsed == 0) ? 1u << bits : info.colorsUsed));
  if (offBits < static_cast<int64_t>(tableStart)) {
    return Damaged(wording, Tr("Message", "its pixel data offset is not valid"));
  }
  if (offBits > static_cast<int64_t>(dib.size())) return DibTruncated(wording);
  layout.pixelOffset = static_cast<size_t>(offBits);
  return Status::Ok();
}

void ReadPalette(std::span<const uint8_t> dib, const InfoHeader& info, size_t tableStart,
                 BmpLayout& layout) {
  const uint16_t bits = layout.bitCount;
  if (bits > 8) return;
  // The table ends where the pixels begin, so a short table is read as short; a count above
  // 2^bits is an error of the writer that changes nothing.
  const size_t entrySize = info.core ? 3 : 4;
  const size_t maxEntries = size_t{1} << bits;
  size_t entries = (info.core || info.colorsUsed == 0)
                       ? maxEntries
                       : std::min<size_t>(info.colorsUsed, maxEntries);
  entries = std::min(entries, (layout.pixelOffset - tableStart) / entrySize);
  for (size_t i = 0; i < entries; ++i) {
    const uint8_t* e = dib.data() + tableStart + i * entrySize;
    layout.palette[i] = MakePixel(e[2], e[1], e[0]);  // stored blue, green, red
  }
}

}  // namespace

Error DibTruncated(const DibWording& wording) {
  return MakeError(ErrorCode::Truncated, Tr("Message", wording.truncated));
}

Result<BmpLayout> ReadDibLayout(std::span<const uint8_t> dib,
                                std::optional<int64_t> statedPixelOffset,
                                const DibWording& wording) {
  ByteReader r(dib);
  BmpLayout layout;
  Result<InfoHeader> info = ReadInfoHeader(r, layout, wording);
  PICT_TRY(info);
  Result<size_t> tableStart = ReadCoding(r, *info, statedPixelOffset, layout, wording);
  PICT_TRY(tableStart);
  PICT_TRY(PlacePixels(dib, *info, *tableStart, statedPixelOffset, layout, wording));
  ReadPalette(dib, *info, *tableStart, layout);
  return layout;
}

}  // namespace pict
