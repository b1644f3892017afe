/*
 * Appends the blocks of a GIF89a file to a byte writer, one block per call. No state is kept
 * between calls, so the caller sets the order: header, logical screen, colour table and looping
 * extension, then control, descriptor and data for each frame, and the trailer last.
 */
#include "formats/gif/gif_blocks.h"

#include <bit>
#include <string_view>

namespace pict {
namespace {

constexpr std::string_view kSignature = "GIF89a";
constexpr uint8_t kExtensionIntroducer = 0x21;
constexpr uint8_t kApplicationLabel = 0xFF;
constexpr uint8_t kGraphicControlLabel = 0xF9;
constexpr uint8_t kImageSeparator = 0x2C;
constexpr uint8_t kTrailer = 0x3B;
constexpr uint8_t kBlockTerminator = 0x00;
constexpr std::string_view kLoopingApplication = "NETSCAPE2.0";  // identifier and auth code
constexpr uint8_t kLoopingSubBlockSize = 3;
constexpr uint8_t kLoopingSubBlockId = 1;
constexpr uint16_t kLoopForever = 0;
constexpr uint8_t kGraphicControlSize = 4;

}  // namespace

int ColorTableBits(int count) {
  // The result is the size field, for a table of 2^(result + 1) entries, so the smallest table has
  // two. A count of 5 gives bit_width(4) - 1 = 2 and 8 entries; 256 gives 7.
  if (count <= 2) return 0;
  return std::bit_width(static_cast<unsigned>(count - 1)) - 1;
}

void WriteHeader(ByteWriter& out) {
  for (char c : kSignature) out.u8(static_cast<uint8_t>(c));
}

void WriteLogicalScreen(ByteWriter& out, int32_t width, int32_t height, uint8_t packed,
                        uint8_t backgroundIndex) {
  // Sizes must fit 16 bits; the animated writer keeps to this by refusing larger frames.
  out.u16(static_cast<uint32_t>(width));
  out.u16(static_cast<uint32_t>(height));
  out.u8(packed);
  out.u8(backgroundIndex);
  out.u8(0);  // no aspect ratio given
}

void WriteColorTable(ByteWriter& out, const PaletteTable& palette, int count, int bits) {
  // `bits` must equal the size field in the logical screen, or a reader would look for the next
  // block in the wrong place. Entries from `count` on are filled with black.
  const int entries = 1 << (bits + 1);
  for (int i = 0; i < entries; ++i) {
    const PixelWord colour = i < count ? palette[static_cast<size_t>(i)] : 0;
    out.u8(RedOf(colour));
    out.u8(GreenOf(colour));
    out.u8(BlueOf(colour));
  }
}

void WriteLoopingExtension(ByteWriter& out) {
  out.u8(kExtensionIntroducer);
  out.u8(kApplicationLabel);
  out.u8(static_cast<uint32_t>(kLoopingApplication.size()));
  for (char c : kLoopingApplication) out.u8(static_cast<uint8_t>(c));
  // The 3 bytes counted are the id and the 16-bit loop count, without the terminator.
  out.u8(kLoopingSubBlockSize);
  out.u8(kLoopingSubBlockId);
  out.u16(kLoopForever);
  out.u8(kBlockTerminator);
}

void WriteGraphicControl(ByteWriter& out, uint8_t packed, uint16_t delay,
                         uint8_t transparentIndex) {
  out.u8(kExtensionIntroducer);
  out.u8(kGraphicControlLabel);
  // Counts the packed byte, the two delay bytes and the transparent index.
  out.u8(kGraphicControlSize);
  out.u8(packed);
  out.u16(delay);
  out.u8(transparentIndex);
  out.u8(kBlockTerminator);
}

void WriteImageDescriptor(ByteWriter& out, const IndexRect& rect, uint8_t packed) {
  out.u8(kImageSeparator);
  out.u16(static_cast<uint32_t>(rect.left));
  out.u16(static_cast<uint32_t>(rect.top));
  out.u16(static_cast<uint32_t>(rect.width));
  out.u16(static_cast<uint32_t>(rect.height));
  out.u8(packed);
}

void WriteImageData(ByteWriter& out, std::span<const uint8_t> lzwData) {
  // Copied as it stands, so the code size byte, the sub-block lengths and the terminator must
  // already be in `lzwData`.
  out.bytes(lzwData);
}

void WriteTrailer(ByteWriter& out) {
  out.u8(kTrailer);
}

}  // namespace pict
