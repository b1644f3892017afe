/*
 * Blends pixels by alpha and flattens pictures over a background, scanning first so that an opaque
 * picture is not copied.
 */
#include "core/alpha.h"

namespace pict {

PixelWord ComposeOver(PixelWord top, PixelWord bottom) {
  const uint32_t ta = AlphaOf(top);
  if (ta == 255) return top;
  const uint32_t ba = AlphaOf(bottom);
  if (ba == 255) return ComposeOverOpaque(top, bottom);
  // out_a = ta + ba (1 - ta), in units of 255 * 255; each channel is weighted by its alpha.
  const uint32_t bottomWeight = ba * (255 - ta);
  // With both alphas 128 this is 32640 + 16256 = 48896, which gives a result alpha of 192.
  const uint32_t outWeight = ta * 255 + bottomWeight;
  // Both pixels are fully transparent; going on would divide by zero.
  if (outWeight == 0) return kTransparentPixel;
  const auto mix = [&](uint32_t t, uint32_t b) {
    return (t * ta * 255 + b * bottomWeight + outWeight / 2) / outWeight;
  };
  return MakePixelWithAlpha(mix(RedOf(top), RedOf(bottom)), mix(GreenOf(top), GreenOf(bottom)),
                            mix(BlueOf(top), BlueOf(bottom)), (outWeight + 127) / 255);
}

bool HasTransparency(std::span<const uint32_t> pixels) {
  // One OR per word and one test per block keeps this near memory speed.
  constexpr size_t kBlock = 4096;
  for (size_t start = 0; start < pixels.size(); start += kBlock) {
    const size_t end = start + kBlock < pixels.size() ? start + kBlock : pixels.size();
    uint32_t any = 0;
    for (size_t i = start; i < end; ++i) any |= pixels[i];
    // Stops at the first block holding a pixel that is not opaque.
    if ((any & kTransparencyMask) != 0) return true;
  }
  return false;
}

FlattenedPicture FlattenOver(const Bitmap32& picture, PixelWord background) {
  FlattenedPicture out;
  // The empty result makes of() return the original.
  if (!HasTransparency(picture)) return out;
  out.composed = Bitmap32::ForOverwrite(picture.width, picture.height);
  // ComposeOverOpaque needs an opaque bottom, so the background's transparency byte is cleared.
  const PixelWord under = background & kColorMask;
  for (size_t i = 0; i < picture.pixels.size(); ++i)
    out.composed.pixels[i] = ComposeOverOpaque(picture.pixels[i], under);
  return out;
}

}  // namespace pict
