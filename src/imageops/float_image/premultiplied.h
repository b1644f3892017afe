#pragma once
// The working image's cells for pictures with transparency. A resample mixes colours weighted
// by their alpha (premultiplied), so that a transparent pixel's colour, which nobody sees,
// does not bleed into its neighbours; the result is divided by its alpha again afterwards.

#include <cmath>
#include <cstdint>

#include "core/alpha.h"
#include "imageops/float_image/yuv.h"

namespace pict {

// A pixel's alpha as a fraction, 0 to 1; exactly 1 for an opaque pixel.
inline float AlphaFraction(PixelWord pixel) {
  return static_cast<float>(AlphaOf(pixel)) / 255.0f;
}

// The pixel's cell (RgbToYuv) multiplied by its alpha fraction. An opaque pixel's cell is
// RgbToYuv's exactly, so opaque areas of a picture with transparency resample as they would in
// an opaque picture.
inline YuvCell PremultipliedYuv(PixelWord pixel) {
  const YuvCell c = RgbToYuv(pixel);
  const float a = AlphaFraction(pixel);
  return {c.y * a, c.u * a, c.v * a};
}

// Where a resampled alpha lies this close to 1, its colour is taken as it stands: every pixel
// that contributed was opaque (the weights sum to 1 up to a rounding far below this), and the
// pixel then comes out exactly as in an opaque picture. A true alpha this close to 1 changes a
// colour by less than 255 / 2^20 when it is not divided out.
constexpr long double kWholeAlphaTolerance = 0x1p-20L;

// The pixel from resampled premultiplied cells (y, u, v) and the resampled alpha fraction.
// The alpha byte is 255 alpha rounded to the nearest (ties to even) and clamped to 0 .. 255;
// the colour is (y, u, v) / alpha converted by YuvToRgb, which rounds and clamps each channel
// the same way. A pixel whose alpha byte is 0 is kTransparentPixel: its colour is not defined.
inline PixelWord UnpremultipliedPixel(long double y, long double u, long double v,
                                      long double alpha) {
  const uint32_t a = yuv::RoundToChannel(255.0L * alpha);
  if (a == 0) return kTransparentPixel;
  if (std::fabs(alpha - 1.0L) <= kWholeAlphaTolerance) return WithAlpha(YuvToRgb(y, u, v), a);
  return WithAlpha(YuvToRgb(y / alpha, u / alpha, v / alpha), a);
}

}  // namespace pict
