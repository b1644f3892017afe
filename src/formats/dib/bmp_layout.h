#pragma once
// The headers of a DIB (a BMP file's picture after its 14-byte file header, or a packed DIB as
// the clipboard and icons hold it) reduced to what decoding needs: the size, the row order, how the
// pixels are coded, the colour masks or palette, and where the pixel data start. Every field
// has been checked against the file, so the decoders that follow only stay inside it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "core/result.h"
#include "core/translation.h"

namespace pict {

enum class BmpCoding { Indexed, Rgb24, Masked, Rle8, Rle4 };

// One colour channel of a 16- or 32-bit pixel: its bits, their position and largest value.
struct BmpChannel {
  uint32_t mask = 0;
  uint32_t shift = 0;
  uint32_t maximum = 0;  // 0 for an absent channel, which reads as 0
};

struct BmpLayout {
  int32_t width = 0;
  int32_t height = 0;  // always positive; topDown tells the row order
  bool topDown = false;
  uint16_t bitCount = 0;  // as the file states it
  BmpCoding coding = BmpCoding::Indexed;
  std::array<BmpChannel, 3> channels{};  // red, green, blue for BmpCoding::Masked
  // A 32-bit masked picture's alpha, from the alpha mask that a BI_BITFIELDS picture with a V3
  // or later header, or a BI_ALPHABITFIELDS one, gives; absent (the picture opaque) otherwise.
  BmpChannel alpha{};
  // Entries the file does not supply stay black, so out-of-range indices show black.
  std::array<uint32_t, 256> palette{};
  size_t pixelOffset = 0;  // counted from the start of the DIB
};

// How the DIB readers name what they read, so that each message is whole when it is made.
// `damaged` and `unsupported` take the reason as %1; `truncated` is the one message for bytes
// that end too soon, and `notBmp` the one for a file form without its "BM". Each is whole, so
// that a translation may place the reason where its language needs it.
struct DibWording {
  const char* damaged;
  const char* unsupported;
  const char* truncated;
  const char* notBmp;
};

// A BMP file, and a packed DIB read as one.
inline constexpr DibWording kBmpFileWording{
    PICT_TR_NOOP("Message", "The BMP file is damaged (%1)."),
    PICT_TR_NOOP("Message", "The BMP file uses %1, which Pictorine cannot read."),
    PICT_TR_NOOP("Message", "The BMP file is truncated."),
    PICT_TR_NOOP("Message", "The file is not a BMP picture.")};
// An image inside an icon or cursor file: the user opened an icon, so it is named as one.
inline constexpr DibWording kIconFileWording{
    PICT_TR_NOOP("Message", "The icon file is damaged (%1)."),
    PICT_TR_NOOP("Message", "The icon file uses %1, which Pictorine cannot read."),
    PICT_TR_NOOP("Message", "The icon file is truncated."),
    PICT_TR_NOOP("Message", "The icon file is not a BMP picture.")};
// Another program's picture on the clipboard, in either form.
inline constexpr DibWording kClipboardWording{
    PICT_TR_NOOP("Message", "The picture on the clipboard is damaged (%1)."),
    PICT_TR_NOOP("Message", "The picture on the clipboard uses %1, which Pictorine cannot read."),
    PICT_TR_NOOP("Message", "The picture on the clipboard is truncated."),
    PICT_TR_NOOP("Message", "The picture on the clipboard is not a BMP picture.")};

Error DibTruncated(const DibWording& wording);

// Reads and checks the info header at the start of `dib` (OS/2 core and 2.x headers, the 40-byte
// header, V2 to V5), the colour masks and the palette, and checks the picture size against the
// program's limits. `statedPixelOffset` is where a BMP file's header says the pixels start,
// counted from the start of the DIB (so negative when it points into the file header); without
// it, as in a packed DIB, the pixels follow the colour table. Refusals are worded by `wording`.
Result<BmpLayout> ReadDibLayout(std::span<const uint8_t> dib,
                                std::optional<int64_t> statedPixelOffset,
                                const DibWording& wording);

}  // namespace pict
