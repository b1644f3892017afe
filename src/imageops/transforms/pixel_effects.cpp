/*
 * Recolours a picture in place, computing each pixel from its own old value alone, so the visiting
 * order does not matter. The greys and channel switches put the old top byte back after building
 * the new colour.
 */
#include "imageops/transforms/pixel_effects.h"

namespace pict {
namespace {

template <class Map>
void MapPixels(Bitmap32& image, Map map) {
  for (auto& p : image.pixels) p = map(p);
}

constexpr uint32_t kTopByte = 0xFF000000u;

// A grey of `level` with the transparency of `p`.
constexpr uint32_t Grey(uint32_t p, uint32_t level) {
  return (p & kTopByte) | MakePixel(level, level, level);
}

}  // namespace

void GreyscaleAverage(Bitmap32& image) {
  MapPixels(image, [](uint32_t p) {
    const uint32_t s = RedOf(p) + GreenOf(p) + BlueOf(p);
    // Rounds the mean to nearest: a sum of 5 gives 1 + 1 = 2, a sum of 4 gives 1.
    return Grey(p, s / 3 + (s % 3 == 2 ? 1 : 0));
  });
}

void GreyscaleLuma(Bitmap32& image) {
  MapPixels(image, [](uint32_t p) {
    // The weights add up to 65535, so white gives 254 after the shift, and adding bit 15 rounds it
    // up to 255.
    const uint32_t sum = 19595 * RedOf(p) + 38469 * GreenOf(p) + 7471 * BlueOf(p);
    return Grey(p, (sum >> 16) + ((sum >> 15) & 1));
  });
}

void Negative(Bitmap32& image) {
  MapPixels(image, [](uint32_t p) { return p ^ kColorMask; });
}

void SwitchChannels(Bitmap32& image, ChannelOrder order) {
  MapPixels(image, [order](uint32_t p) {
    const uint32_t r = RedOf(p), g = GreenOf(p), b = BlueOf(p);
    uint32_t switched = p;
    switch (order) {
      case ChannelOrder::Rbg:
        switched = MakePixel(r, b, g);
        break;
      case ChannelOrder::Grb:
        switched = MakePixel(g, r, b);
        break;
      case ChannelOrder::Gbr:
        switched = MakePixel(g, b, r);
        break;
      case ChannelOrder::Bgr:
        switched = MakePixel(b, g, r);
        break;
      case ChannelOrder::Brg:
        switched = MakePixel(b, r, g);
        break;
    }
    return (p & kTopByte) | switched;
  });
}

}  // namespace pict
