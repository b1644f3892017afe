#include "imageops/rotate/rotate_float_image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/grouped_number.h"
#include "imageops/float_image/lanczos3.h"
#include "imageops/float_image/yuv.h"
#include "imageops/rotate/fast_sampler.h"

namespace pict {
namespace {

// Rows handed to a thread at a time.
constexpr int32_t kChunkRows = 8;

// Everything a destination row needs that does not change from pixel to pixel.
struct RotationFrame {
  const FloatImage& source;
  int32_t canvasWidth, canvasHeight;
  int64_t firstColumn, lastColumn;  // integer source positions accepted across
  int64_t firstRow, lastRow;        // and in storage-row direction
  long double sine, cosine;
  float centreX, centreY;
  PixelWord fill;
  FastSampler sampler;
};

bool Inside(const RotationFrame& f, int64_t ix, int64_t iy) {
  return ix >= f.firstColumn && ix <= f.lastColumn && iy >= f.firstRow && iy <= f.lastRow;
}

// One destination pixel from the source position (x, y) in canvas pixels.
PixelWord SamplePixel(const RotationFrame& f, long double x, long double y) {
  const auto ix = static_cast<int64_t>(x);  // toward zero, so (-1, 0) gives 0
  const auto iy = static_cast<int64_t>(y);
  if (!Inside(f, ix, iy)) return f.fill;
  const std::array<long double, 6> wx = Lanczos3Weights(x - static_cast<long double>(ix));
  const std::array<long double, 6> wy = Lanczos3Weights(y - static_cast<long double>(iy));
  // Tap column ix - 2 is cell column ix, and tap row iy - 2 is cell row iy: the acceptance
  // window keeps all 6 x 6 taps inside the cells, border included.
  long double sumY = 0, sumU = 0, sumV = 0;
  for (int j = 0; j < 6; ++j) {
    const YuvCell* cells = f.source.cellRow(static_cast<int32_t>(iy) + j) + ix;
    long double rowY = 0, rowU = 0, rowV = 0;
    for (int i = 0; i < 6; ++i) {
      rowY += cells[i].y * wx[i];
      rowU += cells[i].u * wx[i];
      rowV += cells[i].v * wx[i];
    }
    // Each row sum is kept in single precision before the vertical pass.
    sumY += static_cast<float>(rowY) * wy[j];
    sumU += static_cast<float>(rowU) * wy[j];
    sumV += static_cast<float>(rowV) * wy[j];
  }
  return YuvToRgb(sumY, sumU, sumV);
}

// The fast path where it can vouch for its pixel, the reference where it cannot.
PixelWord SampleFastOrReference(const RotationFrame& f, long double x, long double y) {
  const SplitCoordinate sx = SplitCoordinateOf(x);
  const SplitCoordinate sy = SplitCoordinateOf(y);
  if (!Inside(f, sx.whole, sy.whole)) return f.fill;
  PixelWord pixel;
  if (f.sampler.sample(f.source.cellRow(static_cast<int32_t>(sy.whole)) + sx.whole,
                       static_cast<size_t>(f.source.stride()), sx, sy, pixel)) {
    return pixel;
  }
  return SamplePixel(f, x, y);
}

void RotateRows(const RotationFrame& f, int64_t firstRow, int64_t endRow, Bitmap32& out) {
  // Centred coordinates: u across, v upward like storage rows; both are halves and exact in
  // single precision.
  const float halfWidth = static_cast<float>(f.canvasWidth) / 2;
  const float halfHeight = static_cast<float>(f.canvasHeight) / 2;
  for (int64_t r = firstRow; r < endRow; ++r) {  // r = 0 is the top row
    const float v = halfHeight - 0.5f - static_cast<float>(r);
    const long double vSine = v * f.sine;
    const long double vCosine = v * f.cosine;
    uint32_t* row = out.pixels.data() + static_cast<size_t>(f.canvasHeight - 1 - r) *
                                            static_cast<size_t>(f.canvasWidth);
    for (int32_t column = 0; column < f.canvasWidth; ++column) {
      const float u = static_cast<float>(column) - halfWidth + 0.5f;
      const long double x = u * f.cosine - vSine + f.centreX;
      const long double y = u * f.sine + vCosine + f.centreY;
      row[column] = SampleFastOrReference(f, x, y);
    }
  }
}

}  // namespace

Status RotateFloatImage(const FloatImage& source, int32_t width, int32_t height,
                        long double radians, PixelWord fill, Bitmap32& destination,
                        unsigned workers, const SamplerOptions& sampling) {
  const int32_t canvasWidth = source.width();
  const int32_t canvasHeight = source.height();
  const bool fits = width >= 1 && height >= 1 && canvasWidth - width >= 2 &&
                    canvasHeight - height >= 2 && destination.width == canvasWidth &&
                    destination.height == canvasHeight &&
                    destination.pixelCount() ==
                        static_cast<size_t>(canvasWidth) * static_cast<size_t>(canvasHeight);
  if (!fits) {
    return MakeError(ErrorCode::InvalidArgument,
                     "A " + GroupedNumber(width) + " x " + GroupedNumber(height) +
                         " picture cannot be turned inside a " + GroupedNumber(canvasWidth) +
                         " x " + GroupedNumber(canvasHeight) + " canvas.");
  }
  const int64_t left = (canvasWidth - width) / 2;
  const int64_t bottom = (canvasHeight - height) / 2;
  const RotationFrame frame{source,
                            canvasWidth,
                            canvasHeight,
                            left - 1,
                            left + width - 1,
                            bottom - 1,
                            bottom + height - 1,
                            std::sin(radians),
                            std::cos(radians),
                            static_cast<float>(canvasWidth) / 2 - 0.5f,
                            static_cast<float>(canvasHeight) / 2 - 0.5f,
                            fill,
                            FastSampler(sampling)};
  // The turned picture covers the middle rows far more than the top and bottom ones, so the
  // rows go out in small chunks to whichever thread is free.
  const auto chunks = static_cast<unsigned>((canvasHeight + kChunkRows - 1) / kChunkRows);
  const unsigned threads =
      std::min(std::max(1u, workers), RowBlockCount(canvasHeight, canvasWidth, workers));
  ForEachBlock(chunks, threads, [&](size_t chunk) {
    const int32_t first = static_cast<int32_t>(chunk) * kChunkRows;
    RotateRows(frame, first, std::min(canvasHeight, first + kChunkRows), destination);
  });
  return Status::Ok();
}

}  // namespace pict
