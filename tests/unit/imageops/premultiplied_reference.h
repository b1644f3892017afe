#pragma once
// What the tests of the operations with transparency share: a small picture holding opaque,
// half and fully transparent pixels, and the slow reference's planes of premultiplied red,
// green, blue and alpha in extended precision, turned back into pixels by the operations'
// rounding rule.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <vector>

#include "core/alpha.h"
#include "core/bitmap32.h"

namespace pict::test {

// Random colours; the alpha goes round opaque, half, none and two values between, so every
// kind of neighbour meets every other.
inline Bitmap32 MixedAlphaPicture(int32_t width, int32_t height, uint32_t seed) {
  constexpr uint32_t kAlphas[] = {255, 128, 0, 255, 40, 200, 255};
  Bitmap32 picture(width, height);
  std::mt19937 random(seed);
  size_t i = 0;
  for (auto& p : picture.pixels) p = WithAlpha(random() & kColorMask, kAlphas[i++ % 7]);
  return picture;
}

// The picture's colours, every pixel made opaque.
inline Bitmap32 OpaqueColours(Bitmap32 picture) {
  for (auto& p : picture.pixels) p &= kColorMask;
  return picture;
}

// Premultiplied red, green, blue and alpha (fractions of 1) in storage order.
struct Planes {
  int32_t width = 0, height = 0;
  std::array<std::vector<long double>, 4> channel;

  Planes(int32_t w, int32_t h) : width(w), height(h) {
    for (auto& c : channel) c.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0.0L);
  }
  long double& at(int c, int32_t x, int32_t storageRow) {
    return channel[static_cast<size_t>(c)][static_cast<size_t>(storageRow) * width + x];
  }
  long double at(int c, int32_t x, int32_t storageRow) const {
    return channel[static_cast<size_t>(c)][static_cast<size_t>(storageRow) * width + x];
  }
};

inline std::array<long double, 4> PremultipliedOf(PixelWord p) {
  const long double a = AlphaOf(p) / 255.0L;
  return {RedOf(p) * a, GreenOf(p) * a, BlueOf(p) * a, a};
}

inline Planes PlanesOf(const Bitmap32& picture) {
  Planes planes(picture.width, picture.height);
  for (int32_t r = 0; r < picture.height; ++r)
    for (int32_t x = 0; x < picture.width; ++x) {
      const auto v = PremultipliedOf(picture.pixels[static_cast<size_t>(r) * picture.width + x]);
      for (int c = 0; c < 4; ++c) planes.at(c, x, r) = v[static_cast<size_t>(c)];
    }
  return planes;
}

inline uint32_t RoundedByte(long double v) {
  return static_cast<uint32_t>(std::clamp<long double>(std::nearbyint(v), 0, 255));
}

// The rule the operations document: alpha rounded, colour divided by alpha and rounded, a pixel
// of alpha 0 transparent black.
inline PixelWord PixelOfSums(const std::array<long double, 4>& sums) {
  const uint32_t a = RoundedByte(255 * sums[3]);
  if (a == 0) return kTransparentPixel;
  return MakePixelWithAlpha(RoundedByte(sums[0] / sums[3]), RoundedByte(sums[1] / sums[3]),
                            RoundedByte(sums[2] / sums[3]), a);
}

// The largest difference of alpha, and of colour where both pixels have some alpha.
inline int Distance(PixelWord a, PixelWord b) {
  int d = std::abs(static_cast<int>(AlphaOf(a)) - static_cast<int>(AlphaOf(b)));
  if (AlphaOf(a) == 0 || AlphaOf(b) == 0) return d;
  return std::max({d, std::abs(static_cast<int>(RedOf(a)) - static_cast<int>(RedOf(b))),
                   std::abs(static_cast<int>(GreenOf(a)) - static_cast<int>(GreenOf(b))),
                   std::abs(static_cast<int>(BlueOf(a)) - static_cast<int>(BlueOf(b)))});
}

}  // namespace pict::test
