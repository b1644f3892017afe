#pragma once
// Transparency in the pixel word. The top byte of a pixel (and of a colour) holds 255 minus its
// alpha, so that the words every opaque picture has always had (0x00RRGGBB, top byte 0) stay
// exactly the opaque pixels: a picture without transparency takes the same code paths and gives
// the same bytes as before alpha existed. The colour bytes are straight, not premultiplied, so
// a pixel keeps its colour whatever its alpha; a resample premultiplies where it mixes.

#include <cstdint>
#include <span>

#include "core/bitmap32.h"
#include "core/color.h"

namespace pict {

constexpr uint32_t kTransparencyShift = 24;
constexpr uint32_t kTransparencyMask = 0xFF000000u;
constexpr uint8_t kOpaqueAlpha = 255;
// The palette bar's transparent swatch: black with no alpha at all.
constexpr PixelWord kTransparentPixel = kTransparencyMask;
// The masks, the GIF transparent index and every format without partial transparency take a
// pixel below this alpha as transparent and the rest as opaque.
constexpr uint8_t kAlphaThreshold = 128;

constexpr uint32_t AlphaOf(uint32_t word) {
  return 255u - (word >> kTransparencyShift);
}
constexpr bool IsOpaque(uint32_t word) {
  return (word & kTransparencyMask) == 0;
}
// The same colour with another alpha; works on PixelWord and ColorRef alike.
constexpr uint32_t WithAlpha(uint32_t word, uint32_t alpha) {
  return (word & kColorMask) | ((255u - (alpha & 0xFFu)) << kTransparencyShift);
}
constexpr PixelWord MakePixelWithAlpha(uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
  return WithAlpha(MakePixel(r, g, b), a);
}
// Below the threshold a pixel counts as transparent where a format has only a mask.
constexpr bool IsMaskedOut(uint32_t word) {
  return AlphaOf(word) < kAlphaThreshold;
}

// `top` over an opaque `bottom` (source over), rounded to the nearest; the result is opaque.
// An opaque `top` gives itself, so composing an opaque picture changes nothing.
constexpr PixelWord ComposeOverOpaque(PixelWord top, PixelWord bottom) {
  const uint32_t a = AlphaOf(top);
  if (a == 255) return top;
  const auto mix = [a](uint32_t t, uint32_t b) { return (t * a + b * (255 - a) + 127) / 255; };
  return MakePixel(mix(RedOf(top), RedOf(bottom)), mix(GreenOf(top), GreenOf(bottom)),
                   mix(BlueOf(top), BlueOf(bottom)));
}

// `top` over any `bottom` (source over, straight alpha), rounded to the nearest.
PixelWord ComposeOver(PixelWord top, PixelWord bottom);

// Whether any pixel is not fully opaque.
bool HasTransparency(std::span<const uint32_t> pixels);
inline bool HasTransparency(const Bitmap32& picture) {
  return HasTransparency(picture.pixels);
}

// The picture as it looks over an opaque background colour: a copy when it has transparency,
// else the picture itself is the answer and nothing is copied (`composed` stays empty).
struct FlattenedPicture {
  Bitmap32 composed;
  const Bitmap32& of(const Bitmap32& original) const {
    return composed.empty() ? original : composed;
  }
};
FlattenedPicture FlattenOver(const Bitmap32& picture, PixelWord background);

}  // namespace pict
